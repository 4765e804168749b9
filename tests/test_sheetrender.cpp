// Corvalle Lyrabel — the sharp render path: at 96 dpi it paints exactly the
// picture the "Print" button captures, for every sheet of every worksheet.
#include "support.h"

#include "app/windowset.h"
#include "ui/print/printing.h"
#include "ui/print/sheetrender.h"

#include <QDir>
#include <tuple>
#include <QPainter>
#include <QPrinter>

using namespace ui;

namespace {

// Empty when equal; else how many pixels differ and where the first is.
QString compareImages(const QImage& actual, const QImage& expected)
{
    // A size mismatch is reported on its own and returns at once, because the pixel loop below
    // walks both images by the actual image's width and height.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4").arg(actual.width()).arg(actual.height())
            .arg(expected.width()).arg(expected.height());
    int differing = 0;
    QPoint first;
    // Every differing pixel is counted, but the post-increment test is true only for the first
    // one, so `first` keeps the earliest in row order; differences at (5,0) and (2,1) give "2
    // pixels differ, first at (5,0)".
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = {x, y};
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, first at (%2,%3)").arg(differing).arg(first.x()).arg(first.y());
}

}  // namespace

class SheetRenderTest : public QObject {
    Q_OBJECT

private slots:
    void equalsCaptureAt96Dpi_data();
    void equalsCaptureAt96Dpi();
};

void SheetRenderTest::equalsCaptureAt96Dpi_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("answers");
    app::WindowSet set;
    // Index 0 is skipped, so the window there gets no rows. Each sheet gets a "covered" row, plus
    // an "answers" row only where hasAnswerKey says the sheet has one.
    for (std::size_t i = 1; i < set.windows().size(); ++i) {
        PageWindow* w = set.windows()[i].get();
        const QString name = QString::fromStdString(w->instance());
        for (int s = 1; s <= sheetCount(w); ++s) {
            QTest::addRow("%s sheet %d covered", qPrintable(name), s) << name << s << false;
            if (hasAnswerKey(w, s))
                QTest::addRow("%s sheet %d answers", qPrintable(name), s) << name << s << true;
        }
    }
}

void SheetRenderTest::equalsCaptureAt96Dpi()
{
    QFETCH(QString, instance);
    QFETCH(int, sheet);
    QFETCH(bool, answers);
    app::WindowSet set;
    PageWindow* w = set.window(instance.toStdString());
    applyState(w, {.sheet = sheet, .answers = answers});
    // The red fill makes any pixel that paintClient leaves unpainted differ from the captured
    // picture, instead of matching by chance.
    auto render = [w] {
        QImage image(w->size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter p(&image);
        paintClient(p, w, image.rect());
        return image;
    };
    // The booklet renders windows never shown; the preview, windows on the
    // screen (where the focused field shows its frame and caret).
    const QImage neverShown = render();
    // The order matters: this capture is taken before showWindow and pairs with the never-shown
    // render, while the two after exposure pair with each other, so each comparison sees the same
    // shown or unshown state.
    const QImage capturedBefore = captureClient(w);
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage captured = captureClient(w);
    const QImage shown = render();
    for (const auto& [what, rendered, expected] : {std::tuple{"never shown", neverShown, capturedBefore},
                                                   std::tuple{"shown", shown, captured}}) {
        const QString diff = compareImages(rendered, expected);
        if (!diff.isEmpty()) {
            // Only on a mismatch are both images written to the temp directory, named by instance,
            // sheet and answers, so the two pictures can be compared by eye.
            const QString base = QStringLiteral("%1/sheetrender-%2-%3-%4").arg(QDir::tempPath(), instance).arg(sheet).arg(answers);
            rendered.save(base + QStringLiteral("-rendered.png"));
            expected.save(base + QStringLiteral("-captured.png"));
        }
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(what), diff)));
    }
}

LYRABEL_TEST_MAIN(SheetRenderTest)
#include "test_sheetrender.moc"
