// Corvalle Lyrabel — new chords for the Chord Workpage: whole notes on its
// treble and bass staffs that make chords of the kinds the book teaches.
#pragma once

#include "diagrams/musicrules.h"

#include <cstdint>
#include <vector>

namespace practice {

struct StaffNote {
    music::Clef clef = music::Clef::Treble;
    int position = 0;  // 0 (bottom line) .. 8 (top line)
    bool sharp = false;
};

// One chord: its treble notes top to bottom, then its bass notes top to bottom.
struct WrittenChord {
    std::vector<StaffNote> notes;
    int root = 0;                 // the chord it is meant to make
    music::ChordKind kind = music::ChordKind::Major;
};

// Heads of one chord on one staff stand at least this far apart, so that
// stemless heads in one column never touch.
inline constexpr int headsApart = 2;

// The chords after the worked example (the sheet's columns 2 to 7): two heads
// on the treble staff and one or two on the bass staff, every letter of the
// chord written, no two chords alike.
std::vector<WrittenChord> chordWorkpageChords(std::uint64_t seed);
inline constexpr int chordWorkpageNewChords = 6;

}  // namespace practice
