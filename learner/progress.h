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

// Where one worksheet family's items stand: how many of those asked are
// learned (box 3), and the rest by name, lowest box first.
struct FamilyItems {
    QString family;  // "staff"
    QString title;   // "Staff sheets", translated
    int asked = 0;
    int learned = 0;
    struct ToPractise {
        QString name;  // "F in space 1 of the treble staff", translated
        int box = 1;
        int wrong = 0;
    };
    std::vector<ToPractise> toPractise;
};

// Every family in the book's order, from the kept item records.
std::vector<FamilyItems> itemsProgressOf(const QMap<QString, QMap<QString, ItemRecord>>& items);
// An item's name in the book's terms, translated ("items" context).
QString itemName(const QString& family, const QString& key);

std::vector<WorksheetProgress> progressOf(const std::vector<WorksheetInfo>& worksheets,
                                          const std::vector<Check>& checks);

// The report as HTML, for the window and for printing.
// With `items`, a section per family follows: items learned and items still to practise.
QString progressHtml(const std::vector<WorksheetProgress>& progress, const QDateTime& now,
                     const std::vector<FamilyItems>& items = {});

}  // namespace learner
