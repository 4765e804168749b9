// Corvalle Lyrabel — painting of the drawn elements: shapes, labels, pictures.
#pragma once

#include "ui/model/element.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QTransform>

class QPainter;

namespace ui {

// Paints a shape into its box, pixel-exact: the outline covers the box's
// outermost p pixels. `windowOrigin` is the painter's origin in window client
// coordinates; hatch rows are anchored to the window, not to the shape.
// At design pixels the shape is painted row by row; at any other device
// resolution (paintScale) the same rule is applied to device pixels.
void paintShape(QPainter& p, const Element& shape, QPoint windowOrigin);

// A shape as device-pixel paths: the outline (outline colour) and the inside
// (fill colour; empty when hollow or covered by the outline). `toDevice` maps
// the painter's coordinates to device pixels; the paths are in device pixels.
struct ShapePaths {
    QPainterPath outline;
    QPainterPath fill;
};
ShapePaths shapePaths(const Element& shape, const QTransform& toDevice, QPoint windowOrigin);

// Paints an opaque label box and its caption from the top-left corner.
// The label's box must already hold its text size.
void paintLabel(QPainter& p, const Element& label, const Font& font, Colour background);

// Paints a picture unscaled (cut to its box) or stretched to fill it. At
// design pixels the picture's own bitmap; at higher resolutions its @2x or
// @3x variant (see pictureVariant), smoothed only for smooth drawings.
void paintPicture(QPainter& p, const Element& picture);

// The bitmap a picture is painted from at `scale` device pixels per design
// pixel: NAME@2x.png up to scale 2, NAME@3x.png above (printers included),
// NAME.png at scale 1 or where there is no variant. `ratio` is its pixels
// per design pixel.
struct PictureVariant {
    QImage image;
    int ratio = 1;
};
PictureVariant pictureVariant(const std::string& image, qreal scale);

}  // namespace ui
