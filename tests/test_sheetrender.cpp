// Corvalle Lyrabel — the sharp render path: at 96 dpi it paints exactly the
// picture the "Print" button captures, for every sheet of every worksheet.
#include "support.h"

#include "app/windowset.h"
#include "ui/printing.h"
#include "ui/sheetrender.h"

#include <QPainter>
#include <QPrinter>

using namespace ui;

namespace {

// Empty when equal; else how many pixels differ and where the first is.
QString compareImages(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4").arg(actual.width()).arg(actual.height())
            .arg(expected.width()).arg(expected.height());
    int differing = 0;
    QPoint first;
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
    void scratchPdf();
};

void SheetRenderTest::equalsCaptureAt96Dpi_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("answers");
    app::WindowSet set;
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
    const QImage captured = captureClient(w);
    QImage rendered(captured.size(), QImage::Format_RGB32);
    rendered.fill(Qt::red);
    {
        QPainter p(&rendered);
        paintClient(p, w, rendered.rect());
    }
    const QString diff = compareImages(rendered, captured);
    if (!diff.isEmpty()) {
        rendered.save(QStringLiteral("/tmp/render-%1-%2-%3.png").arg(instance).arg(sheet).arg(answers));
        captured.save(QStringLiteral("/tmp/capture-%1-%2-%3.png").arg(instance).arg(sheet).arg(answers));
    }
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void SheetRenderTest::scratchPdf()
{
    app::WindowSet set;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/scratch.pdf");
    QPainter p(&printer);
    bool first = true;
    for (std::size_t i = 1; i < set.windows().size(); ++i) {
        PageWindow* w = set.windows()[i].get();
        for (int s = 1; s <= sheetCount(w); ++s) {
            if (!first) printer.newPage();
            first = false;
            applyState(w, {.sheet = s, .answers = true});
            paintClient(p, w, printedRect(w, w->size(), printer));
        }
    }
}

LYRABEL_TEST_MAIN(SheetRenderTest)
#include "test_sheetrender.moc"
