// Corvalle Lyrabel — new Scale worksheet sheets: the starting key of each of
// a sheet's three rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace practice {

// Every row's keyboard: 24 keys, C up to B twice.
inline constexpr int scaleKeyboardKeys = 24;

struct ScaleSheet {
    std::array<std::string, 3> startingKeys;  // rows 0..2, as the sheet names them ("F#", "Bb")
};

// Where a scale starting on `key` (0..11) lies on a row's keyboard: the index of its
// first key and of its last (the same letter an octave up).
struct ScaleSpan {
    int first = 0, last = 0;
};
ScaleSpan scaleSpan(int key);

// Three different starting keys whose scales fit the keyboard; black keys are
// named by their sharp or their flat name.
ScaleSheet scaleSheet(std::uint64_t seed);

}  // namespace practice
