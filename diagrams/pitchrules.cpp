// Corvalle Lyrabel — pitches and timing of what the book plays. No Qt.
#include "diagrams/pitchrules.h"

#include <array>

namespace music {

namespace {

// Rounds toward negative infinity, unlike `/`: floorDiv(-1, 7) gives -((1 + 6) / 7) = -1 where -1
// / 7 gives 0, so a letter count below C0 still lands in the octave beneath.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Half steps above C of the letters C D E F G A B.
constexpr std::array<int, 7> letterSteps{0, 2, 4, 5, 7, 9, 11};

// The first pitch above `below` that sounds key `key` (0..11).
int firstAbove(int below, int key) { return below + 1 + halfStepsUp((below + 1) % 12, key); }

// One name: a letter A..G (either case) and at most one sharp or flat, as
// ASCII or as the music signs. nullopt when the word names no key.
std::optional<int> nameKey(std::string_view word)
{
    if (word.empty()) return std::nullopt;
    const char upper = (word[0] >= 'a' && word[0] <= 'g') ? static_cast<char>(word[0] - 'a' + 'A') : word[0];
    if (upper < 'A' || upper > 'G') return std::nullopt;
    // Counts letters from C: 'C' gives 0, 'A' gives (-2 + 7) % 7 = 5, 'B' gives 6.
    const int letter = (upper - 'C' + 7) % 7;  // C = 0 ... B = 6
    int key = letterSteps[letter];
    std::string_view rest = word.substr(1);
    static constexpr std::string_view sharpSign = "\u266F", flatSign = "\u266D";
    // The rest must equal one sign exactly, so "C##" or "Cx" names no key.
    if (rest == "#" || rest == sharpSign) ++key;
    else if (rest == "b" || rest == flatSign) --key;
    else if (!rest.empty()) return std::nullopt;
    // Wraps a sign past the octave's ends: "Cb" is -1 and becomes 11, "B#" is 12 and becomes 0.
    return (key + 12) % 12;
}

// Unlike the other languages' reading, a hyphen does not split words here.
bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// A negative firstKey is folded first: -1 becomes 11, so index 0 sounds 71.
int keyPitch(int firstKey, int index) { return middleC + ((firstKey % 12) + 12) % 12 + index; }

int staffPitch(Clef clef, int position, bool sharp)
{
    // Letters counted from C0: the treble's bottom line E4 is 4 * 7 + 2,
    // the bass's bottom line G2 is 2 * 7 + 4.
    const int letters = (clef == Clef::Treble ? 30 : 18) + position;
    // Treble position 0: letters 30, octave 4, letter 2 (E), 12 * 5 + 4 = 64. Bass position 0:
    // letters 18, octave 2, letter 4 (G), 36 + 7 = 43.
    const int octave = floorDiv(letters, 7);
    const int letter = letters - octave * 7;
    return 12 * (octave + 1) + letterSteps[static_cast<std::size_t>(letter)] + (sharp ? 1 : 0);
}

std::vector<int> namedPitches(std::string_view text)
{
    std::vector<int> pitches;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !isSeparator(text[end])) ++end;
        if (end > i) {
            if (const auto key = nameKey(text.substr(i, end - i))) {
                // The next pitch is strictly above the last: "C C" gives 60, then 61 +
                // halfStepsUp(1, 0) = 72.
                const int pitch = pitches.empty() ? middleC + *key : firstAbove(pitches.back(), *key);
                // Stopping, not skipping, keeps every later name out too, which bounds the work on
                // long text.
                if (pitch > highestPitch) break;
                pitches.push_back(pitch);
            }
        }
        i = end;
    }
    return pitches;
}

std::vector<int> namedPitches(std::string_view text, naming::Language language)
{
    // English keeps this plain reading, so hyphens and sign words are not read there.
    if (language == naming::Language::English) return namedPitches(text);
    std::vector<int> pitches;
    for (const int key : naming::namedKeys(language, text)) {
        const int pitch = pitches.empty() ? middleC + key : firstAbove(pitches.back(), key);
        if (pitch > highestPitch) break;
        pitches.push_back(pitch);
    }
    return pitches;
}

std::vector<int> chordPitches(int root, ChordKind kind)
{
    // Steps stack on the folded root: C major's 4 and 3 give 60, 64, 67.
    std::vector<int> pitches{middleC + ((root % 12) + 12) % 12};
    for (const int step : chordSteps(kind)) pitches.push_back(pitches.back() + step);
    return pitches;
}

std::vector<int> scalePitches(int root)
{
    std::vector<int> pitches;
    // Starting below at 59 puts the first key in 60..71; each later key rises, so C gives 60 up to
    // 72.
    int below = middleC - 1;
    for (const int key : majorScale(root)) pitches.push_back(below = firstAbove(below, key));
    return pitches;
}

std::vector<TimedNote> oneByOne(const std::vector<int>& pitches)
{
    std::vector<TimedNote> notes;
    // Each note lasts exactly one step, so they follow without overlap.
    int at = 0;
    for (const int p : pitches) {
        notes.push_back({p, at, brokenStepMs});
        at += brokenStepMs;
    }
    return notes;
}

std::vector<TimedNote> brokenThenTogether(const std::vector<int>& pitches)
{
    std::vector<TimedNote> notes = oneByOne(pitches);
    // Three pitches give 1200 ms: the chord starts just as the last broken note ends.
    const int together = static_cast<int>(pitches.size()) * brokenStepMs;
    for (const int p : pitches) notes.push_back({p, together, togetherMs});
    return notes;
}

int lengthMs(NoteValue value, bool dotted)
{
    int ms = 1000;
    switch (value) {
    case NoteValue::Whole: ms = 4000; break;
    case NoteValue::Half: ms = 2000; break;
    case NoteValue::Quarter: ms = 1000; break;
    case NoteValue::Eighth: ms = 500; break;
    case NoteValue::Sixteenth: ms = 250; break;
    }
    // Every length is even, so a dotted sixteenth is exactly 375.
    return dotted ? ms * 3 / 2 : ms;
}

Rhythm rhythm(const std::vector<Beat>& beats, int pitch)
{
    Rhythm r;
    for (const Beat& b : beats) {
        const int length = lengthMs(b.value, b.dotted);
        // A rest adds time but no note.
        if (!b.rest) r.notes.push_back({pitch, r.totalMs, length});
        r.totalMs += length;
    }
    // Clicks stop before totalMs: 2500 ms gives 0, 1000, 2000.
    for (int at = 0; at < r.totalMs; at += 1000) r.clicks.push_back(at);
    return r;
}

}  // namespace music
