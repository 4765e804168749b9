// Corvalle Lyrabel — the Scale page.
#pragma once

#include "diagrams/meaning.h"
#include "ui/model/element.h"

namespace lessons {

ui::Elements scalePage();

// Its three keyboards, and the scales of C and F# marked on the upper two.
meaning::WindowMeaning scalePageMeaning();

}  // namespace lessons
