// Corvalle Lyrabel — the rooms beside the design, joined to the windows.
//
// Each room exposes a small object; this file connects them: the checker's
// results and the sound's mute setting are what the kept work stores.
#include "app/capabilities.h"

#include "app/windowset.h"
#include "checking/checking.h"
#include "workpages/answerplaces.h"

namespace app {

void attachCapabilities(WindowSet& windows, const CapabilityOptions& options)
{
    (void)options;
    // Checking: every worksheet, with the places its family states.
    auto* checker = new checking::Checking(windows.lessonBook());
    checker->setObjectName(QStringLiteral("checking"));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        checker->attach(w, workpages::answerPlacesOf(w->instance()));
}

}  // namespace app
