// Corvalle Lyrabel — printing.
#include "ui/print/printing.h"

#include "ui/window/pagewindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <cups/cups.h>

#include <functional>
#include <thread>

namespace ui {

namespace {

std::shared_ptr<PrinterSource> source = std::make_shared<DesktopPrinter>();
bool busy = false;
std::atomic<long long> timeLimitMs{15000};
std::atomic<int> stray{0};

// a × b ÷ c rounded to the nearest whole number, halves away from zero.
int mulDiv(long long a, long long b, long long c)
{
    if (c == 0)
        return 0;
    const long long p = a * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

}  // namespace

QSize printedSize(PrintScaling scaling, QSize picture, QSize printable, int dpiX, int dpiY, int resolution)
{
    const int W = picture.width(), H = picture.height();
    const int PW = printable.width(), PH = printable.height();
    if (scaling == PrintScaling::Proportional)
        return {mulDiv(W, dpiX, resolution), mulDiv(H, dpiY, resolution)};
    const int w = mulDiv(W, PH, H);
    if (w < PW)
        return {w, PH};
    return {PW, mulDiv(H, PW, W)};
}

QImage captureClient(QWidget* window)
{
    // A window that scrolls (smaller than its design) prints its whole client area.
    auto* page = qobject_cast<PageWindow*>(window);
    QImage image(page ? page->clientExtent() : window->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, image.width(), 1, Qt::black);
    p.fillRect(0, 0, 1, image.height(), Qt::black);
    if (page)
        page->renderClient(&p, QPoint(1, 1));
    else
        window->render(&p, QPoint(1, 1), QRegion(), QWidget::DrawChildren);
    return image;
}

std::unique_ptr<QPrinter> DesktopPrinter::defaultPrinter()
{
    // QPrinter quietly falls back to another printer or to PDF output, so the
    // default printer is asked for explicitly.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

bool DesktopPrinter::handOver(QPrinter& printer, const QString& pdf)
{
    return submitToPrintSystem(printer.printerName(), pdf, printer.pageLayout(), printTimeLimit());
}

bool PrinterSource::handOver(QPrinter&, const QString&)
{
    return true;  // a PDF-file printer has written its page already
}

std::unique_ptr<QPrinter> PdfFilePrinter::defaultPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    return printer;
}

void setPrinterSource(std::unique_ptr<PrinterSource> s)
{
    source = std::move(s);
}

PrinterSource& printerSource()
{
    return *source;
}

void setPrintTimeLimit(std::chrono::milliseconds limit)
{
    timeLimitMs = limit.count();
}

std::chrono::milliseconds printTimeLimit()
{
    return std::chrono::milliseconds(timeLimitMs.load());
}

bool printing()
{
    return busy;
}

int strayPrintSteps()
{
    return stray.load();
}

bool waitForStrayPrintSteps(std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (stray.load() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return stray.load() == 0;
}

// ------------------------------------------------------------ hand-over

namespace {

// Gives up a wait on the print system once the limit has passed or the job
// was given up by the window.
struct Deadline {
    std::chrono::steady_clock::time_point until;
    const std::atomic<bool>* abandoned;
    bool passed() const
    {
        return (abandoned && abandoned->load()) || std::chrono::steady_clock::now() >= until;
    }
};

int keepWaiting(http_t*, void* deadline)
{
    return static_cast<const Deadline*>(deadline)->passed() ? 0 : 1;
}

// No password prompt from a worker thread: a print system that wants one
// does not take the job.
const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

}  // namespace

bool submitToPrintSystem(const QString& queue, const QString& pdf, const QPageLayout& layout,
                         std::chrono::milliseconds limit, const std::atomic<bool>* abandoned)
{
    cupsSetPasswordCB2(noPassword, nullptr);
    const Deadline deadline{std::chrono::steady_clock::now() + limit, abandoned};
    // A queue name may carry an instance ("name/instance"); jobs go to the queue.
    const QByteArray name = queue.section(u'/', 0, 0).toLocal8Bit();
    QFile file(pdf);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;

    // Its own connection, so that every wait on it is bounded.
    int cancel = 0;
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                int(std::max<long long>(1, limit.count())), &cancel);
    if (!http)
        return false;
    httpSetTimeout(http, 0.25, keepWaiting, const_cast<Deadline*>(&deadline));

    // The same job options Qt's own print engine sends for one page.
    cups_option_t* options = nullptr;
    int count = 0;
    const QByteArray media = layout.pageSize().key().toLocal8Bit();
    if (!media.isEmpty())
        count = cupsAddOption("media", media.constData(), count, &options);
    if (layout.orientation() == QPageLayout::Landscape)
        count = cupsAddOption("landscape", "", count, &options);

    bool accepted = false;
    const int job = deadline.passed() ? 0 : cupsCreateJob(http, name.constData(), "", count, options);
    if (job > 0) {
        bool sent = !deadline.passed() &&
                    cupsStartDocument(http, name.constData(), job, "", CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
        while (sent && !file.atEnd()) {
            const QByteArray chunk = file.read(64 * 1024);
            sent = !chunk.isEmpty() && !deadline.passed() &&
                   cupsWriteRequestData(http, chunk.constData(), size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
        }
        // Finishing is asked even after a failed write: it reads the answer
        // and leaves the connection usable for the cancel below.
        const bool finished = cupsFinishDocument(http, name.constData()) == IPP_STATUS_OK;
        accepted = sent && finished && !deadline.passed();
        if (!accepted)
            cupsCancelJob2(http, name.constData(), job, 0);
    }
    cupsFreeOptions(count, options);
    httpClose(http);
    return accepted;
}

// ------------------------------------------------------------ the job

namespace {

enum class Aside { Done, TimedOut, Interrupted };

// Runs `step` on a worker thread while this thread keeps handling events,
// until the step ends, the time limit passes, or the program ends its event
// loops. A step given up on goes on alone and must only touch what it shares
// through its own captures.
Aside runAside(std::function<void()> step, const std::shared_ptr<std::atomic<bool>>& abandoned)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    ++stray;
    std::thread([step = std::move(step), done]() mutable {
        step();
        step = nullptr;  // its share of the job goes here, before the step counts as ended
        done->store(true);
        --stray;
    }).detach();

    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done->load())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    limit.start(printTimeLimit());
    if (!done->load())
        loop.exec();
    if (done->load())
        return Aside::Done;
    abandoned->store(true);
    return limit.isActive() ? Aside::Interrupted : Aside::TimedOut;
}

// What the worker threads of one job share with it; lives as long as the
// longest of them.
struct Job {
    std::shared_ptr<PrinterSource> source;
    std::unique_ptr<QPrinter> printer;
    // Where the page goes for a printer whose output is the print system.
    QString pdf;
    QImage picture;
    QSize size;
    const char* error = nullptr;
    ~Job()
    {
        if (!pdf.isEmpty())
            QFile::remove(pdf);
    }
};

// The page, drawn and handed over. Runs on a worker thread.
void drawAndHandOver(Job& job)
{
    QPrinter& printer = *job.printer;
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    // Qt's own print system engine does not tell whether the job was taken,
    // so the page is written as PDF on the printer's page and handed over here.
    std::unique_ptr<QPdfWriter> writer;
    QString file = printer.outputFileName();
    if (native) {
        QTemporaryFile reserved;
        reserved.setAutoRemove(false);
        if (!reserved.open()) {
            job.error = printerNotValid;
            return;
        }
        file = job.pdf = reserved.fileName();
        writer = std::make_unique<QPdfWriter>(file);
        writer->setResolution(printer.resolution());
        writer->setPageLayout(printer.pageLayout());
        writer->setTitle(QString());
    }
    QPainter painter;
    if (!painter.begin(native ? static_cast<QPaintDevice*>(writer.get()) : &printer)) {
        job.error = printerNotValid;
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), job.size), job.picture);
    if (!painter.end() || !job.source->handOver(printer, file))
        job.error = printerNotValid;
}

}  // namespace

void printWindow(PageWindow* window)
{
    if (busy)
        throw PrintError(printingInProgress);
    busy = true;
    struct EndJob {
        ~EndJob() { busy = false; }
    } endJob;

    auto job = std::make_shared<Job>();
    job->source = source;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);

    // 1. The default printer and its page, asked of the print system aside.
    const Aside found = runAside([job] {
        job->printer = job->source->defaultPrinter();
        if (!job->printer) {
            job->error = noDefaultPrinter;
            return;
        }
        job->printer->setDocName(QString());
        job->printer->setFullPage(false);
    }, abandoned);
    if (found == Aside::Interrupted)
        return;  // the program is ending
    if (found == Aside::TimedOut)
        throw PrintError(printerNotValid);
    if (job->error)
        throw PrintError(job->error);

    // 2. The window's picture, taken now, and its printed size.
    QPrinter& printer = *job->printer;
    job->picture = captureClient(window);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    job->size = printedSize(window->printScaling(), job->picture.size(), page.size(),
                            printer.logicalDpiX(), printer.logicalDpiY(), window->resolution());

    // 3. The page drawn and handed over aside; the job ends either way.
    const Aside handed = runAside([job] { drawAndHandOver(*job); }, abandoned);
    if (handed == Aside::Interrupted)
        return;
    if (handed == Aside::TimedOut)
        throw PrintError(printerNotValid);
    if (job->error)
        throw PrintError(job->error);
}

}  // namespace ui
