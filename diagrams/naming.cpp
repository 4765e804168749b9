// Corvalle Lyrabel — how each language names the notes, keys and chords.
// Plain C++, no Qt.
//
// Sections: the tables · languages · names · chords · reading
#include "diagrams/naming.h"

#include "diagrams/answers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace naming {

using music::ChordKind;

namespace {

// ------------------------------------------------------------------ the tables

struct LanguageRow {
    Language language;
    const char* code;
    const char* ownName;
};
constexpr std::array<LanguageRow, 4> languageRows{{
    {Language::English, "en", "English"},
    {Language::German, "de", "Deutsch"},
    {Language::French, "fr", "Fran\u00E7ais"},
    {Language::Spanish, "es", "Espa\u00F1ol"},
}};

// The names of the seven letters C D E F G A B, in that order.
constexpr std::array<const char*, 7> englishLetters{"C", "D", "E", "F", "G", "A", "B"};
constexpr std::array<const char*, 7> germanLetters{"C", "D", "E", "F", "G", "A", "H"};
constexpr std::array<const char*, 7> frenchLetters{"Do", "R\u00E9", "Mi", "Fa", "Sol", "La", "Si"};
constexpr std::array<const char*, 7> spanishLetters{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

// German sharps and flats are words of their own.
//                                                C       D       E       F       G       A       H
constexpr std::array<const char*, 7> germanSharps{"Cis", "Dis", "Eis", "Fis", "Gis", "Ais", "His"};
constexpr std::array<const char*, 7> germanFlats{"Ces", "Des", "Es", "Fes", "Ges", "As", "B"};

// Half steps above C of the letters C D E F G A B.
constexpr std::array<int, 7> letterSteps{0, 2, 4, 5, 7, 9, 11};

// Each key's letter and sign, spelt with sharps and with flats: {letter index, sign}.
struct Spelt {
    int letter;
    int sign;  // -1 flat, 0 none, +1 sharp
};
constexpr std::array<Spelt, 12> sharpSpelling{{
    {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}}};
constexpr std::array<Spelt, 12> flatSpelling{{
    {0, 0}, {1, -1}, {1, 0}, {2, -1}, {2, 0}, {3, 0}, {4, -1}, {4, 0}, {5, -1}, {5, 0}, {6, -1}, {6, 0}}};

// The words for the signs a learner may type, read as "#" and "b". Compared
// after case and accents are folded, so "Dièse", "BÉMOL" and "diese" all count.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> signWords{{
    {"diese", "#"},
    {"sostenido", "#"},
    {"bemol", "b"},
}};

// Accented letters folded to plain ones (UTF-8), and the music signs made ASCII.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> foldings{{
    {"\u00E9", "e"}, {"\u00C9", "e"}, {"\u00E8", "e"}, {"\u00C8", "e"}, {"\u00EA", "e"}, {"\u00CA", "e"},
    {"\u00E1", "a"}, {"\u00C1", "a"}, {"\u00ED", "i"}, {"\u00CD", "i"}, {"\u00F3", "o"}, {"\u00D3", "o"},
    {"\u00FA", "u"}, {"\u00DA", "u"}, {"\u00E0", "a"}, {"\u00C0", "a"}, {"\u00EF", "i"}, {"\u00CF", "i"},
    {"\u266F", "#"}, {"\u266D", "b"}, {"\u2013", "-"}, {"\u00A0", " "},
}};

int octaveKey(int key) { return ((key % 12) + 12) % 12; }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

const std::array<const char*, 7>& lettersOf(Language language) {
    switch (language) {
    case Language::English: return englishLetters;
    case Language::German: return germanLetters;
    case Language::French: return frenchLetters;
    case Language::Spanish: return spanishLetters;
    }
    return englishLetters;
}

// A letter with a sign, as the language writes it.
std::string spell(Language language, int letter, int sign) {
    if (language == Language::German && sign != 0)
        return sign > 0 ? germanSharps[at(letter)] : germanFlats[at(letter)];
    return std::string(lettersOf(language)[at(letter)]) + (sign > 0 ? "#" : sign < 0 ? "b" : "");
}

int letterIndex(char letter) {
    constexpr std::string_view order = "CDEFGAB";
    const auto found = order.find(letter);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// --------------------------------------------------------------------- reading

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '-' || c == '\n' || c == '\r'; }

// Lower case, accents gone, the signs as "#" and "b", a sign's word joined to
// the name before it ("fa dièse" -> "fa#").
std::string folded(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        bool done = false;
        for (const auto& [from, to] : foldings)
            if (typed.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                done = true;
                break;
            }
        if (done) continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(typed[i++])));
    }
    for (const auto& [word, sign] : signWords)
        for (std::size_t found = out.find(word); found != std::string::npos; found = out.find(word)) {
            std::size_t start = found;
            while (start > 0 && (out[start - 1] == ' ' || out[start - 1] == '-')) --start;
            out.replace(start, found + word.size() - start, sign);
        }
    return out;
}

// Every name one key has in a language, folded: what reading matches against.
struct Reading {
    std::string name;
    int key;
};

std::vector<Reading> readingsOf(Language language) {
    std::vector<Reading> names;
    const auto add = [&](Language l) {
        for (int key = 0; key < 12; ++key)
            for (Spelling s : {Spelling::Sharp, Spelling::Flat}) {
                const std::string name = folded(keyName(l, key, s));
                if (std::none_of(names.begin(), names.end(), [&](const Reading& r) { return r.name == name; }))
                    names.push_back({name, key});
            }
    };
    add(language);
    if (language == Language::German) {
        // The signs as an English learner writes them: "C#", "Eb"; "Hb" and "Bb" are both B.
        for (int key = 0; key < 12; ++key)
            for (Spelling s : {Spelling::Sharp, Spelling::Flat}) {
                const Spelt sp = (s == Spelling::Sharp ? sharpSpelling : flatSpelling)[at(key)];
                if (sp.sign == 0) continue;
                names.push_back({folded(std::string(germanLetters[at(sp.letter)]) + (sp.sign > 0 ? "#" : "b")), key});
            }
        names.push_back({"bb", 10});
    }
    if (language == Language::French || language == Language::Spanish) add(Language::English);
    // Longest first: "sib" before "si", "des" before "d".
    std::stable_sort(names.begin(), names.end(),
                     [](const Reading& a, const Reading& b) { return a.name.size() > b.name.size(); });
    return names;
}

const std::vector<Reading>& readings(Language language) {
    static const std::array<std::vector<Reading>, 4> all{readingsOf(Language::English), readingsOf(Language::German),
                                                         readingsOf(Language::French), readingsOf(Language::Spanish)};
    return all[at(static_cast<int>(language))];
}

}  // namespace

// ------------------------------------------------------------------ languages

const char* code(Language language) { return languageRows[at(static_cast<int>(language))].code; }
const char* ownName(Language language) { return languageRows[at(static_cast<int>(language))].ownName; }

std::optional<Language> languageOfCode(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    const std::string low{static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))),
                          static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])))};
    for (const LanguageRow& row : languageRows)
        if (low == row.code) return row.language;
    return std::nullopt;
}

std::string codeList() {
    std::string out;
    for (const LanguageRow& row : languageRows) out += (out.empty() ? "" : ", ") + std::string(row.code);
    return out;
}

// ---------------------------------------------------------------------- names

std::string keyName(Language language, int key, Spelling spelling) {
    if (language == Language::English)
        return spelling == Spelling::Sharp ? music::sharpName(key) : music::flatName(key);
    const Spelt s = (spelling == Spelling::Sharp ? sharpSpelling : flatSpelling)[at(octaveKey(key))];
    return spell(language, s.letter, s.sign);
}

std::string letterName(Language language, char letter, bool sharp) {
    const int index = letterIndex(letter);
    if (index < 0) return {};
    return spell(language, index, sharp ? 1 : 0);
}

std::string fromEnglish(Language language, std::string_view name) {
    if (name.empty() || name.size() > 2) return std::string(name);
    const int index = letterIndex(name[0]);
    if (index < 0) return std::string(name);
    if (name.size() == 1) return spell(language, index, 0);
    if (name[1] == '#') return spell(language, index, 1);
    if (name[1] == 'b') return spell(language, index, -1);
    return std::string(name);
}

// --------------------------------------------------------------------- chords

std::string chordName(Language language, int root, ChordKind kind, Spelling spelling) {
    const std::string name = keyName(language, root, spelling);
    switch (language) {
    case Language::English: {
        const char* word = kind == ChordKind::Major          ? "major"
                           : kind == ChordKind::Minor        ? "minor"
                           : kind == ChordKind::Seventh      ? "7th"
                           : kind == ChordKind::MajorSeventh ? "major 7th"
                                                             : "minor 7th";
        return name + " " + word;
    }
    case Language::German: {
        // Minor keys are written in small letters: "a-Moll", "cis-Moll".
        std::string small = name;
        small[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(small[0])));
        switch (kind) {
        case ChordKind::Major: return name + "-Dur";
        case ChordKind::Minor: return small + "-Moll";
        case ChordKind::Seventh: return name + "7";
        case ChordKind::MajorSeventh: return name + "maj7";
        case ChordKind::MinorSeventh: return name + "m7";
        }
        break;
    }
    case Language::French:
    case Language::Spanish: {
        const bool french = language == Language::French;
        switch (kind) {
        case ChordKind::Major: return name + (french ? " majeur" : " mayor");
        case ChordKind::Minor: return name + (french ? " mineur" : " menor");
        case ChordKind::Seventh: return name + "7";
        case ChordKind::MajorSeventh: return name + "maj7";
        case ChordKind::MinorSeventh: return name + "m7";
        }
        break;
    }
    }
    return name;
}

// -------------------------------------------------------------------- reading

std::optional<std::vector<int>> readKeys(Language language, std::string_view text) {
    if (language == Language::English) return answers::readKeys(text);
    const std::string t = folded(text);
    const std::vector<Reading>& names = readings(language);
    std::vector<int> keys;
    for (std::size_t i = 0; i < t.size();) {
        if (isSeparator(t[i])) { ++i; continue; }
        const auto match = std::find_if(names.begin(), names.end(), [&](const Reading& r) {
            return t.compare(i, r.name.size(), r.name) == 0;
        });
        if (match == names.end()) return std::nullopt;
        i += match->name.size();
        // A sign straight after a whole name belongs to no key ("E#", "Fab").
        if (i < t.size() && t[i] == '#') return std::nullopt;
        keys.push_back(match->key);
    }
    return keys;
}

std::optional<Spelling> spellingOf(Language language, std::string_view name) {
    const auto key = readKey(language, name);
    if (!key || !music::isBlack(*key)) return std::nullopt;
    std::string t = folded(name);
    t.erase(std::remove_if(t.begin(), t.end(), isSeparator), t.end());
    if (t.find('#') != std::string::npos) return Spelling::Sharp;
    // German sharps end in -is (Cis, Ais); every other black key's name is a flat (Des, Es, As, B, Hb).
    if (language == Language::German && t.size() > 2 && t.compare(t.size() - 2, 2, "is") == 0) return Spelling::Sharp;
    return Spelling::Flat;
}

std::optional<int> readKey(Language language, std::string_view word) {
    const auto keys = readKeys(language, word);
    if (!keys || keys->size() != 1) return std::nullopt;
    return keys->front();
}

std::vector<int> namedKeys(Language language, std::string_view text) {
    const std::string t = folded(text);
    std::vector<int> keys;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && isSeparator(t[i])) ++i;
        std::size_t end = i;
        while (end < t.size() && !isSeparator(t[end])) ++end;
        if (end > i)
            if (const auto key = readKey(language, t.substr(i, end - i))) keys.push_back(*key);
        i = end;
    }
    return keys;
}

}  // namespace naming
