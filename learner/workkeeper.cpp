// Corvalle Lyrabel — the worksheets and the kept work in step.
//
// Sections: restoring · watching · starting over · progress
#include "learner/workkeeper.h"

#include "learner/progress.h"
#include "learner/progresswindow.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/widgets/widgets.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

namespace learner {

// The default confirmation asks this; it stays public because setConfirm can replace that box.
const char* const WorkKeeper::startOverQuestion = "Start over? Everything typed on this sheet will be cleared.";

// The windows_ list is filled only here and never grows afterwards, so the Watched pointers that
// watch() captures in its lambdas stay valid. Each worksheet gets a Show filter, a restore on
// completion and two start-over actions. Every worksheet and the lesson book get F9.
WorkKeeper::WorkKeeper(WorkStore* store, ui::PageWindow* lessonBook, std::vector<ui::PageWindow*> worksheets,
                       QObject* parent)
    : QObject(parent), store_(store), lessonBook_(lessonBook)
{
    // No is the default button, so pressing Enter leaves the sheet as it is.
    confirm_ = [](QWidget* window) {
        return QMessageBox::question(window, QString::fromUtf8(ui::applicationTitle),
                                     QString::fromUtf8(startOverQuestion), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
               == QMessageBox::Yes;
    };
    for (ui::PageWindow* w : worksheets) {
        Watched entry;
        entry.window = w;
        entry.name = QString::fromStdString(w->instance());
        entry.title = w->windowTitle();
        windows_.push_back(std::move(entry));
        w->installEventFilter(this);
        // Restored as it is built, before anything reads it.
        connect(w, &ui::PageWindow::completed, this, [this, w] {
            // The lookup goes through watched() instead of capturing the entry. Because restore()
            // returns at once when the window is already restored, a repeated completed signal
            // does nothing.
            if (Watched* entry = watched(w))
                restore(*entry);
        });
        QMenu* menu = w->pageMenu();
        QAction* sheet = menu->addAction(QCoreApplication::translate("work", "Start this sheet over"));
        QAction* whole = menu->addAction(QCoreApplication::translate("work", "Start this worksheet over"));
        connect(sheet, &QAction::triggered, this, [this, w] { startOver(w, false); });
        connect(whole, &QAction::triggered, this, [this, w] { startOver(w, true); });
    }
    // F9 is added to the lesson book too, so Progress opens from any of these windows.
    std::vector<ui::PageWindow*> all = worksheets;
    all.push_back(lessonBook);
    for (ui::PageWindow* w : all) {
        auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), w);
        f9->setContext(Qt::WindowShortcut);
        connect(f9, &QShortcut::activated, this, &WorkKeeper::showProgress);
    }
    // Only the lesson book's first Paint is used: eventFilter removes this filter once it has
    // queued restoreBuilt, and restoreQueued_ keeps the application filter from queuing it again.
    lessonBook->installEventFilter(this);
    // Ctrl+Z after a start over reaches the focused field first: watched here.
    qApp->installEventFilter(this);
    // A hidden Progress window is not refreshed on each change to the checks or items.
    const auto refresh = [this] {
        if (progress_ && progress_->isVisible())
            progress_->refresh();
    };
    connect(store_, &WorkStore::checksChanged, this, refresh);
    connect(store_, &WorkStore::itemsChanged, this, refresh);
}

WorkKeeper::~WorkKeeper()
{
    // The application object may already be gone when the keeper is destroyed, so the filter is
    // removed only while it exists.
    if (qApp)
        qApp->removeEventFilter(this);
    // The Progress window is made without a parent, so the keeper deletes it. If it was already
    // deleted, the QPointer reads null and this does nothing.
    delete progress_;
}

// -------------------------------------------------------------- restoring

WorkKeeper::Watched* WorkKeeper::watched(QObject* o)
{
    // This is a linear search over the worksheets. It returns null for the lesson book and for any
    // other object.
    for (Watched& w : windows_)
        if (w.window == o)
            return &w;
    return nullptr;
}

bool WorkKeeper::isRestored(ui::PageWindow* w) const
{
    // A watched window that is not built yet counts as restored once the store is loaded, because
    // its completed signal restores it before anything reads it.
    for (const Watched& entry : windows_)
        if (entry.window == w)
            return entry.restored || (store_->isLoaded() && !w->isComplete());
    return false;
}

// restore() calls complete(), so this builds every worksheet that is not built yet.
void WorkKeeper::restoreAll()
{
    store_->load();
    for (Watched& w : windows_)
        restore(w);
}

void WorkKeeper::restoreBuilt()
{
    store_->load();
    // Unbuilt windows are skipped here; they wait for their completed signal or their first Show.
    for (Watched& w : windows_)
        if (w.window->isComplete())
            restore(w);
}

void WorkKeeper::restore(Watched& w)
{
    if (w.restored)
        return;
    store_->load();
    // The flag is set before complete(), because complete() may emit completed, which calls
    // restore() again; that call then returns at once.
    w.restored = true;
    w.window->complete();
    w.keyed = keyedWidgets(w.window);
    // The window's design state is captured before any kept work is applied. startOver() and
    // startedSheets() compare against it.
    w.start = workOf(w.keyed);
    Work& work = store_->work();
    fitToShape(work, w.name, shapeOf(w.keyed));
    QMap<int, PracticeWork> keptPractice;
    if (const auto kept = work.windows.find(w.name); kept != work.windows.end()) {
        keptPractice = std::exchange(kept->practice, {});
        apply(w, w.keyed, *kept);
    }
    // From here on the store holds the window as it is.
    work.windows[w.name] = workOf(w.keyed);
    watch(w);
    // Practice sheets are drawn again from their seeds, then given their typing.
    if (!showPractice_)
        return;
    for (auto p = keptPractice.cbegin(); p != keptPractice.cend(); ++p) {
        // The version check happens only when a generator function has been set. Without one,
        // every kept sheet is drawn again.
        if (generatorOf_ && p->generator != generatorOf_(w.window)) {
            notBroughtBack(w, p.key(), QStringLiteral("it was drawn by another version of the program"));
            continue;
        }
        QString why;
        showPractice_(w.window, p.key(), p->seed, &why);
        WindowWork& now = work.windows[w.name];
        // Success is judged only by the store: it must now hold a practice entry for this sheet
        // with this same seed.
        if (!now.practice.contains(p.key()) || now.practice[p.key()].seed != p->seed) {
            // The sheet could not be drawn: the book's stays.
            notBroughtBack(w, p.key(), why.isEmpty() ? QStringLiteral("it could not be drawn")
                                                     : QStringLiteral("it could not be drawn (%1)").arg(why));
            continue;
        }
        const Keyed onIt = onSheet(w.window, w.keyed, p.key());
        // With applying_ set, watch()'s handlers neither record the restored typing nor call
        // noteChange.
        applying_ = true;
        applyWork(onIt, WindowWork{p->fields, p->ticks, {}, {}});
        applying_ = false;
        // The whole kept record replaces the one just drawn, which brings back its typing and its
        // generator version.
        now.practice[p.key()] = *p;
    }
}

void WorkKeeper::notBroughtBack(const Watched& w, int sheet, const QString& why)
{
    ui::Notebook* sheets = sheetNotebook(w.window);
    // The sheet number is named only when the window has more than one sheet.
    const QString place = sheets && sheets->pageCount() > 1 ? QStringLiteral("%1, sheet %2").arg(w.title).arg(sheet)
                                                            : w.title;
    // The first failure in a batch schedules one report for the next event-loop turn. Later
    // failures before that turn join the same report, which is shown over the first window.
    if (notBroughtBack_.empty()) {
        notBroughtBackIn_ = w.window;
        // Said once for all the windows restored together, after they are.
        QTimer::singleShot(0, this, &WorkKeeper::tellNotBroughtBack);
    }
    notBroughtBack_.emplace_back(place, why);
    // The file forgets it, so that the next start does not say it again.
    store_->changed();
}

void WorkKeeper::tellNotBroughtBack()
{
    // The list is emptied here so that the next failure starts a new batch.
    const auto sheets = std::exchange(notBroughtBack_, {});
    if (sheets.empty())
        return;
    // The report goes over the first window if it still exists and is visible; otherwise it goes
    // over the lesson book.
    QWidget* parent = notBroughtBackIn_ && notBroughtBackIn_->isVisible() ? notBroughtBackIn_.data() : lessonBook_;
    if (sheets.size() == 1) {
        ui::reportError(parent, QStringLiteral("The practice sheet kept for %1, could not be brought back: %2. "
                                               "The book's sheet shows in its place; what was typed on the "
                                               "practice sheet is not kept")
                                    .arg(sheets.front().first, sheets.front().second));
        return;
    }
    QStringList lines;
    for (const auto& [place, why] : sheets)
        lines << place + QStringLiteral(": ") + why;
    ui::reportError(parent, QStringLiteral("These practice sheets could not be brought back, so the book's sheets "
                                           "show in their place and what was typed on the practice sheets is not "
                                           "kept:\n\n%1")
                                .arg(lines.join(u'\n')));
}

void WorkKeeper::practiceShown(ui::PageWindow* window, int sheet, std::optional<quint64> seed)
{
    Watched* w = watched(window);
    // The call is ignored before the window is restored, because restore() rebuilds the window's
    // stored entry from its widgets.
    if (!w || !w->restored)
        return;
    WindowWork& now = store_->work().windows[w->name];
    if (seed)
        now.practice[sheet] = PracticeWork{*seed, generatorOf_ ? generatorOf_(window) : 1, {}, {}};
    else
        now.practice.remove(sheet);
    // The sheet under a pending start-over undo has changed, so that undo is dropped.
    w->undo.reset();
    store_->changed();
}

WindowWork WorkKeeper::snapshot(const Watched& w) const
{
    WindowWork now = workOf(w.keyed);
    const WindowWork kept = store_->work().windows.value(w.name);
    now.practice = kept.practice;
    // Suppose practice shows on sheet 2 and its field "a" reads "x" while the kept book's "a" is
    // "y". The result is fields["a"]="y" and practice[2].fields["a"]="x". A key the book never
    // kept is dropped from the book's fields.
    for (auto p = now.practice.begin(); p != now.practice.end(); ++p) {
        const Keyed onIt = onSheet(w.window, w.keyed, p.key());
        const WindowWork typed = workOf(onIt);
        p->fields = typed.fields;
        p->ticks = typed.ticks;
        for (const auto& [key, field] : onIt.fields) {
            if (kept.fields.contains(key))
                now.fields[key] = kept.fields.value(key);
            else
                now.fields.remove(key);
        }
        for (const auto& [key, tick] : onIt.ticks) {
            if (kept.ticks.contains(key))
                now.ticks[key] = kept.ticks.value(key);
            else
                now.ticks.remove(key);
        }
    }
    return now;
}

void WorkKeeper::apply(Watched& w, const Keyed& keyed, const WindowWork& work)
{
    applying_ = true;
    applyWork(keyed, work);
    applying_ = false;
    // applyWork changed the widgets while their handlers were silenced, so the store's entry is
    // rebuilt from them here.
    store_->work().windows[w.name] = snapshot(w);
}

bool WorkKeeper::eventFilter(QObject* watchedObject, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // Seen first through the application's filter, before the paint and
        // before what the paint itself queues: queued twice, the reading
        // comes after all of it.
        if (watchedObject == lessonBook_ && !restoreQueued_) {
            restoreQueued_ = true;
            lessonBook_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &WorkKeeper::restoreBuilt); });
        }
        break;
    case QEvent::Show:
        // Only the first Show matters, because restore() returns at once after that.
        if (Watched* w = watched(watchedObject))
            restore(*w);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watchedObject);
        if (key->matches(QKeySequence::Undo) && widget) {
            // The key press arrives at the focused child widget, so the top-level window is looked
            // up. The event is eaten only when an undo was applied; otherwise the field handles
            // Ctrl+Z itself.
            Watched* w = watched(widget->window());
            if (w && w->undo && undoStartOver(w->window))
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watchedObject, event);
}

// ---------------------------------------------------------------- watching

void WorkKeeper::watch(Watched& w)
{
    Watched* entry = &w;  // windows_ is not resized after construction
    // Typing on a sheet that shows practice is the practice sheet's.
    for (const auto& [key, field] : w.keyed.fields) {
        // Each widget's sheet is fixed when it is connected. Whether that sheet shows practice is
        // looked up at every change.
        const int sheet = sheetOf(w.window, field);
        connect(field, &ui::EditField::textChanged, this, [this, entry, key = key, sheet](const QString& text) {
            if (applying_)
                return;
            WindowWork& now = store_->work().windows[entry->name];
            if (const auto p = now.practice.find(sheet); p != now.practice.end())
                p->fields[key] = text;
            else
                now.fields[key] = text;
            noteChange(*entry);
        });
    }
    for (const auto& [key, tick] : w.keyed.ticks) {
        const int sheet = sheetOf(w.window, tick);
        connect(tick, &QAbstractButton::toggled, this, [this, entry, key = key, sheet](bool on) {
            if (applying_)
                return;
            WindowWork& now = store_->work().windows[entry->name];
            if (const auto p = now.practice.find(sheet); p != now.practice.end())
                p->ticks[key] = on;
            else
                now.ticks[key] = on;
            noteChange(*entry);
        });
    }
    // Notebook pages are kept only as the window's and are never split off to a practice sheet.
    for (const auto& [key, nb] : w.keyed.notebooks) {
        connect(nb->strip(), &ui::TabStrip::currentChanged, this, [this, entry, key = key](int index) {
            if (applying_)
                return;
            store_->work().windows[entry->name].tabs[key] = index;
            noteChange(*entry);
        });
    }
}

void WorkKeeper::noteChange(Watched& w)
{
    // Any change drops a pending start-over undo, so undo brings back only what nothing has
    // touched since.
    w.undo.reset();
    store_->changed();
}

QSet<int> WorkKeeper::startedSheets(const Watched& w) const
{
    QSet<int> started;
    const WindowWork now = store_->work().windows.value(w.name);
    // A sheet counts as started when any of the book's fields or ticks on it differ from the
    // design. Typing on a practice sheet and page changes are not counted. A key missing in both
    // compares equal, as "" or false.
    for (const auto& [key, field] : w.keyed.fields)
        if (now.fields.value(key) != w.start.fields.value(key))
            started.insert(sheetOf(w.window, field));
    for (const auto& [key, tick] : w.keyed.ticks)
        if (now.ticks.value(key) != w.start.ticks.value(key))
            started.insert(sheetOf(w.window, tick));
    return started;
}

// ----------------------------------------------------------- starting over

bool WorkKeeper::startOver(ui::PageWindow* window, bool wholeWorksheet)
{
    Watched* w = watched(window);
    if (!w)
        return false;
    // The window is restored first, so keyed, start and the store's entry all exist before
    // anything is cleared.
    restore(*w);
    if (!confirm_(window))
        return false;
    ui::Notebook* sheets = sheetNotebook(window);
    const int pages = sheets ? sheets->pageCount() : 1;
    // The notebook's index counts from 0, while sheets count from 1. A window with no sheet
    // notebook is treated as one sheet.
    const int current = sheets ? sheets->currentIndex() + 1 : 1;
    Keyed cleared;
    QSet<QString> checked;
    for (int s = 1; s <= pages; ++s) {
        if (!wholeWorksheet && s != current)
            continue;
        const Keyed part = onSheet(window, w->keyed, s);
        cleared.fields.insert(cleared.fields.end(), part.fields.begin(), part.fields.end());
        cleared.ticks.insert(cleared.ticks.end(), part.ticks.begin(), part.ticks.end());
        cleared.notebooks.insert(cleared.notebooks.end(), part.notebooks.begin(), part.notebooks.end());
        const QString mark = QStringLiteral("%1/%2").arg(w->name).arg(s);
        // Only the marks present before startedOver are remembered, so undo can put exactly those
        // back.
        if (store_->work().checkedSheets.contains(mark))
            checked.insert(mark);
        store_->startedOver(w->name, s);
    }
    // The cleared widgets' values are taken before apply() overwrites them with the design state.
    const WindowWork before = workOf(cleared);
    apply(*w, cleared, w->start);
    // The undo is set after apply(). Its handlers were silenced, so noteChange has not dropped it.
    w->undo = before;
    w->undoChecked = checked;
    store_->changed();
    return true;
}

bool WorkKeeper::undoStartOver(ui::PageWindow* window)
{
    Watched* w = watched(window);
    if (!w || !w->undo)
        return false;
    // The undo can be used only once.
    const WindowWork back = *std::exchange(w->undo, std::nullopt);
    apply(*w, w->keyed, back);
    store_->work().checkedSheets.unite(w->undoChecked);
    store_->changed();
    return true;
}

// ---------------------------------------------------------------- progress

QString WorkKeeper::progressReport() const
{
    std::vector<WorksheetInfo> info;
    for (const Watched& w : windows_) {
        // Windows not yet restored are not built for the report: they show as one sheet with
        // nothing started.
        ui::Notebook* sheets = w.restored ? sheetNotebook(w.window) : nullptr;
        info.push_back({w.name, w.title, sheets ? sheets->pageCount() : 1,
                        w.restored ? startedSheets(w) : QSet<int>()});
    }
    return progressHtml(progressOf(info, store_->work().checks), QDateTime::currentDateTime(),
                        itemsProgressOf(store_->work().items));
}

ProgressWindow* WorkKeeper::progressWindow()
{
    if (!progress_) {
        // The window is made once, when it is first needed. Its name is set again from the store
        // on every call.
        progress_ = new ProgressWindow([this] { return progressReport(); });
        // The name is kept with the work; the copy for a teacher is written whole, like the work file.
        connect(progress_, &ProgressWindow::nameEdited, this, [this](const QString& name) {
            store_->work().learnerName = name.left(maxNameLength);
            store_->changed();
        });
        progress_->setSaveCopy([this](const QString& path) {
            // This returns writeWorkFile's message, which is an empty string on success.
            return writeWorkFile(path, progressCopyJson(store_->work()));
        });
    }
    progress_->setName(store_->work().learnerName);
    return progress_;
}

void WorkKeeper::showProgress()
{
    // Every worksheet is restored first, so the report counts every sheet.
    restoreAll();
    ProgressWindow* p = progressWindow();
    p->show();
    p->raise();
    p->activateWindow();
}

}  // namespace learner
