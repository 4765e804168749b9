// Corvalle Lyrabel — several worksheet sheets printed as one job, one page each.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;

namespace ui {

class PageWindow;

// How the answer keys are printed.
enum class AnswerKeys {
    AsShown,    // each key on the tab the learner left it on
    Covered,    // every key on "Cover": the learner's copy
    Uncovered,  // every key on "Answers": the teacher's copy
};

// One sheet of one window; sheet -1 is the one it shows now.
struct SheetRef {
    PageWindow* window;
    int sheet;
};

// Every sheet of every window, in the windows' order, sheets in tab order.
std::vector<SheetRef> everySheet(const std::vector<PageWindow*>& windows);

// The document's title: "Corvalle Lyrabel worksheets", "... answer keys".
QString bookletTitle(AnswerKeys keys);

// Paints the sheets on the printer's pages, one page each, starting on the
// current page, each placed and sized by its window's scaling rule. Every
// window is put back as it was. Throws PrintError when the printer fails;
// the caller ends the job.
// `prepare`, when given, runs before each sheet is painted (with the sheet's
// place in `sheets`), to put other content in the window.
void paintSheets(QPrinter& printer, QPainter& painter, const std::vector<SheetRef>& sheets, AnswerKeys keys,
                 const std::function<void(const SheetRef&, std::size_t index)>& prepare = {});

}  // namespace ui
