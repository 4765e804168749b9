// Corvalle Lyrabel — printing: the two scaling rules, the captured picture,
// the three errors, a PDF page measured, and one real job through CUPS.
#include "printsupport.h"
#include "support.h"

#include "app/windowset.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"
#include "ui/model/workpageframe.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace ui;
using testing::closeTo;
using testing::inkBox;
using testing::inkMismatch;
using testing::renderPdfPage;
using testing::yellowSheet;

// Registers the enum as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ui::PrintScaling)

namespace {

// A printer source with no default printer, which noDefaultPrinter expects to be reported as
// "There is no default printer currently selected."
class NoPrinter : public PrinterSource {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override { return nullptr; }
};

// Prints to a PDF file and, when asked for its printer, has a second "Print"
// press queued so that it arrives while the first page is being handed over.
class PressAgainWhilePrinting : public PdfFilePrinter {
public:
    PressAgainWhilePrinting(QString path, QPushButton* print) : PdfFilePrinter(std::move(path)), print_(print) {}
    // The first call queues a click with a zero timeout, so it runs on the next event-loop pass,
    // while the first page is being handed over. pressed_ means any later call, including one from
    // the queued press, returns the PDF printer without queuing yet another press.
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        if (!pressed_) {
            pressed_ = true;
            // With print_ as the timer's context object, Qt drops the call if the button is
            // destroyed first.
            QTimer::singleShot(0, print_, [b = print_] { b->click(); });
        }
        return PdfFilePrinter::defaultPrinter();
    }

private:
    QPushButton* print_;
    bool pressed_ = false;
};

// Collects every error text shown while it exists, so a test can compare the exact messages. The
// destructor removes the watcher again.
struct Watcher {
    QStringList errors;
    Watcher() { setErrorWatcher([this](const QString& e) { errors << e; }, false); }
    ~Watcher() { setErrorWatcher(nullptr, true); }
};

// Expected box at 72 dpi of a 632×450 picture on an A4 page at 1200 dpi with
// a 167-dot margin (the geometry Qt's PDF output and cups-pdf use).
QRect expectedA4Box(PrintScaling scaling)
{
    // With the "fit, A4 portrait" numbers, 9583×6823 dots become 575×409 at 72 dpi (9583×72/1200 ≈
    // 574.98), and the 167-dot margin becomes 10. For Proportional, 7900×5625 becomes 474×338,
    // because qRound takes 337.5 up.
    const QSize dots = printedSize(scaling, {632, 450}, {9583, 13699}, 1200, 1200, 96);
    auto at72 = [](int dots) { return qRound(dots * 72.0 / 1200.0); };
    return {at72(167), at72(167), at72(dots.width()), at72(dots.height())};
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setPrinterSource(std::make_unique<DesktopPrinter>()); }

    void printedSizes_data();
    void printedSizes();
    void captureHasFrameLineAndOffset();
    void captureShowsTheSelectedSheetTypingAndKeys();
    void noDefaultPrinter();
    void printerThatCannotBeOpened();
    void secondPressWhilePrinting();
    void pdfPageHoldsThePictureAtItsSize_data();
    void pdfPageHoldsThePictureAtItsSize();
    void realDefaultPrinterThroughCups();
};

void PrintingTest::printedSizes_data()
{
    QTest::addColumn<PrintScaling>("scaling");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("expected");
    const auto fit = PrintScaling::FitToPage, prop = PrintScaling::Proportional;
    // The width ratio 9583/632 is smaller than 13699/450, so the width fills the page and the
    // height is 450×9583/632 ≈ 6823.4, giving 6823.
    QTest::newRow("fit, A4 portrait: fills the width") << fit << QSize(632, 450) << QSize(9583, 13699) << 1200 << 1200 << 96 << QSize(9583, 6823);
    // In landscape, filling the width would need 9754 dots of height, more than 9583, so the
    // height fills instead: 632×9583/450 ≈ 13458.6, giving 13459.
    QTest::newRow("fit, A4 landscape: fills the height") << fit << QSize(632, 450) << QSize(13699, 9583) << 1200 << 1200 << 96 << QSize(13459, 9583);
    QTest::newRow("fit, exact proportions: second case") << fit << QSize(100, 50) << QSize(200, 100) << 300 << 300 << 96 << QSize(200, 100);
    QTest::newRow("fit, letter 600 dpi") << fit << QSize(632, 450) << QSize(4800, 6360) << 600 << 600 << 96 << QSize(4800, 3418);
    QTest::newRow("fit, resized window") << fit << QSize(900, 700) << QSize(9583, 13699) << 1200 << 1200 << 96 << QSize(9583, 7453);
    // The expected size is the picture scaled by printer dpi over window resolution: 632×1200/96 =
    // 7900 and 450×12.5 = 5625.
    QTest::newRow("proportional, 1200 dpi") << prop << QSize(632, 450) << QSize(9583, 13699) << 1200 << 1200 << 96 << QSize(7900, 5625);
    // Each axis uses its own dpi: 632×600/96 = 3950, and 450×300/96 = 1406.25, giving 1406.
    QTest::newRow("proportional, 600×300 dpi") << prop << QSize(632, 450) << QSize(4800, 3300) << 600 << 300 << 96 << QSize(3950, 1406);
    // At 48/96 = 0.5, the width of 1 gives 0.5 and the height of 3 gives 1.5, so the expected 1×2
    // shows both halves rounded up.
    QTest::newRow("proportional, rounds halves up") << prop << QSize(1, 3) << QSize(100, 100) << 48 << 48 << 96 << QSize(1, 2);
    // A window laid out at 120 dpi has larger pixels, so 790×1200/120 = 7900, the same printed
    // width as 632 pixels at 96 dpi.
    QTest::newRow("proportional, window laid out at 120 dpi") << prop << QSize(790, 563) << QSize(9583, 13699) << 1200 << 1200 << 120 << QSize(7900, 5630);
}

void PrintingTest::printedSizes()
{
    QFETCH(PrintScaling, scaling);
    QFETCH(QSize, picture);
    QFETCH(QSize, page);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, resolution);
    QFETCH(QSize, expected);
    QCOMPARE(printedSize(scaling, picture, page, dpiX, dpiY, resolution), expected);
}

void PrintingTest::captureHasFrameLineAndOffset()
{
    WindowDef def = yellowSheet(PrintScaling::FitToPage);
    def.elements = {
        shape(0, 0, 632, 450).filled(yellow).pen(yellow),
        shape(0, 0, 1, 1).pen(blue),        // the client area's first pixel
        shape(631, 449, 1, 1).pen(red),     // and its last
    };
    PageWindow w(def);
    w.showWindow();
    const QImage img = captureClient(&w);
    QCOMPARE(img.size(), QSize(632, 450));
    // The capture adds a black line along its top row and left column and moves the client area
    // one pixel right and down. The blue first pixel therefore lands at (1,1), and the red one at
    // (631,449) is pushed off the 632×450 picture.
    for (int x = 0; x < 632; ++x)
        QCOMPARE(img.pixel(x, 0), qRgb(0, 0, 0));
    for (int y = 0; y < 450; ++y)
        QCOMPARE(img.pixel(0, y), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(1, 1), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(2, 2), qRgb(255, 255, 0));
    QCOMPARE(img.pixel(631, 449), qRgb(255, 255, 0));  // the last pixel fell outside
    // A resized window prints its current client area.
    w.resize(700, 500);
    // The capture size follows the window's current client size, not the size in its definition.
    QCOMPARE(captureClient(&w).size(), QSize(700, 500));
}

void PrintingTest::captureShowsTheSelectedSheetTypingAndKeys()
{
    app::WindowSet set;
    PageWindow* w = set.window("sbbs");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* sheets = w->element<Notebook>(QStringLiteral("Sheets"));
    testing::clickTab(sheets, 1);
    auto* field = sheets->page(1)->findChild<EditField*>();
    QVERIFY(field);
    // The baseline before typing and before the key tab is switched, so differsIn can show that
    // both changes reach the printed picture.
    const QImage untyped = captureClient(w);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "4");
    testing::clickTab(testing::keyOnSheet(w, 1), 1);
    const QImage screen = snapshot(w);
    // The loops stop one short of each edge and read the printed picture at +1, which skips the
    // black frame lines and the pixels pushed off the picture.
    const QImage printed = captureClient(w);
    // The printed picture is the screen picture moved one pixel right and down.
    for (int y = 0; y + 1 < printed.height(); ++y)
        for (int x = 0; x + 1 < printed.width(); ++x)
            QCOMPARE(printed.pixel(x + 1, y + 1), screen.pixel(x, y));
    // It holds the typed answer and the uncovered key, which the earlier picture did not.
    auto differsIn = [&](QWidget* widget) {
        // The widget's rectangle in window coordinates is moved by the same one-pixel offset into
        // printed coordinates and clipped to the picture, so a widget at the edge cannot read past
        // it.
        const QRect r = QRect(widget->mapTo(w, QPoint(0, 0)), widget->size()).translated(1, 1) & printed.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (printed.pixel(x, y) != untyped.pixel(x, y))
                    return true;
        return false;
    };
    QVERIFY(differsIn(field));
    QVERIFY(differsIn(testing::keyOnSheet(w, 1)->page(1)));
    // Printing it changes nothing the window shows.
    QTemporaryDir dir;
    setPrinterSource(std::make_unique<PdfFilePrinter>(dir.filePath(QStringLiteral("page.pdf"))));
    // Printing goes to a PDF in the temporary folder. The checks after it show that the window's
    // picture, the typed text and the selected sheet all stay as they were.
    printWindow(w);
    QCOMPARE(snapshot(w), screen);
    QCOMPARE(field->text(), QStringLiteral("4"));
    QCOMPARE(sheets->currentIndex(), 1);
}

void PrintingTest::noDefaultPrinter()
{
    app::WindowSet set;
    PageWindow* w = set.window("mcmc");
    w->showWindow();
    setPrinterSource(std::make_unique<NoPrinter>());
    Watcher watch;
    auto* print = w->element<QPushButton>(QStringLiteral("BitBtn1"));
    QTest::mouseClick(print, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);
    // Enter and Space on the focused button print too.
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Return);
    QTest::keyClick(print, Qt::Key_Space);
    // Each of the four presses (two clicks, Return and Space) reports the message once, and none
    // of them is dropped as a repeat.
    QCOMPARE(watch.errors, QStringList(4, QStringLiteral("There is no default printer currently selected.")));
    QVERIFY(w->isVisible());
    QVERIFY(!printing());
}

void PrintingTest::printerThatCannotBeOpened()
{
    app::WindowSet set;
    PageWindow* w = set.window("btb");
    w->showWindow();
    // The folder does not exist, so the PDF cannot be opened, and the test expects this to surface
    // as an invalid printer.
    setPrinterSource(std::make_unique<PdfFilePrinter>(QStringLiteral("/nonexistent-folder/page.pdf")));
    Watcher watch;
    QTest::mouseClick(w->element<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QCOMPARE(watch.errors, QStringList{"Printer selected is not valid."});
    QVERIFY(!printing());
}

void PrintingTest::secondPressWhilePrinting()
{
    app::WindowSet set;
    PageWindow* w = set.window("mcmc");
    w->showWindow();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    setPrinterSource(std::make_unique<PressAgainWhilePrinting>(pdf, w->element<QPushButton>(QStringLiteral("BitBtn1"))));
    Watcher watch;
    QTest::mouseClick(w->element<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    // The second press is only refused, with exactly one message, while the first job goes on.
    QCOMPARE(watch.errors, QStringList{"Printing in progress."});
    // The first job went on and finished.
    QVERIFY(!printing());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file ends with "%%EOF", so this shows the first job wrote a complete file in spite of
    // the second press.
    QVERIFY(f.readAll().trimmed().endsWith("%%EOF"));
}

void PrintingTest::pdfPageHoldsThePictureAtItsSize_data()
{
    QTest::addColumn<PrintScaling>("scaling");
    QTest::newRow("fit to page") << PrintScaling::FitToPage;
    QTest::newRow("proportional") << PrintScaling::Proportional;
}

void PrintingTest::pdfPageHoldsThePictureAtItsSize()
{
    QFETCH(PrintScaling, scaling);
    PageWindow w(yellowSheet(scaling));
    // The button's print action is bound here to print this window directly.
    w.bind(printAction, [&w] { printWindow(&w); });
    w.showWindow();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    setPrinterSource(std::make_unique<PdfFilePrinter>(pdf));
    Watcher watch;
    QTest::mouseClick(w.element<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QVERIFY2(watch.errors.isEmpty(), qPrintable(watch.errors.join(u' ')));
    const QImage page = renderPdfPage(pdf);
    // A null page means the PDF could not be rendered, which the skip message puts down to
    // pdftoppm being absent.
    if (page.isNull())
        QSKIP("pdftoppm is not installed");
    const QRect ink = inkBox(page);
    const QRect expected = expectedA4Box(scaling);
    QVERIFY2(closeTo(ink, expected), qPrintable(inkMismatch(ink, expected)));
}

void PrintingTest::realDefaultPrinterThroughCups()
{
    const QString outDir = qEnvironmentVariable("LYRABEL_CUPS_PDF_DIR");
    // When the run requires a printer, a missing default printer fails the test instead of
    // skipping it.
    if (qEnvironmentVariable("LYRABEL_REQUIRE_PRINTER") == QLatin1String("1"))
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "test.sh set up a default printer, but Qt sees none");
    if (QPrinterInfo::defaultPrinter().isNull() || outDir.isEmpty())
        QSKIP("no CUPS default printer here (test.sh sets one up when run as root)");
    QDir out(outDir);
    // The PDFs already in the folder are listed first, so the one this job produces can be told
    // apart from older files.
    const QStringList before = out.entryList({"*.pdf"}, QDir::Files);

    PageWindow w(yellowSheet(PrintScaling::FitToPage));
    w.bind(printAction, [&w] { printWindow(&w); });
    w.showWindow();
    Watcher watch;
    QTest::mouseClick(w.element<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    QVERIFY2(watch.errors.isEmpty(), qPrintable(watch.errors.join(u' ')));

    QString produced;
    // The assignment inside the macro runs again on each retry, until a new PDF appears or 20
    // seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(!(produced = testing::newPdfIn(outDir, before)).isEmpty(), 20000);
    QTest::qWait(500);  // cups-pdf finishes writing a moment after the file appears
    const QImage page = renderPdfPage(produced);
    QVERIFY(!page.isNull());
    const QRect ink = inkBox(page);
    const QRect expected = expectedA4Box(PrintScaling::FitToPage);
    // A tolerance of 3 is passed here for the page that comes through CUPS.
    QVERIFY2(closeTo(ink, expected, 3), qPrintable(inkMismatch(ink, expected)));
}

LYRABEL_TEST_MAIN(PrintingTest)
#include "test_printing.moc"
