// Corvalle Lyrabel — a top-level window built from its WindowDef.
#pragma once

#include "ui/widgets/widgets.h"
#include "ui/model/windowdef.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenu;
class QScrollBar;

namespace ui {

class PageWindow : public Canvas {
    Q_OBJECT
public:
    // Build::Later keeps the element data and builds the widgets on the first
    // ensureBuilt() (at the latest when the window is first shown);
    // Build::FirstPagesNow builds what shows at first (every notebook's first
    // page) and leaves the other pages to ensureBuilt() or their first showing.
    enum class Build { Now, FirstPagesNow, Later };
    explicit PageWindow(const WindowDef& def, Build when = Build::Now);

    // Builds the window if nothing is built yet (pages left for later stay so).
    void ensureBuilt();
    // Builds everything still left for later: every page and hidden panel.
    void complete();
    bool isBuilt() const { return built_; }
    // Everything built (completed() has been emitted).
    bool isComplete() const { return complete_; }
    // Runs once, right after the window's first paint has been handled
    // (several may wait, and run in the order given).
    void afterFirstPaint(std::function<void()> run);

    const std::string& className() const { return className_; }
    const std::string& instance() const { return instance_; }
    PrintScaling printScaling() const { return printScaling_; }
    // Dots per inch the window was laid out for: 96 unless the screen scales text.
    int resolution() const { return resolution_; }
    // The client size the design gives (before any user resize).
    QSize designClientSize() const { return designClient_; }

    // Click actions are named operations of the window (`BitBtn25Click`).
    void bind(const std::string& action, std::function<void()> run);
    // Runs an action; any error it raises is shown in the error box.
    void runAction(const std::string& action);

    // Shows the window: centred the first time, afterwards where it was left;
    // always brought to the front and activated.
    void showWindow();
    bool hasBeenShown() const { return shownBefore_; }
    // Where a window of this outer size first opens: centred, clamped at 0.
    static QPoint centredPosition(const QRect& screen, QSize outer);

    // Closing the main window ends the program; closing any other hides it.
    void setEndsProgramOnClose(bool ends) { endsProgram_ = ends; }

    // Shows or hides a named element; showing one on a notebook page first selects that page.
    void showElement(const QString& name);
    void hideElement(const QString& name);

    // A named element; the window is completed first if parts were left for later.
    template <typename T = QWidget>
    T* element(const QString& name)
    {
        complete();
        return findChild<T*>(name);
    }

    // Shows `def`'s content in the built window (completed first): `def` must
    // have the same window elements as the window was built from (see
    // refreshElements()); drawn elements, boxes, names and fixed texts may
    // differ. Widgets, focus order and typed text stay. False if it does not fit.
    bool refreshFrom(const WindowDef& def);

    // Joins a late-built page's focusable widgets to the keyboard order after `after`.
    void adoptFocusChain(QWidget* after, const std::vector<QWidget*>& chain);

    const std::vector<QWidget*>& focusChain() const { return focusChain_; }

    // The page's right-click menu, where what lives beside the design (answer
    // checking, starting over) adds its entries. Empty at first; a right click
    // on the page shows it only once it has entries.
    QMenu* pageMenu();

    // A window whose design does not fit its screen opens at the largest size
    // that fits; while smaller than its design it scrolls its content, which
    // keeps its designed size and place, with standard scroll bars.
    bool scrolls() const;
    QScrollBar* horizontalScrollBar() const { return hbar_; }
    QScrollBar* verticalScrollBar() const { return vbar_; }
    // The client area's visible part, without the scroll bars.
    QRect viewport() const;
    // Scrolls so that as much of `w` as fits lies within the viewport.
    void ensureVisible(QWidget* w);
    // The whole client area as laid out (larger than the window while it scrolls),
    // and its picture as the window would show it unscrolled, drawn at `at`.
    QSize clientExtent() const { return contentRect().size(); }
    void renderClient(QPainter* p, QPoint at);

signals:
    // Everything of the window has just been built (once; not for a window
    // built whole by its constructor): what lives beside it fills it in now.
    void completed();

protected:
    void closeEvent(QCloseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    bool eventFilter(QObject*, QEvent*) override;

private:
    bool handleKey(QWidget* target, QKeyEvent* key);
    // The notebook whose page Ctrl+Tab changes when `target` has the focus.
    Notebook* notebookHolding(QWidget* target) const;
    void build(bool deferHiddenPages);
    std::string className_, instance_;
    PrintScaling printScaling_;
    int resolution_ = 96;
    QSize designClient_;
    QSize outer_;
    std::map<std::string, std::function<void()>> actions_;
    std::vector<QWidget*> focusChain_;
    bool shownBefore_ = false;
    bool built_ = false;
    bool complete_ = false;
    Elements pendingElements_;
    Font pendingFont_;
    std::vector<std::function<void()>> afterFirstPaint_;
    bool endsProgram_ = false;
    void updateScrolling();
    void applyScroll();
    QScrollBar* hbar_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QWidget* corner_ = nullptr;
    QPoint applied_;  // the shift the child widgets have been moved by
    bool scrollable_ = false;  // opened on a screen too small for it
    QMenu* pageMenu_ = nullptr;
};

}  // namespace ui
