// Corvalle Lyrabel — the rooms beside the design, joined to the windows.
//
// Each room exposes a small object; this file connects them: the checker's
// results and the sound's mute setting are what the kept work stores.
#include "app/capabilities.h"

#include "app/windowset.h"
#include "sound/sound.h"
#include "ui/window/helpbox.h"

#include <QPointer>

#include <cstdlib>
#include <string>

namespace app {

void attachCapabilities(WindowSet& windows, const CapabilityOptions& options)
{
    (void)options;
    // Sound: owned by the lesson book, which lives as long as the program;
    // the synthesizer loads once the first window has been painted.
    auto* sound = new sound::Sound(windows.lessonBook());
    for (const auto& w : windows.windows()) sound->attach(w.get());
    const char* soundFont = std::getenv("CORVALLE_LYRABEL_SOUNDFONT");
    windows.lessonBook()->afterFirstPaint([sound, soundFont = std::string(soundFont ? soundFont : "")] {
        sound->start(soundFont);
    });
    ui::setHelpStatus([sound = QPointer<sound::Sound>(sound)] { return sound ? sound->status() : QString(); });
}

}  // namespace app
