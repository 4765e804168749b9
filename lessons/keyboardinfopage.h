// Corvalle Lyrabel — the Keyboard Info page.
#pragma once

#include "diagrams/meaning.h"
#include "ui/model/element.h"

namespace lessons {

ui::Elements keyboardInfoPage();

// Its keyboard.
meaning::WindowMeaning keyboardInfoPageMeaning();

}  // namespace lessons
