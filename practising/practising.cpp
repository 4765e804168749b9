// Corvalle Lyrabel — practice sheets on screen.
#include "practising/practising.h"

#include "meaning/meanings.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/fields.h"
#include "ui/widgets/notebook.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

#include <exception>

namespace practising {

// Appended to the designed title kept in `Window::title`, not to the current title, so a title
// shows the suffix once however often sheets change.
const char* const Practising::titleSuffix = " \u2014 practice";

namespace {

// The worksheet notebook is found by its object name "Sheets"; a window without one is handled as
// a window of one sheet.
ui::Notebook* sheetsOf(ui::PageWindow* window)
{
    return window->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
}

// Sheets count from 1 and notebook pages from 0, so sheet 2 is page 1; with no "Sheets" notebook
// the whole window stands for the sheet.
QWidget* pageOf(ui::PageWindow* window, int sheet)
{
    if (ui::Notebook* nb = sheetsOf(window))
        return nb->page(sheet - 1);
    return window;
}

// What the learner typed, ticked and opened on one sheet, widget by widget.
struct Typed {
    // Keyed by QPointer so a widget gone while the book's typing is put aside reads as null and is
    // skipped by `putBack`.
    std::map<QPointer<ui::EditField>, QString> fields;
    std::map<QPointer<ui::TickBox>, bool> ticks;
    std::map<QPointer<ui::Notebook>, int> tabs;
};

// Collects every edit field, tick box and inner notebook below `page`; the "Sheets" notebook
// itself is passed over so the choice of which sheet shows is neither recorded nor later restored.
Typed typedOn(QWidget* page, ui::Notebook* sheets)
{
    Typed t;
    for (ui::EditField* f : page->findChildren<ui::EditField*>())
        t.fields[f] = f->text();
    for (ui::TickBox* b : page->findChildren<ui::TickBox*>())
        t.ticks[b] = b->isChecked();
    for (ui::Notebook* nb : page->findChildren<ui::Notebook*>())
        if (nb != sheets)
            t.tabs[nb] = nb->currentIndex();
    return t;
}

// Empties fields, unticks boxes and turns inner notebooks to their first tab; the "Sheets"
// notebook is left alone so the shown sheet stays the same.
void clearOn(QWidget* page, ui::Notebook* sheets)
{
    for (ui::EditField* f : page->findChildren<ui::EditField*>())
        f->setText(QString());
    for (ui::TickBox* b : page->findChildren<ui::TickBox*>())
        b->setChecked(false);
    // Answer keys start covered, as on a fresh sheet of the book.
    for (ui::Notebook* nb : page->findChildren<ui::Notebook*>())
        if (nb != sheets)
            nb->select(0);
}

void putBack(const Typed& t)
{
    for (const auto& [f, text] : t.fields)
        if (f)
            f->setText(text);
    for (const auto& [b, on] : t.ticks)
        if (b)
            b->setChecked(on);
    for (const auto& [nb, index] : t.tabs)
        if (nb)
            nb->select(index);
}

// Looks only at the definition's top-level elements and returns the first notebook there; nullptr
// for a window whose definition has none.
ui::Element* notebookOf(ui::WindowDef& def)
{
    for (ui::Element& e : def.elements)
        if (e.kind == ui::Kind::Notebook)
            return &e;
    return nullptr;
}

}  // namespace

// `currentIndex` counts from 0, so a notebook showing its third tab (index 2) gives sheet 3.
int shownSheet(ui::PageWindow* window)
{
    if (ui::Notebook* nb = sheetsOf(window))
        return nb->currentIndex() + 1;
    return 1;
}

// `seeds` and `book` share their keys: a sheet listed in `seeds` has its book typing held in
// `book` until the book's sheet comes back.
struct Practising::Window {
    QPointer<ui::PageWindow> window;
    QString title;                                 // the designed title
    std::map<int, std::uint64_t> seeds;            // sheets showing practice
    std::map<int, Typed> book;                     // the book's typing of those sheets
    std::map<int, QString> pageNames;              // sheet pages' designed accessible names
};

Practising::Practising(MakeSheet make, NewSeed newSeed, meaning::Meanings& meanings, QObject* parent)
    : QObject(parent), make_(std::move(make)), newSeed_(std::move(newSeed)), meanings_(meanings)
{
}

Practising::~Practising() = default;

Practising::Window* Practising::find(ui::PageWindow* window) const
{
    for (const auto& w : windows_)
        if (w->window == window)
            return w.get();
    return nullptr;
}

// A null window or one already attached is ignored, so shortcuts and menu entries are added only
// once per window.
void Practising::attach(ui::PageWindow* window)
{
    if (!window || find(window))
        return;
    auto w = std::make_unique<Window>();
    w->window = window;
    w->title = window->windowTitle();
    windows_.push_back(std::move(w));

    // WindowShortcut context makes the key work wherever focus is inside this window.
    auto* fresh = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), window, [this, window] { newSheet(window); });
    fresh->setContext(Qt::WindowShortcut);
    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), window, [this, window] { backToBook(window); });
    back->setContext(Qt::WindowShortcut);
    QAction* freshEntry = window->pageMenu()->addAction(QStringLiteral("New practice sheet"));
    // The keys show in the menu; the window's own shortcuts do the work.
    freshEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    freshEntry->setShortcutContext(Qt::WidgetShortcut);
    connect(freshEntry, &QAction::triggered, this, [this, window] { newSheet(window); });
    QAction* backEntry = window->pageMenu()->addAction(QStringLiteral("Back to the book's sheet"));
    backEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    backEntry->setShortcutContext(Qt::WidgetShortcut);
    connect(backEntry, &QAction::triggered, this, [this, window] { backToBook(window); });
    // Only what can be done is offered.
    connect(window->pageMenu(), &QMenu::aboutToShow, backEntry, [this, window, backEntry] {
        backEntry->setEnabled(seedOf(window, shownSheet(window)).has_value());
    });
}

// False for a window never attached; without a seed `newSeed_` supplies one, so each plain Ctrl+N
// draws a different sheet.
bool Practising::newSheet(ui::PageWindow* window, std::optional<std::uint64_t> seed)
{
    if (!find(window))
        return false;
    window->complete();
    return show(window, shownSheet(window), seed ? *seed : newSeed_());
}

// Returns false when the shown sheet is already the book's, so the shortcut and menu entry then do
// nothing.
bool Practising::backToBook(ui::PageWindow* window)
{
    if (!find(window))
        return false;
    const int sheet = shownSheet(window);
    if (!seedOf(window, sheet))
        return false;
    return show(window, sheet, std::nullopt);
}

bool Practising::show(ui::PageWindow* window, int sheet, std::optional<std::uint64_t> seed, QString* why)
{
    Window* w = find(window);
    if (!w)
        return false;
    window->complete();
    const auto current = w->seeds.find(sheet);
    const bool wasPractice = current != w->seeds.end();
    // Asking for the book's sheet where it already shows needs no redraw and counts as success.
    if (!wasPractice && !seed)
        return true;  // the book's sheet shows already
    std::optional<workpages::PracticeSheet> made;
    // Everything that can fail (composing, refreshing) runs before seeds, typing or meanings are
    // touched, so a failure leaves the window and its records unchanged.
    try {
        made = compose(*w, sheet, seed);
    } catch (const std::exception& e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        else
            ui::reportError(window, QStringLiteral("No practice sheet could be made: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    if (!made)
        return false;
    if (!window->refreshFrom(made->window))
        return false;
    meanings_.set(window, std::move(made->meaning), sheet);
    QWidget* page = pageOf(window, sheet);
    ui::Notebook* sheets = sheetsOf(window);
    // The book's typing is saved only on the first switch away from the book; going from one
    // practice sheet to another keeps that first saved copy, not the practice answers.
    if (!wasPractice)
        w->book[sheet] = typedOn(page, sheets);
    if (seed)
        w->seeds[sheet] = *seed;
    else
        w->seeds.erase(sheet);
    // Runs after `seeds` is updated so the title reflects the sheet's new state.
    updateNames(*w);
    emit sheetReplaced(window, sheet, seed);
    // A practice sheet starts blank; the book's sheet gets its saved typing back, and the saved
    // copy is then dropped so the next switch away records afresh.
    if (seed) {
        clearOn(page, sheets);
    } else {
        putBack(w->book[sheet]);
        w->book.erase(sheet);
    }
    emit sheetSettled(window, sheet);
    return true;
}

std::optional<workpages::PracticeSheet> Practising::compose(Window& w, int sheet, std::optional<std::uint64_t> seed)
{
    // `make_` draws a whole window in which every other sheet would be the book's, so each sheet
    // that already shows practice is redrawn from its own seed below.
    std::optional<workpages::PracticeSheet> made = make_(w.window->instance(), sheet, seed);
    if (!made)
        return std::nullopt;
    // The other sheets that show practice keep theirs: their pages come from their own seeds.
    if (ui::Element* book = notebookOf(made->window)) {
        // For example, with sheets 1 and 3 showing practice and sheet 2 being drawn, pages 1 and 3
        // are taken from `make_(instance, 1, seed1)` and `make_(instance, 3, seed3)`; seeds for
        // sheets outside the notebook's range are skipped.
        for (const auto& [other, otherSeed] : w.seeds) {
            if (other == sheet || other < 1 || other > static_cast<int>(book->children.size()))
                continue;
            std::optional<workpages::PracticeSheet> theirs = make_(w.window->instance(), other, otherSeed);
            ui::Element* page = theirs ? notebookOf(theirs->window) : nullptr;
            // A redraw that fails or has a different page count makes the whole composition fail
            // rather than mixing mismatched notebooks.
            if (!page || page->children.size() != book->children.size())
                return std::nullopt;
            // Sheet `other` lives at child index `other - 1`; its meaning is swapped in at that
            // same page.
            book->children[static_cast<std::size_t>(other - 1)] = page->children[static_cast<std::size_t>(other - 1)];
            made->meaning.replacePage(other - 1, theirs->meaning);
        }
    }
    return made;
}

// Nothing for a window never attached as well as for a book's sheet.
std::optional<std::uint64_t> Practising::seedOf(ui::PageWindow* window, int sheet) const
{
    const Window* w = find(window);
    if (!w)
        return std::nullopt;
    const auto it = w->seeds.find(sheet);
    return it == w->seeds.end() ? std::nullopt : std::optional<std::uint64_t>(it->second);
}

void Practising::updateNames(Window& w)
{
    // The title says practice while the sheet that shows is one; the tab
    // strip stays as designed, only a practice sheet's page name says so.
    const bool shownIsPractice = w.seeds.count(shownSheet(w.window)) > 0;
    w.window->setWindowTitle(shownIsPractice ? w.title + QString::fromUtf8(titleSuffix) : w.title);
    if (ui::Notebook* nb = sheetsOf(w.window)) {
        for (int i = 0; i < nb->pageCount(); ++i) {
            QWidget* page = nb->page(i);
            if (w.seeds.count(i + 1))
                page->setAccessibleName(page->accessibleName() + QStringLiteral(", practice sheet"));
        }
        // Title follows the sheet that shows.
        if (!w.window->property("practisingWatchesSheets").toBool()) {
            w.window->setProperty("practisingWatchesSheets", true);
            connect(nb->strip(), &ui::TabStrip::currentChanged, this, [this, win = w.window] {
                // The title is worked out from the seeds as they stand when the tab changes, so it
                // follows every later switch.
                if (Window* again = find(win)) {
                    const bool practice = again->seeds.count(shownSheet(win)) > 0;
                    win->setWindowTitle(practice ? again->title + QString::fromUtf8(titleSuffix) : again->title);
                }
            });
        }
    }
}

}  // namespace practising
