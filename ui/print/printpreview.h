// Corvalle Lyrabel — Ctrl+P: print preview of a worksheet, any printer or PDF.
#pragma once

#include "ui/print/sheetjob.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

class PageWindow;

// Every worksheet window in the order the whole set prints in.
using WorksheetList = std::function<std::vector<PageWindow*>()>;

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

// Ctrl+P on the window opens its print preview (openPrintPreview).
void installPrintPreview(PageWindow* window, WorksheetList allWorksheets);

// The print preview of the sheet the window shows, drawn sharp at the
// printer's resolution. A row above the preview chooses this sheet or every
// sheet of every worksheet, and the answer keys as shown, covered or
// uncovered. From the preview the learner picks any printer or PDF output,
// paper and orientation. Closing it prints nothing and changes no window.
void openPrintPreview(PageWindow* window, const std::vector<PageWindow*>& allWorksheets);

}  // namespace ui
