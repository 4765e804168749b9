// Corvalle Lyrabel — Canvas: background, drawn elements, panel bevel and caption, alignment.
#include "ui/paint/canvas.h"

#include "ui/paint/fonts.h"
#include "ui/paint/labeltext.h"
#include "ui/paint/paintscale.h"
#include "ui/paint/shapes.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace ui {

// Defined with the window: runs a named action of the widget's window.
void runWindowAction(QWidget* from, const std::string& action);

// ------------------------------------------------------------------ Canvas

Canvas::Canvas(QWidget* parent, Colour colour) : QWidget(parent), colour_(colour)
{
    // paintEvent fills the whole rect with colour_ before anything else, so Qt does not need to
    // erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The canvas itself never takes focus; its child widgets form the tab chain.
    setFocusPolicy(Qt::NoFocus);
}

// This runs at most once per change to the list, because addDrawn clears measured_. It is const
// but may resize labels through the mutable drawn_.
void Canvas::measureLabels() const
{
    if (measured_)
        return;
    measured_ = true;
    for (Drawn& d : drawn_) {
        Element& e = d.element;
        // Only labels with both w and h at zero are sized. A label whose box was set, for example
        // by relayout, keeps its box.
        if (e.kind == Kind::Label && e.box.w == 0 && e.box.h == 0)
            e.box = {e.box.x, e.box.y, textWidth(d.font, e.caption), lineHeight(d.font)};
    }
}

bool Canvas::ensureContent()
{
    if (!pendingContent_)
        return false;
    // The build function is taken out before it runs, so a build that calls ensureContent again
    // does not run it twice. Every later call returns false, which lets callers loop until nothing
    // more is built.
    std::exchange(pendingContent_, nullptr)();
    return true;
}

void Canvas::makePanel(bool bevel, std::string caption, Font font, std::string action)
{
    isPanel_ = true;
    bevel_ = bevel;
    caption_ = std::move(caption);
    captionFont_ = font;
    action_ = std::move(action);
}

void Canvas::clearDrawn()
{
    drawn_.clear();
    // An empty list has nothing to measure. Entries for aligned drawn elements (no widget) are
    // dropped because their drawnIndex would point into the list that was just cleared.
    measured_ = true;
    std::erase_if(aligned_, [](const Aligned& a) { return a.widget == nullptr; });
    update();
}

void Canvas::addAligned(Align align, Rect declared, int drawnIndex, QWidget* widget)
{
    aligned_.push_back({align, declared, drawnIndex, widget});
    // Watching the widget makes its show and hide events reach eventFilter, which lays the canvas
    // out again.
    if (widget)
        widget->installEventFilter(this);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event)
{
    // Alignment is worked out again whenever an aligned element is shown or hidden.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && !layingOut_)
        relayout();
    return QWidget::eventFilter(watched, event);
}

void Canvas::relayout()
{
    if (aligned_.empty())
        return;
    layingOut_ = true;
    // A bevel takes up 1 pixel on each side. A bevelled 200×100 panel lays out inside (1, 1, 198,
    // 98).
    const int margin = (isPanel_ && bevel_) ? 1 : 0;
    QRect remaining = contentRect().adjusted(margin, margin, -margin, -margin);
    auto place = [this](const Aligned& a, const QRect& placed) {
        if (a.widget)
            a.widget->setGeometry(placed);
        else
            drawn_[static_cast<std::size_t>(a.drawnIndex)].element.box = {placed.x(), placed.y(), placed.width(), placed.height()};
    };
    auto isShown = [this](const Aligned& a) {
        return a.widget ? !a.widget->isHidden() : drawn_[static_cast<std::size_t>(a.drawnIndex)].element.visible;
    };
    // Left-aligned elements first, in declaration order, whatever lies between them...
    for (const Aligned& a : aligned_) {
        if (a.align != Align::Left)
            continue;
        if (!isShown(a)) {
            place(a, QRect(a.declared.x, a.declared.y, a.declared.w, a.declared.h));
            continue;
        }
        // Each shown left-aligned element takes its declared width and the full remaining height.
        // Starting at x=1 with widths 50 and 30, they land at x=1 and x=51, which leaves x=81
        // onward for the rest. Hidden ones take no room and go back to their declared box.
        place(a, QRect(remaining.left(), remaining.top(), a.declared.w, remaining.height()));
        remaining.setLeft(remaining.left() + a.declared.w);
    }
    // ...then client-aligned ones take what is left. With no area left one
    // keeps its declared box.
    for (const Aligned& a : aligned_) {
        if (a.align != Align::Client)
            continue;
        const bool room = remaining.width() > 0 && remaining.height() > 0;
        // Every shown client-aligned element gets the same remaining rect. If the left-aligned
        // elements used up all the width, the client-aligned ones keep their declared boxes.
        place(a, isShown(a) && room ? remaining : QRect(a.declared.x, a.declared.y, a.declared.w, a.declared.h));
    }
    layingOut_ = false;
    update();
}

void Canvas::resizeEvent(QResizeEvent*)
{
    relayout();
}

void Canvas::setContentArea(QPoint shift, QSize extent)
{
    shift_ = shift;
    extent_ = extent;
    relayout();
    update();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    // The fill comes before the translate, so the whole visible widget is coloured however far the
    // content has scrolled.
    p.fillRect(rect(), toQColor(colour_));
    // shift_ is zero or negative, so the content moves up and left as it scrolls.
    p.translate(shift_);
    paintContent(p);
}

void Canvas::paintContent(QPainter& p) const
{
    if (isPanel_) {
        if (bevel_) {
            const QPalette& pal = palette();
            fillSnapped(p, QRect(0, 0, width(), 1), pal.color(QPalette::Light));
            fillSnapped(p, QRect(0, 0, 1, height()), pal.color(QPalette::Light));
            fillSnapped(p, QRect(0, height() - 1, width(), 1), pal.color(QPalette::Dark));
            fillSnapped(p, QRect(width() - 1, 0, 1, height()), pal.color(QPalette::Dark));
        }
        if (!caption_.empty()) {
            const QString caption = QString::fromStdString(caption_);
            p.setFont(toQFont(captionFont_));
            p.setPen(toQColor(captionFont_.colour));
            if (paintsDesignPixels(p)) {
                p.drawText(rect(), Qt::AlignCenter, caption);
            } else {
                // Where the design puts the line, with its letters evenly spaced.
                const QRect line = QFontMetrics(toQFont(captionFont_)).boundingRect(rect(), Qt::AlignCenter, caption);
                drawLabelText(p, line.topLeft(), captionFont_, caption);
            }
        }
    }
    // The hatch is anchored to the window's content, wherever it has scrolled to.
    QPoint origin = mapTo(window(), QPoint(0, 0));
    // Removing the top canvas's shift puts origin in content coordinates. A canvas at window point
    // (10, 20) with a shift of (0, −50) gets origin (10, 70).
    if (const auto* top = qobject_cast<const Canvas*>(window()); top && top != this)
        origin -= top->shift_;
    for (const Drawn& d : drawn()) {
        const Element& e = d.element;
        // Hidden drawn elements are skipped but keep their index, so aligned entries still find
        // them.
        if (!e.visible)
            continue;
        switch (e.kind) {
        case Kind::Shape: paintShape(p, e, origin); break;
        case Kind::Label: paintLabel(p, e, d.font, d.background); break;
        case Kind::Picture: paintPicture(p, e); break;
        default: break;
        }
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // As with a button, the action runs only for a left-button release inside the panel. Canvases
    // that are not panels, or that have no action, just pass the event on.
    if (isPanel_ && !action_.empty() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runWindowAction(this, action_);
    QWidget::mouseReleaseEvent(event);
}

}  // namespace ui
