// Corvalle Lyrabel — marks a text for the translators in code without Qt.
// lupdate finds QT_TRANSLATE_NOOP by its name; the text itself is unchanged,
// and the Qt side translates it with QCoreApplication::translate(context, text).
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
