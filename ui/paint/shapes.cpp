// Corvalle Lyrabel — pixel-exact painting of shapes, labels and pictures.
//
// Shapes are rasterised here rather than with QPainter's pens, so that the
// outline rule holds to the pixel: the outline of width p covers the outermost
// p pixels of the box (or of a circle's square), and a box whose smaller side
// is at most 2p is solid outline colour across that side. At design pixels
// (96 dpi) the form is painted row by row; at any other resolution the same
// rule is applied to device pixels and the form is painted as two paths, one
// for the outline and one for the fill, which stay small in a PDF.
#include "ui/paint/shapes.h"

#include "ui/paint/fonts.h"
#include "ui/paint/labeltext.h"
#include "ui/paint/paintscale.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// Horizontal extent [left, right] (inclusive) of a row inside a form.
using Span = std::optional<std::pair<int, int>>;

// The pixels of row `row` (0-based inside a w×h box) whose centres lie inside the ellipse
// inscribed in the box.
Span ellipseSpan(int w, int h, int row)
{
    if (w <= 0 || h <= 0 || row < 0 || row >= h)
        return std::nullopt;
    const double a = w / 2.0, b = h / 2.0;
    const double dy = (row + 0.5 - b) / b;
    if (std::abs(dy) > 1.0)
        return std::nullopt;
    const double half = a * std::sqrt(1.0 - dy * dy);
    const int left = static_cast<int>(std::ceil(a - half - 0.5));
    const int right = static_cast<int>(std::floor(a + half - 0.5));
    if (right < left)
        return std::nullopt;
    return std::pair{std::max(0, left), std::min(w - 1, right)};
}

// Row span of a w×h rectangle whose corners are rounded by ellipses cw×ch.
Span roundRectSpan(int w, int h, int cw, int ch, int row)
{
    if (w <= 0 || h <= 0 || row < 0 || row >= h)
        return std::nullopt;
    cw = std::min(cw, w);
    ch = std::min(ch, h);
    int inset = 0;
    const int halfH = ch / 2;
    int cornerRow = -1;  // row within the corner ellipse, if this row is in a corner
    if (row < halfH)
        cornerRow = row;
    else if (row >= h - halfH)
        cornerRow = ch - (h - row);
    if (cornerRow >= 0 && cw > 0 && ch > 0) {
        Span s = ellipseSpan(cw, ch, cornerRow);
        if (!s)
            return std::nullopt;
        inset = s->first;
    }
    return std::pair{inset, w - 1 - inset};
}

Span formSpan(ShapeForm form, int w, int h, int roundness, int row)
{
    switch (form) {
    case ShapeForm::Rectangle:
        if (w <= 0 || row < 0 || row >= h)
            return std::nullopt;
        return std::pair{0, w - 1};
    case ShapeForm::Circle:
    case ShapeForm::Ellipse:
        return ellipseSpan(w, h, row);
    case ShapeForm::RoundRect:
        return roundRectSpan(w, h, roundness, roundness, row);
    }
    return std::nullopt;
}

// The part of a shape's box its form covers: the box itself, or for a circle
// the square of side S + p - 1 centred in the path area; and the corner
// ellipses' size of a rounded rectangle.
struct FormBox {
    int x, y, w, h;
    int roundness;
    int pen;
};

FormBox formBox(const Element& e)
{
    const int pw = std::clamp(e.outlineWidth, 1, 5);
    // The path runs p/2 inside the box, W × H; the outline is centred on it.
    const int W = e.box.w - pw + 1;
    const int H = e.box.h - pw + 1;
    FormBox f{e.box.x, e.box.y, e.box.w, e.box.h, 0, pw};
    if (e.form == ShapeForm::Circle) {
        const int S = std::min(W, H);
        f.x += (W - S) / 2;
        f.y += (H - S) / 2;
        f.w = f.h = S + pw - 1;
    } else if (e.form == ShapeForm::RoundRect) {
        f.roundness = std::max(0, std::min(W, H)) / 4;
    }
    return f;
}

bool isHatchRow(QPoint windowOrigin, int y)
{
    return ((windowOrigin.y() + y) % 8 + 8) % 8 == 3;
}

// Design pixels: the form row by row, each row's outline and fill as runs.
void paintShapeRows(QPainter& p, const Element& e, QPoint windowOrigin)
{
    const FormBox f = formBox(e);
    const int pw = f.pen, ox = f.x, oy = f.y, ow = f.w, oh = f.h, roundness = f.roundness;
    const QColor outline = toQColor(e.outline);
    const QColor fill = toQColor(e.fill);
    const int iw = ow - 2 * pw, ih = oh - 2 * pw;  // inner form, inside the outline
    const int innerRoundness = std::max(0, roundness - 2 * pw);

    for (int row = 0; row < oh; ++row) {
        const Span outer = formSpan(e.form, ow, oh, roundness, row);
        if (!outer)
            continue;
        const int y = oy + row;
        const Span inner = formSpan(e.form, iw, ih, innerRoundness, row - pw);
        if (!inner) {
            p.fillRect(ox + outer->first, y, outer->second - outer->first + 1, 1, outline);
            continue;
        }
        const int innerLeft = ox + pw + inner->first;
        const int innerRight = ox + pw + inner->second;
        p.fillRect(ox + outer->first, y, std::max(0, innerLeft - (ox + outer->first)), 1, outline);
        p.fillRect(innerRight + 1, y, std::max(0, ox + outer->second - innerRight), 1, outline);
        if (e.fillStyle == FillStyle::Solid || (e.fillStyle == FillStyle::HorizontalHatch && isHatchRow(windowOrigin, y)))
            p.fillRect(innerLeft, y, innerRight - innerLeft + 1, 1, fill);
    }
}

// The outline of a form in a device-pixel rectangle. Filled without
// antialiasing, a device pixel is inside when its centre is: the same rule the
// design-pixel rows follow, so a form keeps its shape at any resolution.
QPainterPath formPath(ShapeForm form, const QRectF& r, QSizeF corner)
{
    QPainterPath path;
    if (r.width() <= 0 || r.height() <= 0)
        return path;
    switch (form) {
    case ShapeForm::Rectangle: path.addRect(r); break;
    case ShapeForm::Circle:
    case ShapeForm::Ellipse: path.addEllipse(r); break;
    case ShapeForm::RoundRect:
        if (corner.width() > 0 && corner.height() > 0)
            path.addRoundedRect(r, corner.width() / 2, corner.height() / 2);
        else
            path.addRect(r);
        break;
    }
    return path;
}

}  // namespace

ShapePaths shapePaths(const Element& e, const QTransform& toDevice, QPoint windowOrigin)
{
    ShapePaths out;
    if (e.box.w <= 0 || e.box.h <= 0)
        return out;
    const FormBox f = formBox(e);
    const qreal sx = std::abs(toDevice.m11()), sy = std::abs(toDevice.m22());
    // The form's box on whole device pixels; the outline round(p × scale) thick.
    const QRectF d = toDevice.mapRect(QRectF(f.x, f.y, f.w, f.h));
    const qreal left = std::round(d.left()), top = std::round(d.top());
    const QRectF outer(QPointF(left, top), QPointF(std::max(left + 1, std::round(d.right())),
                                                   std::max(top + 1, std::round(d.bottom()))));
    const qreal penX = std::max<qreal>(1, std::round(f.pen * sx));
    const qreal penY = std::max<qreal>(1, std::round(f.pen * sy));
    const QRectF inner = outer.adjusted(penX, penY, -penX, -penY);
    const QSizeF corner(std::round(f.roundness * sx), std::round(f.roundness * sy));
    const QSizeF innerCorner(std::max<qreal>(0, corner.width() - 2 * penX),
                             std::max<qreal>(0, corner.height() - 2 * penY));

    out.outline = formPath(e.form, outer, corner);
    const QPainterPath inside = formPath(e.form, inner, innerCorner);
    if (inside.isEmpty())
        return out;  // the outline covers the whole form
    out.outline.addPath(inside);
    out.outline.setFillRule(Qt::OddEvenFill);
    if (e.fillStyle == FillStyle::Solid) {
        out.fill = inside;
    } else if (e.fillStyle == FillStyle::HorizontalHatch) {
        // Hatch rows lie on the window's design rows; each is snapped to device rows.
        QPainterPath rows;
        for (int y = f.y + f.pen; y < f.y + f.h - f.pen; ++y) {
            if (!isHatchRow(windowOrigin, y))
                continue;
            const qreal rowTop = std::round(toDevice.map(QPointF(0, y)).y());
            const qreal rowBottom = std::max(rowTop + 1, std::round(toDevice.map(QPointF(0, y + 1)).y()));
            const QRectF row = QRectF(QPointF(inner.left(), std::min(rowTop, rowBottom)),
                                      QPointF(inner.right(), std::max(rowTop, rowBottom))).intersected(inner);
            if (!row.isEmpty())
                rows.addRect(row);
        }
        out.fill = e.form == ShapeForm::Rectangle ? rows : rows.intersected(inside);
    }
    return out;
}

void paintShape(QPainter& p, const Element& e, QPoint windowOrigin)
{
    if (e.box.w <= 0 || e.box.h <= 0)
        return;
    const QTransform toDevice = deviceMapping(p);
    if (paintsDesignPixels(p) || toDevice.type() > QTransform::TxScale) {
        paintShapeRows(p, e, windowOrigin);
        return;
    }
    const ShapePaths paths = shapePaths(e, toDevice, windowOrigin);
    const QTransform back = toDevice.inverted();
    const bool antialiased = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!paths.outline.isEmpty())
        p.fillPath(back.map(paths.outline), toQColor(e.outline));
    if (!paths.fill.isEmpty())
        p.fillPath(back.map(paths.fill), toQColor(e.fill));
    p.setRenderHint(QPainter::Antialiasing, antialiased);
}

void paintLabel(QPainter& p, const Element& e, const Font& font, Colour background)
{
    const QRect box(e.box.x, e.box.y, e.box.w, e.box.h);
    fillSnapped(p, box, toQColor(background));
    p.save();
    // At other resolutions the text is spread to the box's designed width and
    // needs no clip (which a QPicture replayed onto a printer would misplace).
    if (paintsDesignPixels(p))
        p.setClipRect(box, Qt::IntersectClip);
    p.setPen(toQColor(font.colour));
    drawLabelText(p, box.topLeft(), font, QString::fromStdString(e.caption));
    p.restore();
}

namespace {

// Pictures are fixed assets: each file is decoded once. Missing files (a
// picture with no hi-DPI variant) are remembered as null images.
const QImage& assetImage(const QString& file)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, QImage(QStringLiteral(":/assets/") + file));
    return *it;
}

// Smooth drawings are resampled smoothly between resolutions; every other
// picture is hard-edged in its few colours (the face, the black-and-white
// staffs and rests, pixel art) and keeps its hard edges.
bool isSmoothDrawing(const std::string& image)
{
    return image == "mascot";
}

// A hard-edged picture reduced to `size` device pixels: averaged, then each
// pixel set to the nearest of the picture's own colours (those of its 96-dpi
// bitmap), so that thin strokes survive and no blended colour appears.
// Pictures of many colours are smooth drawings and are not asked for.
const QImage& reducedHardEdged(const std::string& image, const QImage& variant, QSize size)
{
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1/%2x%3").arg(QString::fromStdString(image)).arg(size.width()).arg(size.height());
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    const QImage base = assetImage(QString::fromStdString(image) + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> colours;
    for (int y = 0; y < base.height() && colours.size() <= 16; ++y)
        for (int x = 0; x < base.width() && colours.size() <= 16; ++x)
            if (std::find(colours.begin(), colours.end(), base.pixel(x, y)) == colours.end())
                colours.push_back(base.pixel(x, y));
    QImage reduced = variant.convertToFormat(QImage::Format_ARGB32)
                         .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < reduced.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < reduced.width(); ++x) {
            const QRgb c = line[x];
            auto distance = [c](QRgb o) {
                return std::abs(qRed(c) - qRed(o)) + std::abs(qGreen(c) - qGreen(o)) +
                       std::abs(qBlue(c) - qBlue(o)) + std::abs(qAlpha(c) - qAlpha(o));
            };
            if (!colours.empty())
                line[x] = *std::min_element(colours.begin(), colours.end(),
                                            [&](QRgb l, QRgb r) { return distance(l) < distance(r); });
        }
    }
    return *cache.insert(key, reduced);
}

}  // namespace

PictureVariant pictureVariant(const std::string& image, qreal scale)
{
    const QString name = QString::fromStdString(image);
    auto variant = [&name](int ratio) -> const QImage& {
        return assetImage(QStringLiteral("%1@%2x.png").arg(name).arg(ratio));
    };
    if (scale > 1 + 1e-9) {
        // The smallest variant at least as fine as the device...
        for (int ratio : {2, 3})
            if (scale <= ratio + 1e-9 && !variant(ratio).isNull())
                return {variant(ratio), ratio};
        // ...else the finest there is.
        for (int ratio : {3, 2})
            if (!variant(ratio).isNull())
                return {variant(ratio), ratio};
    }
    return {assetImage(name + QStringLiteral(".png")), 1};
}

void paintPicture(QPainter& p, const Element& e)
{
    const QRect box(e.box.x, e.box.y, e.box.w, e.box.h);
    if (paintsDesignPixels(p)) {
        const QImage& img = assetImage(QString::fromStdString(e.image) + QStringLiteral(".png"));
        if (img.isNull())
            return;
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (e.stretch)
            p.drawImage(box, img);
        else
            p.drawImage(box.topLeft(), img);
        p.restore();
        return;
    }
    // At any other resolution: the variant that suits the device, drawn at
    // the picture's design size, resampled as the picture's kind allows.
    const PictureVariant v = pictureVariant(e.image, paintScale(p));
    if (v.image.isNull())
        return;
    const QSizeF designSize(qreal(v.image.width()) / v.ratio, qreal(v.image.height()) / v.ratio);
    const QRectF target = e.stretch ? QRectF(box) : QRectF(box.topLeft(), designSize);
    const QRectF snapped = snapToDevice(p, target);
    const QTransform toDevice = deviceMapping(p);
    const QSize deviceSize = toDevice.mapRect(snapped).size().toSize();
    const bool smooth = isSmoothDrawing(e.image);
    // Reducing a hard-edged picture by dropping pixels would break its thin
    // strokes: it is averaged and brought back to its own colours instead.
    const bool reduce = !smooth && toDevice.type() <= QTransform::TxScale && !deviceSize.isEmpty() &&
                        (deviceSize.width() < v.image.width() || deviceSize.height() < v.image.height());
    const QImage& img = reduce ? reducedHardEdged(e.image, v.image, deviceSize) : v.image;
    // Cut to the box by drawing only the part of the image inside it rather
    // than with a clip: a QPicture replayed onto a printer misplaces clips.
    const QRectF visible = snapped.intersected(snapToDevice(p, QRectF(box)));
    if (visible.isEmpty())
        return;
    const qreal perX = img.width() / snapped.width(), perY = img.height() / snapped.height();
    const QRectF source((visible.x() - snapped.x()) * perX, (visible.y() - snapped.y()) * perY,
                        visible.width() * perX, visible.height() * perY);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // A PDF would keep a picture as JPEG otherwise: grey seams on hard edges.
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    p.drawImage(visible, img, source);
    p.restore();
}

}  // namespace ui
