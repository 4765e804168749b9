// Corvalle Lyrabel — the worksheet booklet from the command line (in the
// print module; its options are read in bookletoptions.cpp).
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
#include <exception>
#include <memory>

namespace app {

namespace {

// Every message of the booklet goes to standard error, one line each.
void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A PDF is written beside its target under a temporary name and takes the
// target's name only once complete, so a file already there is never left
// half overwritten.
struct PdfTarget {
    // The file name given with --pdf.
    QString path;
    // Null until open(); a QTemporaryFile deletes its file when destroyed, so a run that fails
    // before commit() leaves nothing behind.
    std::unique_ptr<QTemporaryFile> partial;

    // The temporary file is hidden beside the target, e.g. "out/book.pdf" gives
    // "out/.book.pdf.Ab12Cd", so the final rename stays inside one directory and one file system.
    bool open(QString* error)
    {
        const QFileInfo info(path);
        partial = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                                   QStringLiteral(".XXXXXX"));
        if (!partial->open()) {
            *error = partial->errorString();
            return false;
        }
        // Closed at once: QPrinter writes to it by name; the file stays on disk until the
        // QTemporaryFile is destroyed.
        partial->close();
        return true;
    }

    bool commit(QString* error)
    {
        // Qt's PDF writer does not report failed writes (a full disk): a
        // complete file ends with its end-of-file marker.
        QFile written(partial->fileName());
        // A file shorter than 8 bytes counts as incomplete; otherwise the comma expression seeks
        // to the last 8 bytes and looks for the marker there.
        if (!written.open(QIODevice::ReadOnly) || written.size() < 8 ||
            (written.seek(written.size() - 8), !written.read(8).contains("%%EOF"))) {
            *error = QStringLiteral("the file was not written completely");
            return false;
        }
        written.close();
        // QTemporaryFile creates its file readable only by its owner; the finished PDF is opened
        // up to owner read-write and read for everyone else.
        partial->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                QFileDevice::ReadOther);
        // rename replaces an existing target in one step, so a reader sees either the old file or
        // the complete new one.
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
    // The whole file is read; after readAll the position is at the end, so the write below
    // appends.
    const QByteArray pdf = f.readAll();
    // The last "trailer" and "startxref" belong to the newest cross-reference section; startxref
    // must come after the trailer.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) {
        *error = QStringLiteral("the file was not written completely");
        return false;
    }
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    // Reads the digits after a key, skipping spaces: "/Size 12" gives 12; a missing key gives -1,
    // a key followed by no digits gives 0.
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
    // The number on the line after "startxref" (9 characters), e.g. "startxref\n4821\n%%EOF" gives
    // 4821, the offset of the previous cross-reference section.
    const qlonglong previous = pdf.mid(startAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    // /Size, /Root and the previous offset are needed to write the update; /Info is optional.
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
        // The text between the first "<<" after the object's header and the next ">>" is copied
        // unchanged into the new dictionary.
        if (close > open && open >= 0)
            entries = pdf.mid(open + 2, close - open - 2);
    }
    // Parentheses and backslashes are escaped for a PDF literal string; toLatin1 turns characters
    // outside Latin-1 into '?'.
    QByteArray escaped;
    for (const char c : subject.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    QByteArray update = "\n";
    // The old /Size is the first unused object number: with /Size 12 the new dictionary is object
    // 12 and the new /Size is 13.
    const qlonglong object = size;
    // Offsets are counted from the start of the file, since the update is appended; the leading
    // newline comes before the object header.
    const qlonglong objectAt = pdf.size() + update.size();
    update += QByteArray::number(object) + " 0 obj\n<<" + entries + "\n/Subject (" + escaped + ")\n>>\nendobj\n";
    const qlonglong xrefAt = pdf.size() + update.size();
    // One subsection with one entry: a 10-digit byte offset, generation 00000 and "n", e.g. offset
    // 4900 gives "0000004900 00000 n ".
    update += "xref\n" + QByteArray::number(object) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    // /Prev chains back to the old section so readers still find every earlier object, while /Info
    // now names the new dictionary.
    update += "trailer\n<< /Size " + QByteArray::number(object + 1) + " /Root " + QByteArray::number(root) +
              " 0 R /Info " + QByteArray::number(object) + " 0 R /Prev " + QByteArray::number(previous) +
              " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    // The update ends with its own %%EOF, so commit()'s end-of-file check still passes afterwards.
    if (f.write(update) != update.size() || !f.flush()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when printed, 1 when drawing, the printer or the file failed.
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
    // The worksheets are painted straight from these windows, so the whole set is built here.
    WindowSet windows(WindowSet::Start::Complete);
    const std::vector<ui::SheetRef> book = ui::everySheet(windows.worksheetsInBookOrder());
    // Practice sets: each sheet drawn from the sets' seed, its set and its place.
    const std::uint64_t setSeed = request.practiceSets > 0 ? request.seed.value_or(workpages::freshSeed()) : 0;
    // SheetRef counts sheets from 0, the generator from 1; a negative sheet is read as sheet 1,
    // e.g. 0 gives 1 and 2 gives 3.
    const auto sheetOf = [](const ui::SheetRef& ref) { return ref.sheet < 0 ? 1 : ref.sheet + 1; };  // from 0 there
    if (request.practiceSets > 0) {
        if (!request.seed)
            say(program + QStringLiteral(": practice sets drawn from seed %1 (print them again with --seed %1)").arg(setSeed));
        // Every sheet is drawn once before anything is opened: a generator
        // that gives up stops the run before a job or a file is begun.
        try {
            // Sets are numbered from 1 here, as in the paint callback below; this makes
            // practiceSets times book.size() draws.
            for (int set = 1; set <= request.practiceSets; ++set)
                for (const ui::SheetRef& ref : book)
                    workpages::setSheet(ref.window->instance(), sheetOf(ref), set, setSeed);
        } catch (const std::exception& e) {
            say(program + QStringLiteral(": the practice sets could not be drawn (%1); %2")
                              .arg(QString::fromUtf8(e.what()),
                                   request.pdf.isEmpty() ? QStringLiteral("nothing was printed")
                                                         : QStringLiteral("%1 was not written").arg(request.pdf)));
            return 1;
        }
    }

    std::unique_ptr<QPrinter> device;
    PdfTarget target;
    // The PDF goes to the temporary file, and only commit() gives it the target's name.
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
    // The document name is the print job's name and the PDF's title.
    device->setDocName(ui::bookletTitle(keys));
    device->setCreator(QString::fromUtf8(ui::applicationTitle));
    device->setFullPage(false);
    // With practice sets the seed is put in the name, so the job says how to print it again.
    if (request.practiceSets > 0)
        device->setDocName(ui::bookletTitle(keys) + QStringLiteral(", practice sets, seed %1").arg(setSeed));

    QPainter painter;
    // When begin() fails no job has started, so there is nothing to end.
    if (!painter.begin(device.get())) {
        say(ui::withPeriod(QString::fromUtf8(ui::printerNotValid)));
        return 1;
    }
    try {
        if (request.practiceSets == 0) {
            ui::paintSheets(*device, painter, book, keys);
        } else {
            // The book's sheets are repeated once per set, e.g. 3 sets of 24 give 72 pages.
            std::vector<ui::SheetRef> sheets;
            for (int set = 0; set < request.practiceSets; ++set)
                sheets.insert(sheets.end(), book.begin(), book.end());
            const std::size_t perSet = book.size();
            ui::paintSheets(*device, painter, sheets, keys, [&](const ui::SheetRef& ref, std::size_t index) {
                // The index counts through the repeated list: with 24 per set, index 30 is set 2,
                // and the window is refreshed with that set's sheet.
                const int set = static_cast<int>(index / perSet) + 1;
                if (const auto made = workpages::setSheet(ref.window->instance(), sheetOf(ref), set, setSeed))
                    ref.window->refreshFrom(made->window);
            });
        }
    } catch (const ui::PrintError& e) {
        painter.end();  // the job is ended before the error is told
        say(ui::withPeriod(QString::fromUtf8(e.what())));
        return 1;
    } catch (const std::exception& e) {
        // Drawn above already, so not expected; said rather than aborting.
        painter.end();
        say(program + QStringLiteral(": the practice sets could not be drawn (%1)").arg(QString::fromUtf8(e.what())));
        return 1;
    }
    // end() finishes the job or file; a printer left in its Error state also counts as a failure.
    if (!painter.end() || device->printerState() == QPrinter::Error) {
        say(ui::withPeriod(QString::fromUtf8(ui::printerNotValid)));
        return 1;
    }
    // Only the PDF branch has a temporary file; a printer job is complete here.
    if (target.partial) {
        QString error;
        // The subject is appended to the temporary file before commit(), so the target never
        // appears without it.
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
