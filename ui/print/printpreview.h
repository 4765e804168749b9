// Corvalle Lyrabel — Ctrl+P: print preview of a worksheet, any printer or PDF.
#pragma once

#include "ui/print/printroom.h"

#include <vector>

namespace ui {

class PageWindow;

// The print preview of the sheet the window shows, drawn sharp at the
// printer's resolution. A row above the preview chooses this sheet or every
// sheet of every worksheet, and the answer keys as shown, covered or
// uncovered. From the preview the learner picks any printer or PDF output,
// paper and orientation. Closing it prints nothing and changes no window.
void openPrintPreview(PageWindow* window, const std::vector<PageWindow*>& allWorksheets);

}  // namespace ui
