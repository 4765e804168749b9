// Corvalle Lyrabel — top-level windows: building, showing, closing, keyboard.
#include "ui/window/pagewindow.h"

#include "ui/access/accessibility.h"
#include "ui/window/engine.h"
#include "ui/window/errorbox.h"
#include "ui/paint/fonts.h"
#include "ui/window/helpbox.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <exception>
#include <utility>

namespace ui {

void runWindowAction(QWidget* from, const std::string& action)
{
    if (auto* w = qobject_cast<PageWindow*>(from->window()))
        w->runAction(action);
}

void adoptFocusChain(QWidget* after, const std::vector<QWidget*>& chain)
{
    if (auto* w = qobject_cast<PageWindow*>(after->window()))
        w->adoptFocusChain(after, chain);
}

namespace {

// The screen's logical dots per inch: 96 unless the desktop scales text.
int screenDpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? qRound(s->logicalDotsPerInchY()) : 96;
}

}  // namespace

PageWindow::PageWindow(const WindowDef& def, Build when)
    : Canvas(nullptr, def.colour),
      className_(def.className),
      instance_(def.instance),
      printScaling_(def.printScaling)
{
    setObjectName(QString::fromStdString(def.instance));
    setWindowTitle(QString::fromStdString(def.title));
    static const QIcon icon(QStringLiteral(":/assets/icon.png"));  // one picture for all windows
    setWindowIcon(icon);
    // F1 anywhere in the window: the help box (no part of the page).
    new QShortcut(QKeySequence::HelpContents, this, [this] { showHelpBox(this); });
    installAccessibility();
    nameWindow(this, def);

    const int dpi = screenDpi();
    resolution_ = dpi > 0 ? dpi : 96;
    pendingElements_ = def.elements;
    pendingFont_ = def.font;
    scaleElements(pendingElements_, resolution_, 96);
    pendingFont_.px = scaleValue(pendingFont_.px, resolution_, 96);
    designClient_ = QSize(scaleValue(def.clientWidth(), resolution_, 96), scaleValue(def.clientHeight(), resolution_, 96));
    outer_ = QSize(scaleValue(def.outerWidth, resolution_, 96), scaleValue(def.outerHeight, resolution_, 96));
    setFont(toQFont(pendingFont_));
    resize(designClient_);
    if (when == Build::Now)
        ensureBuilt();
    else if (when == Build::FirstPagesNow)
        build(true);
}

void PageWindow::build(bool deferHiddenPages)
{
    built_ = true;
    complete_ = !deferHiddenPages;
    buildElements(this, pendingElements_, colour(), pendingFont_, focusChain_, deferHiddenPages);
    pendingElements_.clear();
    for (std::size_t i = 0; i + 1 < focusChain_.size(); ++i)
        QWidget::setTabOrder(focusChain_[i], focusChain_[i + 1]);
    for (QWidget* w : focusChain_)
        w->installEventFilter(this);
    if (complete_)
        emit completed();
}

void PageWindow::ensureBuilt()
{
    if (!built_)
        build(false);
}

void PageWindow::complete()
{
    ensureBuilt();
    if (complete_)
        return;
    complete_ = true;
    // Building a page or panel may add notebooks and panels: repeat until none waits.
    for (bool more = true; more;) {
        more = false;
        for (Canvas* c : findChildren<Canvas*>())
            more |= c->ensureContent();
        for (Notebook* nb : findChildren<Notebook*>())
            more |= nb->ensureAllPages();
    }
    emit completed();
}

bool PageWindow::refreshFrom(const WindowDef& def)
{
    complete();
    Elements elements = def.elements;
    Font font = def.font;
    scaleElements(elements, resolution_, 96);
    font.px = scaleValue(font.px, resolution_, 96);
    // The window's own children lie moved by the scrolling.
    for (Element& e : elements)
        if (!isDrawn(e.kind)) {
            e.box.x += applied_.x();
            e.box.y += applied_.y();
        }
    return refreshElements(this, elements, colour(), font);
}

void PageWindow::adoptFocusChain(QWidget* after, const std::vector<QWidget*>& chain)
{
    QWidget* previous = after;
    for (QWidget* w : chain) {
        QWidget::setTabOrder(previous, w);
        w->installEventFilter(this);
        focusChain_.push_back(w);
        previous = w;
    }
}

void PageWindow::afterFirstPaint(std::function<void()> run)
{
    afterFirstPaint_.push_back(std::move(run));
}

void PageWindow::paintEvent(QPaintEvent* event)
{
    Canvas::paintEvent(event);
    // Queued, so they run once this paint has reached the screen.
    for (auto& run : std::exchange(afterFirstPaint_, {}))
        QMetaObject::invokeMethod(this, std::move(run), Qt::QueuedConnection);
}

void PageWindow::bind(const std::string& action, std::function<void()> run)
{
    actions_[action] = std::move(run);
}

void PageWindow::runAction(const std::string& action)
{
    const auto it = actions_.find(action);
    if (it == actions_.end())
        return;
    try {
        it->second();
    } catch (const std::exception& e) {
        reportError(this, QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(this, QCoreApplication::translate("window", "Unexpected error"));
    }
}

void PageWindow::showWindow()
{
    ensureBuilt();
    if (!shownBefore_) {
        shownBefore_ = true;
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1024, 768);
        const QRect available = s ? s->availableGeometry() : screenRect;
        // Too large for the screen: the largest size that fits, frame included; the content scrolls.
        const QSize frame = outer_ - designClient_;
        const QSize limit = (available.size() - frame).expandedTo(QSize(120, 90));
        QSize fits = designClient_.boundedTo(limit);
        if (fits != designClient_) {
            // Room for the scroll bar of one direction where the other has it to spare.
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            if (fits.height() < designClient_.height())
                fits.setWidth(std::min(designClient_.width() + bar, limit.width()));
            if (fits.width() < designClient_.width())
                fits.setHeight(std::min(designClient_.height() + bar, limit.height()));
            scrollable_ = true;
            resize(fits);
            move(centredPosition(available, fits + frame));
        } else {
            move(centredPosition(screenRect, outer_));
        }
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // Qt 6.4 ties the application to a window's focus changes each time the
    // window becomes the focus window, and hiding the window does not untie
    // it: without this, every showing would keep one more connection for the
    // life of the program. Untie all here; the coming activation ties one.
    if (QWindow* handle = windowHandle(); handle && handle != QGuiApplication::focusWindow())
        QObject::disconnect(handle, SIGNAL(focusObjectChanged(QObject*)), qApp, SLOT(_q_updateFocusObject(QObject*)));
    show();
    raise();
    activateWindow();
}

QPoint PageWindow::centredPosition(const QRect& screen, QSize outer)
{
    return {screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.top() + std::max(0, (screen.height() - outer.height()) / 2)};
}

void PageWindow::showElement(const QString& name)
{
    QWidget* w = element(name);
    if (!w)
        return;
    if (auto* c = qobject_cast<Canvas*>(w))
        c->ensureContent();
    // An element on a notebook page: select that page first.
    for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget()) {
        if (auto* nb = qobject_cast<Notebook*>(p->parentWidget())) {
            for (int i = 0; i < nb->pageCount(); ++i)
                if (nb->page(i) == p)
                    nb->select(i);
        }
    }
    // Shown in its declared place in the stacking order: later elements stay above it.
    w->show();
}

void PageWindow::hideElement(const QString& name)
{
    if (QWidget* w = element(name))
        w->hide();
}

// ---------------------------------------------------------------- scrolling

bool PageWindow::scrolls() const
{
    return (hbar_ && !hbar_->isHidden()) || (vbar_ && !vbar_->isHidden());
}

QRect PageWindow::viewport() const
{
    return {0, 0, width() - (vbar_ && !vbar_->isHidden() ? vbar_->width() : 0),
            height() - (hbar_ && !hbar_->isHidden() ? hbar_->height() : 0)};
}

void PageWindow::resizeEvent(QResizeEvent* event)
{
    updateScrolling();
    Canvas::resizeEvent(event);
}

void PageWindow::updateScrolling()
{
    const QSize design = designClient_;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool needH = width() < design.width(), needV = height() < design.height();
    needV = needV || (needH && height() - bar < design.height());
    needH = needH || (needV && width() - bar < design.width());
    // Only a window too large for its screen scrolls; any other keeps the designed
    // resizing (a sheet notebook follows the client area, the rest stays put).
    if (!scrollable_ || (!needH && !needV && !hbar_))
        return;
    if (!hbar_) {
        hbar_ = new QScrollBar(Qt::Horizontal, this);
        vbar_ = new QScrollBar(Qt::Vertical, this);
        corner_ = new QWidget(this);
        corner_->setAutoFillBackground(true);
        hbar_->setAccessibleName(QCoreApplication::translate("window", "Scroll the window sideways"));
        vbar_->setAccessibleName(QCoreApplication::translate("window", "Scroll the window up and down"));
        for (QScrollBar* b : {hbar_, vbar_}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setSingleStep(20);
            connect(b, &QScrollBar::valueChanged, this, &PageWindow::applyScroll);
        }
    }
    const QSize view(width() - (needV ? bar : 0), height() - (needH ? bar : 0));
    hbar_->setGeometry(0, height() - bar, view.width(), bar);
    vbar_->setGeometry(width() - bar, 0, bar, view.height());
    corner_->setGeometry(view.width(), view.height(), bar, bar);
    hbar_->setRange(0, needH ? design.width() - view.width() : 0);
    vbar_->setRange(0, needV ? design.height() - view.height() : 0);
    hbar_->setPageStep(view.width());
    vbar_->setPageStep(view.height());
    hbar_->setVisible(needH);
    vbar_->setVisible(needV);
    corner_->setVisible(needH && needV);
    for (QWidget* w : {static_cast<QWidget*>(hbar_), static_cast<QWidget*>(vbar_), corner_})
        w->raise();
    applyScroll();
}

void PageWindow::applyScroll()
{
    if (!hbar_)
        return;
    const QRect view = viewport();
    const QPoint shift(hbar_->isHidden() ? 0 : -hbar_->value(), vbar_->isHidden() ? 0 : -vbar_->value());
    const QPoint delta = shift - applied_;
    if (!delta.isNull()) {
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && w != hbar_ && w != vbar_ && w != corner_)
                w->move(w->pos() + delta);
        }
        applied_ = shift;
    }
    // When the window is larger than its design, the content takes the whole window as designed.
    setContentArea(shift, designClient_.expandedTo(view.size()));
}

void PageWindow::ensureVisible(QWidget* w)
{
    if (!scrolls() || !isAncestorOf(w))
        return;
    const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
    const QRect view = viewport();
    auto scrollBy = [](QScrollBar* bar, int first, int last, int viewFirst, int viewLast) {
        int d = 0;
        if (last > viewLast)
            d = last - viewLast;
        if (first - d < viewFirst)  // too large to fit: its top-left corner shows
            d = first - viewFirst;
        bar->setValue(bar->value() + d);
    };
    if (!hbar_->isHidden())
        scrollBy(hbar_, r.left(), r.right(), view.left(), view.right());
    if (!vbar_->isHidden())
        scrollBy(vbar_, r.top(), r.bottom(), view.top(), view.bottom());
}

void PageWindow::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = vbar_ && !vbar_->isHidden() ? vbar_ : hbar_ && !hbar_->isHidden() ? hbar_ : nullptr;
    if (bar)
        QCoreApplication::sendEvent(bar, event);
    else
        Canvas::wheelEvent(event);
}

void PageWindow::renderClient(QPainter* p, QPoint at)
{
    if (!scrolls()) {
        render(p, at, QRegion(), QWidget::DrawChildren);
        return;
    }
    // Scrolled: the window's own painting and each child at its unscrolled place.
    const QRect area(at, clientExtent());
    p->save();
    p->setClipRect(area);
    p->fillRect(area, toQColor(colour()));
    p->translate(at);
    paintContent(*p);
    p->restore();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w == hbar_ || w == vbar_ || w == corner_)
            continue;
        const RenderFlags flags = w->autoFillBackground() ? (DrawChildren | DrawWindowBackground) : RenderFlags(DrawChildren);
        // Cut at the client area's edge by its source region (a painter clip would
        // keep render() from cutting the child's own children at their parents' edges).
        const QPoint unscrolled = w->pos() - applied_;
        const QRect inside = QRect(-unscrolled, clientExtent()) & w->rect();
        if (!inside.isEmpty())
            w->render(p, at + unscrolled + inside.topLeft(), QRegion(inside), flags);
    }
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (endsProgram_)
        QCoreApplication::quit();
}

QMenu* PageWindow::pageMenu()
{
    if (!pageMenu_)
        pageMenu_ = new QMenu(this);
    return pageMenu_;
}

void PageWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (!pageMenu_ || pageMenu_->isEmpty()) {
        event->ignore();
        return;
    }
    pageMenu_->exec(event->globalPos());
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The element taking the focus scrolls into view.
    if (event->type() == QEvent::FocusIn && hbar_)
        if (auto* w = qobject_cast<QWidget*>(watched))
            ensureVisible(w);
    if (event->type() == QEvent::KeyPress)
        if (auto* w = qobject_cast<QWidget*>(watched))
            if (handleKey(w, static_cast<QKeyEvent*>(event)))
                return true;
    return Canvas::eventFilter(watched, event);
}

// Ctrl+Tab and Ctrl+PageDown: the next page (1); Ctrl+Shift+Tab and Ctrl+PageUp: the previous (-1); else 0.
static int pageStep(const QKeyEvent* key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_PageDown: return 1;
        case Qt::Key_PageUp: return -1;
        default: return 0;
        }
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab))
        return -1;
    return 0;
}

Notebook* PageWindow::notebookHolding(QWidget* target) const
{
    for (QWidget* p = target; p && p != this; p = p->parentWidget())
        if (auto* nb = qobject_cast<Notebook*>(p))
            return nb;
    // A button lying over a notebook (a worksheet's "Print") works that notebook.
    const QPoint at = target->mapTo(this, target->rect().center());
    for (QObject* o : children())
        if (auto* nb = qobject_cast<Notebook*>(o); nb && nb->isVisible() && nb->geometry().contains(at))
            return nb;
    return nullptr;
}

bool PageWindow::handleKey(QWidget* target, QKeyEvent* key)
{
    if (const int step = pageStep(key)) {
        Notebook* nb = notebookHolding(target);
        if (!nb || nb->pageCount() == 0)
            return false;
        const int n = nb->pageCount();
        nb->select((nb->currentIndex() + step + n) % n);
        return true;
    }
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain)
        return false;
    const bool takesText = qobject_cast<EditField*>(target) || qobject_cast<TextBox*>(target);

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (qobject_cast<TextBox*>(target))
            return false;  // a new line, or nothing in a read-only box
        if (auto* b = qobject_cast<QPushButton*>(target)) {
            b->click();
            return true;
        }
        // Enter elsewhere presses the window's visible OK button.
        for (PushButton* b : findChildren<PushButton*>())
            if (b->isOkButton() && b->isVisibleTo(this) && b->isEnabled()) {
                b->click();
                return true;
            }
        return false;
    }

    // An accelerator letter alone works where the focus takes no typed text.
    if (!takesText && !key->text().isEmpty() && key->text().front().isLetterOrNumber()) {
        for (Notebook* nb : findChildren<Notebook*>())
            if (nb->isVisibleTo(this) && nb->selectByAccelerator(key->text().front()))
                return true;
    }
    return false;
}

}  // namespace ui
