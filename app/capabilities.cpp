// Corvalle Lyrabel — the rooms beside the design, joined to the windows.
//
// Each room exposes a small object; this file connects them: the checker's
// results and the sound's mute setting are what the kept work stores.
#include "app/capabilities.h"

#include "app/windowset.h"

namespace app {

void attachCapabilities(WindowSet& windows, const CapabilityOptions& options)
{
    (void)windows;
    (void)options;
}

}  // namespace app
