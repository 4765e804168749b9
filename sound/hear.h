// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H: what the focused field or row
// of a worksheet plays, read from what it shows.
#pragma once

class QWidget;

namespace ui { class PageWindow; }

namespace sound {

class Sound;

// Plays what `focus` holds (Ctrl+H) or the right answer for it (`right`,
// Ctrl+Shift+H). False if the focused widget has nothing to play, so the key
// goes on to it as before.
bool playFocused(Sound& sound, ui::PageWindow& window, QWidget* focus, bool right);

}  // namespace sound
