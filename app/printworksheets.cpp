// Corvalle Lyrabel — the worksheet booklet from the command line.
#include "app/printworksheets.h"

#include "language/language.h"

#include "app/windowset.h"
#include "workpages/practice.h"
#include "ui/print/sheetjob.h"
#include "ui/window/errorbox.h"
#include "ui/paint/fonts.h"
#include "ui/print/printing.h"

#include <QApplication>
#include <QLocale>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

namespace app {

namespace {

const QCommandLineOption printWorksheets(QStringLiteral("print-worksheets"),
    QStringLiteral("Print every worksheet sheet (all 24) as one job, in the lesson book's order, and quit. No window is shown."));
const QCommandLineOption answers(QStringLiteral("answers"),
    QStringLiteral("With --print-worksheets: every answer key uncovered (the teacher's copy)."));
const QCommandLineOption printer(QStringLiteral("printer"),
    QStringLiteral("With --print-worksheets: print on this printer instead of the default one."), QStringLiteral("name"));
const QCommandLineOption pdf(QStringLiteral("pdf"),
    QStringLiteral("With --print-worksheets: write a PDF file instead of printing."), QStringLiteral("file"));
const QCommandLineOption practice(QStringLiteral("practice"),
    QStringLiteral("With --print-worksheets: print N sets of new practice sheets (24 pages each, 1 to 100 sets) "
                   "instead of the book's sheets."), QStringLiteral("N"));
const QCommandLineOption seed(QStringLiteral("seed"),
    QStringLiteral("With --practice: the seed the sets are drawn from; the same seed prints the same sets. "
                   "Without it a seed is chosen and told on standard error."), QStringLiteral("S"));

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A PDF is written beside its target under a temporary name and takes the
// target's name only once complete, so a file already there is never left
// half overwritten.
struct PdfTarget {
    QString path;
    std::unique_ptr<QTemporaryFile> partial;

    bool open(QString* error)
    {
        const QFileInfo info(path);
        partial = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                                   QStringLiteral(".XXXXXX"));
        if (!partial->open()) {
            *error = partial->errorString();
            return false;
        }
        partial->close();
        return true;
    }

    bool commit(QString* error)
    {
        // Qt's PDF writer does not report failed writes (a full disk): a
        // complete file ends with its end-of-file marker.
        QFile written(partial->fileName());
        if (!written.open(QIODevice::ReadOnly) || written.size() < 8 ||
            (written.seek(written.size() - 8), !written.read(8).contains("%%EOF"))) {
            *error = QStringLiteral("the file was not written completely");
            return false;
        }
        written.close();
        partial->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                QFileDevice::ReadOther);
        if (std::rename(QFile::encodeName(partial->fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        partial->setAutoRemove(false);  // it is the target now
        return true;
    }
};

// Adds a subject to a finished PDF as an incremental update: a new
// document information dictionary (the old one's entries and the subject),
// its cross-reference section and a trailer pointing back to the old one.
bool addPdfSubject(const QString& path, const QString& subject, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        *error = f.errorString();
        return false;
    }
    const QByteArray pdf = f.readAll();
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) {
        *error = QStringLiteral("the file was not written completely");
        return false;
    }
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    auto number = [&trailer](const char* key) -> qlonglong {
        const qsizetype at = trailer.indexOf(key);
        if (at < 0)
            return -1;
        qsizetype i = at + qsizetype(std::strlen(key));
        while (i < trailer.size() && trailer[i] == ' ')
            ++i;
        qsizetype j = i;
        while (j < trailer.size() && std::isdigit(static_cast<unsigned char>(trailer[j])))
            ++j;
        return trailer.mid(i, j - i).toLongLong();
    };
    const qlonglong size = number("/Size");
    const qlonglong root = number("/Root");
    const qlonglong info = number("/Info");
    const qlonglong previous = pdf.mid(startAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (size <= 0 || root <= 0 || previous <= 0) {
        *error = QStringLiteral("the file was not written completely");
        return false;
    }
    // The old information dictionary's entries, kept.
    QByteArray entries;
    if (info > 0) {
        const QByteArray head = "\n" + QByteArray::number(info) + " 0 obj";  // not "11 0 obj" for 1
        const qsizetype at = pdf.lastIndexOf(head);
        const qsizetype open = at < 0 ? -1 : pdf.indexOf("<<", at);
        const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
        if (close > open && open >= 0)
            entries = pdf.mid(open + 2, close - open - 2);
    }
    QByteArray escaped;
    for (const char c : subject.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    QByteArray update = "\n";
    const qlonglong object = size;
    const qlonglong objectAt = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<" + entries + "\n/Subject (" + escaped + ")\n>>\nendobj\n";
    const qlonglong xrefAt = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<< /Size " + QByteArray::number(object + 1) + " /Root " + QByteArray::number(root) +
              " 0 R /Info " + QByteArray::number(object) + " 0 R /Prev " + QByteArray::number(previous) +
              " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    if (f.write(update) != update.size() || !f.flush()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace

void addBookletOptions(QCommandLineParser& parser)
{
    parser.addOptions({printWorksheets, practice, seed, answers, printer, pdf});
}

QString readBookletOptions(const QCommandLineParser& parser, BookletRequest& request)
{
    if (!parser.isSet(printWorksheets)) {
        if (parser.isSet(answers) || parser.isSet(printer) || parser.isSet(pdf) || parser.isSet(practice) ||
            parser.isSet(seed))
            return QStringLiteral("--practice, --seed, --answers, --printer and --pdf go with --print-worksheets");
        return {};
    }
    if (parser.isSet(printer) && parser.isSet(pdf))
        return QStringLiteral("--printer and --pdf cannot be used together");
    if (parser.isSet(practice)) {
        bool whole = false;
        const int sets = parser.value(practice).toInt(&whole);
        if (!whole || sets < 1 || sets > maxPracticeSets)
            return QStringLiteral("--practice takes a number of sets from 1 to %1, not \"%2\"")
                .arg(maxPracticeSets).arg(parser.value(practice));
        request.practiceSets = sets;
    }
    if (parser.isSet(seed)) {
        if (!parser.isSet(practice))
            return QStringLiteral("--seed goes with --practice");
        bool whole = false;
        const QString text = parser.value(seed);
        const qulonglong value = text.toULongLong(&whole);
        if (!whole || text.startsWith(u'+') || value > workpages::largestSeed)
            return QStringLiteral("--seed takes a whole number from 0 to %1, not \"%2\"")
                .arg(workpages::largestSeed).arg(text);
        request.seed = value;
    }
    request.wanted = true;
    request.answers = parser.isSet(answers);
    request.printer = parser.value(printer);
    request.pdf = parser.value(pdf);
    return {};
}

int runBooklet(const BookletRequest& request, int& argc, char** argv)
{
    const QString program = QStringLiteral("corvalle-lyrabel");
    // No display needed and no window shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ui::applicationTitle));
    ui::installFonts();
    language::apply(language::choose(request.language, {}, QLocale::system().uiLanguages()));

    const ui::AnswerKeys keys = request.answers ? ui::AnswerKeys::Uncovered : ui::AnswerKeys::Covered;
    std::unique_ptr<QPrinter> device;
    PdfTarget target;
    if (!request.pdf.isEmpty()) {
        target.path = request.pdf;
        QString error;
        if (!target.open(&error)) {
            say(program + QStringLiteral(": cannot write %1: %2").arg(target.path, error));
            return 1;
        }
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(target.partial->fileName());
    } else {
        QPrinterInfo info;
        if (!request.printer.isEmpty()) {
            info = QPrinterInfo::printerInfo(request.printer);
            if (info.isNull()) {
                say(program + QStringLiteral(": there is no printer named \"%1\"").arg(request.printer));
                return 1;
            }
        } else {
            // QPrinter would quietly take another printer or PDF output.
            info = QPrinterInfo::defaultPrinter();
            if (info.isNull() || info.printerName().isEmpty()) {
                say(ui::withPeriod(QString::fromUtf8(ui::noDefaultPrinter)));
                return 1;
            }
        }
        device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::NativeFormat);
    }
    device->setDocName(ui::bookletTitle(keys));
    device->setCreator(QString::fromUtf8(ui::applicationTitle));
    device->setFullPage(false);

    // Practice sets: each sheet drawn from the sets' seed, its set and its place.
    const std::uint64_t setSeed = request.practiceSets > 0 ? request.seed.value_or(workpages::freshSeed()) : 0;
    if (request.practiceSets > 0) {
        device->setDocName(ui::bookletTitle(keys) + QStringLiteral(", practice sets, seed %1").arg(setSeed));
        if (!request.seed)
            say(program + QStringLiteral(": practice sets drawn from seed %1 (print them again with --seed %1)").arg(setSeed));
    }

    WindowSet windows(WindowSet::Start::Complete);
    QPainter painter;
    if (!painter.begin(device.get())) {
        say(ui::withPeriod(QString::fromUtf8(ui::printerNotValid)));
        return 1;
    }
    try {
        const std::vector<ui::SheetRef> book = ui::everySheet(windows.worksheetsInBookOrder());
        if (request.practiceSets == 0) {
            ui::paintSheets(*device, painter, book, keys);
        } else {
            std::vector<ui::SheetRef> sheets;
            for (int set = 0; set < request.practiceSets; ++set)
                sheets.insert(sheets.end(), book.begin(), book.end());
            const std::size_t perSet = book.size();
            ui::paintSheets(*device, painter, sheets, keys, [&](const ui::SheetRef& ref, std::size_t index) {
                const int set = static_cast<int>(index / perSet) + 1;
                const int sheet = ref.sheet < 0 ? 1 : ref.sheet + 1;  // sheets are counted from 0 here
                const std::uint64_t s = workpages::setSheetSeed(setSeed, set, ref.window->instance(), sheet);
                if (const auto made = workpages::practiceSheet(ref.window->instance(), sheet, s))
                    ref.window->refreshFrom(made->window);
            });
        }
    } catch (const ui::PrintError& e) {
        painter.end();  // the job is ended before the error is told
        say(ui::withPeriod(QString::fromUtf8(e.what())));
        return 1;
    }
    if (!painter.end() || device->printerState() == QPrinter::Error) {
        say(ui::withPeriod(QString::fromUtf8(ui::printerNotValid)));
        return 1;
    }
    if (target.partial) {
        QString error;
        if (request.practiceSets > 0 && !addPdfSubject(target.partial->fileName(),
                                                        QStringLiteral("Practice sets drawn from seed %1").arg(setSeed), &error)) {
            say(program + QStringLiteral(": cannot write %1: %2").arg(target.path, error));
            return 1;
        }
        if (!target.commit(&error)) {
            say(program + QStringLiteral(": cannot write %1: %2").arg(target.path, error));
            return 1;
        }
    }
    return 0;
}

}  // namespace app
