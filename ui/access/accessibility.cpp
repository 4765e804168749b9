// Corvalle Lyrabel — accessible names and the accessibility factory.
//
// Sections: names from the data · page tabs · tab strips · factory
#include "ui/access/accessibility.h"

#include "ui/paint/canvas.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/notebook.h"
#include "ui/model/windowdef.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>

#include <sstream>
#include <vector>

namespace ui {

// Defined with the window: runs a named action of the widget's window.
void runWindowAction(QWidget* from, const std::string& action);

// ---------------------------------------------------------- names from the data

namespace {

// Converts with QString::fromStdString, so the byte string is read as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Counts blank-separated words, so runs of blanks, tabs and line breaks count as one gap; e.g.
// "Major 7th " gives 2, too few for paintedSentences.
int wordCount(const std::string& s)
{
    std::istringstream in(s);
    int n = 0;
    for (std::string word; in >> word;)
        ++n;
    return n;
}

// The first words of a text box, for its name when the data gives none.
std::string firstWords(const std::vector<std::string>& lines, int count)
{
    std::ostringstream out;
    int n = 0;
    // Words are counted across all lines, and each word after the first is joined with one blank,
    // so with count 6 the lines {"Play the", "scale slowly now please"} give "Play the scale
    // slowly now please". Once count is reached the remaining lines are still visited but yield no
    // words.
    for (const std::string& line : lines) {
        std::istringstream in(line);
        for (std::string word; n < count && in >> word; ++n)
            out << (n ? " " : "") << word;
    }
    return out.str();
}

}  // namespace

std::string spokenCaption(const std::string& caption)
{
    std::string said;
    // An "&" with a character after it is skipped and that character is kept, so "Save &As"
    // becomes "Save As" and "&&" becomes "&". A lone "&" at the very end has nothing after it and
    // stays.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        said += caption[i];
    }
    // Captions may carry a trailing blank as stored ("Major 7th ").
    while (!said.empty() && said.back() == ' ')
        said.pop_back();
    return said;
}

std::string paintedSentences(const Elements& elements)
{
    std::string text;
    for (const Element& e : elements) {
        // Only the entries of this list are read, not their children; hidden labels and labels of
        // one or two words are left out.
        if (e.kind != Kind::Label || !e.visible || wordCount(e.caption) < 3)
            continue;
        // Re-splitting the caption collapses its inner blanks and line breaks into single blanks
        // in the joined text.
        std::istringstream in(e.caption);
        for (std::string word; in >> word;)
            text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

void nameWidget(QWidget* w, const Element& e)
{
    // Text given by the data wins; the kind-based fallbacks below apply only when the data leaves
    // the name empty.
    std::string name = e.spoken();
    std::string description = e.described();
    if (name.empty()) {
        switch (e.kind) {
        case Kind::Button:
        case Kind::Check:
        case Kind::Panel: name = spokenCaption(e.caption); break;
        case Kind::TextBox: name = firstWords(e.lines, 6); break;
        default: break;  // edit fields and notebooks are named by their page's rule
        }
    }
    // A panel's fallback description comes from the labels directly inside it.
    if (description.empty() && e.kind == Kind::Panel)
        description = paintedSentences(e.children);
    // An empty result leaves whatever accessible name or description the widget already had.
    if (!name.empty())
        w->setAccessibleName(qs(name));
    if (!description.empty())
        w->setAccessibleDescription(qs(description));
}

void namePage(Canvas* page, const Element& pageElement)
{
    // Unlike nameWidget, the page name is set even when it comes out empty.
    page->setAccessibleName(qs(pageElement.spoken().empty() ? spokenCaption(pageElement.caption) : pageElement.spoken()));
    const std::string description =
        pageElement.described().empty() ? paintedSentences(pageElement.children) : pageElement.described();
    if (!description.empty())
        page->setAccessibleDescription(qs(description));
}

void nameWindow(QWidget* window, const WindowDef& def)
{
    window->setAccessibleName(qs(def.title));
    const std::string description = def.description.empty() ? paintedSentences(def.elements) : def.description;
    // When the data gives no description and no label has three words, the title is used again, so
    // the description is empty only when the title is.
    window->setAccessibleDescription(qs(description.empty() ? def.title : description));
}

// ------------------------------------------------------------------ page tabs

namespace {

// One tab of a strip: named by its page, selected when its page shows,
// pressed to select it.
class PageTabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The strip is held through QPointer, so once the strip is destroyed the tab reports itself
    // invalid instead of reaching a deleted widget.
    PageTabInterface(TabStrip* strip, int index) : strip_(strip), index_(index) {}

    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    // A tab is not a QObject of its own; TabStripInterface keeps it alive by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const Canvas* page = pageOf();
        switch (t) {
        case QAccessible::Name:
            // The page name set by namePage is preferred; the tab's own text, markers removed, is
            // the fallback when no notebook page or no name exists.
            if (page && !page->accessibleName().isEmpty())
                return page->accessibleName();
            return qs(spokenCaption(strip_->tabText(index_).toStdString()));
        case QAccessible::Description: return page ? page->accessibleDescription() : QString();
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = strip_->tabRect(index_);
        return {strip_->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QRect r = strip_->tabRect(index_);
        s.selectable = true;
        s.focusable = true;
        s.selected = strip_->currentIndex() == index_;
        s.focused = s.selected && strip_->hasFocus();
        s.invisible = !strip_->isVisible();
        // Off screen covers a hidden strip and a tab that reaches past either edge of the strip,
        // as a partly scrolled tab does.
        s.offscreen = s.invisible || r.left() < 0 || r.right() >= strip_->width();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        // Pressing selects the tab, as a click on it would.
        if (isValid() && action == pressAction())
            strip_->setCurrentIndex(index_);
    }

private:
    const Canvas* pageOf() const
    {
        // The page is found only when the strip's parent is a Notebook, taking the page at the
        // tab's index; otherwise there is none.
        const auto* nb = qobject_cast<const Notebook*>(strip_->parentWidget());
        return nb && index_ < nb->pageCount() ? nb->page(index_) : nullptr;
    }
    QPointer<TabStrip> strip_;
    int index_;
};

// ----------------------------------------------------------------- tab strips

// A tab strip as a page-tab list: its tabs, then its scroll arrows while shown.
class TabStripInterface : public QAccessibleWidget {
public:
    explicit TabStripInterface(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~TabStripInterface() override
    {
        // Tab interfaces registered by child() are removed with the strip's interface so none of
        // them outlives it.
        for (QAccessible::Id id : tabIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TabStrip* strip() const { return static_cast<TabStrip*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        // A strip without a name of its own is named after its parent widget.
        if (s.isEmpty() && t == QAccessible::Name && strip()->parentWidget())
            s = strip()->parentWidget()->accessibleName();
        return s;
    }

    // Children are ordered tabs first, indices 0 to count-1, then the scroll arrows currently
    // shown.
    int childCount() const override { return strip()->count() + static_cast<int>(arrows().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int tabs = strip()->count();
        if (index < 0 || index >= childCount())
            return nullptr;
        // E.g. with 5 tabs and 2 shown arrows, index 6 gives arrows()[1].
        if (index >= tabs)
            return QAccessible::queryAccessibleInterface(arrows()[static_cast<std::size_t>(index - tabs)]);
        // Ids are made on first request and cached; the vector grows with the tab count but never
        // shrinks.
        if (tabIds_.size() < static_cast<std::size_t>(tabs))
            tabIds_.resize(static_cast<std::size_t>(tabs), 0);
        QAccessible::Id& id = tabIds_[static_cast<std::size_t>(index)];
        // An id of 0 marks a tab whose interface is not yet registered.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new PageTabInterface(strip(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* c) const override
    {
        // Matching by pointer through child() registers an interface for every tab up to the
        // match.
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        // A tab is reported as focused only while the strip has the keyboard focus and some tab is
        // current.
        return strip()->hasFocus() && strip()->currentIndex() >= 0 ? child(strip()->currentIndex()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    std::vector<QToolButton*> arrows() const
    {
        std::vector<QToolButton*> shown;
        // Only direct tool-button children that are not hidden count, so arrows appear and vanish
        // with the strip's scrolling.
        for (QToolButton* b : strip()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (!b->isHidden())
                shown.push_back(b);
        return shown;
    }
    mutable std::vector<QAccessible::Id> tabIds_;
};

// A panel with a click action (the Welcome page's "Click Here..." panel): a button.
class PanelButtonInterface : public QAccessibleWidget {
public:
    explicit PanelButtonInterface(Canvas* panel) : QAccessibleWidget(panel, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Pressing runs the panel's named action through its window, the same as clicking the
        // panel.
        if (action == pressAction())
            runWindowAction(widget(), static_cast<Canvas*>(widget())->action());
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        QStringList keys;
        if (action == pressAction())
            for (const QShortcut* s : widget()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                keys << s->key().toString(QKeySequence::NativeText);
        return keys;
    }
};

// -------------------------------------------------------------------- factory

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    // Qt asks with the object's class name and then with each base class name; returning null lets
    // the search go on to Qt's own interfaces.
    if (key == QLatin1String("ui::TabStrip"))
        return new TabStripInterface(static_cast<TabStrip*>(object));
    if (key == QLatin1String("ui::EditField"))
        return accessibleEditField(static_cast<EditField*>(object));
    if (key == QLatin1String("ui::Notebook"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    // A PageWindow is handled as a Canvas: a top-level one is a window, a panel with an action a
    // button, any other panel a grouping, and everything else a pane.
    if (key == QLatin1String("ui::PageWindow") || key == QLatin1String("ui::Canvas")) {
        auto* c = static_cast<Canvas*>(object);
        if (c->isWindow())
            return new QAccessibleWidget(c, QAccessible::Window);
        if (c->isPanel() && !c->action().empty())
            return new PanelButtonInterface(c);
        return new QAccessibleWidget(c, c->isPanel() ? QAccessible::Grouping : QAccessible::Pane);
    }
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // The static is initialised once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
