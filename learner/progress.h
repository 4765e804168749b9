// Corvalle Lyrabel — what the Progress window reports, from the kept checks.
#pragma once

#include "learner/workfile.h"

#include <optional>
#include <vector>

namespace learner {

struct SheetProgress {
    int sheet = 1;
    bool started = false;         // something typed or ticked on it
    std::optional<Check> latest;  // the last check
    std::optional<Check> best;    // the highest share right; the earlier of equals
};

struct WorksheetProgress {
    QString instance;  // "mcmc"
    QString title;     // "Major Chord Workpage"
    int started = 0;   // sheets started
    std::vector<SheetProgress> sheets;
};

// What a worksheet is: its name, title, number of sheets and the sheets
// (from 1) holding something typed or ticked.
struct WorksheetInfo {
    QString instance;
    QString title;
    int sheets = 1;
    QSet<int> started;
};

std::vector<WorksheetProgress> progressOf(const std::vector<WorksheetInfo>& worksheets,
                                          const std::vector<Check>& checks);

// The report as HTML, for the window and for printing.
QString progressHtml(const std::vector<WorksheetProgress>& progress, const QDateTime& now);

}  // namespace learner
