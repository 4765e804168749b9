// Corvalle Lyrabel — the Beats page.
#pragma once

#include "ui/model/element.h"

namespace lessons {

ui::Elements beatsPage();

}  // namespace lessons
