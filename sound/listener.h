// Corvalle Lyrabel — the sound room's ears on the windows: presses on keys and
// note heads, Ctrl+H, Ctrl+Shift+H and Ctrl+M, and the moments that silence
// everything (a window hidden or closed, the application losing focus, quit).
#pragma once

#include "sound/hotspots.h"

#include <QObject>

#include <map>
#include <set>
#include <vector>

namespace meaning { class Meanings; }
namespace ui { class Canvas; class PageWindow; }

namespace sound {

class Sound;

class Listener : public QObject {
    Q_OBJECT
public:
    explicit Listener(Sound& sound);
    ~Listener() override;
    // Presses and keys in `window` sound from now on, by what `meanings` says it means.
    void attach(ui::PageWindow* window, const meaning::Meanings& meanings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::PageWindow* attachedWindowOf(QObject* o) const;
    bool pressed(ui::PageWindow& window, ui::Canvas& canvas, QPoint at, Qt::KeyboardModifiers mods);
    bool hear(ui::PageWindow& window, QWidget* focus, bool right);
    Sound& sound_;
    std::map<ui::PageWindow*, const meaning::Meanings*> windows_;
    bool installed_ = false;
};

}  // namespace sound
