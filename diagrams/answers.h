// Corvalle Lyrabel — the rules that answer the worksheets' questions. Plain C++, no Qt.
//
// Sections: questions · verdicts · judging · reading what was typed
//
// A question says what one answer place asks, in the terms of the music rules
// (a note value under a time signature, a staff position, a key, a chord, ...).
// judge() reads what the learner typed (or ticked), gives the verdict and one
// short sentence from the rule; rightAnswer() is the rule's own answer, which
// the answer keys must agree with.
#pragma once

#include "diagrams/musicrules.h"
#include "diagrams/naming.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace answers {

// ------------------------------------------------------------------ questions

// How many beats a note gets under a time signature.
struct Beats {
    music::NoteValue value;
    int top = 4, bottom = 4;
};

// The letter of a staff position.
struct StaffLetter {
    music::Clef clef;
    int position = 0;  // 0 (bottom line) .. 8 (top line)
};

// The name of a key. `shown` is a name the key already carries where the box
// asks for the other one ("" where the key shows none).
struct KeyName {
    int key = 0;  // 0 (C) .. 11 (B)
    std::string shown;
};

// The keys of a chord, from its first key upwards, the first key named as asked.
struct ChordKeys {
    std::string first;  // "Ab"
    music::ChordKind kind;
};

// A note written on a staff: its position and whether a sharp raises it.
struct WrittenNote {
    music::Clef clef;
    int position = 0;
    bool sharp = false;
};

// The notes of one voice, read in order.
struct VoiceNotes {
    std::string voice;  // "alto"
    std::vector<WrittenNote> notes;
};

// The Chord Workpage: the notes of every chord (each letter once, any order),
// chords one after the other.
struct ChordNotes {
    std::vector<std::vector<WrittenNote>> chords;
};

// The Chord Workpage: the name of every chord ("E minor"), or "none" where the
// notes make none of the five chords the book teaches.
struct ChordNames {
    std::vector<std::vector<WrittenNote>> chords;
};

// The keys of a major scale, ticked on a keyboard; one key number per box, left to right.
struct ScaleTicks {
    std::string first;  // the starting key as the sheet names it
    std::vector<int> boxKeys;
};

using Question = std::variant<Beats, StaffLetter, KeyName, ChordKeys, VoiceNotes, ChordNotes, ChordNames, ScaleTicks>;

// ------------------------------------------------------------------- verdicts

enum class Verdict { Right, Wrong, NotAnswered };

// One sentence (or part of one) as a message template with %1, %2, ... and
// its arguments. A template is marked for the translators (context "answers");
// an argument is a name in the judged language, or itself a marked text to be
// translated (`translate`). The English sentence is the templates filled in,
// joined by blanks.
// An argument may also be a whole message of its own (a place on a staff).
struct Message;
struct Argument {
    std::string text;
    bool translate = false;
    std::vector<Message> message;  // none, or the one message this argument is
};
struct Message {
    const char* text = "";
    std::vector<Argument> args;
};

struct Judgement {
    Verdict verdict = Verdict::NotAnswered;
    std::string sentence;  // one short sentence from the rule; never says a right answer is wrong
    // The sentence as messages; empty where it has none (it is said in English).
    std::vector<Message> messages;
};

// "Right", "Wrong", "Not answered".
const char* verdictWord(Verdict v);

// A message's template with its arguments filled in as they are (English).
std::string filled(const Message& m);
// The messages filled and joined: the English sentence.
std::string filled(const std::vector<Message>& messages);

// --------------------------------------------------------------------- judging

// What the learner typed into a field. Ticks questions are judged by judgeTicks().
Judgement judge(const Question& q, std::string_view typed);
// Which boxes of a scale exercise are ticked, left to right.
Judgement judgeTicks(const ScaleTicks& q, const std::vector<bool>& ticked);

// The same in a language: typed names are read in the language's names, and
// the sentence comes as messages whose names are the language's (German
// learners meet "B" for B flat, and are told so where H is right). Sentences
// of the Chord Workpage have no messages yet. The sentence filled in English
// is the one judge() gives.
Judgement judge(const Question& q, std::string_view typed, naming::Language language);
Judgement judgeTicks(const ScaleTicks& q, const std::vector<bool>& ticked, naming::Language language);

// The rule's answer as the worksheets write it: "1/2", "G", "C#", "D F# A",
// "E F# E E A", "E minor, none, ...". For a scale, the keys to tick by box index.
std::string rightAnswer(const Question& q);
std::vector<int> rightTicks(const ScaleTicks& q);

// The staff letter of a written note with its sharp ("F#").
std::string noteName(const WrittenNote& n);

// ------------------------------------------------------- reading what was typed

// Answers longer than this are not read: no sensible answer is near it.
inline constexpr std::size_t longestAnswer = 200;

// The key names in a text: letters in either case, "#"/"♯" and "b"/"♭",
// any spaces, commas or hyphens between them, or none ("GBEB"). nullopt if
// anything else is there. A lower-case "b" straight after a letter is a flat.
std::optional<std::vector<int>> readKeys(std::string_view text);
// The same with every lower-case "b" read as the key B where that also reads ("gbeb").
std::optional<std::vector<int>> readKeysPlain(std::string_view text);

// A number of beats as digits, words or a fraction ("2", "two", "1/2", "½",
// "half"), as numerator and denominator in lowest terms.
struct Fraction {
    int num = 0, den = 1;
    friend bool operator==(Fraction, Fraction) = default;
};
std::optional<Fraction> readBeats(std::string_view text);

// A chord name ("E minor", "Em", "E min", "G major 7th", "none").
struct ChordName {
    std::optional<int> root;  // nullopt: "none"
    music::ChordKind kind = music::ChordKind::Major;
};
std::optional<ChordName> readChordName(std::string_view text);

}  // namespace answers
