// Corvalle Lyrabel — every live widget the engine builds from elements.
#pragma once

#include "canvas.h"
#include "editfield.h"
#include "fields.h"
#include "notebook.h"
#include "textbox.h"
