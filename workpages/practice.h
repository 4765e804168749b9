// Corvalle Lyrabel — practice sheets: a worksheet's sheet with new exercises,
// drawn from a seed in the very layout of the book's sheet.
//
// How a family plugs in
// ---------------------
// A family's page function takes its content: the family's own table by
// default (the book's sheets, byte for byte as before), or a table a
// generator in diagrams/practice/ made for a seed. Layout, fonts, colours,
// accessible names and what the sheet means (keys, heads, glyphs, answer
// places) are all derived from that content by the same code, so a practice
// sheet is laid out, sounds and is checked exactly like the book's.
//
// The family then offers one function of the `Maker` shape below, declared
// here under "Families", and adds one row to the table in practice.cpp:
//
//     {"btb", &staffPractice, 1},
//
// Given a window instance, a sheet (1-based) and a seed, it returns the
// whole window as the book has it with that one sheet's content replaced
// (every other sheet, the notebook, the "Print" button as designed) and what
// that whole window means (diagrams/meaning.h). A window without sheets has
// one sheet, sheet 1, and its practice window replaces the window's exercises.
// The same (instance, sheet, seed) must give the same elements on every
// machine: generators draw only from practice::Random.
//
// The row's number is the version of the family's generator. A learner's
// practice sheet is kept as its seed and drawn again at the next start, under
// the answers typed on it: whenever a change makes a seed draw other content
// or another layout, the number goes up, and sheets kept by the older version
// are not drawn again (test_practice holds what each version draws).
#pragma once

#include "ui/model/windowdef.h"
#include "workpages/answerplaces.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace workpages {

struct PracticeSheet {
    ui::WindowDef window;            // the book's window with sheet `sheet` replaced
    meaning::WindowMeaning meaning;  // what that window means, every sheet
    AnswerPlaces places;             // the replaced sheet's, in Tab order (set by practiceSheet())
};

// A family's practice sheet maker. A generator that cannot meet its sheet's
// rules within its bounded tries throws std::runtime_error (never loops).
using Maker = PracticeSheet (*)(std::string_view instance, int sheet, std::uint64_t seed);

// The practice sheet of `instance`'s sheet `sheet` for `seed`; nothing for a
// window whose family has no generator yet, or a sheet it does not have.
std::optional<PracticeSheet> practiceSheet(std::string_view instance, int sheet, std::uint64_t seed);

// Whether the window's family makes practice sheets.
bool hasPractice(std::string_view instance);

// The version of the generator that draws the window's practice sheets (from
// 1); 0 for a window whose family makes none.
int generatorVersion(std::string_view instance);

// Tests: every practice sheet is made by `hook`, given the family's own maker
// (to fail on purpose, on every sheet or some); an empty hook puts the
// families back.
using MakerHook = std::function<PracticeSheet(Maker family, std::string_view instance, int sheet, std::uint64_t seed)>;
void setMakerHookForTests(MakerHook hook);

// How many sheets a worksheet window has (1 for a window without a notebook).
int sheetCount(const ui::WindowDef& window);

// The elements a sheet consists of: the notebook page's children of a window
// with sheets, the window's own elements otherwise.
const ui::Elements& sheetElementsOf(const ui::WindowDef& window, int sheet);

// The seed of one sheet of a printed set: sets differ from one another, and
// a set's seed with its number gives every sheet back.
std::uint64_t setSheetSeed(std::uint64_t setSeed, int set, std::string_view instance, int sheet);

// Sheet `sheet` of `instance` as set `set` (from 1) of the practice sets drawn
// from `setSeed` has it; nothing for a window without practice sheets. Throws
// as the family's maker does.
std::optional<PracticeSheet> setSheet(std::string_view instance, int sheet, int set, std::uint64_t setSeed);

// A seed from the clock and the process, for a sheet or set nobody chose a seed for.
std::uint64_t freshSeed();

// The largest seed a user can type; seeds are whole numbers 0..2^53 so that
// they survive a JSON number unchanged.
inline constexpr std::uint64_t largestSeed = (std::uint64_t{1} << 53) - 1;

// ---------------------------------------------------------------- families

PracticeSheet staffPractice(std::string_view instance, int sheet, std::uint64_t seed);  // btb, bsb
PracticeSheet beatPractice(std::string_view instance, int sheet, std::uint64_t seed);   // sbbs
PracticeSheet chordSheetPractice(std::string_view instance, int sheet, std::uint64_t seed);      // mcmc, minorcw, sthcw, msthcw, misthcw
PracticeSheet keyboardPractice(std::string_view instance, int sheet, std::uint64_t seed);        // kw
PracticeSheet notesAndStaffPractice(std::string_view instance, int sheet, std::uint64_t seed);   // nsawp
PracticeSheet chordWorkpagePractice(std::string_view instance, int sheet, std::uint64_t seed);   // ChordWorkpage
PracticeSheet scalePractice(std::string_view instance, int sheet, std::uint64_t seed);           // ssc

}  // namespace workpages
