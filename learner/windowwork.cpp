// Corvalle Lyrabel — a worksheet window's state as kept work.
#include "learner/windowwork.h"

#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QHash>

namespace learner {

namespace {

// Every descendant widget of type T is appended, including widgets nested inside a match, because
// the recursion continues into each child after the test.
template <typename T>
void collect(QWidget* w, std::vector<std::pair<QString, T*>>& into)
{
    // Depth first, children in creation order, which is declaration order:
    // the same whichever page was built first.
    for (QObject* child : w->children()) {
        // Children that are not widgets are skipped, and nothing beneath them is searched.
        auto* cw = qobject_cast<QWidget*>(child);
        if (!cw)
            continue;
        if (auto* t = qobject_cast<T*>(cw))
            into.emplace_back(t->objectName(), t);
        collect(cw, into);
    }
}

template <typename T>
void nameKeys(std::vector<std::pair<QString, T*>>& list)
{
    // A first pass counts each name, and a second numbers them in tree order. For example, names
    // "A", "B", "A", "" become "A#0", "B", "A#1", "#0".
    QHash<QString, int> count, seen;
    for (const auto& [name, w] : list)
        ++count[name];
    for (auto& [name, w] : list) {
        const int n = seen[name]++;
        if (name.isEmpty() || count[name] > 1)
            name += QStringLiteral("#%1").arg(n);
    }
}

}  // namespace

Keyed keyedWidgets(QWidget* window)
{
    // The page is completed before collecting, so every widget exists and the keys come out the
    // same each time.
    if (auto* page = qobject_cast<ui::PageWindow*>(window))
        page->complete();
    Keyed k;
    // Each kind is collected and numbered on its own, so the "#n" counts are per kind.
    collect(window, k.fields);
    collect(window, k.ticks);
    collect(window, k.notebooks);
    nameKeys(k.fields);
    nameKeys(k.ticks);
    nameKeys(k.notebooks);
    return k;
}

WindowShape shapeOf(const Keyed& keyed)
{
    WindowShape s;
    for (const auto& [key, w] : keyed.fields)
        s.fields.insert(key);
    for (const auto& [key, w] : keyed.ticks)
        s.ticks.insert(key);
    for (const auto& [key, nb] : keyed.notebooks)
        s.tabs.insert(key, nb->pageCount());
    if (!keyed.fields.empty() || !keyed.ticks.empty() || !keyed.notebooks.empty()) {
        // The window is reached through the first notebook. With no notebooks, s.sheets keeps the
        // value it was constructed with.
        QWidget* window = keyed.notebooks.empty() ? nullptr : keyed.notebooks.front().second->window();
        if (ui::Notebook* sheets = window ? sheetNotebook(window) : nullptr)
            s.sheets = sheets->pageCount();
    }
    return s;
}

WindowWork workOf(const Keyed& keyed)
{
    WindowWork w;
    for (const auto& [key, f] : keyed.fields)
        w.fields.insert(key, f->text());
    for (const auto& [key, t] : keyed.ticks)
        w.ticks.insert(key, t->isChecked());
    for (const auto& [key, nb] : keyed.notebooks)
        w.tabs.insert(key, nb->currentIndex());
    return w;
}

void applyWork(const Keyed& keyed, const WindowWork& work)
{
    for (const auto& [key, f] : keyed.fields)
        if (const auto it = work.fields.find(key); it != work.fields.end() && f->text() != *it)
            f->setText(*it);
    for (const auto& [key, t] : keyed.ticks)
        if (const auto it = work.ticks.find(key); it != work.ticks.end())
            t->setChecked(*it);
    for (const auto& [key, nb] : keyed.notebooks)
        if (const auto it = work.tabs.find(key); it != work.tabs.end())
            nb->select(*it);
}

ui::Notebook* sheetNotebook(QWidget* window)
{
    // findChild searches all descendants and returns the first widget named "Sheets", or nullptr.
    return window->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
}

int sheetOf(QWidget* window, QWidget* widget)
{
    ui::Notebook* sheets = sheetNotebook(window);
    if (!sheets)
        return 1;
    // The result is the 1-based number of the page that contains the widget. A widget outside
    // every page counts as being on sheet 1.
    for (int i = 0; i < sheets->pageCount(); ++i)
        if (sheets->page(i)->isAncestorOf(widget))
            return i + 1;
    return 1;
}

Keyed onSheet(QWidget* window, const Keyed& keyed, int sheet)
{
    Keyed k;
    for (const auto& f : keyed.fields)
        if (sheetOf(window, f.second) == sheet)
            k.fields.push_back(f);
    for (const auto& t : keyed.ticks)
        if (sheetOf(window, t.second) == sheet)
            k.ticks.push_back(t);
    // The sheet notebook itself lies outside every page, so sheetOf would place it on sheet 1. It
    // is left out by its key.
    for (const auto& n : keyed.notebooks)
        if (n.first != QLatin1String("Sheets") && sheetOf(window, n.second) == sheet)
            k.notebooks.push_back(n);
    return k;
}

}  // namespace learner
