// Corvalle Lyrabel — practice sheets on screen: Ctrl+N puts new exercises on
// the sheet that shows, Ctrl+Shift+N brings the book's sheet back as it was.
//
// The sheet's widgets stay; only what they show changes (PageWindow::
// refreshFrom). What the learner typed on the book's sheet is put aside while
// a practice sheet shows and comes back with the book's sheet.
#pragma once

#include "workpages/practice.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace meaning {
class Meanings;
}
namespace ui {
class PageWindow;
}

namespace practising {

// The window `instance` with sheet `sheet` (from 1) drawn from `seed`, and
// that sheet's places; with no seed, the book's window and places. Nothing
// for a window or sheet that has no practice sheets.
using MakeSheet = std::function<std::optional<workpages::PracticeSheet>(const std::string& instance, int sheet,
                                                                        std::optional<std::uint64_t> seed)>;
// A seed for a new sheet nobody chose a seed for.
using NewSeed = std::function<std::uint64_t()>;

class Practising : public QObject {
    Q_OBJECT
public:
    // What a window means changes with its sheets: `meanings` is told each time.
    Practising(MakeSheet make, NewSeed newSeed, meaning::Meanings& meanings, QObject* parent = nullptr);
    ~Practising() override;

    // Ctrl+N, Ctrl+Shift+N and the page menu's two entries for a worksheet.
    void attach(ui::PageWindow* window);

    // A new practice sheet in place of the sheet that shows (seed chosen when none given).
    bool newSheet(ui::PageWindow* window, std::optional<std::uint64_t> seed = std::nullopt);
    // The book's sheet back in place of the practice sheet that shows; false when it is the book's.
    bool backToBook(ui::PageWindow* window);
    // Sheet `sheet` (from 1) drawn from `seed`, or the book's (no seed), whichever shows.
    // A sheet that cannot be drawn leaves the window as it was and says why:
    // in `why` when given, else in the error box.
    bool show(ui::PageWindow* window, int sheet, std::optional<std::uint64_t> seed, QString* why = nullptr);

    // The seed of a practice sheet; none while the sheet is the book's.
    std::optional<std::uint64_t> seedOf(ui::PageWindow* window, int sheet) const;

    static const char* const titleSuffix;  // " — practice"

signals:
    // Sheet `sheet` of `window` now shows the sheet drawn from `seed` (none:
    // the book's). Emitted after the widgets show the new content and what
    // the window means has been told, before typed text is swapped.
    void sheetReplaced(ui::PageWindow* window, int sheet, std::optional<std::uint64_t> seed);
    // The typed text of the sheet has been put aside or brought back.
    void sheetSettled(ui::PageWindow* window, int sheet);

private:
    struct Window;
    Window* find(ui::PageWindow* window) const;
    // The window with `sheet` drawn from `seed` (none: the book's) and every
    // other sheet as it shows now.
    std::optional<workpages::PracticeSheet> compose(Window& w, int sheet, std::optional<std::uint64_t> seed);
    void updateNames(Window& w);
    MakeSheet make_;
    NewSeed newSeed_;
    meaning::Meanings& meanings_;
    std::vector<std::unique_ptr<Window>> windows_;
};

// The sheet (from 1) that shows in a worksheet window; 1 for a window of one sheet.
int shownSheet(ui::PageWindow* window);

}  // namespace practising
