// Corvalle Lyrabel — what lives beside the designed pages: sound, answer
// checking and the learner's kept work, each in a room of its own, joined to
// the window set and to each other here and nowhere else.
#pragma once

namespace app {

class WindowSet;

// What the command line chose for the rooms.
struct CapabilityOptions {
    bool fresh = false;  // a guest run: nothing read or written (--fresh)
};

// Attaches every room to the windows of `windows` (the interactive program
// only; the --print-worksheets booklet and the export tool stay without).
// Owned by the windows; lives as long as they do.
void attachCapabilities(WindowSet& windows, const CapabilityOptions& options);

}  // namespace app
