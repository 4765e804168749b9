// Corvalle Lyrabel — how each language names the notes, keys and chords, and
// reads names a learner types. Plain C++, no Qt.
//
// Sections: languages · names · chords · reading what was typed
//
// English is the book's own naming (C, C#, Db ... B). German names B flat "B"
// and B natural "H" and adds -is/-es ("Cis", "Es"). French and Spanish use
// fixed do (Do Ré/Re Mi Fa Sol La Si) with # and b as the book writes them.
#pragma once

#include "diagrams/musicrules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace naming {

// ----------------------------------------------------------------- languages

enum class Language { English, German, French, Spanish };

inline constexpr Language allLanguages[] = {Language::English, Language::German, Language::French,
                                            Language::Spanish};

// "en", "de", "fr", "es".
const char* code(Language language);
// The language's own name for itself: "English", "Deutsch", "Français", "Español".
const char* ownName(Language language);
// A code as `code()` gives it, in either case; nullopt for any other text.
std::optional<Language> languageOfCode(std::string_view code);
// The codes, "en, de, fr, es", for messages that list them.
std::string codeList();

// --------------------------------------------------------------------- names

enum class Spelling { Sharp, Flat };

// The name of key 0 (C) .. 11 (B): a white key's name, a black key's with a
// sharp or a flat ("C#"/"Db"; "Cis"/"Des"; "Do#"/"Réb"; "Do#"/"Reb").
std::string keyName(Language language, int key, Spelling spelling);
// The name of a staff letter 'A'..'G' (capital) raised by `sharp`: "F", "F#";
// "H", "Fis", "Eis"; "Si", "Fa#". "" for anything but a letter.
std::string letterName(Language language, char letter, bool sharp = false);
// How the language writes the key an English name names ("Bb" -> "B" in
// German); a text that is no English key name comes back unchanged.
std::string fromEnglish(Language language, std::string_view englishName);

// -------------------------------------------------------------------- chords

// A chord as the language writes it: "E minor", "G 7th"; "Cis-Dur", "a-Moll",
// "G7"; "Ré majeur"; "Re mayor".
std::string chordName(Language language, int root, music::ChordKind kind, Spelling spelling = Spelling::Sharp);

// ------------------------------------------------------- reading what was typed

// The key names in a text, in either case, with or without accents, with a
// sign as "#", "♯", "b", "♭" or the language's word ("dièse", "sostenido",
// "bémol", "bemol"; German "-is"/"-es"), between them spaces, commas or
// hyphens, or nothing. French and Spanish also read the English letters.
// Only the names keys have ("E#" is no key's name). nullopt if anything else
// is there. In English this is the worksheets' own reading.
std::optional<std::vector<int>> readKeys(Language language, std::string_view text);

// Whether one typed name of a black key is written with a sharp ("C#",
// "Cis", "Do dièse") or a flat ("Db", "Des", "B", "Réb"); nullopt for a
// white key's name or a text that is not one name.
std::optional<Spelling> spellingOf(Language language, std::string_view name);

// One word naming one key, as the sound of a typed chord reads it word by word.
std::optional<int> readKey(Language language, std::string_view word);
// The keys of the words that name one key each, in order; other words are
// skipped ("Do Mi Sol" and "do, mi, la sol" give 0 4 7 and 0 4 9 7).
std::vector<int> namedKeys(Language language, std::string_view text);

}  // namespace naming
