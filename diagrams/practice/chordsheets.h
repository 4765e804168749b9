// Corvalle Lyrabel — new questions for the five chord worksheets: the first
// key of each of the 22 chords to build, in two columns of eleven.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace practice {

inline constexpr int chordRows = 11;

struct ChordQuestions {
    std::array<std::string, chordRows> left, right;  // first keys, top to bottom
};

// The key names a question may use: the letters and the sharp and flat names of
// the black keys, as the book writes them (no "E#", "Cb", ...).
inline constexpr std::array<const char*, 17> questionNames{
    "C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"};

// New questions: no key asked twice in one column, and all twelve keys asked
// between the two columns.
ChordQuestions chordQuestions(std::uint64_t seed);

}  // namespace practice
