// Corvalle Lyrabel — the Notes and Staff page.
#pragma once

#include "diagrams/meaning.h"
#include "ui/model/element.h"

namespace lessons {

ui::Elements notesAndStaffPage();

// The grand staff and the heads of its three chords.
meaning::WindowMeaning notesAndStaffPageMeaning();

}  // namespace lessons
