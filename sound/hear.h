// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H: what the focused field or row
// of a worksheet plays, read from what it shows.
#pragma once

#include "sound/hotspots.h"

#include <Qt>

#include <vector>

class QPoint;
class QWidget;

namespace ui { class PageWindow; }

namespace sound {

class Sound;

// Plays what `focus` holds (Ctrl+H) or the right answer for it (`right`,
// Ctrl+Shift+H). False if the focused widget has nothing to play, so the key
// goes on to it as before.
bool playFocused(Sound& sound, ui::PageWindow& window, QWidget* focus, bool right);

// A press that plays more than its key: a chord lesson page's caption plays
// its example chord, Shift on the Scale page's first marked key its scale, a
// note or rest of the Beats page its length. False if the press is none of these.
bool playOnPress(Sound& sound, ui::PageWindow& window, const ui::Canvas& canvas, QPoint at,
                 Qt::KeyboardModifiers modifiers, const std::vector<Hotspot>& spots);

// The pitch the Beats page and Beat Workpages play their notes at: C5.
inline constexpr int rhythmPitch = 72;

}  // namespace sound
