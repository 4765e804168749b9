// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H, and presses that play more than
// a key: what a field, a row or a page plays, read from what the window says
// it means.
#pragma once

#include "sound/hotspots.h"

#include <Qt>

class QPoint;
class QWidget;

namespace ui { class PageWindow; }

namespace sound {

class Sound;

// Plays what `focus` holds (Ctrl+H) or the right answer for it (`right`,
// Ctrl+Shift+H); on a page that has examples, its first (Ctrl+H) or second
// (Ctrl+Shift+H). False if there is nothing to play, so the key goes on to
// the widget as before.
bool playFocused(Sound& sound, const meaning::WindowMeaning& meaning, ui::PageWindow& window, QWidget* focus,
                 bool right);

// A press that plays more than its key: a page's example (a chord's caption,
// Shift on a marked scale's first key) or, where notes are lengths rather
// than pitches, a note or rest's length. False if the press is none of these.
bool playOnPress(Sound& sound, const Spots& spots, QPoint at, Qt::KeyboardModifiers modifiers);

// The pitch rhythms are played at: C5.
inline constexpr int rhythmPitch = 72;

}  // namespace sound
