// Corvalle Lyrabel — the worksheet booklet from the command line.
#include "app/printworksheets.h"

#include "app/windowset.h"
#include "ui/print/sheetjob.h"
#include "ui/window/errorbox.h"
#include "ui/paint/fonts.h"
#include "ui/print/printing.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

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

}  // namespace

void addBookletOptions(QCommandLineParser& parser)
{
    parser.addOptions({printWorksheets, answers, printer, pdf});
}

QString readBookletOptions(const QCommandLineParser& parser, BookletRequest& request)
{
    if (!parser.isSet(printWorksheets)) {
        if (parser.isSet(answers) || parser.isSet(printer) || parser.isSet(pdf))
            return QStringLiteral("--answers, --printer and --pdf go with --print-worksheets");
        return {};
    }
    if (parser.isSet(printer) && parser.isSet(pdf))
        return QStringLiteral("--printer and --pdf cannot be used together");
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

    WindowSet windows(WindowSet::Start::Complete);
    QPainter painter;
    if (!painter.begin(device.get())) {
        say(ui::withPeriod(QString::fromUtf8(ui::printerNotValid)));
        return 1;
    }
    try {
        ui::paintSheets(*device, painter, ui::everySheet(windows.worksheetsInBookOrder()), keys);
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
        if (!target.commit(&error)) {
            say(program + QStringLiteral(": cannot write %1: %2").arg(target.path, error));
            return 1;
        }
    }
    return 0;
}

}  // namespace app
