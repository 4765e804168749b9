// Corvalle Lyrabel — every live widget the engine builds from elements.
#pragma once

#include "ui/paint/canvas.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/fields.h"
#include "ui/widgets/notebook.h"
#include "ui/widgets/textbox.h"
