// Corvalle Lyrabel — the desktop icons in packaging/icons/: every size the
// icon theme gets, still made by the drawing code, in the 16 standard colours,
// the 32 one the windows' own icon, and the large ones enlarged pixel for pixel.
#include "owndata.h"

#include "../tools/assetpictures.h"

#include <QImage>
#include <QtTest>

#include <set>

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void everySize_data();
    void everySize();
};

namespace {

QImage load(const QString& path)
{
    const QImage img(QStringLiteral(SOURCE_DIR "/") + path);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// The 16 standard colours.
const std::set<QRgb> standardColours = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

}  // namespace

void IconsTest::everySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("baseSize");  // the drawing it repeats, pixel for pixel (0: drawn at this size)
    //                      size  base
    QTest::newRow("16")  << 16  << 0;
    QTest::newRow("22")  << 22  << 0;
    QTest::newRow("24")  << 24  << 0;
    QTest::newRow("32")  << 32  << 0;
    QTest::newRow("48")  << 48  << 24;
    QTest::newRow("64")  << 64  << 32;
    QTest::newRow("128") << 128 << 32;
    QTest::newRow("256") << 256 << 32;
}

void IconsTest::everySize()
{
    QFETCH(int, size);
    QFETCH(int, baseSize);
    const QImage icon = load(QStringLiteral("packaging/icons/%1.png").arg(size));
    QVERIFY2(!icon.isNull(), "icon missing: redraw with draw-assets --desktop-icons packaging/icons");
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY2(icon == assets::drawDesktopIcon(size).convertToFormat(QImage::Format_RGB32),
             "the committed icon is not what the drawing code makes: run draw-assets --desktop-icons packaging/icons");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(standardColours.count(icon.pixel(x, y)),
                     qPrintable(QStringLiteral("(%1,%2) is not a standard colour").arg(x).arg(y)));
    if (size == 32)
        QCOMPARE(icon, load(QStringLiteral("assets/icon.png")));
    if (baseSize != 0) {
        // Each pixel of the smaller icon became a square block of one colour.
        const QImage base = load(QStringLiteral("packaging/icons/%1.png").arg(baseSize));
        const int factor = size / baseSize;
        QCOMPARE(factor * baseSize, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (icon.pixel(x, y) != base.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QStringLiteral("(%1,%2) is not a copy of the %3 icon's pixel").arg(x).arg(y).arg(baseSize)));
    } else {
        // A small icon drawn for its size: the four coloured quarters, a staff
        // line or more across the white one, and two heads with aqua eyes and red smiles.
        const int half = size / 2;
        QCOMPARE(icon.pixel(half + 1, 0), QRgb(0xFFFF00FF));
        QCOMPARE(icon.pixel(0, size - 1), QRgb(0xFFFF00FF));
        QCOMPARE(icon.pixel(size - 1, size - 1), QRgb(0xFFFFFF00));
        int staffLines = 0, aqua = 0, red = 0;
        for (int y = 0; y < half; ++y)
            staffLines += icon.pixel(0, y) == 0xFF000000;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                aqua += icon.pixel(x, y) == 0xFF00FFFF;
                red += icon.pixel(x, y) == 0xFFFF0000;
            }
        QVERIFY(staffLines >= 4);
        QVERIFY(aqua >= 4);   // two eyes in each of two heads
        QVERIFY(red >= 6);
    }
}

LYRABEL_GUILESS_TEST_MAIN(IconsTest)
#include "test_icons.moc"
