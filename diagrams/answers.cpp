// Corvalle Lyrabel — the rules that answer the worksheets' questions. Plain C++, no Qt.
//
// Sections: what is accepted · reading · words for the sentences · judging
#include "diagrams/answers.h"

#include "diagrams/translatable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <set>

namespace answers {

using music::ChordKind;
using music::Clef;
using music::NoteValue;

namespace {

// ------------------------------------------------------------ what is accepted
// Every form a learner may write, in one place.

// Characters written instead of ASCII ones: the music signs and the fractions.
struct Replacement {
    // Both views point into string literals, so the table needs no storage of its own.
    std::string_view from, to;
};
// At each position the entries are tried in table order and the first match wins; a multi-byte
// sign is compared byte for byte and replaced as a whole.
constexpr std::array<Replacement, 7> replacements{{
    // typed    read as
    {"\u266F", "#"},    // ♯
    {"\u266D", "b"},    // ♭
    {"\u00BD", "1/2"},  // ½
    {"\u00BC", "1/4"},  // ¼
    {"\u215B", "1/8"},  // ⅛
    {"\u2013", "-"},    // en dash
    {"\u2044", "/"},    // fraction slash
}};

// Between names: any spaces, commas or hyphens.
bool isNameSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '-'; }
// Between the chords of the Chord Workpage's fields. A comma also parts chords,
// except in a list of notes where every comma stands between single names ("G, E, B").
bool isChordSeparator(char c) { return c == ';' || c == '/' || c == '|' || c == '\n'; }

// Beats in words.
struct BeatWord {
    // The whole normalised, lower-cased text must equal the word: "a half" is read, "half a" is
    // not.
    std::string_view word;
    Fraction value;
};
// readBeats compares against these before it tries digits, so a word always wins over digit
// parsing.
constexpr std::array<BeatWord, 22> beatWords{{
    // word             beats
    {"one", {1, 1}},    {"two", {2, 1}},      {"three", {3, 1}},    {"four", {4, 1}},
    {"five", {5, 1}},   {"six", {6, 1}},      {"seven", {7, 1}},    {"eight", {8, 1}},
    {"twelve", {12, 1}}, {"sixteen", {16, 1}},
    {"half", {1, 2}},   {"a half", {1, 2}},   {"one half", {1, 2}},
    {"quarter", {1, 4}}, {"a quarter", {1, 4}}, {"one quarter", {1, 4}}, {"one fourth", {1, 4}},
    {"eighth", {1, 8}}, {"an eighth", {1, 8}}, {"one eighth", {1, 8}},
    {"a sixteenth", {1, 16}}, {"one sixteenth", {1, 16}},
}};

// Chord kinds as the book writes them and their usual short forms. Compared
// without case, except the short forms in `exactCase`.
struct KindWord {
    std::string_view word;
    ChordKind kind;
    // When set, the text must match exactly; otherwise it is compared after lower-casing. So "Cm"
    // reads as minor, while "CM" matches no entry.
    bool exactCase = false;
};
// Only the whole remaining text is compared, so the order matters only between identical words.
constexpr std::array<KindWord, 22> kindWords{{
    // word               kind                     case matters
    {"major", ChordKind::Major},           {"maj", ChordKind::Major},
    {"", ChordKind::Major},
    {"minor", ChordKind::Minor},           {"min", ChordKind::Minor},           {"m", ChordKind::Minor, true},
    {"7th", ChordKind::Seventh},           {"7", ChordKind::Seventh},           {"seventh", ChordKind::Seventh},
    {"major 7th", ChordKind::MajorSeventh}, {"major 7", ChordKind::MajorSeventh},
    {"major seventh", ChordKind::MajorSeventh}, {"maj7", ChordKind::MajorSeventh}, {"maj 7", ChordKind::MajorSeventh},
    {"maj7th", ChordKind::MajorSeventh},
    {"minor 7th", ChordKind::MinorSeventh}, {"minor 7", ChordKind::MinorSeventh},
    {"minor seventh", ChordKind::MinorSeventh}, {"min7", ChordKind::MinorSeventh}, {"min 7", ChordKind::MinorSeventh},
    {"m7", ChordKind::MinorSeventh, true},  {"min7th", ChordKind::MinorSeventh},
}};

// "None of the five chords".
constexpr std::array<std::string_view, 5> noneWords{"none", "no chord", "not a chord", "none of them", "no"};

// ---------------------------------------------------------------------- reading

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, such as the bytes
    // of UTF-8 signs.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The typed text with the accepted signs made ASCII and blanks around it gone;
// whitespace of any kind reads as a blank.
std::string normalised(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    // At each byte the replacements are tried first; any other byte is copied, with tab, CR, VT
    // and FF turned into a space. A newline is kept, since it parts chords.
    for (std::size_t i = 0; i < typed.size();) {
        bool replaced = false;
        for (const Replacement& r : replacements)
            if (typed.substr(i, r.from.size()) == r.from) {
                out += r.to;
                i += r.from.size();
                replaced = true;
                break;
            }
        if (replaced) continue;
        const char c = typed[i++];
        out += (c == '\t' || c == '\r' || c == '\v' || c == '\f') ? ' ' : c;
    }
    const auto first = out.find_first_not_of(' ');
    // Text made only of spaces becomes empty.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool blank(std::string_view typed) {
    // Empty text counts as blank, since all_of holds on an empty range.
    return std::all_of(typed.begin(), typed.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// A letter in either case.
int letterKey(char c) { return music::letterKey(static_cast<char>(std::toupper(static_cast<unsigned char>(c)))); }

// `written`: any letter with any sign, as a staff can show it ("B#"); otherwise
// only the names keys have.
std::optional<std::vector<int>> readKeysWith(std::string_view text, bool lowerBIsFlat, bool written = false) {
    // Each name is one letter A–G in either case, followed optionally by '#' or, when lowerBIsFlat
    // is set, a lower-case 'b'. Without that flag, "Eb" reads as E and then B; with it, as one
    // key, E flat. An upper-case 'B' is always a letter.
    std::vector<int> keys;
    for (std::size_t i = 0; i < text.size();) {
        // Spaces, commas and hyphens between names are skipped, so "C-E-G" and "C, E, G" read the
        // same.
        if (isNameSeparator(text[i])) { ++i; continue; }
        // Any other character makes the whole text unreadable: nullopt, not a partial list.
        if (letterKey(text[i]) < 0) return std::nullopt;
        ++i;
        std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[i - 1]))));
        if (i < text.size() && (text[i] == '#' || (text[i] == 'b' && lowerBIsFlat))) name += text[i++];
        // Only the names the book teaches: no key is called "E#", "Cb" or "B#".
        auto key = music::keyNumber(name);
        // Written notes may use names no key has; the key is then the letter's key moved one half
        // step up for '#' or down for 'b'.
        if (!key && written && name.size() == 2)
            key = music::keyAbove(letterKey(name[0]), name[1] == '#' ? 1 : -1);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    // Text with no names gives an empty list, not nullopt.
    return keys;
}

// The pieces of a Chord Workpage field, one per chord.
std::vector<std::string> split(const std::string& text, bool (*at)(char)) {
    // Starts with one empty piece, so empty text gives {""}, and each separator starts a new
    // piece; "a;;b" gives "a", "" and "b".
    std::vector<std::string> pieces{""};
    for (char c : text) {
        if (at(c)) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::vector<std::string> chordPieces(const std::string& text, bool notes) {
    std::vector<std::string> pieces;
    for (const std::string& piece : split(text, isChordSeparator)) {
        // Commas part chords too, unless this is a list of notes where every comma-separated part
        // is one name.
        const std::vector<std::string> parts = split(piece, [](char c) { return c == ','; });
        // "G, E, B" in notes mode has parts that are each a single name, so it stays one chord; "G
        // E B, C E G" has a three-name part, so it becomes two chords.
        const bool singleNames = notes && std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
            const auto keys = readKeysWith(normalised(part), true, true);
            return keys && keys->size() == 1;
        });
        if (singleNames) pieces.push_back(piece);
        else pieces.insert(pieces.end(), parts.begin(), parts.end());
    }
    for (std::string& p : pieces) p = normalised(p);
    // A separator at the very end leaves no chord after it.
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

// ----------------------------------------------------------- words for the sentences

const char* valueWord(NoteValue v) {
    switch (v) {
    case NoteValue::Whole: return "whole";
    case NoteValue::Half: return "half";
    case NoteValue::Quarter: return "quarter";
    case NoteValue::Eighth: return "eighth";
    case NoteValue::Sixteenth: return "sixteenth";
    }
    return "";
}

// "an" goes only before words starting with 'e' ("eighth"); every other word gets "a".
std::string article(std::string_view word) { return word.front() == 'e' ? "an" : "a"; }

NoteValue beatValue(int bottom) {
    // Bottom 2 gives the half note, 8 the eighth, and every other bottom, 4 included, the quarter.
    return bottom == 2 ? NoteValue::Half : bottom == 8 ? NoteValue::Eighth : NoteValue::Quarter;
}

constexpr std::array<const char*, 5> ordinals{"first", "second", "third", "fourth", "fifth"};

// "on the second line of the treble staff", "in the third space of the bass staff".
std::string place(const StaffLetter& q) {
    const std::string staff = q.clef == Clef::Treble ? "treble" : "bass";
    // An even position is a line and an odd one a space; position / 2 picks the ordinal, so
    // position 3 is the second space and 4 the third line.
    if (q.position % 2 == 0)
        return "on the " + std::string(ordinals[static_cast<std::size_t>(q.position / 2)]) + " line of the " + staff + " staff";
    return "in the " + std::string(ordinals[static_cast<std::size_t>(q.position / 2)]) + " space of the " + staff + " staff";
}

const char* kindWord(ChordKind k) {
    switch (k) {
    case ChordKind::Major: return "major";
    case ChordKind::Minor: return "minor";
    case ChordKind::Seventh: return "7th";
    case ChordKind::MajorSeventh: return "major 7th";
    case ChordKind::MinorSeventh: return "minor 7th";
    }
    return "";
}

// Keys named as the book names them: sharp names, or flat names where the first key is a flat.
std::string keyName(int key, bool flats) { return flats ? music::flatName(key) : music::sharpName(key); }

std::string joined(const std::vector<std::string>& names, const char* between = " ") {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : between) + n;
    return out;
}

std::string stepsWords(const std::vector<int>& steps) {
    std::string out = std::to_string(steps.front()) + " half steps";
    for (std::size_t i = 1; i < steps.size(); ++i) out += ", then " + std::to_string(steps[i]);
    return out;
}

// The chord's keys named from its first key upwards, the first key as asked.
std::vector<std::string> chordNames(const ChordKeys& q) {
    // Precondition: q.first must be a name that music::keyNumber accepts, since its result is
    // dereferenced unchecked.
    const int root = *music::keyNumber(q.first);
    // A two-character start name ending in 'b' makes the other keys flat names as well.
    const bool flats = q.first.size() == 2 && q.first[1] == 'b';
    std::vector<std::string> names{q.first};
    const std::vector<int> keys = music::buildChord(root, q.kind);
    // The start key keeps the spelling it was asked in; only the keys above it are named here.
    for (std::size_t i = 1; i < keys.size(); ++i) names.push_back(keyName(keys[i], flats));
    return names;
}

std::vector<int> keysOf(const std::vector<WrittenNote>& notes) {
    std::vector<int> keys;
    for (const WrittenNote& n : notes)
        keys.push_back(music::keyAbove(letterKey(music::staffLetter(n.clef, n.position)), n.sharp ? 1 : 0));
    return keys;
}

std::vector<std::string> namesOf(const std::vector<WrittenNote>& notes) {
    std::vector<std::string> names;
    for (const WrittenNote& n : notes) names.push_back(noteName(n));
    return names;
}

// Each key once, in the order first written.
std::vector<int> distinct(const std::vector<int>& keys) {
    std::vector<int> out;
    // Keeps the first appearance of each key in order, so its size equals the input's only when
    // nothing repeats.
    for (int k : keys)
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    return out;
}

std::set<int> asSet(const std::vector<int>& keys) { return {keys.begin(), keys.end()}; }

// "G B D: 4 half steps, then 3: a major chord on G." or "... make none of the five chords."
std::string chordRuleSentence(const std::vector<WrittenNote>& notes) {
    const music::ChordFinding found = music::findChord(namesOf(notes));
    // When findChord finds no root or kind, the sentence lists each distinct key once, by sharp
    // names, and ends in "none".
    if (!found.root || !found.kind) {
        std::vector<std::string> letters;
        for (int k : distinct(keysOf(notes))) letters.push_back(music::sharpName(k));
        return joined(letters, ", ") + ": no start key gives the steps of a chord the book teaches, so none.";
    }
    std::vector<std::string> names;
    // The chord is rebuilt from the root found, so the keys listed are in order upwards from the
    // root, not as written on the staff.
    for (int k : music::buildChord(*found.root, *found.kind)) names.push_back(music::sharpName(k));
    return joined(names) + ": " + stepsWords(music::chordSteps(*found.kind)) + ": " +
           "a " + kindWord(*found.kind) + " chord on " +
           music::sharpName(*found.root) + ".";
}

std::string chordNameAnswer(const std::vector<WrittenNote>& notes) {
    const music::ChordFinding found = music::findChord(namesOf(notes));
    // "none" is the right answer for a chord the book's rules do not name.
    if (!found.root || !found.kind) return "none";
    return music::sharpName(*found.root) + " " + kindWord(*found.kind);
}

std::vector<std::string> scaleNames(const ScaleTicks& q) {
    const bool flats = q.first.size() == 2 && q.first[1] == 'b';
    std::vector<std::string> names;
    for (int k : music::majorScale(*music::keyNumber(q.first))) names.push_back(keyName(k, flats));
    // The first and the last entry (the octave) both use the start name as asked.
    names.front() = names.back() = q.first;
    return names;
}

// -------------------------------------------------------------------- judging

Judgement right(std::string sentence) { return {Verdict::Right, std::move(sentence)}; }
Judgement wrong(std::string sentence) { return {Verdict::Wrong, std::move(sentence)}; }
Judgement unanswered(std::string sentence) { return {Verdict::NotAnswered, std::move(sentence)}; }

std::string beatsAnswer(const Beats& q) { return music::beats(q.value, q.bottom); }

std::string beatsSentence(const Beats& q) {
    const std::string unit = valueWord(beatValue(q.bottom));
    const std::string sig = "In " + std::to_string(q.top) + "/" + std::to_string(q.bottom) + " " + article(unit) + " " +
                            unit + " note gets one beat";
    // When the asked value is itself the beat unit, the sentence stops after the first clause.
    if (beatValue(q.bottom) == q.value) return sig + ".";
    const std::string value = valueWord(q.value);
    return sig + ", so " + article(value) + " " + value + " note gets " + beatsAnswer(q) + ".";
}

Judgement judgeBeats(const Beats& q, const std::string& text) {
    // Both the typed text and the rule's own answer go through readBeats, which reduces fractions,
    // so "0.5", ".5" and "1/2" all read as 1/2.
    const auto typed = readBeats(text);
    if (!typed) return wrong("This is not a number of beats. " + beatsSentence(q));
    const std::string rule = beatsAnswer(q);
    const auto ruled = readBeats(rule);
    return *typed == *ruled ? right(beatsSentence(q)) : wrong(beatsSentence(q));
}

Judgement judgeLetter(const StaffLetter& q, const std::string& text) {
    const std::string letter(1, music::staffLetter(q.clef, q.position));
    const std::string sentence = "This note sits " + place(q) + ": " + letter + ".";
    // Anything but a single letter A–G is wrong; only single-character input gets the "not a
    // letter" prefix. Case does not matter.
    if (text.size() != 1 || letterKey(text[0]) < 0)
        return wrong(text.size() == 1 ? "This is not a letter from A to G. " + sentence : sentence);
    return std::toupper(static_cast<unsigned char>(text[0])) == letter[0] ? right(sentence) : wrong(sentence);
}

std::string keyNameAnswer(const KeyName& q) {
    // A white key has one name; for a black key the answer is the spelling not shown beside the
    // box, which is the sharp name whenever nothing is shown.
    if (!music::isBlack(q.key)) return music::whiteName(q.key);
    if (q.shown == music::sharpName(q.key)) return music::flatName(q.key);
    return music::sharpName(q.key);
}

std::string keyNameSentence(const KeyName& q) {
    if (!music::isBlack(q.key)) return "This white key is " + music::whiteName(q.key) + ".";
    const std::string both = "This black key is " + music::sharpName(q.key) + " or " + music::flatName(q.key);
    // With nothing shown, the sentence stops after both names.
    if (q.shown.empty()) return both + ".";
    return both + "; it shows " + q.shown + ", so the box takes " + keyNameAnswer(q) + ".";
}

Judgement judgeKeyName(const KeyName& q, const std::string& text) {
    const auto keys = readKeys(text);
    if (!keys) return wrong("This is not a key name. " + keyNameSentence(q));
    // More than one name in one box is wrong, even when it includes the right key.
    if (keys->size() != 1) return wrong("Write one key name. " + keyNameSentence(q));
    if (keys->front() != q.key) return wrong(keyNameSentence(q));
    // The key is right; a box beside a shown name asks for the other name.
    if (!q.shown.empty() && music::isBlack(q.key)) {
        std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
        const std::size_t sign = text.find_first_of("#b", 1);
        if (sign != std::string::npos) name += text[sign];
        if (name == q.shown) return wrong(keyNameSentence(q));
    }
    return right(keyNameSentence(q));
}

std::string chordKeysSentence(const ChordKeys& q) {
    return joined(chordNames(q)) + ": " + stepsWords(music::chordSteps(q.kind)) + ": " + article(kindWord(q.kind)) +
           " " + kindWord(q.kind) + " chord on " + q.first + ".";
}

Judgement judgeChordKeys(const ChordKeys& q, const std::string& text) {
    const auto typed = readKeys(text);
    const std::vector<std::string> names = chordNames(q);
    const std::string answer = joined(names);
    const std::string kind = kindWord(q.kind);
    if (!typed) return wrong("This is not a list of key names. " + chordKeysSentence(q));
    const std::vector<int> keys = music::buildChord(*music::keyNumber(q.first), q.kind);
    // The checks go in order: exact keys in order; the same keys in another order; wrong count;
    // wrong first key; then the first position that differs.
    if (*typed == keys) return right(chordKeysSentence(q));
    // Same keys, same count and no repeats count as right, with the sentence giving the upward
    // order; for C major, "E G C" is right.
    if (typed->size() == keys.size() && asSet(*typed) == asSet(keys) && distinct(*typed).size() == typed->size())
        return right("The right keys; written from its first key upwards: " + answer + ".");
    if (typed->size() != keys.size())
        return wrong(std::string(article(kind) == "an" ? "An " : "A ") + kind + " chord has " +
                     std::to_string(keys.size()) + " keys: " + answer + ".");
    if (typed->front() != keys.front())
        return wrong("This chord starts on " + q.first + ": " + answer + ".");
    for (std::size_t i = 1; i < keys.size(); ++i)
        if ((*typed)[i] != keys[i]) {
            // The half steps are measured from the key typed just before; for a C major chord
            // typed "C E F" this gives "F is 1 half step above E; a major chord needs 3: G."
            const int from = (*typed)[i - 1] == keys[i - 1] ? keys[i - 1] : (*typed)[i - 1];
            const int steps = music::halfStepsUp(from, (*typed)[i]);
            const int needed = music::chordSteps(q.kind)[i - 1];
            return wrong(music::sharpName((*typed)[i]) + " is " + std::to_string(steps) + " half step" +
                         (steps == 1 ? "" : "s") + " above " + names[i - 1] + "; " + article(kind) + " " + kind +
                         " chord needs " + std::to_string(needed) + ": " + names[i] + ".");
        }
    return wrong(chordKeysSentence(q));
}

std::string voiceSentence(const VoiceNotes& q) {
    return "The " + q.voice + " part reads " + joined(namesOf(q.notes)) + ".";
}

Judgement judgeVoice(const VoiceNotes& q, const std::string& text) {
    auto typed = readKeys(text);
    const std::vector<int> keys = keysOf(q.notes);
    // A reading with 'b' as a flat that does not match is retried with 'b' as the letter B; for a
    // part E, B, "Eb" first reads as E flat, then as E, B, which matches.
    if (typed && *typed != keys) {
        if (auto plain = readKeysPlain(text); plain && *plain == keys) typed = plain;
    }
    if (!typed) return wrong("This is not a list of note names. " + voiceSentence(q));
    if (*typed == keys) return right(voiceSentence(q));
    if (typed->size() != keys.size())
        return wrong("The " + q.voice + " part has " + std::to_string(keys.size()) + " notes: " +
                     joined(namesOf(q.notes)) + ".");
    // With the right count, the first wrong note is explained by its place on the staff.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if ((*typed)[i] != keys[i]) {
            const WrittenNote& n = q.notes[i];
            return wrong("Note " + std::to_string(i + 1) + " of the " + q.voice + " part sits " +
                         place({n.clef, n.position}) + (n.sharp ? ", with a sharp" : "") + ": " + noteName(n) + ".");
        }
    return wrong(voiceSentence(q));
}

Judgement judgeChordNotes(const ChordNotes& q, const std::string& text) {
    const std::vector<std::string> pieces = chordPieces(text, true);
    // Each chord is compared as a set of keys, so the order and any repeats of letters do not
    // matter; both readings of 'b' are tried.
    for (std::size_t c = 0; c < q.chords.size(); ++c) {
        const std::string heads = joined(namesOf(q.chords[c]));
        const std::string which = "Chord " + std::to_string(c + 1);
        // A missing or empty piece means that chord is not written yet.
        if (c >= pieces.size() || pieces[c].empty())
            return wrong(which + " is not written yet: its notes are " + heads + ".");
        const std::set<int> wanted = asSet(keysOf(q.chords[c]));
        const auto typed = readKeysWith(pieces[c], true, true);
        const auto plain = readKeysWith(pieces[c], false, true);
        const bool fits = (typed && asSet(*typed) == wanted) || (plain && asSet(*plain) == wanted);
        if (!fits) {
            if (!typed && !plain) return wrong(which + ": this is not a list of note names. Its notes are " + heads + ".");
            return wrong(which + ": the notes on the staffs are " + heads + ".");
        }
    }
    // Extra pieces are reported only after every asked chord has fitted.
    if (pieces.size() > q.chords.size())
        return wrong("There are " + std::to_string(q.chords.size()) + " chords; this names " +
                     std::to_string(pieces.size()) + ".");
    return right("Each letter counted once, the notes of all " + std::to_string(q.chords.size()) + " chords.");
}

Judgement judgeChordNames(const ChordNames& q, const std::string& text) {
    const std::vector<std::string> pieces = chordPieces(text, false);
    for (std::size_t c = 0; c < q.chords.size(); ++c) {
        const std::string which = "Chord " + std::to_string(c + 1) + ": ";
        const std::string rule = chordRuleSentence(q.chords[c]);
        if (c >= pieces.size() || pieces[c].empty()) return wrong(which + "not named yet. " + rule);
        const auto name = readChordName(pieces[c]);
        if (!name) return wrong(which + "this is not a chord name. " + rule);
        const music::ChordFinding found = music::findChord(namesOf(q.chords[c]));
        const bool isNone = !found.root || !found.kind;
        // For a chord the rules do not name, only a "none" answer fits; otherwise both the root
        // and the kind must match.
        const bool fits = isNone ? !name->root : (name->root == found.root && name->kind == *found.kind);
        if (!fits) return wrong(which + rule);
    }
    if (pieces.size() > q.chords.size())
        return wrong("There are " + std::to_string(q.chords.size()) + " chords; this names " +
                     std::to_string(pieces.size()) + ".");
    return right("All " + std::to_string(q.chords.size()) + " chords named by the half-step rule.");
}


// ------------------------------------------------------- judging in a language
// The same rules, said as messages with the language's names. Every template
// filled with English names gives judge()'s sentence to the byte (tested).

using naming::Language;
using Messages = std::vector<Message>;

// name and number carry plain text; word carries a template string marked for translation, flagged
// true.
Argument name(std::string text) { return {std::move(text), false}; }
Argument word(const char* text) { return {text, true}; }
Argument number(std::size_t n) { return {std::to_string(n), false}; }
Message say(const char* text, std::vector<Argument> args = {}) { return {text, std::move(args)}; }

Judgement said(Verdict v, Messages m) {
    // The sentence field is the templates filled with their arguments as given; the messages are
    // kept as well.
    Judgement j{v, filled(m), std::move(m)};
    return j;
}

// Names of keys and written notes in a language.
std::string keyIn(Language l, int key, bool flats = false) {
    // Keys are spelt in the language through naming, as sharp names unless flats is set.
    return naming::keyName(l, key, flats ? naming::Spelling::Flat : naming::Spelling::Sharp);
}
std::string noteIn(Language l, const WrittenNote& n) {
    return naming::letterName(l, music::staffLetter(n.clef, n.position), n.sharp);
}
std::string joinedIn(Language l, const std::vector<WrittenNote>& notes) {
    std::vector<std::string> names;
    for (const WrittenNote& n : notes) names.push_back(noteIn(l, n));
    return joined(names);
}

// "on the second line of the treble staff": one template per line and space,
// since languages inflect the ordinal with the word for line or space.
Message placeIn(const StaffLetter& q) {
    // Indexed by staff position 0–8, alternating line and space exactly as place() counts them.
    static constexpr std::array<const char*, 9> places{
        QT_TRANSLATE_NOOP("answers", "on the first line of the %1"),
        QT_TRANSLATE_NOOP("answers", "in the first space of the %1"),
        QT_TRANSLATE_NOOP("answers", "on the second line of the %1"),
        QT_TRANSLATE_NOOP("answers", "in the second space of the %1"),
        QT_TRANSLATE_NOOP("answers", "on the third line of the %1"),
        QT_TRANSLATE_NOOP("answers", "in the third space of the %1"),
        QT_TRANSLATE_NOOP("answers", "on the fourth line of the %1"),
        QT_TRANSLATE_NOOP("answers", "in the fourth space of the %1"),
        QT_TRANSLATE_NOOP("answers", "on the fifth line of the %1"),
    };
    // q.position must be 0–8 to index the table.
    return say(places[static_cast<std::size_t>(q.position)],
               {word(q.clef == Clef::Treble ? QT_TRANSLATE_NOOP("answers", "treble staff")
                                            : QT_TRANSLATE_NOOP("answers", "bass staff"))});
}
// A message as the argument of another.
Argument nested(Message m) { return {{}, false, {std::move(m)}}; }

const char* valuePhrase(NoteValue v) {
    switch (v) {
    case NoteValue::Whole: return QT_TRANSLATE_NOOP("answers", "a whole note");
    case NoteValue::Half: return QT_TRANSLATE_NOOP("answers", "a half note");
    case NoteValue::Quarter: return QT_TRANSLATE_NOOP("answers", "a quarter note");
    case NoteValue::Eighth: return QT_TRANSLATE_NOOP("answers", "an eighth note");
    case NoteValue::Sixteenth: return QT_TRANSLATE_NOOP("answers", "a sixteenth note");
    }
    return "";
}

Message beatsMessage(const Beats& q) {
    const std::string sig = std::to_string(q.top) + "/" + std::to_string(q.bottom);
    const NoteValue unit = beatValue(q.bottom);
    // Two templates, as in beatsSentence: the shorter one when the asked value is the beat unit.
    if (unit == q.value) return say(QT_TRANSLATE_NOOP("answers", "In %1 %2 gets one beat."), {name(sig), word(valuePhrase(unit))});
    return say(QT_TRANSLATE_NOOP("answers", "In %1 %2 gets one beat, so %3 gets %4."),
               {name(sig), word(valuePhrase(unit)), word(valuePhrase(q.value)), name(beatsAnswer(q))});
}

Judgement beatsIn(const Beats& q, const std::string& text) {
    const auto typed = readBeats(text);
    if (!typed) return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This is not a number of beats.")), beatsMessage(q)});
    return said(*typed == *readBeats(beatsAnswer(q)) ? Verdict::Right : Verdict::Wrong, {beatsMessage(q)});
}

// German calls B flat "B": a learner who writes B where H is right is told so.
std::optional<Message> germanB(Language l, const std::optional<std::vector<int>>& typed, int key) {
    // Applies only for German, with exactly one typed key and one particular pair of asked and
    // typed keys; in every other case there is no extra sentence.
    if (l != Language::German || key != 11 || !typed || typed->size() != 1 || typed->front() != 10) return std::nullopt;
    return say(QT_TRANSLATE_NOOP("answers", "B names the black key below H: B flat."));
}

Judgement letterIn(Language l, const StaffLetter& q, const std::string& text) {
    const char letter = music::staffLetter(q.clef, q.position);
    const Message sentence = say(QT_TRANSLATE_NOOP("answers", "This note sits %1: %2."),
                                 {nested(placeIn(q)), name(naming::letterName(l, letter))});
    const int key = music::letterKey(letter);
    // English keeps the plain single-letter test of judgeLetter; other languages read note names
    // through naming.
    if (l == Language::English) {
        if (text.size() != 1 || letterKey(text[0]) < 0)
            return text.size() == 1 ? said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This is not a letter from A to G.")), sentence})
                                    : said(Verdict::Wrong, {sentence});
        return said(letterKey(text[0]) == key ? Verdict::Right : Verdict::Wrong, {sentence});
    }
    const auto typed = naming::readKeys(l, text);
    // germanB comes first, so when it applies, its sentence replaces the "not a note name" one the
    // next test could give.
    if (auto b = germanB(l, typed, key)) return said(Verdict::Wrong, {sentence, *b});
    // Anything other than exactly one key, or a black key, is not a note name here.
    if (!typed || typed->size() != 1 || music::isBlack(typed->front())) {
        Messages m{say(QT_TRANSLATE_NOOP("answers", "This is not a note name.")), sentence};
        return said(Verdict::Wrong, m);
    }
    return said(typed->front() == key ? Verdict::Right : Verdict::Wrong, {sentence});
}

std::string keyNameAnswerIn(Language l, const KeyName& q) {
    return naming::fromEnglish(l, keyNameAnswer(q));
}

Message keyNameMessage(Language l, const KeyName& q) {
    if (!music::isBlack(q.key)) return say(QT_TRANSLATE_NOOP("answers", "This white key is %1."), {name(keyIn(l, q.key))});
    const Argument sharp = name(keyIn(l, q.key)), flat = name(keyIn(l, q.key, true));
    if (q.shown.empty()) return say(QT_TRANSLATE_NOOP("answers", "This black key is %1 or %2."), {sharp, flat});
    return say(QT_TRANSLATE_NOOP("answers", "This black key is %1 or %2; it shows %3, so the box takes %4."),
               {sharp, flat, name(naming::fromEnglish(l, q.shown)), name(keyNameAnswerIn(l, q))});
}

Judgement keyNameIn(Language l, const KeyName& q, const std::string& text) {
    const auto keys = naming::readKeys(l, text);
    const Message sentence = keyNameMessage(l, q);
    if (!keys) return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This is not a key name.")), sentence});
    if (keys->size() != 1) return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "Write one key name.")), sentence});
    if (keys->front() != q.key) {
        Messages m{sentence};
        if (auto b = germanB(l, keys, q.key)) m.push_back(*b);
        return said(Verdict::Wrong, m);
    }
    // The key is right; a box beside a shown name asks for the other name.
    if (!q.shown.empty() && music::isBlack(q.key)) {
        // A shown name containing '#' is a sharp spelling; any other shown name counts as flat.
        const naming::Spelling shown = q.shown.find('#') != std::string::npos ? naming::Spelling::Sharp : naming::Spelling::Flat;
        // English rebuilds the typed spelling as judgeKeyName does; other languages ask naming
        // which spelling the typed text uses.
        if (l == Language::English) {
            std::string typedName(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
            const std::size_t sign = text.find_first_of("#b", 1);
            if (sign != std::string::npos) typedName += text[sign];
            if (typedName == q.shown) return said(Verdict::Wrong, {sentence});
        } else if (naming::spellingOf(l, text) == shown) {
            return said(Verdict::Wrong, {sentence});
        }
    }
    return said(Verdict::Right, {sentence});
}

// Two tables, so that a template starting with the phrase gets the capital form as a whole phrase
// for translators.
const char* kindPhrase(ChordKind k) {
    switch (k) {
    case ChordKind::Major: return QT_TRANSLATE_NOOP("answers", "a major chord");
    case ChordKind::Minor: return QT_TRANSLATE_NOOP("answers", "a minor chord");
    case ChordKind::Seventh: return QT_TRANSLATE_NOOP("answers", "a 7th chord");
    case ChordKind::MajorSeventh: return QT_TRANSLATE_NOOP("answers", "a major 7th chord");
    case ChordKind::MinorSeventh: return QT_TRANSLATE_NOOP("answers", "a minor 7th chord");
    }
    return "";
}
const char* kindPhraseCapital(ChordKind k) {
    switch (k) {
    case ChordKind::Major: return QT_TRANSLATE_NOOP("answers", "A major chord");
    case ChordKind::Minor: return QT_TRANSLATE_NOOP("answers", "A minor chord");
    case ChordKind::Seventh: return QT_TRANSLATE_NOOP("answers", "A 7th chord");
    case ChordKind::MajorSeventh: return QT_TRANSLATE_NOOP("answers", "A major 7th chord");
    case ChordKind::MinorSeventh: return QT_TRANSLATE_NOOP("answers", "A minor 7th chord");
    }
    return "";
}

Message stepsMessage(const std::vector<int>& steps) {
    std::vector<Argument> args;
    for (int s : steps) args.push_back(number(static_cast<std::size_t>(s)));
    // Two steps make a three-key chord; any other count uses the three-step template, and filled
    // leaves empty any placeholder with no argument.
    if (steps.size() == 2) return say(QT_TRANSLATE_NOOP("answers", "%1 half steps, then %2"), args);
    return say(QT_TRANSLATE_NOOP("answers", "%1 half steps, then %2, then %3"), args);
}

Message halfSteps(int n) {
    // The singular is its own template, so that translators get it as a whole phrase.
    if (n == 1) return say(QT_TRANSLATE_NOOP("answers", "1 half step"));
    return say(QT_TRANSLATE_NOOP("answers", "%1 half steps"), {number(static_cast<std::size_t>(n))});
}

// Keys spelt on letters counted up from the first key's letter (a chord's
// every other letter, a scale's every letter), as the other languages' books
// write them: F major's fourth key is B flat ("B", "Sib"), not A sharp.
std::vector<std::string> speltUp(Language l, const std::string& first, const std::vector<int>& keys, int letterStep) {
    static constexpr std::string_view letters = "CDEFGAB";
    // first must start with an upper-case letter C–B from the table for the index to be
    // meaningful.
    const auto start = static_cast<int>(letters.find(first.front()));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Letters advance by letterStep per key: 2 for a chord, 1 for a scale. For the F major
        // scale, the fourth key uses letter (3 + 3) % 7, which is B.
        const char letter = letters[static_cast<std::size_t>((start + letterStep * static_cast<int>(i)) % 7)];
        const int sign = music::halfStepsUp(music::letterKey(letter), keys[i]);
        // The key's distance up from its letter gives the sign: 1 is a sharp, 11 (one half step
        // down) is a flat, anything else is natural; so B flat becomes "Bb".
        const std::string english = std::string(1, letter) + (sign == 1 ? "#" : sign == 11 ? "b" : "");
        names.push_back(naming::fromEnglish(l, english));
    }
    return names;
}

std::vector<std::string> chordNamesIn(Language l, const ChordKeys& q) {
    // Other languages spell chord keys on letters; English uses the sharp or flat names exactly as
    // chordNames does.
    if (l != Language::English)
        return speltUp(l, q.first, music::buildChord(*music::keyNumber(q.first), q.kind), 2);
    const bool flats = q.first.size() == 2 && q.first[1] == 'b';
    const std::vector<int> keys = music::buildChord(*music::keyNumber(q.first), q.kind);
    std::vector<std::string> names{naming::fromEnglish(l, q.first)};
    for (std::size_t i = 1; i < keys.size(); ++i) names.push_back(keyIn(l, keys[i], flats));
    return names;
}

Message chordKeysMessage(Language l, const ChordKeys& q) {
    return say(QT_TRANSLATE_NOOP("answers", "%1: %2: %3 on %4."),
               {name(joined(chordNamesIn(l, q))), nested(stepsMessage(music::chordSteps(q.kind))),
                word(kindPhrase(q.kind)), name(naming::fromEnglish(l, q.first))});
}

Judgement chordKeysIn(Language l, const ChordKeys& q, const std::string& text) {
    const auto typed = naming::readKeys(l, text);
    const std::vector<std::string> names = chordNamesIn(l, q);
    const std::string answer = joined(names);
    if (!typed) return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This is not a list of key names.")), chordKeysMessage(l, q)});
    const std::vector<int> keys = music::buildChord(*music::keyNumber(q.first), q.kind);
    if (*typed == keys) return said(Verdict::Right, {chordKeysMessage(l, q)});
    // Same order of checks as judgeChordKeys, with the same sentences filled in the language's
    // names.
    if (typed->size() == keys.size() && asSet(*typed) == asSet(keys) && distinct(*typed).size() == typed->size())
        return said(Verdict::Right, {say(QT_TRANSLATE_NOOP("answers", "The right keys; written from its first key upwards: %1."), {name(answer)})});
    if (typed->size() != keys.size())
        return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "%1 has %2 keys: %3."),
                                         {word(kindPhraseCapital(q.kind)), number(keys.size()), name(answer)})});
    if (typed->front() != keys.front())
        return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This chord starts on %1: %2."),
                                         {name(naming::fromEnglish(l, q.first)), name(answer)})});
    for (std::size_t i = 1; i < keys.size(); ++i)
        if ((*typed)[i] != keys[i]) {
            const int from = (*typed)[i - 1] == keys[i - 1] ? keys[i - 1] : (*typed)[i - 1];
            const int steps = music::halfStepsUp(from, (*typed)[i]);
            const int needed = music::chordSteps(q.kind)[i - 1];
            return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "%1 is %2 above %3; %4 needs %5: %6."),
                                             {name(keyIn(l, (*typed)[i])), nested(halfSteps(steps)), name(names[i - 1]),
                                              word(kindPhrase(q.kind)), number(static_cast<std::size_t>(needed)),
                                              name(names[i])})});
        }
    return said(Verdict::Wrong, {chordKeysMessage(l, q)});
}

// Known voice names become translatable words; any other voice is passed on as it stands.
const char* voiceWord(const std::string& voice) {
    if (voice == "soprano") return QT_TRANSLATE_NOOP("answers", "soprano");
    if (voice == "alto") return QT_TRANSLATE_NOOP("answers", "alto");
    if (voice == "tenor") return QT_TRANSLATE_NOOP("answers", "tenor");
    if (voice == "bass") return QT_TRANSLATE_NOOP("answers", "bass");
    return nullptr;
}
Argument voiceArg(const std::string& voice) {
    const char* w = voiceWord(voice);
    return w ? word(w) : name(voice);
}

Judgement voiceIn(Language l, const VoiceNotes& q, const std::string& text) {
    auto typed = naming::readKeys(l, text);
    const std::vector<int> keys = keysOf(q.notes);
    // The retry with 'b' as the letter B happens only in English; other languages read names only
    // through naming.
    if (l == Language::English && typed && *typed != keys)
        if (auto plain = readKeysPlain(text); plain && *plain == keys) typed = plain;
    const Message reads = say(QT_TRANSLATE_NOOP("answers", "The %1 part reads %2."), {voiceArg(q.voice), name(joinedIn(l, q.notes))});
    if (!typed) return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "This is not a list of note names.")), reads});
    if (*typed == keys) return said(Verdict::Right, {reads});
    if (typed->size() != keys.size())
        return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "The %1 part has %2 notes: %3."),
                                         {voiceArg(q.voice), number(keys.size()), name(joinedIn(l, q.notes))})});
    for (std::size_t i = 0; i < keys.size(); ++i)
        if ((*typed)[i] != keys[i]) {
            const WrittenNote& n = q.notes[i];
            // Two templates, so that the sharp is part of the sentence translators see.
            const char* text = n.sharp ? QT_TRANSLATE_NOOP("answers", "Note %1 of the %2 part sits %3, with a sharp: %4.")
                                       : QT_TRANSLATE_NOOP("answers", "Note %1 of the %2 part sits %3: %4.");
            return said(Verdict::Wrong, {say(text, {number(i + 1), voiceArg(q.voice), nested(placeIn({n.clef, n.position})),
                                                    name(noteIn(l, n))})});
        }
    return said(Verdict::Wrong, {reads});
}

// Any other sentence: the English one, with no messages.
Judgement untranslated(Judgement j) {
    // Keeps the verdict and the English sentence, with an empty message list.
    j.messages.clear();
    return j;
}

}  // namespace

// ------------------------------------------------------------------- public

const char* verdictWord(Verdict v) {
    switch (v) {
    case Verdict::Right: return QT_TRANSLATE_NOOP("answers", "Right");
    case Verdict::Wrong: return QT_TRANSLATE_NOOP("answers", "Wrong");
    case Verdict::NotAnswered: return QT_TRANSLATE_NOOP("answers", "Not answered");
    }
    return "";
}

std::string noteName(const WrittenNote& n) {
    return std::string(1, music::staffLetter(n.clef, n.position)) + (n.sharp ? "#" : "");
}

// readKeys takes a lower-case 'b' after a letter as a flat; readKeysPlain takes it as the letter
// B.
std::optional<std::vector<int>> readKeys(std::string_view text) { return readKeysWith(normalised(text), true); }
std::optional<std::vector<int>> readKeysPlain(std::string_view text) { return readKeysWith(normalised(text), false); }

std::optional<Fraction> readBeats(std::string_view typed) {
    const std::string text = lower(normalised(typed));
    // Text over 20 characters is refused before any parsing.
    if (text.empty() || text.size() > 20) return std::nullopt;
    for (const BeatWord& w : beatWords)
        if (text == w.word) return w.value;
    // digits, "a/b" or a decimal "0.5"
    const auto digits = [](std::string_view s) {
        // At most 4 digits per number, so std::stoi cannot overflow.
        return !s.empty() && s.size() <= 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    Fraction f;
    if (const std::size_t slash = text.find('/'); slash != std::string::npos) {
        // Both sides of a slash are trimmed, so "1 / 2" reads.
        std::string a = normalised(text.substr(0, slash)), b = normalised(text.substr(slash + 1));
        if (!digits(a) || !digits(b)) return std::nullopt;
        f = {std::stoi(a), std::stoi(b)};
    } else if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        const std::string a = text.substr(0, dot), b = text.substr(dot + 1);
        if (!(a.empty() || digits(a)) || !digits(b)) return std::nullopt;
        int den = 1;
        for (std::size_t i = 0; i < b.size(); ++i) den *= 10;
        // The digits after the point are scaled by a power of ten; "0.25" gives 25/100, reduced
        // below to 1/4.
        f = {(a.empty() ? 0 : std::stoi(a)) * den + std::stoi(b), den};
    } else {
        if (!digits(text)) return std::nullopt;
        f = {std::stoi(text), 1};
    }
    // A zero denominator such as "3/0" is refused.
    if (f.den == 0) return std::nullopt;
    // std::gcd(0, d) is d, so "0" and "0/5" both reduce to 0/1.
    const int common = std::gcd(f.num, f.den);
    if (common > 1) { f.num /= common; f.den /= common; }
    return f;
}

std::optional<ChordName> readChordName(std::string_view typed) {
    const std::string text = normalised(typed);
    const std::string low = lower(text);
    for (std::string_view none : noneWords)
        if (low == none) return ChordName{std::nullopt, ChordKind::Major};
    if (text.empty() || letterKey(text[0]) < 0) return std::nullopt;
    std::size_t i = 1;
    std::string name(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    // Here a lower-case 'b' right after the letter is always a flat, so "Bbm" is B flat and then
    // "m".
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) name += text[i++];
    const auto root = music::keyNumber(name);
    // A name the keys do not have, such as "E#", is unreadable.
    if (!root) return std::nullopt;
    std::string rest = normalised(text.substr(i));
    // "E Minor chord", "E minor-7th": the word "chord" and hyphens add nothing.
    for (char& c : rest) if (c == '-') c = ' ';
    // "chord" is dropped only at the very end, in any case: "E Minor chord" leaves "Minor".
    if (const std::size_t chord = lower(rest).rfind("chord"); chord != std::string::npos && chord + 5 == rest.size())
        rest = normalised(rest.substr(0, chord));
    std::string squeezed;
    for (char c : rest)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    for (const KindWord& k : kindWords)
        if (k.exactCase ? squeezed == k.word : lower(squeezed) == k.word) return ChordName{*root, k.kind};
    return std::nullopt;
}

std::string rightAnswer(const Question& q) {
    // Gives the English answer text for each kind of question; chord lists are joined with ", ".
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Beats>) return beatsAnswer(v);
            else if constexpr (std::is_same_v<T, StaffLetter>) return std::string(1, music::staffLetter(v.clef, v.position));
            else if constexpr (std::is_same_v<T, KeyName>) return keyNameAnswer(v);
            else if constexpr (std::is_same_v<T, ChordKeys>) return joined(chordNames(v));
            else if constexpr (std::is_same_v<T, VoiceNotes>) return joined(namesOf(v.notes));
            else if constexpr (std::is_same_v<T, ChordNotes>) {
                std::vector<std::string> chords;
                for (const auto& c : v.chords) chords.push_back(joined(namesOf(c)));
                return joined(chords, ", ");
            } else if constexpr (std::is_same_v<T, ChordNames>) {
                std::vector<std::string> chords;
                for (const auto& c : v.chords) chords.push_back(chordNameAnswer(c));
                return joined(chords, ", ");
            } else {
                return joined(scaleNames(v));
            }
        },
        q);
}

std::vector<int> rightTicks(const ScaleTicks& q) {
    const std::vector<int> scale = music::majorScale(*music::keyNumber(q.first));
    std::vector<int> boxes;
    // The scale starts at the first box whose key is the scale's start key; without one, no box is
    // right.
    const auto start = std::find(q.boxKeys.begin(), q.boxKeys.end(), scale.front());
    if (start == q.boxKeys.end()) return boxes;
    // Each step is the next key to the right; the scale runs from the first start key upwards.
    int box = static_cast<int>(start - q.boxKeys.begin());
    boxes.push_back(box);
    // Box steps 2 2 1 2 2 2 1 follow whole and half steps over consecutive keys; starting at box 0
    // gives boxes 0, 2, 4, 5, 7, 9, 11, 12.
    for (int step : {2, 2, 1, 2, 2, 2, 1}) {
        box += step;
        // A scale that runs past the last box gives an empty list.
        if (box >= static_cast<int>(q.boxKeys.size())) return {};
        boxes.push_back(box);
    }
    return boxes;
}

Judgement judge(const Question& q, std::string_view typed) {
    // Too long for any answer: judged wrong unread, however it is filled.
    const auto tooLong = [&](const char* what) { return wrong(std::string("This is not ") + what + "."); };
    // Whitespace counts as unanswered only up to longestAnswer; longer whitespace is judged too
    // long.
    if (typed.size() <= longestAnswer && blank(typed)) return unanswered("Nothing is written here yet.");
    return std::visit(
        [&](const auto& v) -> Judgement {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Beats>) {
                if (typed.size() > longestAnswer) return tooLong("a number of beats");
                // The single-value kinds get normalised text; list kinds get the raw text, since
                // their readers normalise each piece, and chordPieces needs newlines kept to part
                // chords.
                return judgeBeats(v, normalised(typed));
            } else if constexpr (std::is_same_v<T, StaffLetter>) {
                if (typed.size() > longestAnswer) return tooLong("a letter from A to G");
                return judgeLetter(v, normalised(typed));
            } else if constexpr (std::is_same_v<T, KeyName>) {
                if (typed.size() > longestAnswer) return tooLong("a key name");
                return judgeKeyName(v, normalised(typed));
            } else if constexpr (std::is_same_v<T, ChordKeys>) {
                if (typed.size() > longestAnswer) return tooLong("a list of key names");
                return judgeChordKeys(v, normalised(typed));
            } else if constexpr (std::is_same_v<T, VoiceNotes>) {
                if (typed.size() > longestAnswer) return tooLong("a list of note names");
                return judgeVoice(v, std::string(typed));
            } else if constexpr (std::is_same_v<T, ChordNotes>) {
                if (typed.size() > longestAnswer) return tooLong("a list of note names");
                return judgeChordNotes(v, std::string(typed));
            } else if constexpr (std::is_same_v<T, ChordNames>) {
                if (typed.size() > longestAnswer) return tooLong("a list of chord names");
                return judgeChordNames(v, std::string(typed));
            } else {
                // Tick boxes are judged by judgeTicks, never here.
                return wrong("These are tick boxes.");
            }
        },
        q);
}

Judgement judgeTicks(const ScaleTicks& q, const std::vector<bool>& ticked) {
    if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }))
        return unanswered("No key is ticked yet.");
    const std::vector<std::string> names = scaleNames(q);
    const std::string scale = "The scale of " + q.first + " is " + joined(names) + " (W W H W W W H)";
    const std::vector<int> boxes = rightTicks(q);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<std::size_t>(boxes[i]);
        // The first scale box left unticked is reported; a box beyond the ticked vector counts as
        // unticked.
        if (box >= ticked.size() || !ticked[box])
            return wrong(scale + ": tick " + names[i] + ", key " + std::to_string(box + 1) + ".");
    }
    // Then the first ticked box outside the scale is reported.
    for (std::size_t box = 0; box < ticked.size(); ++box)
        if (ticked[box] && std::find(boxes.begin(), boxes.end(), static_cast<int>(box)) == boxes.end()) {
            // Key 0 stands in when there are more ticks than box keys.
            const int key = box < q.boxKeys.size() ? q.boxKeys[box] : 0;
            return wrong(scale + ": " + music::sharpName(key) + ", key " + std::to_string(box + 1) + ", is not in it.");
        }
    return right(scale + ".");
}

std::string filled(const Message& m) {
    std::string out;
    const std::string_view text = m.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%1" to "%9" are replaced by the matching argument, and a nested message is filled
        // recursively; "In %1 %2 gets one beat." with "3/4" and "a quarter note" gives "In 3/4 a
        // quarter note gets one beat."
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder with no argument is dropped; a '%' followed by anything other than 1–9
            // is copied as it stands.
            if (n < m.args.size()) {
                const Argument& a = m.args[n];
                out += a.message.empty() ? a.text : filled(a.message.front());
            }
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string filled(const std::vector<Message>& messages) {
    std::string out;
    // Messages are joined with single spaces, matching the English sentences built from two parts.
    for (const Message& m : messages) out += (out.empty() ? "" : " ") + filled(m);
    return out;
}

Judgement judge(const Question& q, std::string_view typed, naming::Language l) {
    const auto tooLong = [&](const char* text) { return said(Verdict::Wrong, {say(text)}); };
    if (typed.size() <= longestAnswer && blank(typed))
        return said(Verdict::NotAnswered, {say(QT_TRANSLATE_NOOP("answers", "Nothing is written here yet."))});
    // Over-long text is judged wrong by its kind alone, as in the English judge.
    const bool over = typed.size() > longestAnswer;
    return std::visit(
        [&](const auto& v) -> Judgement {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Beats>) {
                if (over) return tooLong(QT_TRANSLATE_NOOP("answers", "This is not a number of beats."));
                return beatsIn(v, normalised(typed));
            } else if constexpr (std::is_same_v<T, StaffLetter>) {
                // The too-long wording for letters follows letterIn: English asks for a letter,
                // other languages for a note name.
                if (over) return tooLong(l == naming::Language::English ? QT_TRANSLATE_NOOP("answers", "This is not a letter from A to G.")
                                                                        : QT_TRANSLATE_NOOP("answers", "This is not a note name."));
                return letterIn(l, v, normalised(typed));
            } else if constexpr (std::is_same_v<T, KeyName>) {
                if (over) return tooLong(QT_TRANSLATE_NOOP("answers", "This is not a key name."));
                return keyNameIn(l, v, normalised(typed));
            } else if constexpr (std::is_same_v<T, ChordKeys>) {
                if (over) return tooLong(QT_TRANSLATE_NOOP("answers", "This is not a list of key names."));
                return chordKeysIn(l, v, normalised(typed));
            } else if constexpr (std::is_same_v<T, VoiceNotes>) {
                if (over) return tooLong(QT_TRANSLATE_NOOP("answers", "This is not a list of note names."));
                return voiceIn(l, v, std::string(typed));
            } else if constexpr (std::is_same_v<T, ScaleTicks>) {
                return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "These are tick boxes."))});
            } else {
                // ChordNotes and ChordNames have no message form, so they get the English
                // judgement with no messages.
                return untranslated(judge(q, typed));
            }
        },
        q);
}

Judgement judgeTicks(const ScaleTicks& q, const std::vector<bool>& ticked, naming::Language l) {
    if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }))
        return said(Verdict::NotAnswered, {say(QT_TRANSLATE_NOOP("answers", "No key is ticked yet."))});
    const bool flats = q.first.size() == 2 && q.first[1] == 'b';
    std::vector<std::string> names;
    const std::vector<int> keys = music::majorScale(*music::keyNumber(q.first));
    // English names the scale as scaleNames does; other languages spell one key per letter.
    if (l == naming::Language::English) {
        for (int k : keys) names.push_back(keyIn(l, k, flats));
        names.front() = names.back() = q.first;
    } else {
        names = speltUp(l, q.first, keys, 1);
    }
    const Argument first = name(naming::fromEnglish(l, q.first)), scale = name(joined(names));
    const std::vector<int> boxes = rightTicks(q);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<std::size_t>(boxes[i]);
        if (box >= ticked.size() || !ticked[box])
            return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "The scale of %1 is %2 (W W H W W W H): tick %3, key %4."),
                                             {first, scale, name(names[i]), number(box + 1)})});
    }
    for (std::size_t box = 0; box < ticked.size(); ++box)
        if (ticked[box] && std::find(boxes.begin(), boxes.end(), static_cast<int>(box)) == boxes.end()) {
            // Key 0 stands in when there are more ticks than box keys, as in the English
            // judgeTicks.
            const int key = box < q.boxKeys.size() ? q.boxKeys[box] : 0;
            return said(Verdict::Wrong, {say(QT_TRANSLATE_NOOP("answers", "The scale of %1 is %2 (W W H W W W H): %3, key %4, is not in it."),
                                             {first, scale, name(keyIn(l, key)), number(box + 1)})});
        }
    return said(Verdict::Right, {say(QT_TRANSLATE_NOOP("answers", "The scale of %1 is %2 (W W H W W W H)."), {first, scale})});
}

}  // namespace answers
