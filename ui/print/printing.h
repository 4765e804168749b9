// Corvalle Lyrabel — printing a worksheet's picture on the default printer.
#pragma once

#include "ui/model/windowdef.h"

#include <QImage>
#include <QPageLayout>
#include <QSize>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

class QPrinter;
class QWidget;

namespace ui {

class PageWindow;

// The three things that can go wrong; the text is what the error box shows.
struct PrintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
inline constexpr const char* noDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* printerNotValid = "Printer selected is not valid";
inline constexpr const char* printingInProgress = "Printing in progress";

// Printed size in printer dots of a W×H picture: proportional keeps the size
// it has on a screen of `resolution` dpi; fit-to-page fills the printable
// width or height, keeping proportions. Divisions round to the nearest dot.
QSize printedSize(PrintScaling scaling, QSize picture, QSize printable, int dpiX, int dpiY, int resolution);

// The window's client area as printed: a 1-px black frame line along the top
// and left edges, the content one pixel right of and below its screen place.
QImage captureClient(QWidget* window);

// Where print jobs go. The desktop's default printer normally; tests can
// print to a PDF file instead. Both steps run on a worker thread while the
// windows keep handling events: they may wait on the print system.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // The default printer, or nullptr when none is set.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
    // Hands the finished page to the print system. A printer whose output is
    // the print system (native format) gets the page as the PDF file `pdf`;
    // a PDF-file printer has written its file already and `pdf` is that file.
    // False when the job was not accepted.
    virtual bool handOver(QPrinter& printer, const QString& pdf);
};

class DesktopPrinter : public PrinterSource {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
    bool handOver(QPrinter& printer, const QString& pdf) override;
};

class PdfFilePrinter : public PrinterSource {
public:
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
    std::unique_ptr<QPrinter> defaultPrinter() override;

private:
    QString path_;
};

void setPrinterSource(std::unique_ptr<PrinterSource> source);
PrinterSource& printerSource();

// Submits the PDF file `pdf` as one job with an empty name to the print
// system's queue `queue`, on the page `layout` (its paper and orientation).
// True only when the print system accepted the whole job; a job it took only
// in part is cancelled. Gives up when the print system has not answered for
// `limit`, or at once when `abandoned` becomes true.
bool submitToPrintSystem(const QString& queue, const QString& pdf, const QPageLayout& layout,
                         std::chrono::milliseconds limit, const std::atomic<bool>* abandoned = nullptr);

// How long one step that talks to the print system (look-up, hand-over) may
// take before the job is given up as "Printer selected is not valid"; tests
// shorten it.
void setPrintTimeLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds printTimeLimit();

// One job, one page: the window's picture at the top-left of the printable
// area. Throws PrintError; the job is always ended first. While the print
// system is asked, the event loop keeps running.
void printWindow(PageWindow* window);

bool printing();

// Print steps given up on but still waiting on the print system; tests wait
// for them to end (up to `wait`) before they tear down their fake services.
int strayPrintSteps();
bool waitForStrayPrintSteps(std::chrono::milliseconds wait);

}  // namespace ui
