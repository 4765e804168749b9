// Corvalle Lyrabel — the device resolution a painter paints at.
#include "ui/paint/paintscale.h"

#include <QColor>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Factors set by ScopedPaintScale, per painter. Painting happens on the GUI
// thread; thread_local keeps a painter on another thread apart all the same.
thread_local QHash<const QPainter*, qreal> overrides;

bool whole(qreal v) { return std::abs(v - std::round(v)) < 1e-9; }

}  // namespace

QTransform deviceMapping(const QPainter& p)
{
    const qreal factor = overrides.value(&p, 1.0);
    if (factor == 1.0)
        return p.deviceTransform();
    return p.deviceTransform() * QTransform::fromScale(factor, factor);
}

qreal paintScale(const QPainter& p)
{
    const QTransform t = deviceMapping(p);
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    return std::max(sx, sy);
}

bool paintsDesignPixels(const QPainter& p)
{
    const QTransform t = deviceMapping(p);
    return t.type() <= QTransform::TxTranslate && whole(t.dx()) && whole(t.dy());
}

ScopedPaintScale::ScopedPaintScale(const QPainter& p, qreal factor)
    : painter_(&p), previous_(overrides.value(&p, 1.0))
{
    overrides.insert(painter_, previous_ * factor);
}

ScopedPaintScale::~ScopedPaintScale()
{
    if (previous_ == 1.0)
        overrides.remove(painter_);
    else
        overrides.insert(painter_, previous_);
}

QRectF snapToDevice(const QPainter& p, const QRectF& r)
{
    const QTransform t = deviceMapping(p);
    if (t.type() > QTransform::TxScale)
        return r;  // rotated or sheared: there is no pixel grid to snap to
    const QRectF d = t.mapRect(r);
    const qreal left = std::round(d.left()), top = std::round(d.top());
    const qreal right = std::max(left + 1, std::round(d.right()));
    const qreal bottom = std::max(top + 1, std::round(d.bottom()));
    return t.inverted().mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void fillSnapped(QPainter& p, const QRect& r, const QColor& colour)
{
    if (paintsDesignPixels(p))
        p.fillRect(r, colour);
    else if (!r.isEmpty())
        p.fillRect(snapToDevice(p, QRectF(r)), colour);
}

}  // namespace ui
