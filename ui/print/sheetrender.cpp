// Corvalle Lyrabel — a worksheet's printed picture at any resolution.
//
// QWidget::render() straight onto a printer goes through a full-page pixmap,
// and a recorded QPicture moves text on playback. So the window renders, as
// the "Print" button's capture does, but into a device of its own whose
// engine hands every painting command on to the target painter at once,
// under the placement transform: text arrives as the same shaped glyphs,
// shapes and lines as what they are. Away from 1:1 the widgets are told the
// target's device scale, so the element painting (shapes.cpp) lays shapes
// and lines on whole device pixels and takes the finest pictures.
//
//   ForwardEngine     replays commands on the target; clips, opaque colours, fonts
//   ForwardDevice     the client area as a paint device
//   PresentPerWidget  each widget's painter gets its transform
//   paintClient       frame line, 1-px offset, placement; printedRect
#include "ui/print/sheetrender.h"

#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"
#include "ui/widgets/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ui {

namespace {

// ------------------------------------------------------------ ForwardEngine
// Keeps the state the widgets set (transform, clip, pen, ...) and replays
// each drawing command on the target painter. The widget painter's clip and
// the engine's system clip (the part of a widget to paint) are combined here
// in the widget painters' device coordinates, then placed on the target like
// everything else.
class ForwardEngine : public QPaintEngine {
public:
    ForwardEngine(QPainter& target, const QTransform& placement, const QRectF& placedClip, bool exact,
                  const QTransform& presented)
        : QPaintEngine(QPaintEngine::AllFeatures),
          target_(target), exact_(exact), placement_(placement), placedClip_(placedClip),
          presented_(presented), unpresented_(presented.inverted())
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        const QPaintEngine::DirtyFlags f = s.state();
        if (f & DirtyOpacity) opacity_ = s.opacity();
        if (f & (DirtyPen | DirtyOpacity)) target_.setPen(exact_ ? s.pen() : opaquePen(s.pen()));
        if (f & (DirtyBrush | DirtyOpacity)) target_.setBrush(exact_ ? s.brush() : opaqueBrush(s.brush()));
        if (f & DirtyBrushOrigin) target_.setBrushOrigin(s.brushOrigin());
        if (f & (DirtyBackground | DirtyOpacity))
            target_.setBackground(exact_ ? s.backgroundBrush() : opaqueBrush(s.backgroundBrush()));
        if (f & DirtyBackgroundMode) target_.setBackgroundMode(s.backgroundMode());
        if (f & DirtyFont) target_.setFont(s.font());
        if (f & DirtyTransform) transform_ = s.transform();
        if (f & DirtyHints) target_.setRenderHints(s.renderHints(), true), target_.setRenderHints(~s.renderHints(), false);
        if (f & DirtyCompositionMode) target_.setCompositionMode(s.compositionMode());
        if ((f & DirtyOpacity) && exact_) target_.setOpacity(s.opacity());
    }

    void drawRects(const QRectF* rects, int count) override { prepare(); target_.drawRects(rects, count); }
    void drawRects(const QRect* rects, int count) override { prepare(); target_.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { prepare(); target_.drawLines(lines, count); }
    void drawLines(const QLine* lines, int count) override { prepare(); target_.drawLines(lines, count); }
    void drawEllipse(const QRectF& r) override { prepare(); target_.drawEllipse(r); }
    void drawEllipse(const QRect& r) override { prepare(); target_.drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { prepare(); target_.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override { prepare(); target_.drawPoints(points, count); }
    void drawPoints(const QPoint* points, int count) override { prepare(); target_.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        prepare();
        switch (mode) {
        case PolylineMode: target_.drawPolyline(points, count); break;
        case WindingMode: target_.drawPolygon(points, count, Qt::WindingFill); break;
        case ConvexMode: target_.drawConvexPolygon(points, count); break;
        case OddEvenMode: target_.drawPolygon(points, count, Qt::OddEvenFill); break;
        }
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF poly;
        poly.reserve(count);
        for (int i = 0; i < count; ++i)
            poly << QPointF(points[i]);
        drawPolygon(poly.constData(), count, mode);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        prepare();
        if (!exact_ && pm.hasAlphaChannel())
            target_.drawImage(r, opaqueImage(pm.toImage()), sr);
        else
            target_.drawPixmap(r, pm, sr);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        prepare();
        target_.drawTiledPixmap(r, exact_ || !pm.hasAlphaChannel() ? pm : QPixmap::fromImage(opaqueImage(pm.toImage())), s);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        prepare();
        target_.drawImage(r, exact_ || !image.hasAlphaChannel() ? image : opaqueImage(image), sr, flags);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        prepare();
        if (!exact_ && isBitmapFont(item.font())) {
            drawInOutlineFont(p, item);
            return;
        }
        target_.drawTextItem(p, item);
    }

private:
    // Printing keeps to opaque colours. A page with any see-through paint
    // (the style's faint bevel lines, a gradient's pale stops) is turned into
    // one full-page bitmap on its way through CUPS to PostScript; blended over
    // white (over the button face, for the style's little arrow pictures) it
    // looks the same on paper and stays lines and text.
    QColor opaque(QColor c, const QColor& under = Qt::white) const
    {
        const qreal a = c.alphaF() * opacity_;
        if (a >= 1)
            return c;
        return QColor::fromRgbF(float(c.redF() * a + under.redF() * (1 - a)),
                                float(c.greenF() * a + under.greenF() * (1 - a)),
                                float(c.blueF() * a + under.blueF() * (1 - a)));
    }
    QBrush opaqueBrush(const QBrush& b) const
    {
        if (b.style() == Qt::NoBrush)
            return b;
        if (const QGradient* g = b.gradient()) {
            QGradient copy = *g;
            QGradientStops stops = copy.stops();
            for (auto& stop : stops)
                stop.second = opaque(stop.second);
            copy.setStops(stops);
            QBrush out(copy);
            out.setTransform(b.transform());
            return out;
        }
        if (b.color().alpha() == 0 || opacity_ <= 0)
            return QBrush(Qt::NoBrush);
        QBrush out = b;
        out.setColor(opaque(b.color()));
        return out;
    }
    QPen opaquePen(QPen p) const
    {
        if (p.style() == Qt::NoPen)
            return p;
        const QBrush b = opaqueBrush(p.brush());
        if (b.style() == Qt::NoBrush)
            p.setStyle(Qt::NoPen);
        else
            p.setBrush(b);
        return p;
    }
    QImage opaqueImage(const QImage& image) const
    {
        QImage out(image.size(), QImage::Format_RGB32);
        out.setDevicePixelRatio(image.devicePixelRatio());
        out.fill(QApplication::palette().color(QPalette::Button));
        QPainter p(&out);
        p.drawImage(QPointF(0, 0), image);
        return out;
    }

    // A face with bitmaps only ("MS Sans Serif") cannot be scaled or put
    // into a PDF as a font; anywhere but 1:1 on a raster it is drawn in the
    // outline face that stands in for it, stretched to the same width.
    // A glyph run (a label's scaled caption) arrives here with neither its
    // font nor its text, so it must be laid out in an outline face already.
    static bool isBitmapFont(const QFont& font)
    {
        static QHash<QString, bool> bitmap;
        const QString family = QFontInfo(font).family();
        auto it = bitmap.constFind(family);
        if (it == bitmap.constEnd())
            it = bitmap.insert(family, !QFontDatabase::isSmoothlyScalable(family));
        return *it;
    }

    void drawInOutlineFont(const QPointF& p, const QTextItem& item)
    {
        QFont outline(QStringLiteral("Liberation Sans"));
        const int px = item.font().pixelSize() > 0 ? item.font().pixelSize() : QFontInfo(item.font()).pixelSize();
        outline.setPixelSize(std::max(1, px));
        outline.setBold(item.font().bold());
        outline.setItalic(item.font().italic());
        outline.setKerning(false);
        const qreal natural = QFontMetricsF(outline).horizontalAdvance(item.text());
        if (natural > 0 && item.width() > 0)
            outline.setStretch(std::clamp(qRound(100 * item.width() / natural), 50, 200));
        target_.save();
        target_.setFont(outline);
        target_.drawText(p, item.text());
        target_.restore();
    }

    // Sets the target's clip (when it changed) and transform for the next
    // command. The clip is asked of the widget painter each time: on a
    // restore() it replays its clips to an engine like this one with the
    // widget's offset applied twice, so the engine's own record would drift.
    void prepare()
    {
        const QTransform back = unpresented(painter() ? painter()->device() : nullptr);
        // Clips in the widget painters' device coordinates; an empty system
        // clip means none, an empty clip of the widget's, nothing.
        QRegion clip = systemClip();
        bool clipped = !clip.isEmpty();
        const QPainter* widgetPainter = painter();
        if (widgetPainter && widgetPainter->hasClipping()) {
            QRegion own = transform_.map(widgetPainter->clipRegion());
            if (back != unpresented_)  // a turned widget: its clip as the others have theirs
                own = (back * presented_).map(own);
            clip = clipped ? clip & own : own;
            clipped = true;
        }
        if (!clipSet_ || clipped != lastClipped_ || clip != lastClip_) {
            clipSet_ = true;
            lastClipped_ = clipped;
            lastClip_ = clip;
            target_.setTransform(QTransform());
            target_.setClipRect(placedClip_, Qt::ReplaceClip);
            target_.setTransform(unpresented_ * placement_);
            if (clipped)
                target_.setClipRegion(clip, Qt::IntersectClip);
        }
        target_.setTransform(transform_ * back * placement_);
    }

    // Undoes what the widget painting on `device` was given (presentedFor).
    QTransform unpresented(const QPaintDevice* device) const
    {
        if (exact_ || !device || device->devType() != QInternal::Widget)
            return unpresented_;
        return presentedFor(static_cast<const QWidget*>(device)).inverted();
    }

public:
    // What a widget's painter is given: nothing where the target takes the
    // screen's pixels 1:1; elsewhere the scale to the target's device pixels,
    // so that shapes and lines fall on whole device pixels and pictures come
    // at their finest. The toolkit's own widgets (buttons, fields, scroll
    // bars) are turned by an angle too small to see as well: their style
    // draws bevels and arrows into cached pixmaps under plain moves and
    // scales, and on paper they should be lines like the rest.
    QTransform presentedFor(const QWidget* widget) const
    {
        if (exact_)
            return QTransform();
        const bool ours = qobject_cast<const Canvas*>(widget) || qobject_cast<const Notebook*>(widget) ||
                          qobject_cast<const TabStrip*>(widget) || qobject_cast<const TickBox*>(widget);
        return ours ? presented_ : QTransform().rotate(1e-3) * presented_;
    }

private:
    QPainter& target_;
    qreal opacity_ = 1;
    bool exact_;             // 1:1 on a raster: every command as the screen has it
    QTransform placement_;   // client coordinates to the target's device
    QRectF placedClip_;      // the placed picture, in target device coordinates
    QTransform presented_;   // client coordinates to the widget painters' device
    QTransform unpresented_;
    QTransform transform_;   // the widget painter's, client coordinates
    QRegion lastClip_;       // the clip last set on the target, widget painters' device coordinates
    bool lastClipped_ = false;
    bool clipSet_ = false;
};

// ------------------------------------------------------------ ForwardDevice
// A paint device of the client area's size at the window's own resolution.
class ForwardDevice : public QPaintDevice {
public:
    ForwardDevice(QWidget* window, QPainter& target, const QTransform& placement, const QRectF& placedClip, bool exact,
                  const QTransform& presented)
        : window_(window), engine_(target, placement, placedClip, exact, presented)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }
    const ForwardEngine& engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return window_->width();
        case PdmHeight: return window_->height();
        case PdmWidthMM: return window_->widthMM();
        case PdmHeightMM: return window_->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return window_->logicalDpiX();
        case PdmDpiY: return window_->logicalDpiY();
        case PdmPhysicalDpiX: return window_->physicalDpiX();
        case PdmPhysicalDpiY: return window_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QWidget* window_;
    mutable ForwardEngine engine_;
};

// While the window renders onto `shared`, gives each widget's painter its
// transform (ForwardEngine::presentedFor): a widget's painter takes the
// shared painter's transform when the widget's paint event begins.
class PresentPerWidget : public QObject {
public:
    PresentPerWidget(QWidget* window, QPainter& shared, const ForwardEngine& engine)
        : window_(window), shared_(shared), engine_(engine)
    {
        qApp->installEventFilter(this);
    }
    ~PresentPerWidget() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == window_)
                shared_.setTransform(engine_.presentedFor(widget));
        }
        return false;
    }

private:
    QWidget* window_;
    QPainter& shared_;
    const ForwardEngine& engine_;
};

}  // namespace

void paintClient(QPainter& painter, QWidget* window, const QRect& target)
{
    // A window that scrolls (smaller than its design) prints its whole client area.
    auto* page = qobject_cast<PageWindow*>(window);
    const QSize client = page ? page->clientExtent() : window->size();
    if (client.isEmpty() || target.isEmpty())
        return;
    const qreal sx = qreal(target.width()) / client.width();
    const qreal sy = qreal(target.height()) / client.height();
    QTransform placement = painter.worldTransform();
    placement.translate(target.x(), target.y());
    placement.scale(sx, sy);

    painter.save();
    // As the captured picture: white ground, the frame line, the content one
    // pixel right and down, its last column and row cut off.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setTransform(placement);
    painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
    painter.fillRect(0, 0, client.width(), 1, Qt::black);
    painter.fillRect(0, 0, 1, client.height(), Qt::black);
    {
        const QRectF placedClip = placement.mapRect(QRectF(QPoint(0, 0), client));
        // 1:1 on a raster (a hi-DPI image's pixel ratio counts as a scale).
        const QTransform toDevice = painter.deviceTransform();
        const int type = painter.device() ? painter.device()->devType() : QInternal::UnknownDevice;
        const bool exact = !toDevice.isScaling() && (type == QInternal::Image || type == QInternal::Pixmap);
        const QTransform presented =
            exact ? QTransform() : QTransform::fromScale(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
        ForwardDevice device(window, painter, placement, placedClip, exact, presented);
        QPainter p(&device);
        p.setTransform(presented);
        PresentPerWidget perWidget(window, p, device.engine());
        if (page)
            page->renderClient(&p, QPoint(1, 1));
        else
            window->render(&p, QPoint(1, 1), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
}

QRect printedRect(const PageWindow* window, QSize picture, const QPrinter& printer)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = printedSize(window->printScaling(), picture, page.size(),
                                   printer.logicalDpiX(), printer.logicalDpiY(), window->resolution());
    return {QPoint(0, 0), size};
}

}  // namespace ui
