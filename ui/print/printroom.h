// Corvalle Lyrabel — the door to the print room. Printing, the print previews
// and the command line's booklet live in a module, lyrabel-print.so, loaded
// on the first print or preview: Qt's print support and the print system's
// library, with all they pull in, would otherwise cost every start about
// 8 ms and 4 MiB (measured). The module is built with this program and uses
// its windows; the program reaches the module only through PrintRoom.
// A program that links the print room in (tests) uses that one instead.
#pragma once

#include "ui/print/sheetjob.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace ui {

class PageWindow;

class PrintRoom {
public:
    // One page on the default printer: the "Print" button. Throws PrintError.
    virtual void printWindow(PageWindow* window) = 0;
    // Ctrl+P: the print preview of the window's sheet, or of every worksheet's.
    virtual void openPrintPreview(PageWindow* window, const std::vector<PageWindow*>& allWorksheets) = 0;
    // The standard print preview of a document that `paint` draws on the
    // printer's pages; the dialog is named `objectName` and the job `docName`.
    virtual void previewDocument(QWidget* parent, const QString& objectName, const QString& docName,
                                 const std::function<void(QPagedPaintDevice*)>& paint) = 0;
    // --print-worksheets, read from the program's own command line, before
    // any QApplication exists; returns the exit status.
    virtual int printFromCommandLine(int& argc, char** argv) = 0;

protected:
    ~PrintRoom() = default;
};

// The print room, loaded on first use. Throws PrintError saying why when it
// cannot be loaded.
PrintRoom& printRoom();
// Where the module is looked for instead of beside the program (tests).
void setPrintModulePath(const QString& path);

// Every worksheet window in the order the whole set prints in.
using WorksheetList = std::function<std::vector<PageWindow*>()>;

// Ctrl+P on the window opens its print preview (PrintRoom::openPrintPreview);
// a print room that cannot be loaded is reported in the error box.
void installPrintPreview(PageWindow* window, WorksheetList allWorksheets);

// New sets of sheets the preview may print instead of the book's, offered
// once given: `windows` gives worksheet windows of their own for printing
// them (never the learner's, whose typing must not show on new sheets);
// `prepare` puts sheet `ref` of set `set` (from 1, the sets drawn from
// `seed`) into its window before it is painted; `newSeed` proposes a seed.
// `check`, when given, runs for every sheet of every set before the job
// starts and throws (a std::exception saying why) for a sheet that cannot be
// drawn: then nothing is printed and the preview says so.
struct SheetSets {
    WorksheetList windows;
    std::function<void(const SheetRef& ref, int set, std::uint64_t seed)> prepare;
    std::function<std::uint64_t()> newSeed;
    std::uint64_t largestSeed = 0;
    int largestCount = 100;
    std::function<void(const SheetRef& ref, int set, std::uint64_t seed)> check;
};
void offerSheetSets(SheetSets sets);
const SheetSets& offeredSheetSets();

}  // namespace ui
