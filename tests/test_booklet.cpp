// Corvalle Lyrabel — the teacher's printing: the booklet of every sheet from
// the command line (order, answers, title, page size, errors, a real CUPS
// job), the placement on portrait and landscape pages, and the Ctrl+P preview.
#include "printsupport.h"
#include "support.h"

#include "app/windowset.h"
#include "ui/print/sheetjob.h"
#include "ui/print/printing.h"
#include "ui/print/sheetrender.h"
#include "ui/model/workpageframe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace ui;
using testing::closeTo;
using testing::inkBox;
using testing::inkMismatch;
using testing::poppler;
using testing::renderPdfPage;
using testing::yellowSheet;

Q_DECLARE_METATYPE(ui::PrintScaling)

namespace {

struct Run {
    int exitCode = -1;
    QString err;
};

// Runs the program with `args` (and extra environment) and waits for it.
Run runProgram(const QStringList& args, const QStringList& env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("DISPLAY"));  // the booklet needs no display
    // A data folder of the test's own: the user's kept work is never touched.
    static const QTemporaryDir data;
    e.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    for (const QString& kv : env) {
        if (kv.startsWith(u'-'))
            e.remove(kv.mid(1));  // "-NAME" leaves NAME out
        else
            e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    }
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(PROGRAM), args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// Writes the booklet (the teacher's copy when `answers`) to `pdf`.
Run writeBooklet(const QString& pdf, bool answers)
{
    QStringList args{"--print-worksheets", "--pdf", pdf};
    if (answers)
        args.insert(1, QStringLiteral("--answers"));
    return runProgram(args);
}

int pageCount(const QString& pdf)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.section(u':', 1).trimmed().toInt();
    return -1;
}

QString infoField(const QString& pdf, const QString& field)
{
    for (const QString& line : poppler(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.section(u':', 1).trimmed();
    return {};
}

QString pageText(const QString& pdf, int page)
{
    return poppler(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

// The first line of a page's text that is not the sheet tabs or "Print".
QString firstText(const QString& pdf, int page)
{
    for (QString line : pageText(pdf, page).split(u'\n')) {
        line = line.simplified();
        line.remove(QRegularExpression(QStringLiteral("^(\\d( \\d)*)$")));
        line.remove(QRegularExpression(QStringLiteral("^Print ?")));
        if (!line.isEmpty())
            return line;
    }
    return {};
}

// Square inches an image of a `pdfimages -list` line covers on its page (its
// pixels over its resolution; the resolution columns count from the end, as
// an inline image has one column fewer before them).
double imageArea(const QString& line)
{
    const QStringList cols = line.simplified().split(u' ');
    if (cols.size() < 13)
        return 0;
    const qsizetype n = cols.size();
    return cols[3].toDouble() / cols[n - 4].toDouble() * cols[4].toDouble() / cols[n - 3].toDouble();
}

constexpr double a4Area = 8.27 * 11.69;

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Every worksheet's picture and what the learner left in it.
struct WindowsSeen {
    std::vector<QImage> pictures;
    std::vector<int> sheets;
    std::vector<int> keys;
    std::vector<QWidget*> focus;
};

WindowsSeen look(const app::WindowSet& set)
{
    WindowsSeen seen;
    for (PageWindow* w : set.worksheetsInBookOrder()) {
        seen.pictures.push_back(captureClient(w));
        auto* sheets = w->findChild<Notebook*>(QStringLiteral("Sheets"));
        seen.sheets.push_back(sheets ? sheets->currentIndex() : -1);
        for (Notebook* key : w->findChildren<Notebook*>(QStringLiteral("AnswerKey")))
            seen.keys.push_back(key->currentIndex());
        seen.focus.push_back(w->focusWidget());
    }
    return seen;
}

}  // namespace

class BookletTest : public QObject {
    Q_OBJECT

private slots:
    void bookOrder();
    void bookletPdf_data();
    void bookletPdf();
    void bookletFontsEmbeddedAndReadable_data();
    void bookletFontsEmbeddedAndReadable();
    void existingPdfIsReplacedWhole();
    void placementOnThePage_data();
    void placementOnThePage();
    void textKeepsItsSizeAtPrinterResolution();
    void printerFailingMidJob();
    void commandLineErrors_data();
    void commandLineErrors();
    void noDefaultPrinter();
    void realPrinterThroughCups();
    void previewOpensAndCancelChangesNothing();
};

void BookletTest::bookOrder()
{
    app::WindowSet set;
    QStringList names;
    for (PageWindow* w : set.worksheetsInBookOrder())
        names << QString::fromStdString(w->instance());
    QCOMPARE(names, QStringList({"sbbs", "btb", "bsb", "nsawp", "kw", "mcmc", "minorcw", "sthcw", "msthcw",
                                 "misthcw", "ChordWorkpage", "ssc"}));
    QCOMPARE(everySheet(set.worksheetsInBookOrder()).size(), std::size_t(24));
}

void BookletTest::bookletPdf_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("learner's copy") << false;
    QTest::newRow("teacher's copy") << true;
}

void BookletTest::bookletPdf()
{
    QFETCH(bool, answers);
    if (!havePoppler())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    const Run run = writeBooklet(pdf, answers);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(pageCount(pdf), 24);
    QCOMPARE(infoField(pdf, QStringLiteral("Title")),
             answers ? QStringLiteral("Corvalle Lyrabel answer keys") : QStringLiteral("Corvalle Lyrabel worksheets"));
    QVERIFY(infoField(pdf, QStringLiteral("Page size")).contains(QLatin1String("A4")));

    // The lesson book's order: each page's first text tells its worksheet.
    const QString beat = QStringLiteral("In the boxes provided tell how many beats the note gets if it has a");
    const QString staff = QStringLiteral("In the spaces put a letter to tell which line or space the note is on.");
    const QString chord = QStringLiteral("Use the keyboard below to decide how to make each chord.");
    for (int page = 1; page <= 24; ++page) {
        const QString text = firstText(pdf, page);
        if (page <= 3)
            QVERIFY2(text.startsWith(beat), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        if (page == 4 || page == 7)
            QVERIFY2(text.startsWith(staff), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        if (page == 11)
            QVERIFY2(text.startsWith(QLatin1String("Fill in the boxes with the correct letter")), qPrintable(text));
        if (page >= 16 && page <= 20)
            QVERIFY2(text.startsWith(chord), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
        if (page == 21)
            QVERIFY2(text.startsWith(QLatin1String("Find the chords below.")), qPrintable(text));
        if (page == 22)
            QVERIFY2(text.startsWith(QLatin1String("Click on the correct squares for the notes in the scale.")), qPrintable(text));
    }
    // The answer texts show on the teacher's copy only (a chord of the Major
    // key, a count of the Beat key); the learner's copy shows the covers.
    const QString major = pageText(pdf, 16);
    QCOMPARE(major.contains(QLatin1String("D F# A")), answers);
    QCOMPARE(pageText(pdf, 21).contains(QLatin1String("Answers")), false);  // the Chord Workpage has no key

    // No full-page raster: only the program's pictures, each a small part of
    // its page (a sheet as one picture would cover half an A4 page or more).
    for (const QString& line : poppler(QStringLiteral("pdfimages"), {"-list", pdf}).split(u'\n').mid(2))
        QVERIFY2(imageArea(line) < a4Area / 8, qPrintable(line));
}

void BookletTest::bookletFontsEmbeddedAndReadable_data()
{
    bookletPdf_data();
}

// Every font the booklet uses travels inside it (a face left out, such as a
// bitmap-only one, is replaced by whatever the reader has, or breaks its
// text), and every page's text reads back without a syntax error.
void BookletTest::bookletFontsEmbeddedAndReadable()
{
    QFETCH(bool, answers);
    if (!havePoppler() || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    const Run run = writeBooklet(pdf, answers);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(pageCount(pdf), 24);

    // pdffonts: two heading lines, then one line a font ending in
    // "emb sub uni object-number generation".
    int fonts = 0;
    for (const QString& line : poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n').mid(2)) {
        const QStringList cols = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (cols.size() < 6)
            continue;
        ++fonts;
        QVERIFY2(cols[cols.size() - 5] == QLatin1String("yes"), qPrintable(QStringLiteral("not embedded: ") + line));
    }
    QVERIFY(fonts > 0);

    for (int page = 1; page <= 24; ++page) {
        const QStringList args{"-f", QString::number(page), "-l", QString::number(page), pdf, "-"};
        const QString errors = testing::runPoppler(QStringLiteral("pdftotext"), args).err;
        QVERIFY2(!errors.contains(QLatin1String("Error")),
                 qPrintable(QStringLiteral("page %1: %2").arg(page).arg(errors.trimmed())));
    }
}

void BookletTest::existingPdfIsReplacedWhole()
{
    if (!havePoppler())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    const Run run = runProgram({"--print-worksheets", "--pdf", pdf});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(pageCount(pdf), 24);
    // Nothing else is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"booklet.pdf"});
}

void BookletTest::placementOnThePage_data()
{
    QTest::addColumn<PrintScaling>("scaling");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("fit to page, portrait: fills the width") << PrintScaling::FitToPage << false;
    QTest::newRow("fit to page, landscape: fills the height") << PrintScaling::FitToPage << true;
    QTest::newRow("proportional, portrait") << PrintScaling::Proportional << false;
    QTest::newRow("proportional, landscape") << PrintScaling::Proportional << true;
}

void BookletTest::placementOnThePage()
{
    QFETCH(PrintScaling, scaling);
    QFETCH(bool, landscape);
    if (!havePoppler())
        QSKIP("poppler-utils is not installed");
    PageWindow w(yellowSheet(scaling));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(false);
    QPainter painter(&printer);
    paintSheets(printer, painter, {{&w, -1}}, AnswerKeys::AsShown);
    QVERIFY(painter.end());

    const QImage page = renderPdfPage(pdf, 1);
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), landscape ? QSize(842, 595) : QSize(595, 842));
    // The picture's box at 72 dpi: the scaling rule on the page's printable area.
    const QRect printable = printer.pageLayout().paintRectPixels(1200);
    const QSize dots = printedSize(scaling, {632, 450}, printable.size(), 1200, 1200, 96);
    auto at72 = [](double d) { return qRound(d * 72.0 / 1200.0); };
    const QRect expected(at72(printable.x()), at72(printable.y()), at72(dots.width()), at72(dots.height()));
    const QRect ink = inkBox(page);
    QVERIFY2(closeTo(ink, expected, 2), qPrintable(inkMismatch(ink, expected)));
    if (scaling == PrintScaling::FitToPage)  // fills one side of the printable area
        QVERIFY(dots.width() == printable.width() || dots.height() == printable.height());
}

void BookletTest::textKeepsItsSizeAtPrinterResolution()
{
    // Fonts are sized in pixels: on a 1200-dpi page a caption must still span
    // its width on the screen times the page's scale, not 1200/96 of it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    app::WindowSet set;
    PageWindow* w = set.window("mcmc");
    const QString caption = QStringLiteral("Use the keyboard below to decide how to make each chord.");
    QRect box;
    for (const Canvas::Drawn& d : w->drawn())
        if (QString::fromStdString(d.element.caption) == caption)
            box = QRect(d.element.box.x, d.element.box.y, d.element.box.w, d.element.box.h);
    QVERIFY(!box.isEmpty());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(false);
    QPainter painter(&printer);
    paintSheets(printer, painter, {{w, -1}}, AnswerKeys::AsShown);
    QVERIFY(painter.end());

    // Word boxes in points; the line's words run from "Use" to "chord.".
    const QString html = poppler(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    double left = -1, right = -1;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        if (m.captured(5) == QLatin1String("Use") && left < 0)
            left = m.captured(1).toDouble();
        if (m.captured(5) == QLatin1String("chord.") && right < 0)
            right = m.captured(3).toDouble();
    }
    QVERIFY2(left >= 0 && right > left, qPrintable(html.left(2000)));
    const QRect printable = printer.pageLayout().paintRectPixels(1200);
    const double pointsPerPixel = printedRect(w, w->size(), printer).width() / double(w->width()) * 72.0 / 1200.0;
    const double expectedLeft = printable.x() * 72.0 / 1200.0 + (box.x() + 1) * pointsPerPixel;
    const double expectedWidth = box.width() * pointsPerPixel;
    QVERIFY2(std::abs(left - expectedLeft) < 2.0, qPrintable(QStringLiteral("starts at %1 pt, expected %2").arg(left).arg(expectedLeft)));
    QVERIFY2(std::abs((right - left) - expectedWidth) < expectedWidth * 0.03,
             qPrintable(QStringLiteral("%1 pt wide, expected %2").arg(right - left).arg(expectedWidth)));
}

void BookletTest::printerFailingMidJob()
{
    // A printer that refuses its third page.
    class Failing : public QPrinter {
    public:
        Failing() : QPrinter(QPrinter::HighResolution) {}
        bool newPage() override { return ++pages_ < 2 && QPrinter::newPage(); }

    private:
        int pages_ = 0;
    };
    app::WindowSet set;
    PageWindow* w = set.window("sbbs");
    w->showWindow();
    testing::clickTab(w->element<Notebook>(QStringLiteral("Sheets")), 1);
    const WindowsSeen before = look(set);

    QTemporaryDir dir;
    Failing printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("booklet.pdf")));
    QPainter painter(&printer);
    QVERIFY_THROWS_EXCEPTION(PrintError, paintSheets(printer, painter, everySheet(set.worksheetsInBookOrder()),
                                                     AnswerKeys::Uncovered));
    QVERIFY(painter.end());  // the job can still be ended
    // The failure changed no window: sheets, keys and pictures as before.
    const WindowsSeen after = look(set);
    QCOMPARE(after.sheets, before.sheets);
    QCOMPARE(after.keys, before.keys);
    QVERIFY(after.pictures == before.pictures);
}

void BookletTest::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // An installed printer if there is one: --printer with --pdf is refused even then.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    const QString real = printers.isEmpty() ? QStringLiteral("SomePrinter") : printers.first();
    QTest::newRow("unknown printer") << QStringList{"--print-worksheets", "--printer", "NoSuchPrinter", "--pdf-unused"}
                                     << 1 << "NoSuchPrinter";
    QTest::newRow("unwritable pdf path") << QStringList{"--print-worksheets", "--pdf", "/nonexistent-folder/booklet.pdf"}
                                         << 1 << "/nonexistent-folder/booklet.pdf";
    QTest::newRow("printer and pdf together") << QStringList{"--print-worksheets", "--printer", real, "--pdf", "OUT"}
                                              << 2 << "--printer and --pdf";
    QTest::newRow("answers alone") << QStringList{"--answers", "--pdf", "OUT"} << 2 << "--print-worksheets";
    QTest::newRow("pdf with no file") << QStringList{"--print-worksheets", "--pdf"} << 2 << "--pdf";
}

void BookletTest::commandLineErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("booklet.pdf"));
    args.replaceInStrings(QStringLiteral("OUT"), out);
    args.removeAll(QStringLiteral("--pdf-unused"));
    const Run run = runProgram(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Nothing was printed or written.
    QVERIFY(!QFile::exists(out));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("/nonexistent-folder")));
}

void BookletTest::noDefaultPrinter()
{
    // No CUPS to ask: no printer at all, so no default one either (and no
    // test default named by LPDEST or PRINTER).
    const Run run = runProgram({"--print-worksheets"}, {"CUPS_SERVER=/nonexistent/cups.sock", "-LPDEST", "-PRINTER"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("There is no default printer currently selected.")), qPrintable(run.err));
}

void BookletTest::realPrinterThroughCups()
{
    const QString outDir = qEnvironmentVariable("LYRABEL_CUPS_PDF_DIR");
    if (qEnvironmentVariable("LYRABEL_REQUIRE_PRINTER") == QLatin1String("1"))
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "test.sh set up a default printer, but Qt sees none");
    if (QPrinterInfo::defaultPrinter().isNull() || outDir.isEmpty())
        QSKIP("no CUPS default printer here (test.sh sets one up when run as root)");
    if (!havePoppler())
        QSKIP("poppler-utils is not installed");
    const QStringList before = QDir(outDir).entryList({"*.pdf"}, QDir::Files);

    const Run run = runProgram({"--print-worksheets", "--answers"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    QString produced;
    QTRY_VERIFY_WITH_TIMEOUT(!(produced = testing::newPdfIn(outDir, before)).isEmpty(), 30000);
    // cups-pdf finishes writing a moment after the file appears.
    QTRY_COMPARE_WITH_TIMEOUT(pageCount(produced), 24, 20000);
    // The job went by its title (cups-pdf names the file after it), and the
    // pages came through CUPS's PostScript stage as drawings, not as bitmaps
    // (any see-through paint would have turned each into one).
    QVERIFY2(QFileInfo(produced).fileName().contains(QLatin1String("answer_keys")), qPrintable(produced));
    for (const QString& line : poppler(QStringLiteral("pdfimages"), {"-list", produced}).split(u'\n').mid(2))
        QVERIFY2(imageArea(line) < a4Area / 8, qPrintable(line));
    QFile::remove(produced);
}

void BookletTest::previewOpensAndCancelChangesNothing()
{
    app::WindowSet set;
    PageWindow* w = set.window("sbbs");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* sheets = w->element<Notebook>(QStringLiteral("Sheets"));
    testing::clickTab(sheets, 1);
    auto* field = sheets->page(1)->findChild<EditField*>();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "34");
    field->setSelection(0, 1);
    testing::clickTab(testing::keyOnSheet(w, 1), 1);
    QTest::mouseClick(field, Qt::LeftButton);
    field->setSelection(0, 1);
    const WindowsSeen before = look(set);

    int thisSheet = -1, every = -1;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QTRY_VERIFY(dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()));
        seen = true;
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QTRY_VERIFY(preview->pageCount() > 0);
        thisSheet = preview->pageCount();
        auto* which = dialog->findChild<QComboBox*>(QStringLiteral("printWhich"));
        which->setCurrentIndex(1);
        QTRY_VERIFY(preview->pageCount() > 1);
        every = preview->pageCount();
        dialog->reject();
    });
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(seen);
    QCOMPARE(thisSheet, 1);
    QCOMPARE(every, 24);
    QVERIFY(!QApplication::activeModalWidget());
    // Every window shows what it showed: sheets, keys, typing, selection, focus.
    // (Offscreen, nothing hands the activation back when the dialog closes.)
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const WindowsSeen after = look(set);
    QCOMPARE(after.sheets, before.sheets);
    QCOMPARE(after.keys, before.keys);
    QCOMPARE(after.focus, before.focus);
    for (std::size_t i = 0; i < after.pictures.size(); ++i)
        QVERIFY2(after.pictures[i] == before.pictures[i], qPrintable(QStringLiteral("window %1").arg(i)));
    QCOMPARE(field->text(), QStringLiteral("34"));
    QCOMPARE(field->selectedText(), QStringLiteral("3"));
}

LYRABEL_TEST_MAIN(BookletTest)
#include "test_booklet.moc"
