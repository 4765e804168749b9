// Corvalle Lyrabel — items of the book asked by answer places, and their names.
//
// Sections: families · items · names
#include "diagrams/items.h"

#include <algorithm>
#include <array>

namespace items {

using music::ChordKind;
using music::Clef;
using music::NoteValue;

// ------------------------------------------------------------------- families

const std::vector<Family>& families()
{
    // Built once on the first call and returned by reference, so the list lives for the rest of
    // the program. familyOf's table must use these same ids, or familyTitle finds no title for a
    // window's family.
    static const std::vector<Family> all{
        // id           title
        {"beats",     QT_TRANSLATE_NOOP("items", "Beat sheets")},
        {"staff",     QT_TRANSLATE_NOOP("items", "Staff sheets")},
        {"keys",      QT_TRANSLATE_NOOP("items", "Keyboard sheets")},
        {"chords",    QT_TRANSLATE_NOOP("items", "Chord worksheets")},
        {"voices",    QT_TRANSLATE_NOOP("items", "Notes and Staff")},
        {"chordpage", QT_TRANSLATE_NOOP("items", "Chord Workpage")},
        {"scales",    QT_TRANSLATE_NOOP("items", "Scale sheets")},
    };
    return all;
}

std::string_view familyOf(std::string_view instance)
{
    struct Row {
        std::string_view instance, family;
    };
    // Maps each worksheet window's instance to its family id. The match is exact and
    // case-sensitive ("ChordWorkpage"). A window not listed here gets no family, and itemsOf then
    // returns no items for it. The array size must equal the row count.
    static constexpr std::array<Row, 12> rows{{
        // window         family
        {"sbbs",          "beats"},
        {"btb",           "staff"},
        {"bsb",           "staff"},
        {"kw",            "keys"},
        {"mcmc",          "chords"},
        {"minorcw",       "chords"},
        {"sthcw",         "chords"},
        {"msthcw",        "chords"},
        {"misthcw",       "chords"},
        {"nsawp",         "voices"},
        {"ChordWorkpage", "chordpage"},
        {"ssc",           "scales"},
    }};
    // Linear search in which the first matching row wins.
    for (const Row& r : rows)
        if (r.instance == instance)
            return r.family;
    // An empty view means "no family"; itemsOf tests for this with empty().
    return {};
}

const char* familyTitle(std::string_view family)
{
    for (const Family& f : families())
        if (f.id == family)
            return f.title;
    // An unknown id gives "" rather than a null pointer, so callers can print the result directly.
    return "";
}

// ---------------------------------------------------------------------- items

namespace {

// Every clef other than Treble is written "bass". staffName reads "bass" back and treats anything
// else as treble.
const char* clefWord(Clef c) { return c == Clef::Treble ? "treble" : "bass"; }

const char* valueWord(NoteValue v)
{
    switch (v) {
    case NoteValue::Whole: return "whole";
    case NoteValue::Half: return "half";
    case NoteValue::Quarter: return "quarter";
    case NoteValue::Eighth: return "eighth";
    case NoteValue::Sixteenth: return "sixteenth";
    }
    // Reached only for a value outside the enumerators. "quarter" is also valueTemplate's default,
    // so the item still gets a name.
    return "quarter";
}

const char* kindWord(ChordKind k)
{
    switch (k) {
    // These words are the ones kindTemplate compares against, so the two functions must change
    // together.
    case ChordKind::Major: return "major";
    case ChordKind::Minor: return "minor";
    case ChordKind::Seventh: return "seventh";
    case ChordKind::MajorSeventh: return "major-seventh";
    case ChordKind::MinorSeventh: return "minor-seventh";
    }
    return "major";
}

std::string staffKey(Clef clef, int position, bool sharp = false)
{
    // For example, (Treble, 3) gives "treble:3" and (Bass, 4, sharp) gives "bass:4#". staffName
    // strips the trailing '#' again.
    return std::string(clefWord(clef)) + ":" + std::to_string(position) + (sharp ? "#" : "");
}

// The chord a Chord Workpage chord's notes make, or "none".
std::string chordKey(const std::vector<answers::WrittenNote>& notes)
{
    std::vector<std::string> names;
    for (const answers::WrittenNote& n : notes)
        names.push_back(answers::noteName(n));
    // The note names come from noteName, so a sharp note reaches findChord as "F#" and not as a
    // key number.
    const music::ChordFinding found = music::findChord(names);
    // If findChord leaves either the root or the kind unset, the chord is the "none" item. nameOf
    // recognises that item by its first part alone.
    if (!found.root || !found.kind)
        return "none";
    // The root is spelled with music::sharpName, while ChordKeys items keep the first key exactly
    // as the sheet names it ("Ab").
    return "chord:" + music::sharpName(*found.root) + ":" + kindWord(*found.kind);
}

void addOnce(std::vector<Item>& items, Item item)
{
    // The search keeps the order in which items were first seen, and drops later duplicates.
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(std::move(item));
}

}  // namespace

std::vector<Item> itemsOf(std::string_view instance, const answers::Question& question)
{
    // An item's family comes from the window, not from the question's kind. The same question
    // asked in two families therefore gives two different items.
    const std::string family(familyOf(instance));
    if (family.empty())
        return {};
    std::vector<Item> out;
    std::visit(
        [&](const auto& q) {
            using T = std::decay_t<decltype(q)>;
            // One branch per Question alternative, chosen at compile time. For example,
            // Beats{Half, 3, 4} gives "half:3/4", and ScaleTicks{"F"} gives "scale:F".
            if constexpr (std::is_same_v<T, answers::Beats>)
                out.push_back({family, std::string(valueWord(q.value)) + ":" + std::to_string(q.top) + "/" +
                                           std::to_string(q.bottom)});
            else if constexpr (std::is_same_v<T, answers::StaffLetter>)
                out.push_back({family, staffKey(q.clef, q.position)});
            else if constexpr (std::is_same_v<T, answers::KeyName>)
                out.push_back({family, "key:" + std::to_string(q.key)});
            else if constexpr (std::is_same_v<T, answers::ChordKeys>)
                out.push_back({family, "chord:" + q.first + ":" + kindWord(q.kind)});
            else if constexpr (std::is_same_v<T, answers::VoiceNotes>) {
                // One item per distinct staff place including the sharp, so a voice that repeats a
                // note records it once.
                for (const answers::WrittenNote& n : q.notes)
                    addOnce(out, {family, staffKey(n.clef, n.position, n.sharp)});
            } else if constexpr (std::is_same_v<T, answers::ChordNotes> || std::is_same_v<T, answers::ChordNames>) {
                for (const auto& chord : q.chords)
                    addOnce(out, {family, chordKey(chord)});
            } else if constexpr (std::is_same_v<T, answers::ScaleTicks>)
                out.push_back({family, "scale:" + q.first});
        },
        question);
    return out;
}

// ---------------------------------------------------------------------- names

std::string itemNoteName(int key, bool flat)
{
    const std::string name = flat ? music::flatName(key) : music::sharpName(key);
    // A one-character name is a natural and is returned unchanged. A two-character name keeps its
    // letter, then ♯ if its second character is '#' and ♭ for any other second character, so "C#"
    // becomes "C♯".
    if (name.size() < 2)
        return name;
    return name.substr(0, 1) + (name[1] == '#' ? "\u266F" : "\u266D");
}

namespace {

std::vector<std::string> split(const std::string& key)
{
    // "chord:Eb:major" splits into {"chord", "Eb", "major"}. Text without ':' gives one part, so
    // parts[0] always exists for nameOf.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = key.find(':', from)) != std::string::npos; from = at + 1)
        parts.push_back(key.substr(from, at - from));
    parts.push_back(key.substr(from));
    return parts;
}

// "Eb" as the item names spell it: its key, flat where the sheet wrote a flat.
std::string spelled(const std::string& name)
{
    const std::optional<int> key = music::keyNumber(name);
    if (!key)
        return name;
    // Only a 'b' in the second place gives a flat spelling, so "Eb" becomes "E♭". A name keyNumber
    // cannot read is shown as stored.
    return itemNoteName(*key, name.size() > 1 && name[1] == 'b');
}

const char* kindTemplate(const std::string& kind)
{
    if (kind == "minor") return QT_TRANSLATE_NOOP("items", "the %1 minor chord");
    if (kind == "seventh") return QT_TRANSLATE_NOOP("items", "the %1 seventh chord");
    if (kind == "major-seventh") return QT_TRANSLATE_NOOP("items", "the %1 major seventh chord");
    if (kind == "minor-seventh") return QT_TRANSLATE_NOOP("items", "the %1 minor seventh chord");
    // Any kind word not matched above is named as a major chord.
    return QT_TRANSLATE_NOOP("items", "the %1 major chord");
}

const char* valueTemplate(const std::string& value)
{
    if (value == "whole") return QT_TRANSLATE_NOOP("items", "the whole note in %1 time");
    if (value == "half") return QT_TRANSLATE_NOOP("items", "the half note in %1 time");
    if (value == "eighth") return QT_TRANSLATE_NOOP("items", "the eighth note in %1 time");
    if (value == "sixteenth") return QT_TRANSLATE_NOOP("items", "the sixteenth note in %1 time");
    return QT_TRANSLATE_NOOP("items", "the quarter note in %1 time");
}

// "treble:3" or "bass:4#": a note's staff place.
Name staffName(const std::vector<std::string>& parts)
{
    const Clef clef = parts[0] == "bass" ? Clef::Bass : Clef::Treble;
    // A missing position is read as 0, and "4#" loses its '#' here before the number is parsed.
    std::string pos = parts.size() > 1 ? parts[1] : "0";
    const bool sharp = !pos.empty() && pos.back() == '#';
    if (sharp)
        pos.pop_back();
    int position = 0;
    try {
        position = std::stoi(pos);
    } catch (...) {
        // A position part that std::stoi cannot read at all marks the stored item as stale instead
        // of failing.
        return {QT_TRANSLATE_NOOP("items", "an item no longer asked"), {}};
    }
    const int key = music::letterKey(music::staffLetter(clef, position));
    // A letter that letterKey cannot map shows as "?". A sharp raises the note one key.
    const std::string letter = key < 0 ? "?" : itemNoteName(sharp ? music::keyAbove(key, 1) : key);
    const Name::Arg staff{clef == Clef::Treble ? QT_TRANSLATE_NOOP("items", "treble")
                                               : QT_TRANSLATE_NOOP("items", "bass"),
                          true};
    if (position % 2 == 0)
        return {QT_TRANSLATE_NOOP("items", "%1 on line %2 of the %3 staff"),
                {{letter}, {std::to_string(position / 2 + 1)}, staff}};
    return {QT_TRANSLATE_NOOP("items", "%1 in space %2 of the %3 staff"),
            {{letter}, {std::to_string((position + 1) / 2)}, staff}};
}

}  // namespace

Name nameOf(const Item& item)
{
    const std::vector<std::string> parts = split(item.key);
    if (parts[0] == "treble" || parts[0] == "bass")
        return staffName(parts);
    if (parts[0] == "key" && parts.size() == 2) {
        // The stored number is folded into a key number; "key:13" names key 1.
        const int key = std::atoi(parts[1].c_str()) % 12;
        // A black key is named by both of its spellings, since the item stands for the key rather
        // than for one name of it.
        if (music::isBlack(key))
            return {QT_TRANSLATE_NOOP("items", "the black key %1 or %2"),
                    {{itemNoteName(key)}, {itemNoteName(key, true)}}};
        return {QT_TRANSLATE_NOOP("items", "the white key %1"), {{itemNoteName(key)}}};
    }
    if (parts[0] == "chord" && parts.size() == 3)
        return {kindTemplate(parts[2]), {{spelled(parts[1])}}};
    if (parts[0] == "none")
        return {QT_TRANSLATE_NOOP("items", "notes that make none of the five chords"), {}};
    if (parts[0] == "scale" && parts.size() == 2)
        return {QT_TRANSLATE_NOOP("items", "the %1 major scale"), {{spelled(parts[1])}}};
    // Note values are checked last and are recognised by the '/' of their time signature
    // ("half:3/4").
    if (parts.size() == 2 && parts[1].find('/') != std::string::npos)
        return {valueTemplate(parts[0]), {{parts[1]}}};
    // Keys that match none of the forms above (for example a "chord" with the wrong number of
    // parts) fall back to this generic name.
    return {QT_TRANSLATE_NOOP("items", "an item no longer asked"), {}};
}

std::string englishName(const Item& item)
{
    const Name name = nameOf(item);
    std::string out;
    // Replaces %1 to %9 with the argument texts exactly as they are, even ones marked translate. A
    // placeholder without a matching argument is dropped, and a '%' not followed by a digit is
    // copied. For example, "%1 in space %2 of the %3 staff" with {"F", "1", "treble"} becomes "F
    // in space 1 of the treble staff".
    for (const char* c = name.text; *c; ++c) {
        if (*c == '%' && c[1] >= '1' && c[1] <= '9') {
            const std::size_t arg = static_cast<std::size_t>(c[1] - '1');
            if (arg < name.args.size())
                out += name.args[arg].text;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace items
