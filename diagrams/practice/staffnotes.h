// Corvalle Lyrabel — new note places for a Treble or Bass reading sheet.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace practice {

// A sheet whose rules could not be met within the bounded number of tries.
struct NoSheet : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Staff positions a reading note may take: the five lines and four spaces,
// 0 (bottom line) to 8 (top line); nothing above or below, no ledger lines.
inline constexpr int lowestPlace = 0, highestPlace = 8;

// Whether note `note` may sit at `position`, given the places of the notes
// before it (the layout's say: a field must not cover a neighbour's glyph).
using PlaceFits = std::function<bool(int note, int position, const std::vector<int>& before)>;

// Places for `count` notes, drawn from `seed`: each note on a line or space,
// never on the same place as the note before it, and where `fits` allows.
// Tries each note's places in a random order and steps back when a note has
// none left; throws NoSheet after `maxSteps` placings instead of searching on.
std::vector<int> drawStaffPlaces(std::uint64_t seed, int count, const PlaceFits& fits, int maxSteps = 20000);

}  // namespace practice
