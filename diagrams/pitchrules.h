// Corvalle Lyrabel — what each key, note, chord, scale and rhythm of the book
// sounds like, as MIDI pitches (60 = middle C, A4 = 69 = 440 Hz) and times in
// milliseconds. Plain C++, no Qt.
//
// Sections: keys · staff notes · typed chords · right answers · timing
#pragma once

#include "diagrams/musicrules.h"
#include "diagrams/naming.h"

#include <string_view>
#include <vector>

namespace music {

inline constexpr int middleC = 60;
inline constexpr int highestPitch = 127;  // MIDI's last note

// ------------------------------------------------------------------- keys
// A drawn keyboard's first key lies in the octave from middle C up to B4;
// each next key is a half step higher.
int keyPitch(int firstKey, int index);

// ------------------------------------------------------------ staff notes
// Position 0 is the bottom line: treble E4, bass G2; each step is the next
// letter up; negative positions and positions above 8 are ledger notes.
int staffPitch(Clef clef, int position, bool sharp = false);

// ----------------------------------------------------------- typed chords
// The keys a typed chord names, as pitches: names as the book spells them
// ("C", "F#", "Bb", also "F♯", "B♭"), separated by blanks or commas. The first
// name sounds in the octave from middle C, each next one on the first key
// above the one before. A word that names no key is skipped; the list stops
// at the top of MIDI's range, so any amount of text gives a short answer.
std::vector<int> namedPitches(std::string_view text);
// The same in a language's names ("Do Mi Sol", "Cis E Gis", "Fa dièse").
std::vector<int> namedPitches(std::string_view text, naming::Language language);

// ---------------------------------------------------------- right answers
// Placed the same way: the root in the octave from middle C, each next key
// above the one before.
std::vector<int> chordPitches(int root, ChordKind kind);
std::vector<int> scalePitches(int root);

// ----------------------------------------------------------------- timing
struct TimedNote {
    int pitch = 0;
    int startMs = 0;
    int lengthMs = 0;
    friend constexpr bool operator==(const TimedNote&, const TimedNote&) = default;
};

inline constexpr int brokenStepMs = 400;      // each key of a broken chord or scale
inline constexpr int togetherMs = 1500;       // the chord's keys together at the end

// Broken upwards, one key every 0.4 s, then all of them together for 1.5 s.
std::vector<TimedNote> brokenThenTogether(const std::vector<int>& pitches);
// One key after another, 0.4 s each.
std::vector<TimedNote> oneByOne(const std::vector<int>& pitches);

// A note or rest of a rhythm.
struct Beat {
    NoteValue value = NoteValue::Quarter;
    bool rest = false;
    bool dotted = false;
};
// Length at 60 quarter notes a minute: a quarter 1000 ms, an eighth 500 ms.
int lengthMs(NoteValue value, bool dotted = false);

struct Rhythm {
    std::vector<TimedNote> notes;   // the notes at `pitch`, rests left out
    std::vector<int> clicks;        // a beat's soft click: every 1000 ms from 0
    int totalMs = 0;
};
Rhythm rhythm(const std::vector<Beat>& beats, int pitch);

}  // namespace music
