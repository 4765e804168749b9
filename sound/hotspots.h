// Corvalle Lyrabel — where a press on a window's drawing sounds, and which
// pitch: every key of every keyboard, every note head on a staff.
#pragma once

#include <QRect>

#include <vector>

namespace ui { class Canvas; class PageWindow; }

namespace sound {

struct Hotspot {
    QRect rect;       // in the canvas's content coordinates, as laid out
    int pitch = 0;
    enum class What { Key, Head } what = What::Key;
    int keyboard = -1;  // keys: which keyboard of the canvas (0 = first declared)
    int index = -1;     // keys: index on its keyboard (0 = leftmost)
};

// The canvas's hotspots, found from its drawn elements and the window that
// holds it. A later match wins where rectangles touch (drawn later, on top).
std::vector<Hotspot> hotspots(const ui::PageWindow& window, const ui::Canvas& canvas);

// The hotspot under `at` (content coordinates); nullptr if none.
const Hotspot* hotspotAt(const std::vector<Hotspot>& spots, QPoint at);

// Which page of its window's first notebook a canvas lies on; -1 if none.
int notebookPage(const ui::Canvas& canvas);

}  // namespace sound
