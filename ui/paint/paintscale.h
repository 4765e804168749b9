// Corvalle Lyrabel — the device resolution a painter paints at.
//
// Pages are designed in pixels at 96 dpi. On a hi-DPI screen, an image with a
// device pixel ratio or a printer, one design pixel covers several device
// pixels; painting code asks here how many, and where whole device pixels lie.
#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

namespace ui {

// Device pixels per design pixel (the larger of the two axes): 1 on a plain
// 96-dpi screen, 2 on a 2× backing store, about 12.5 on a 1200-dpi printer
// page painted at its designed physical size. Taken from the painter's device
// transform (which holds the device pixel ratio of hi-DPI backing stores and
// images) times any ScopedPaintScale active on the painter.
qreal paintScale(const QPainter& p);

// Maps the painter's coordinates to device pixels, ScopedPaintScale included.
QTransform deviceMapping(const QPainter& p);

// True when painting is exactly the 96-dpi design: no scale, whole-pixel offset.
bool paintsDesignPixels(const QPainter& p);

// For painters whose device cannot tell its resolution (a QPicture recorded
// to be replayed on a printer): while this lives, `p` paints as if each unit
// of its device were `factor` device pixels. Nests; restores on destruction.
class ScopedPaintScale {
public:
    ScopedPaintScale(const QPainter& p, qreal factor);
    ~ScopedPaintScale();
    ScopedPaintScale(const ScopedPaintScale&) = delete;
    ScopedPaintScale& operator=(const ScopedPaintScale&) = delete;

private:
    const QPainter* painter_;
    qreal previous_;
};

// The painter-coordinate rectangle whose edges fall on the device pixel
// edges nearest to `r`'s (at least one device pixel wide and high).
QRectF snapToDevice(const QPainter& p, const QRectF& r);

// Fills `r` with whole device pixels: its edges on the nearest device pixel
// edges, so that 1-px lines are whole pixels with no grey (a printer's PDF
// included) and rectangles that touch in design pixels still touch. At
// design pixels this is exactly fillRect(r).
void fillSnapped(QPainter& p, const QRect& r, const QColor& colour);

}  // namespace ui
