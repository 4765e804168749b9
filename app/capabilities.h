// Corvalle Lyrabel — what lives beside the designed pages: sound, answer
// checking and the learner's kept work, each in a room of its own, joined to
// the window set and to each other here and nowhere else.
#pragma once

#include "checking/checking.h"
#include "learner/workfile.h"

#include <vector>

namespace app {

class WindowSet;

// What the command line chose for the rooms.
struct CapabilityOptions {
    bool fresh = false;  // a guest run: nothing read or written (--fresh)
};

// One program per data folder: true when another program already runs with
// this one's data folder and has been asked to bring its lesson window to
// the front; this one then ends (status 0). Call once QApplication exists,
// before the windows are built. A guest run (--fresh) never meets another.
bool anotherProgramTakesOver(const CapabilityOptions& options);

// Attaches every room to the windows of `windows` (the interactive program
// only; the --print-worksheets booklet and the export tool stay without).
// Owned by the windows; lives as long as they do.
void attachCapabilities(WindowSet& windows, const CapabilityOptions& options);

// The items a check of `window` asked and whether each was answered right
// (places left empty move no item); when, window and sheet are the store's.
std::vector<learner::ItemAnswer> itemAnswersOf(const QString& window,
                                              const std::vector<checking::PlaceVerdict>& verdicts);

}  // namespace app
