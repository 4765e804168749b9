// Corvalle Lyrabel — painting at device resolutions other than 96 dpi: the
// scale a painter paints at, shapes rasterised in device pixels by the design
// rule, small paths for printers, pictures from their hi-DPI variants, 1-px
// lines in whole device pixels, and text with even letter spacing. The window
// checks run on a screen of the device pixel ratio given by QT_SCALE_FACTOR
// (CTest runs this test at 1.5 and at 2).
#include "inkruns.h"
#include "support.h"

#include "app/windowset.h"
#include "ui/paint/canvas.h"
#include "ui/paint/labeltext.h"
#include "ui/paint/paintscale.h"
#include "ui/paint/shapes.h"
#include "ui/widgets/widgets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>

#include <climits>
#include <cmath>
#include <set>

using namespace ui;

Q_DECLARE_METATYPE(ui::Element)

namespace {

constexpr QRgb grey = qRgb(128, 128, 128), blackRgb = qRgb(0, 0, 0), whiteRgb = qRgb(255, 255, 255);

// A shape painted alone on a grey image of `size` design pixels, `ratio`
// device pixels per design pixel.
QImage paintAt(const Element& shape, QSize size, qreal ratio, QPoint windowOrigin = {0, 0})
{
    QImage img((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(grey);
    QPainter p(&img);
    paintShape(p, shape, windowOrigin);
    p.end();
    img.setDevicePixelRatio(1);
    return img;
}

Element shapeOf(ShapeForm form, Rect box, int pen, bool hollow)
{
    Element e = ui::shape(box.x, box.y, box.w, box.h).pen(black, pen);
    e.form = form;
    if (hollow)
        e.hollow();
    return e;
}

// The largest distance, in device pixels, between the ideal outer curve of an
// ellipse and the device-pixel edges where the painted form meets the ground.
// A form rasterised in device pixels keeps it within half a pixel; a 96-dpi
// raster enlarged shows steps of a whole design pixel.
double outerEdgeError(const QImage& img, QRectF ellipse)
{
    const QPointF c = ellipse.center();
    const double a = ellipse.width() / 2, b = ellipse.height() / 2;
    auto distance = [&](QPointF p) {  // first-order distance from the curve
        const double dx = (p.x() - c.x()) / a, dy = (p.y() - c.y()) / b;
        const double f = dx * dx + dy * dy - 1;
        const double gx = 2 * dx / a, gy = 2 * dy / b;
        return std::abs(f) / std::hypot(gx, gy);
    };
    // The ground outside the form: grey pixels reached from the image's edge.
    std::vector<char> ground(std::size_t(img.width() * img.height()), 0);
    auto isGround = [&](QPoint p) { return ground[std::size_t(p.y() * img.width() + p.x())] != 0; };
    std::vector<QPoint> todo;
    for (int x = 0; x < img.width(); ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, img.height() - 1)});
    for (int y = 0; y < img.height(); ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(img.width() - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!img.rect().contains(p) || isGround(p) || img.pixel(p) != grey)
            continue;
        ground[std::size_t(p.y() * img.width() + p.x())] = 1;
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    double worst = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == grey)
                continue;
            for (QPoint s : steps) {
                const QPoint n(x + s.x(), y + s.y());
                if (img.rect().contains(n) && !isGround(n))
                    continue;
                worst = std::max(worst, distance(QPointF(x + 0.5 + s.x() * 0.5, y + 0.5 + s.y() * 0.5)));
            }
        }
    return worst;
}

// The design rule's outer box of a shape's form: the box, or a circle's square.
QRectF formRect(const Element& e)
{
    if (e.form != ShapeForm::Circle)
        return QRectF(e.box.x, e.box.y, e.box.w, e.box.h);
    const int p = e.outlineWidth, W = e.box.w - p + 1, H = e.box.h - p + 1, S = std::min(W, H);
    return QRectF(e.box.x + (W - S) / 2, e.box.y + (H - S) / 2, S + p - 1, S + p - 1);
}

// Distance of a point from the ellipse inscribed in `r`, to first order.
double curveDistance(QPointF p, const QRectF& r)
{
    const QPointF c = r.center();
    const double a = r.width() / 2, b = r.height() / 2;
    const double dx = (p.x() - c.x()) / a, dy = (p.y() - c.y()) / b;
    return std::abs(dx * dx + dy * dy - 1) / std::hypot(2 * dx / a, 2 * dy / b);
}

std::set<QRgb> coloursIn(const QImage& img, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(img.pixel(x, y));
    return colours;
}

QString names(const std::set<QRgb>& colours)
{
    QStringList out;
    for (QRgb c : colours)
        out << QColor(c).name();
    return out.join(u' ');
}

// A word painted black on white at `ratio`, by `paint` given the design's line top-left.
template <typename Paint>
QImage textAt(const Font& f, const QString& word, qreal ratio, Paint paint)
{
    const QSize design(textWidth(f, word.toStdString()) + 6, lineHeight(f));
    QImage img((QSizeF(design) * ratio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    paint(p);
    p.end();
    img.setDevicePixelRatio(1);
    return img;
}

// The spread (largest minus smallest) over a word's letter gaps of the gap
// painted minus the ideal gap, in device pixels; -1 when the letters' ink
// does not part the same way in both.
double gapSpread(const QImage& painted, const QImage& ideal, qreal idealPerDevice)
{
    const auto a = testing::inkRuns(painted), b = testing::inkRuns(ideal);
    if (a.size() != b.size() || a.size() < 2)
        return -1;
    double lo = 1e9, hi = -1e9;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const double error = (a[i].first - a[i - 1].second - 1) - (b[i].first - b[i - 1].second - 1) / idealPerDevice;
        lo = std::min(lo, error);
        hi = std::max(hi, error);
    }
    return hi - lo;
}

QRect deviceRect(QRect r, qreal ratio)
{
    const QRect d(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                  QPoint(qRound((r.right() + 1) * ratio) - 1, qRound((r.bottom() + 1) * ratio) - 1));
    return d;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void paintScaleFollowsTheDevice();
    void shapesFollowTheDesignRuleInDevicePixels_data();
    void shapesFollowTheDesignRuleInDevicePixels();
    void curvesHaveNoStairSteps_data();
    void curvesHaveNoStairSteps();
    void shapesAreSmallPathsOnPrinters_data();
    void shapesAreSmallPathsOnPrinters();
    void lettersAreEvenlySpaced_data();
    void lettersAreEvenlySpaced();
    void recordedPicturesKeepTheScale();
    void exportToolScales_data();
    void exportToolScales();

    void screenHasTheRatio();
    void picturesComeFromTheirVariants_data();
    void picturesComeFromTheirVariants();
    void linesAreWholeDevicePixels();
    void smallTextGrowsWithTheScreen();
};

// ---------------------------------------------------------------- painters

void HiDpiTest::paintScaleFollowsTheDevice()
{
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QImage img(10, 10, QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        QPainter p(&img);
        QCOMPARE(paintScale(p), ratio);
        QCOMPARE(paintsDesignPixels(p), ratio == 1.0);
        p.translate(3, 2);  // a child widget's offset keeps the scale
        QCOMPARE(paintScale(p), ratio);
        QCOMPARE(paintsDesignPixels(p), ratio == 1.0);
    }
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    p.translate(0.5, 0);
    QVERIFY(!paintsDesignPixels(p));  // half-pixel offsets are not the design's grid
    p.resetTransform();
    // A recorded picture cannot tell the printer's resolution: the override can.
    QPicture picture;
    QPainter recorder(&picture);
    QCOMPARE(paintScale(recorder), 1.0);
    {
        ScopedPaintScale printer(recorder, 12.5);
        QCOMPARE(paintScale(recorder), 12.5);
        QVERIFY(!paintsDesignPixels(recorder));
        ScopedPaintScale nested(recorder, 2);
        QCOMPARE(paintScale(recorder), 25.0);
    }
    QCOMPARE(paintScale(recorder), 1.0);
    QVERIFY(paintsDesignPixels(recorder));
    QCOMPARE(paintScale(p), 1.0);
}

// ------------------------------------------------------------------ shapes

void HiDpiTest::shapesFollowTheDesignRuleInDevicePixels_data()
{
    QTest::addColumn<Element>("shape");
    QTest::addColumn<int>("ratio");
    struct Row { const char* name; ShapeForm form; Rect box; int pen; bool hollow; };
    const Row rows[] = {
        {"rectangle", ShapeForm::Rectangle, {2, 3, 20, 11}, 1, false},
        {"hollow box", ShapeForm::Rectangle, {1, 1, 17, 9}, 2, true},
        {"line", ShapeForm::Rectangle, {4, 2, 1, 15}, 1, false},
        {"circle", ShapeForm::Circle, {2, 2, 21, 21}, 1, false},
        {"circle 13x11", ShapeForm::Circle, {1, 1, 13, 11}, 1, false},
        {"ring", ShapeForm::Circle, {1, 2, 24, 24}, 2, true},
        {"note head", ShapeForm::Ellipse, {3, 1, 15, 11}, 1, false},
        {"wide ellipse", ShapeForm::Ellipse, {0, 0, 30, 14}, 2, false},
    };
    for (const Row& r : rows)
        for (int ratio : {2, 3})
            if (r.pen * ratio <= 5)  // the design rule takes outlines up to 5 px
                QTest::addRow("%s %dx", r.name, ratio) << shapeOf(r.form, r.box, r.pen, r.hollow) << ratio;
}

// At a whole ratio k, a shape painted at k device pixels per design pixel is
// the design rule applied to the k-times larger shape (box and outline × k):
// the same pixels, but for the odd pixel whose centre lies on the curve.
void HiDpiTest::shapesFollowTheDesignRuleInDevicePixels()
{
    QFETCH(Element, shape);
    QFETCH(int, ratio);
    const QSize canvas(34, 30);
    const QImage scaled = paintAt(shape, canvas, ratio);
    Element enlarged = shape;
    enlarged.box = {shape.box.x * ratio, shape.box.y * ratio, shape.box.w * ratio, shape.box.h * ratio};
    enlarged.outlineWidth = shape.outlineWidth * ratio;
    const QImage rule = paintAt(enlarged, canvas * ratio, 1);
    QCOMPARE(scaled.size(), rule.size());
    // Where the two differ, the pixel's centre lies on a curve of the form
    // (the outline's outer or inner edge), closer than the painter's
    // flattening of curves into short lines can tell.
    const QRectF outer = formRect(enlarged);
    const int pen = enlarged.outlineWidth;
    const QRectF inner = outer.adjusted(pen, pen, -pen, -pen);
    const bool curved = shape.form == ShapeForm::Circle || shape.form == ShapeForm::Ellipse;
    int differing = 0, painted = 0;
    for (int y = 0; y < rule.height(); ++y)
        for (int x = 0; x < rule.width(); ++x) {
            painted += rule.pixel(x, y) != grey;
            if (scaled.pixel(x, y) == rule.pixel(x, y))
                continue;
            ++differing;
            const QPointF centre(x + 0.5, y + 0.5);
            const double off = std::min(curveDistance(centre, outer), curveDistance(centre, inner));
            QVERIFY2(curved && off < 0.2, qPrintable(QString("(%1, %2) differs from the design rule, %3 px from its curves")
                                                          .arg(x).arg(y).arg(off)));
        }
    QVERIFY(painted > 0);
    QVERIFY2(differing <= painted / 20, qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(painted)));
    QCOMPARE(coloursIn(scaled, scaled.rect()), coloursIn(rule, rule.rect()));
}

void HiDpiTest::curvesHaveNoStairSteps_data()
{
    QTest::addColumn<Element>("shape");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.5, 2.0, 3.0}) {
        QTest::addRow("note head %gx", ratio) << shapeOf(ShapeForm::Ellipse, {2, 2, 15, 11}, 1, false).filled(black) << ratio;
        QTest::addRow("ring %gx", ratio) << shapeOf(ShapeForm::Circle, {2, 2, 25, 25}, 2, true) << ratio;
        QTest::addRow("filled circle %gx", ratio) << shapeOf(ShapeForm::Circle, {2, 2, 19, 19}, 1, false) << ratio;
    }
}

// The outline's outer pixels lie within half a device pixel of the ideal
// curve, and only the shape's own colours are painted (no antialiasing grey).
void HiDpiTest::curvesHaveNoStairSteps()
{
    QFETCH(Element, shape);
    QFETCH(qreal, ratio);
    const QSize canvas(30, 30);
    const QImage img = paintAt(shape, canvas, ratio);
    const QRectF form = formRect(shape);
    const QRectF ideal(form.x() * ratio, form.y() * ratio, form.width() * ratio, form.height() * ratio);
    // At whole ratios the form's box lies on device pixels and its edge within
    // half a pixel of the curve (and the little the painter's flattening of
    // curves into short lines adds); at fractional ones the box's edges move
    // to the nearest device pixel first, up to half a pixel more.
    const double bound = (ratio == std::round(ratio) ? 0.5 : 1.0) + 0.1;
    const double error = outerEdgeError(img, ideal);
    QVERIFY2(error <= bound + 1e-6, qPrintable(QString("outline %1 device px off the curve").arg(error)));
    std::set<QRgb> allowed = {grey, blackRgb, whiteRgb};
    for (QRgb c : coloursIn(img, img.rect()))
        QVERIFY2(allowed.count(c), qPrintable(QColor(c).name()));
    // The measure sees steps: the 96-dpi raster enlarged fails it.
    const QImage design = paintAt(shape, canvas, 1);
    const QImage enlarged = design.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(outerEdgeError(enlarged, ideal) > bound, qPrintable(QString::number(outerEdgeError(enlarged, ideal))));
}

void HiDpiTest::shapesAreSmallPathsOnPrinters_data()
{
    QTest::addColumn<Element>("shape");
    QTest::addColumn<int>("maxElements");  // path elements, outline and fill together
    QTest::newRow("rectangle") << shapeOf(ShapeForm::Rectangle, {10, 10, 200, 100}, 4, false) << 15;
    QTest::newRow("line") << shapeOf(ShapeForm::Rectangle, {10, 10, 1, 49}, 1, false) << 5;
    QTest::newRow("circle") << shapeOf(ShapeForm::Circle, {10, 10, 40, 40}, 2, false) << 39;
    QTest::newRow("ring") << shapeOf(ShapeForm::Circle, {10, 10, 40, 40}, 2, true) << 26;
    QTest::newRow("rounded") << shapeOf(ShapeForm::RoundRect, {10, 10, 80, 40}, 1, false) << 60;
    Element hatched = shapeOf(ShapeForm::Rectangle, {0, 0, 300, 120}, 1, false).hatched(blue);
    QTest::newRow("hatch") << hatched << 10 + 15 * 5;
}

// A printer paints at about 12.5 dots per design pixel: a shape is an outline
// path and a fill path of a few elements, whatever the resolution.
void HiDpiTest::shapesAreSmallPathsOnPrinters()
{
    QFETCH(Element, shape);
    QFETCH(int, maxElements);
    for (qreal scale : {12.5, 15.0}) {
        const ShapePaths paths = shapePaths(shape, QTransform::fromScale(scale, scale), {0, 0});
        const int elements = paths.outline.elementCount() + paths.fill.elementCount();
        QVERIFY2(elements <= maxElements, qPrintable(QString("%1 path elements").arg(elements)));
        QVERIFY(!paths.outline.isEmpty());
        // The outline still covers the outermost pen width of the box.
        const QRectF outer = paths.outline.boundingRect();
        QCOMPARE(outer, QRectF(std::round(shape.box.x * scale), std::round(shape.box.y * scale),
                               std::round((shape.box.x + shape.box.w) * scale) - std::round(shape.box.x * scale),
                               std::round((shape.box.y + shape.box.h) * scale) - std::round(shape.box.y * scale)));
    }
    // Recorded into a picture for a printer, it stays paths.
    QPicture picture;
    {
        QPainter p(&picture);
        ScopedPaintScale printer(p, 12.5);
        paintShape(p, shape, {0, 0});
    }
    QVERIFY(picture.size() < 4000);
}

// -------------------------------------------------------------------- text

void HiDpiTest::lettersAreEvenlySpaced_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%gx", ratio) << ratio;
}

// Captions from the Welcome page, word by word: the gaps between letters
// keep to the font's own outlines (drawn as vectors at 8 times the device
// resolution, true advances, spread to the design's width) within 2 device
// pixels (a letter's place and each ink edge may each round by half a pixel),
// where hinting each letter on its own gave "Me asure" and "Fre e" (2.4 to
// 5.8 device pixels).
void HiDpiTest::lettersAreEvenlySpaced()
{
    QFETCH(qreal, ratio);
    struct Caption { Font font; const char* text; };
    const Caption captions[] = {
        {tnr(15).bolded(), "Measure Treble Clef Bass Bar"},
        {tnr(16).bolded(), "Free to copy and share with your friends."},
        {tnr(29).bolded(), "Thank you for downloading Corvalle Lyrabel."},
        {arial(16), "Find the chords below."},
    };
    int words = 0;
    double worst = 0, worstHinted = 0;
    for (const Caption& c : captions) {
        QFont outlines = toQFont(c.font);
        outlines.setHintingPreference(QFont::PreferNoHinting);
        const int ascent = QFontMetrics(toQFont(c.font)).ascent();
        for (const QString& word : QString::fromLatin1(c.text).split(u' ')) {
            const QImage painted = textAt(c.font, word, ratio, [&](QPainter& p) { drawLabelText(p, {0, 0}, c.font, word); });
            const QImage ideal = textAt(c.font, word, ratio * 8, [&](QPainter& p) {
                QPainterPath path;
                path.addText(0, ascent, outlines, word);
                const qreal stretch = textWidth(c.font, word.toStdString()) / QFontMetricsF(outlines).horizontalAdvance(word);
                p.setPen(Qt::NoPen);
                p.drawPath(QTransform::fromScale(stretch, 1).map(path));
            });
            const QImage hinted = textAt(c.font, word, ratio, [&](QPainter& p) {
                p.setFont(toQFont(c.font));
                p.drawText(0, ascent, word);
            });
            const double spread = gapSpread(painted, ideal, 8);
            if (spread < 0)
                continue;  // letters that touch
            ++words;
            worst = std::max(worst, spread);
            QVERIFY2(spread <= 2.0, qPrintable(QString("\"%1\": letter gaps spread over %2 device px").arg(word).arg(spread)));
            worstHinted = std::max(worstHinted, gapSpread(hinted, ideal, 8));
        }
    }
    QVERIFY2(words >= 6, qPrintable(QString("only %1 words measured").arg(words)));
    // The measure sees uneven spacing: hinted letters fail it.
    QVERIFY2(worstHinted > 2.0, qPrintable(QString("hinted text spreads only %1 device px").arg(worstHinted)));
    qInfo("%g: %d words, letter gaps spread at most %.2f device px (hinted: %.2f)", ratio, words, worst, worstHinted);
}

// A QPicture recorded for a printer cannot tell the printer's resolution:
// told with ScopedPaintScale, shapes and pictures replay exactly as painted
// straight at that resolution (device-pixel paths and the @2x variant), and
// a label's text stays inside its box.
void HiDpiTest::recordedPicturesKeepTheScale()
{
    const qreal scale = 4;
    Element label = ui::label(5, 40, "Measure");
    label.box.w = textWidth(tnr(16), "Measure");
    label.box.h = lineHeight(tnr(16));
    const Element elements[] = {
        shapeOf(ShapeForm::Ellipse, {10, 10, 40, 20}, 2, false),
        ui::picture(60, 5, 20, 42, "restis"),
        label,
    };
    for (const Element& e : elements) {
        auto paint = [&](QPainter& p) {
            if (e.kind == Kind::Shape) paintShape(p, e, {0, 0});
            if (e.kind == Kind::Picture) paintPicture(p, e);
            if (e.kind == Kind::Label) paintLabel(p, e, tnr(16), yellow);
        };
        QImage direct(QSize(90, 60) * scale, QImage::Format_RGB32);
        direct.fill(grey);
        {
            QPainter p(&direct);
            p.scale(scale, scale);
            paint(p);
        }
        QPicture picture;
        {
            QPainter recorder(&picture);
            ScopedPaintScale printer(recorder, scale);
            paint(recorder);
        }
        QImage replayed(direct.size(), QImage::Format_RGB32);
        replayed.fill(grey);
        {
            QPainter p(&replayed);
            p.scale(scale, scale);
            p.drawPicture(0, 0, picture);
        }
        if (e.kind != Kind::Label) {
            QCOMPARE(replayed, direct);
            continue;
        }
        const QRect box = deviceRect(QRect(e.box.x, e.box.y, e.box.w, e.box.h), scale);
        int ink = 0;
        for (int y = 0; y < replayed.height(); ++y)
            for (int x = 0; x < replayed.width(); ++x) {
                const bool inside = box.contains(x, y);
                QVERIFY2(inside || replayed.pixel(x, y) == grey, qPrintable(QString("(%1, %2) outside the label").arg(x).arg(y)));
                ink += inside && qGray(replayed.pixel(x, y)) < 100;
            }
        QVERIFY(ink > 100);
    }
}

void HiDpiTest::exportToolScales_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("size");  // the lesson window, 638×582 times the scale, rounded
    QTest::newRow("1") << "1" << QSize(638, 582);
    QTest::newRow("1.25") << "1.25" << QSize(798, 728);
    QTest::newRow("1.5") << "1.5" << QSize(957, 873);
    QTest::newRow("2") << "2" << QSize(1276, 1164);
    QTest::newRow("3") << "3" << QSize(1914, 1746);
    QTest::newRow("not a number") << "big" << QSize();
    QTest::newRow("zero") << "0" << QSize();
}

// corvalle-export --scale F renders the window at F device pixels per design pixel.
void HiDpiTest::exportToolScales()
{
    QFETCH(QString, scale);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("welcome.png"));
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(EXPORT_TOOL), {QStringLiteral("--scale"), scale, QStringLiteral("--out"), out});
    QVERIFY(tool.waitForFinished(60000));
    if (!size.isValid()) {
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY(!QFile::exists(out));
        return;
    }
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(QImage(out).size(), size);
}

// ------------------------------------------------------------------ windows

static qreal screenRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

void HiDpiTest::screenHasTheRatio()
{
    if (screenRatio() == 1)
        QSKIP("run with QT_SCALE_FACTOR=1.5 or 2");
    app::WindowSet set;
    PageWindow* book = set.lessonBook();
    QCOMPARE(book->devicePixelRatioF(), screenRatio());
    const QImage picture = snapshot(book);
    QCOMPARE(picture.size(), (QSizeF(638, 582) * screenRatio()).toSize());
}

void HiDpiTest::picturesComeFromTheirVariants_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("image");
    QTest::newRow("mascot") << 1 << "mascot";
    QTest::newRow("face") << 2 << "face";
    QTest::newRow("quarter rest") << 3 << "restis";
    QTest::newRow("eighth rest") << 3 << "restis8";
    QTest::newRow("sixteenth rest") << 3 << "restis16";
}

// At 2× a picture is its @2x variant pixel for pixel (where no later element
// covers it); at 1.5× it is the @2x variant reduced, nearer to it than to the
// 96-dpi picture enlarged.
void HiDpiTest::picturesComeFromTheirVariants()
{
    const qreal ratio = screenRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR=1.5 or 2");
    QFETCH(int, page);
    QFETCH(QString, image);
    app::WindowSet set;
    PageWindow* w = set.lessonBook();
    applyState(w, {.page = page});
    const QImage shot = snapshot(w);
    Canvas* canvas = w->element<Notebook>(QStringLiteral("LessonTabs"))->page(page - 1);
    // The picture's place, and the boxes of the elements painted over it.
    QRect box;
    QList<QRect> above;
    for (const Canvas::Drawn& d : canvas->drawn()) {
        const Rect r = d.element.box;
        if (box.isValid())
            above << QRect(canvas->mapTo(w, QPoint(r.x, r.y)), QSize(r.w, r.h));
        else if (d.element.kind == Kind::Picture && d.element.image == image.toStdString())
            box = QRect(canvas->mapTo(w, QPoint(r.x, r.y)), QSize(r.w, r.h));
    }
    QVERIFY2(box.isValid(), qPrintable("no picture " + image));
    const QImage base(QStringLiteral(":/assets/%1.png").arg(image));
    const QImage variant = QImage(QStringLiteral(":/assets/%1@2x.png").arg(image)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!variant.isNull());
    const QRect area = deviceRect(QRect(box.topLeft(), base.size()), ratio);
    const QImage painted = shot.copy(area);
    auto covered = [&](int x, int y) {  // device pixel of `painted`
        const QPointF design((area.x() + x + 0.5) / ratio, (area.y() + y + 0.5) / ratio);
        return std::any_of(above.begin(), above.end(), [&](const QRect& r) { return QRectF(r).adjusted(-1, -1, 1, 1).contains(design); });
    };
    if (ratio == 2) {
        QCOMPARE(painted.size(), variant.size());
        int differing = 0, compared = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (!covered(x, y)) {
                    ++compared;
                    differing += painted.pixel(x, y) != variant.pixel(x, y);
                }
        QVERIFY(compared > painted.width() * painted.height() / 2);
        QCOMPARE(differing, 0);
        return;
    }
    auto difference = [&](const QImage& other) {
        const QImage o = other.scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        int n = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (!covered(x, y)) {
                    sum += std::abs(qGray(painted.pixel(x, y)) - qGray(o.pixel(x, y)));
                    ++n;
                }
        return sum / std::max(1, n);
    };
    const QImage enlarged = base.scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(difference(variant) < difference(enlarged),
             qPrintable(QString("%1 from the @2x variant, %2 from the 96-dpi picture").arg(difference(variant)).arg(difference(enlarged))));
}

// The notebook frame, a tab's edges and a tick box are whole device pixels
// of the desktop's 3-D colours: no blend of two of them.
void HiDpiTest::linesAreWholeDevicePixels()
{
    const qreal ratio = screenRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR=1.5 or 2");
    app::WindowSet set;
    PageWindow* sheet = set.window("ssc");
    const QImage shot = snapshot(sheet);
    const QPalette pal = QGuiApplication::palette();
    std::set<QRgb> bevel;
    for (auto role : {QPalette::Light, QPalette::Button, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        bevel.insert(pal.color(role).rgb());
    auto* sheets = sheet->element<Notebook>(QStringLiteral("Sheets"));
    QVERIFY(sheets);
    // The frame's bottom band, below the page.
    const QRect nb(sheets->mapTo(sheet, QPoint(0, 0)), sheets->size());
    const QRect band = deviceRect(QRect(nb.left() + 8, nb.bottom() - 3, nb.width() - 16, 4), ratio).intersected(shot.rect());
    std::set<QRgb> frame = coloursIn(shot, band);
    for (QRgb c : frame)
        QVERIFY2(bevel.count(c), qPrintable("frame: " + names(frame)));
    // Every tick box's 13×13 square.
    const auto boxes = sheet->findChildren<TickBox*>();
    QVERIFY(!boxes.isEmpty());
    int checked = 0;
    for (TickBox* box : boxes) {
        if (!box->isVisible())
            continue;
        const QPoint topLeft = box->mapTo(sheet, QPoint(0, (box->height() - 13) / 2));
        const QRect square = deviceRect(QRect(topLeft, QSize(13, 13)), ratio).intersected(shot.rect());
        std::set<QRgb> colours = coloursIn(shot, square);
        std::set<QRgb> allowed = bevel;
        allowed.insert(whiteRgb);
        for (QRgb c : colours)
            QVERIFY2(allowed.count(c), qPrintable("tick box: " + names(colours)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

// MS Sans Serif is a single 13-px bitmap: drawn on a scaling screen its letters
// would stay 13 device pixels high. A sheet tab's digit must grow with the ratio
// (about 8 design pixels of ink at 96 dpi).
void HiDpiTest::smallTextGrowsWithTheScreen()
{
    if (screenRatio() == 1)
        QSKIP("run with QT_SCALE_FACTOR=1.5 or 2");
    app::WindowSet set;
    PageWindow* w = set.window("sbbs");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* sheets = w->element<Notebook>(QStringLiteral("Sheets"));
    const QImage strip = sheets->strip()->grab().toImage();
    const QRect tab = sheets->strip()->tabRect(1);  // "2", not selected: no focus frame
    const qreal r = screenRatio();
    const QRect inDevice(qRound(tab.x() * r), qRound(tab.y() * r), qRound(tab.width() * r), qRound(tab.height() * r));
    int top = INT_MAX, bottom = -1;
    for (int y = inDevice.top() + qRound(3 * r); y <= inDevice.bottom() && y < strip.height(); ++y)
        for (int x = inDevice.left() + qRound(3 * r); x < inDevice.right() - qRound(3 * r) && x < strip.width(); ++x)
            if (qGray(strip.pixel(x, y)) < 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(bottom >= top, "no caption ink found in the tab");
    const int ink = bottom - top + 1;
    QVERIFY2(ink >= qRound(7 * r), qPrintable(QStringLiteral("the tab's digit is %1 device pixels high at ratio %2").arg(ink).arg(r)));
}

LYRABEL_TEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
