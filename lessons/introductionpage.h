// Corvalle Lyrabel — the Introduction page.
#pragma once

#include "ui/model/element.h"

namespace lessons {

ui::Elements introductionPage();

}  // namespace lessons
