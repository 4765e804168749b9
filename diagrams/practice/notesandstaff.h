// Corvalle Lyrabel — new four-voice chords for the Notes and Staff worksheet:
// two excerpts on grand staffs, every note on a line or space of its staff.
#pragma once

#include "diagrams/musicrules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

enum class Voice { Soprano, Alto, Tenor, Bass };

// Staff positions 0 (bottom line) .. 8 (top line): soprano and alto on the
// treble staff, tenor and bass on the bass staff; a sharp may raise one voice.
struct FourVoices {
    int soprano = 0, alto = 0, tenor = 0, bass = 0;
    std::optional<Voice> sharp;
};

// How the worksheet draws a chord's two pairs of heads; it bounds where they may stand.
enum class PairStem { Up, Down, Through };
struct ChordStems {
    PairStem treble, bass;
};

// The stems of the book's excerpts, chord by chord: A has five chords, B nine
// (its second picture shows the first eight).
inline constexpr std::array<ChordStems, 5> excerptAStems{{
    {PairStem::Up, PairStem::Up}, {PairStem::Up, PairStem::Up}, {PairStem::Up, PairStem::Up},
    {PairStem::Up, PairStem::Up}, {PairStem::Up, PairStem::Up}}};
inline constexpr std::array<ChordStems, 9> excerptBStems{{
    {PairStem::Up, PairStem::Down}, {PairStem::Up, PairStem::Up}, {PairStem::Up, PairStem::Up},
    {PairStem::Up, PairStem::Down}, {PairStem::Up, PairStem::Down}, {PairStem::Up, PairStem::Up},
    {PairStem::Up, PairStem::Up}, {PairStem::Up, PairStem::Up}, {PairStem::Through, PairStem::Through}}};

// Lowest and highest position the lower head of a pair may take with its stem,
// so that stems stay within the staff picture as the book's do.
struct PairRange {
    int lowest = 0, highest = 0;
};
PairRange pairRange(music::Clef clef, PairStem stem);

// The two heads of a pair stand a third apart (two positions), upper voice above.
inline constexpr int pairDistance = 2;

struct NotesAndStaffSheet {
    std::vector<FourVoices> excerptA;  // 5 chords
    std::vector<FourVoices> excerptB;  // 9 chords
};

// The written name of a voice of a chord ("F#").
std::string voiceName(const FourVoices& chord, Voice voice);

// New excerpts: every chord's four notes make one of the five chords the book
// teaches; excerpt A carries one sharp, as the book's does, on an alto or a bass
// note and never on an E or a B.
NotesAndStaffSheet notesAndStaffSheet(std::uint64_t seed);

}  // namespace practice
