// Corvalle Lyrabel — the Scale worksheets, `Tssc`: three sheets of scales to tick.
//
// Sections: the exercises · the boxes off the grid · the sheets · the window
//
// Every row names a starting key beside a two-octave keyboard with a tick box
// on every key; the learner ticks the keys of that key's scale. Nothing is
// stored as the answer: what each row asks is stated for checking on request,
// and the scale rule gives its keys.
#include "workpages/scaleworkpages.h"
#include "workpages/answerplaces.h"

#include "diagrams/keyboard.h"
#include "diagrams/practice/scalesheets.h"
#include "ui/model/workpageframe.h"
#include "workpages/practice.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace workpages {
namespace {

using namespace ui;

// ---------------------------------------------------------------- the exercises

struct StartingKey {
    const char* name;
    int x, y;
};

using SheetExercises = std::array<StartingKey, 3>;

constexpr std::array<SheetExercises, 3> exercises{{
    //  row 0 (keys at y 64)   row 1 (y 168)          row 2 (y 272)
    {{{"C",  90,  88},        {"F#", 90, 184},       {"G",  98, 296}}},  // sheet "1"
    {{{"A",  90,  88},        {"D#", 90, 184},       {"B",  98, 296}}},  // sheet "2"
    {{{"D",  90,  88},        {"E",  90, 184},       {"F#", 90, 296}}},  // sheet "3"
}};

// A practice sheet's starting keys, each where the book's sheets place a name
// as wide in that row (a single letter stands further right in the last row).
SheetExercises practiceExercises(const practice::ScaleSheet& drawn)
{
    SheetExercises out{};
    for (std::size_t row = 0; row < out.size(); ++row) {
        const std::string& name = drawn.startingKeys[row];
        out[row] = {name.c_str(), exercises[0][row].x, exercises[0][row].y};
        for (const SheetExercises& book : exercises)
            if (std::string_view(book[row].name).size() == name.size()) out[row].x = book[row].x;
    }
    return out;
}

// ---------------------------------------------------------------- the boxes off the grid

// Tick boxes drawn one pixel away from the place the tick-box rule gives them.
struct OffGrid {
    int sheet;
    int x, y;
};

constexpr OffGrid offGrid[] = {
    // sheet   drawn at
    {1,     339,  89},
    {1,     371,  88},
    {1,     307, 128},
    {1,     195, 128},
    {1,     339, 192},
    {1,     210, 233},
    {2,     290, 193},
    {2,     402, 231},
    {3,     499, 128},
    {3,     289, 192},
    {3,     194, 337},
};

// Moves the one box within a pixel of each of the sheet's off-grid places there.
void moveOffGrid(int sheet, std::vector<Element*>& boxes) {
    for (const OffGrid& o : offGrid) {
        if (o.sheet != sheet) continue;
        Element* found = nullptr;
        for (Element* b : boxes)
            if (std::abs(b->box.x - o.x) <= 1 && std::abs(b->box.y - o.y) <= 1) {
                if (found) throw std::logic_error("scale sheet: two tick boxes near one off-grid place");
                found = b;
            }
        if (!found) throw std::logic_error("scale sheet: no tick box near an off-grid place");
        found->box.x = o.x;
        found->box.y = o.y;
    }
}

// ---------------------------------------------------------------- the sheets

constexpr Font sheetText = tnr(21).bolded().in(black);

// What a screen reader calls a tick box: the scale of its row and the key it lies on,
// by both names where the key is black ("F# scale, key 7, F# or Gb, sheet 1").
std::string spokenBox(int sheet, const StartingKey& start, const diagrams::Key& key) {
    const std::string keyName = key.black ? key.sharpName + " or " + key.flatName : key.name;
    return std::string(start.name) + " scale, key " + std::to_string(key.index + 1) + ", " + keyName + ", sheet " +
           std::to_string(sheet);
}

std::string tickName(int sheet, int row, const diagrams::Key& key)
{
    return "sheet" + std::to_string(sheet) + "row" + std::to_string(row) + "key" + std::to_string(key.index);
}

// Per row: starting key, keyboard, a tick box on each key from left to right,
// which is also the Tab order.
Elements sheetElements(int sheet, const SheetExercises& rows) {
    Elements e;
    if (sheet == 1)
        e.push_back(label(82, 0, "Click on the correct squares for the notes in the scale.").font(sheetText).bg(white));
    for (int row = 0; row < 3; ++row) {
        const StartingKey& start = rows[static_cast<std::size_t>(row)];
        const diagrams::Keyboard keyboard(diagrams::scaleWorkpageRow(row));
        e.push_back(label(start.x, start.y, start.name).font(sheetText).bg(white));
        e += keyboard.elements();
        for (const diagrams::Key& key : keyboard.keys())
            e.push_back(diagrams::tickBox(key).named(tickName(sheet, row, key)).says(spokenBox(sheet, start, key)));
    }
    std::vector<Element*> boxes;
    for (Element& el : e)
        if (el.kind == Kind::Check) boxes.push_back(&el);
    moveOffGrid(sheet, boxes);
    return e;
}


// ---------------------------------------------------------------- the window

// Every row asks the keys of its starting key's scale, ticked on its keyboard.
AnswerPlaces placesOf(int sheet, const SheetExercises& rows)
{
    AnswerPlaces places;
    for (int row = 0; row < 3; ++row) {
            const diagrams::Keyboard keyboard(diagrams::scaleWorkpageRow(row));
            AnswerPlace place{sheet, {}, answers::ScaleTicks{rows[static_cast<std::size_t>(row)].name, {}}};
            auto& ticks = std::get<answers::ScaleTicks>(place.question);
            for (const diagrams::Key& key : keyboard.keys()) {
                place.elements.push_back(tickName(sheet, row, key));
                ticks.boxKeys.push_back(key.number);
            }
            places.push_back(std::move(place));
    }
    return places;
}

WindowDef scaleWindow(const std::array<SheetExercises, 3>& sheets)
{
    WindowDef def{"Tssc", "ssc", "Scale Workpages"};
    def.printScaling = PrintScaling::FitToPage;
    def.elements = {
        sheetNotebook(632, 450, {sheetElements(1, sheets[0]), sheetElements(2, sheets[1]), sheetElements(3, sheets[2])}),
        printButton(-1, 23, 42, 25),
    };
    def.description = "Three sheets of keyboards: tick the keys of the scale named beside each keyboard.";
    return def;
}

// Every row's keyboard with the tick box on each key, and what every row asks.
meaning::WindowMeaning meaningOf(const std::array<SheetExercises, 3>& sheets)
{
    meaning::WindowMeaning m;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        for (int row = 0; row < 3; ++row) {
            const diagrams::Keyboard keyboard(diagrams::scaleWorkpageRow(row));
            std::vector<std::string> ticks;
            for (const diagrams::Key& key : keyboard.keys())
                ticks.push_back(tickName(sheet, row, key));
            m.keyboards.push_back(keyboard.meaning(meaning::onPage(sheet - 1), ticks));
        }
        for (AnswerPlace& p : placesOf(sheet, sheets[static_cast<std::size_t>(sheet - 1)]))
            m.places.push_back(std::move(p));
    }
    return m;
}

}  // namespace

meaning::WindowMeaning sscMeaning() { return meaningOf(exercises); }

WindowDef Tssc() { return scaleWindow(exercises); }

// A sheet of new starting keys; the other two sheets as the book has them.
PracticeSheet scalePractice(std::string_view, int sheet, std::uint64_t seed)
{
    if (sheet < 1 || sheet > 3) return {Tssc(), sscMeaning()};
    const practice::ScaleSheet drawn = practice::scaleSheet(seed);
    std::array<SheetExercises, 3> sheets = exercises;
    sheets[static_cast<std::size_t>(sheet - 1)] = practiceExercises(drawn);
    return {scaleWindow(sheets), meaningOf(sheets)};
}

}  // namespace workpages
