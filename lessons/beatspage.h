// Corvalle Lyrabel — the Beats page.
#pragma once

#include "diagrams/meaning.h"
#include "ui/model/element.h"

namespace lessons {

ui::Elements beatsPage();

// The chart's notes and rests with their values; Ctrl+H plays the notes' row,
// Ctrl+Shift+H the rests' row.
meaning::WindowMeaning beatsPageMeaning();

}  // namespace lessons
