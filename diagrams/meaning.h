// Corvalle Lyrabel — what a window means musically, declared beside its elements.
//
// Sections: where · keys · staffs and heads · glyphs · examples · answer places · the window
//
// Whoever declares a window's elements (a lesson page, a worksheet family, a
// practice generator) also states, from the same data, what they mean: the
// pitch of every key and note head, the clef of every staff, the value of
// every note and rest, the examples a page plays and what every answer place
// asks. Sound, checking and practice read this account; none of them looks at
// drawn rectangles or widget names to find it out. Plain data, no Qt.
//
// Rectangles are in design pixels (96 dpi) of the surface they lie on.
#pragma once

#include "diagrams/answers.h"
#include "diagrams/musicrules.h"
#include "diagrams/pitchrules.h"
#include "ui/model/element.h"
#include "ui/model/windowdef.h"

#include <string>
#include <vector>

namespace meaning {

// ------------------------------------------------------------------- where

// The drawing surface something lies on: page `page` of the window's own
// notebook (-1: the window itself), and within it the panel named `panel`
// (empty: the page or window itself).
struct Surface {
    int page = -1;
    std::string panel;
    friend bool operator==(const Surface&, const Surface&) = default;
};

inline Surface onWindow() { return {}; }
inline Surface onPage(int page) { return {page, {}}; }

// ------------------------------------------------------------------- keys

struct Key {
    ui::Rect rect;       // as drawn
    int pitch = 0;       // MIDI
    int index = 0;       // 0 = leftmost
    std::string tick;    // the tick box on the key, if any
};

struct Keyboard {
    Surface on;
    std::vector<Key> keys;  // left to right
};

// ---------------------------------------------------------- staffs and heads

struct Staff {
    Surface on;
    ui::Rect area;     // the five lines
    music::Clef clef;
};

struct Head {
    Surface on;
    ui::Rect rect;     // the head's box
    int staff = -1;    // index into WindowMeaning::staffs
    int position = 0;  // 0 (bottom line) .. 8 (top line); ledger notes beyond
    bool sharp = false;
    int pitch = 0;     // MIDI, from the staff's clef, the position and the sharp
};

// ------------------------------------------------------------------- glyphs

// A note or rest drawn with its value; `field` is the answer field that asks about it.
struct Glyph {
    Surface on;
    ui::Rect area;     // head, stem and flags together, or the rest
    ui::Rect head;     // notes: the head; rests: the rest
    music::Beat beat;
    std::string field;
};

// ------------------------------------------------------------------ examples

// What a lesson page plays of its own: a chord, a scale, a rhythm. Ctrl+H plays
// a page's first example, Ctrl+Shift+H its second; a press in one of `pressed`
// (with Shift where `withShift`) plays it too.
struct Example {
    enum class Way { Chord, Scale, Rhythm };
    Surface on;
    Way way = Way::Chord;
    std::vector<int> pitches;         // chord and scale: rising
    std::vector<music::Beat> beats;   // rhythm
    std::vector<ui::Rect> pressed;
    bool withShift = false;
};

// ------------------------------------------------------------ answer places

// One answer place: an edit field, or the tick boxes of one exercise.
struct AnswerPlace {
    int sheet = 1;                      // 1-based; 1 on a window without sheets
    std::vector<std::string> elements;  // element names: one field, or the exercise's boxes left to right
    answers::Question question;
};
using AnswerPlaces = std::vector<AnswerPlace>;

// --------------------------------------------------------------- the window

struct WindowMeaning {
    std::vector<Keyboard> keyboards;
    std::vector<Staff> staffs;
    std::vector<Head> heads;
    std::vector<Glyph> glyphs;
    std::vector<Example> examples;
    AnswerPlaces places;

    // Appends another part's account; its staff indexes are kept pointing at its staffs.
    WindowMeaning& operator+=(WindowMeaning more);
    // Everything on page `page` (-1: everything), placed on that page.
    WindowMeaning onPage(int page) const;
    // The same, moved onto page `page` (a lesson page or sheet declared on its own).
    WindowMeaning placedOn(int page) const;
    // Replaces everything on page `page` (and its answer places, sheet page + 1) by `from`'s.
    void replacePage(int page, const WindowMeaning& from);
    // The answer places of one sheet (1-based).
    AnswerPlaces placesOf(int sheet) const;
};

// A window's elements and, from the same data, what they mean.
struct Declared {
    ui::WindowDef def;
    WindowMeaning meaning;
};

// ---------------------------------------------------------------- builders

// A staff with the heads on it: each head at `position`, raised by a sharp
// where `sharp`; the pitch follows from the clef.
int addStaff(WindowMeaning& m, Surface on, ui::Rect area, music::Clef clef);
void addHead(WindowMeaning& m, int staff, ui::Rect rect, int position, bool sharp = false);

// A keyboard's keys from its first key's name: each next key a half step up.
// `rects` as drawn, left to right; `ticks` the names of tick boxes on keys (or empty).
Keyboard keyboard(Surface on, int firstKey, const std::vector<ui::Rect>& rects,
                  const std::vector<std::string>& ticks = {});

// The smallest box holding every element's box (a glyph's head, stem and flags; a staff's lines).
ui::Rect boxAround(const ui::Elements& elements);

}  // namespace meaning
