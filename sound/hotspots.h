// Corvalle Lyrabel — where a press on a window's drawing sounds, and what:
// every key of every keyboard, every note head on a staff, every note or rest
// of a rhythm and every caption or key that plays a page's example, as the
// window's account of what it means says (meaning/meanings.h).
#pragma once

#include "diagrams/meaning.h"

#include <QRect>

#include <vector>

namespace meaning { class Meanings; }
namespace ui { class Canvas; class PageWindow; }

namespace sound {

struct Hotspot {
    QRect rect;       // in the canvas's content coordinates, as laid out
    int pitch = 0;
    enum class What { Key, Head } what = What::Key;
    int keyboard = -1;  // keys: which keyboard of the canvas (0 = first declared)
    int index = -1;     // keys: index on its keyboard (0 = leftmost)
};

// A note or rest of a rhythm, where it is drawn.
struct GlyphSpot {
    QRect area;
    music::Beat beat;
};

// A page's example and where a press plays it.
struct ExampleSpot {
    std::vector<QRect> pressed;
    bool withShift = false;
    const meaning::Example* example = nullptr;
};

// What sounds on one canvas, scaled to the resolution its window was laid out for.
struct Spots {
    std::vector<Hotspot> hotspots;
    std::vector<GlyphSpot> glyphs;
    std::vector<ExampleSpot> examples;
};

// What sounds on `canvas` by what its window means now; nothing on a canvas
// the account does not cover (an answer key's pages).
Spots spotsOn(const meaning::WindowMeaning& meaning, const ui::PageWindow& window, const ui::Canvas& canvas);

// The keys and heads alone.
std::vector<Hotspot> hotspots(const meaning::Meanings& meanings, const ui::PageWindow& window, const ui::Canvas& canvas);

// The hotspot under `at` (content coordinates); nullptr if none. A later one
// wins where rectangles touch (drawn later, on top).
const Hotspot* hotspotAt(const std::vector<Hotspot>& spots, QPoint at);

// A design rectangle scaled to a window laid out for `dpi`, as the engine lays it out.
QRect scaledRect(ui::Rect r, int dpi);

// What `meanings` says of `window`, or an empty account.
const meaning::WindowMeaning& meaningOf(const meaning::Meanings& meanings, const ui::PageWindow& window);

}  // namespace sound
