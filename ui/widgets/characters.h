// Corvalle Lyrabel — where text may be cut without splitting a character.
#pragma once

#include <QChar>

namespace ui {

// True for a code unit that belongs to the character before it: the second
// half of a surrogate pair, or a combining mark. Text is never cut before one.
inline bool continuesCharacter(QChar c)
{
    const QChar::Category category = c.category();
    return c.isLowSurrogate() || category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

}  // namespace ui
