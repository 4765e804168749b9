// Corvalle Lyrabel — the print module's entry (lyrabel-print.so): the print
// room the program asks through ui::printRoom().
#include "app/commandline.h"
#include "app/printworksheets.h"
#include "ui/print/printing.h"
#include "ui/print/printpreview.h"
#include "ui/print/printroom.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace app {

namespace {

// Forwards each request to the ui printing functions; one static instance is handed out by
// lyrabel_print_room below.
class Room final : public ui::PrintRoom {
public:
    void printWindow(ui::PageWindow* window) override { ui::printWindow(window); }

    void openPrintPreview(ui::PageWindow* window, const std::vector<ui::PageWindow*>& allWorksheets) override
    {
        ui::openPrintPreview(window, allWorksheets);
    }

    void previewDocument(QWidget* parent, const QString& objectName, const QString& docName,
                         const std::function<void(QPagedPaintDevice*)>& paint) override
    {
        // The printer and dialog live on the stack: exec() blocks until the dialog closes, so the
        // lambda holding paint by reference never runs after this call returns.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(docName);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(objectName);
        // paintRequested is emitted each time the preview needs its pages, so paint may be called
        // more than once on the same printer.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* target) { paint(target); });
        dialog.exec();
    }

    // Only argc and argv cross into the module, so the line is parsed again here; anything other
    // than a plain booklet request ends with status 2, the usage-error code.
    int printFromCommandLine(int& argc, char** argv) override
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const CommandLine line = readCommandLine(arguments);
        if (line.outcome != CommandLine::Outcome::StartProgram || !line.booklet.wanted)
            return 2;  // the program asks only for a booklet it has read itself
        return runBooklet(line.booklet, argc, argv);
    }
};

}  // namespace

}  // namespace app

// extern "C" with default visibility keeps the name unmangled and exported so the program can find
// it in the shared library; the function-local static is built on the first call and the same
// pointer is returned on every call.
extern "C" __attribute__((visibility("default"))) ui::PrintRoom* lyrabel_print_room()
{
    static app::Room room;
    return &room;
}
