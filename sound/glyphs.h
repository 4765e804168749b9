// Corvalle Lyrabel — reading the note and rest glyphs a canvas draws: which
// value each is, from its head, stem and flags, or its rest picture or block.
#pragma once

#include "diagrams/musicrules.h"

#include <QRect>

#include <vector>

namespace ui { class Canvas; }

namespace sound {

struct Glyph {
    QRect area;   // head, stem and flags together, or the rest (canvas coordinates)
    QRect head;   // notes: the head; rests: the rest
    music::NoteValue value = music::NoteValue::Quarter;
    bool rest = false;
};

// `dpi`: the resolution the canvas was laid out for (sizes scale with it).
std::vector<Glyph> glyphs(const ui::Canvas& canvas, int dpi);

}  // namespace sound
