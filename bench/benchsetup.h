// Corvalle Lyrabel — how the drawing benchmarks start: offscreen unless
// QT_QPA_PLATFORM asks for a screen, with the fonts set up as the program
// sets them up (before the QApplication exists).
#pragma once

#include "ui/paint/fonts.h"

#include <QtGlobal>

namespace bench {

inline void prepareOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::prepareFontEnvironment();
}

}  // namespace bench
