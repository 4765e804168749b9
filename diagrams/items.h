// Corvalle Lyrabel — what an answer place asks, as an item of the book: a
// staff place, a key, a chord, a scale, a note value in a time signature, a
// voice's note. Items are what the learner's record remembers (right or
// wrong, and in which box) and what practice brings back. Plain C++, no Qt.
//
// Sections: families · items · names · boxes
#pragma once

#include "diagrams/answers.h"

#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translators' tools without needing Qt here; the Qt
// side translates it with QCoreApplication::translate(context, text).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace items {

// ------------------------------------------------------------------- families

// A worksheet family: the windows whose sheets ask the same kind of items.
struct Family {
    std::string_view id;     // kept in files: never changes
    const char* title;       // "items" context
};

// Every family, in the lesson book's order.
const std::vector<Family>& families();
// The family of a worksheet window's instance ("btb" → "staff"); "" for none.
std::string_view familyOf(std::string_view instance);
// A family's title ("Staff sheets"), untranslated; "" for an unknown id.
const char* familyTitle(std::string_view family);

// ---------------------------------------------------------------------- items

// One item: its family and a key that names it within the family
// ("treble:3", "key:1", "chord:Eb:major"). Keys are kept in files.
struct Item {
    std::string family;
    std::string key;
    friend bool operator==(const Item&, const Item&) = default;
    friend auto operator<=>(const Item&, const Item&) = default;
};

// The items a place of `instance` asks with `question`: one for most places;
// one per note for a voice, one per chord on the Chord Workpage (each distinct
// item once). Empty for a window of no family.
std::vector<Item> itemsOf(std::string_view instance, const answers::Question& question);

// ---------------------------------------------------------------------- names

// An item's name in the book's terms, as a template of the "items" context
// ("%1 in space %2 of the %3 staff") and its arguments, which are note names
// and words of the same context ("treble"). Arguments marked `translate`
// are themselves templates of "items".
struct Name {
    const char* text = "";
    struct Arg {
        std::string text;
        bool translate = false;
    };
    std::vector<Arg> args;
};
Name nameOf(const Item& item);
// The name in English: the template filled in ("F in space 1 of the treble staff").
std::string englishName(const Item& item);

// A key's note name as the items write it: "C", "C♯", "E♭". The one place
// item names spell notes, to give way to the learner's naming system.
std::string itemNoteName(int key, bool flat = false);

// ---------------------------------------------------------------------- boxes

// Three boxes: a wrong answer puts an item in box 1, a right one moves it up
// one; box 3 is "learned". An item never asked is in no box (0) and starts
// from box 1: answered right the first time, it goes to box 2.
inline constexpr int learnedBox = 3;
inline int nextBox(int box, bool right)
{
    if (!right)
        return 1;
    const int from = box < 1 ? 1 : box;
    return from >= learnedBox ? learnedBox : from + 1;
}

}  // namespace items
