// Corvalle Lyrabel — the Treble and Bass reading worksheets: one layout, a table of differences.
//
// Sections: note rows · the three sheets · the two windows · glyphs · sheet and window layout
//
// Both windows show the very same drawings; the Treble window reads every staff
// as treble and the Bass window as bass. Where a value differs between the two
// windows the row holds both, Treble first. Heads are centred on their staff
// position; each stem and its flags follow from the head by the sheet's rule
// (stem length, flag size, second-flag drop); answer fields are placed by hand.
#include "workpages/staffworkpages.h"
#include "workpages/answerplaces.h"
#include "workpages/practice.h"

#include "diagrams/practice/staffnotes.h"

#include "diagrams/musicrules.h"
#include "diagrams/staff.h"
#include "ui/model/workpageframe.h"

#include <array>
#include <cassert>
#include <string>
#include <vector>

namespace workpages {

namespace {

using namespace ui;
using music::NoteValue;

// ---------------------------------------------------------------- note rows

enum Side { TrebleSide = 0, BassSide = 1 };  // column of a two-window value

struct At {
    int x, y;
};

template <typename T>
using PerWindow = std::array<T, 2>;  // {Treble Workpages, Bass Workpages}

// Places counted from the bottom of the staff, as staff positions.
constexpr int line(int n) { return 2 * (n - 1); }
constexpr int space(int n) { return 2 * n - 1; }

// Outlines of a note's flags (first, second); black unless the row says otherwise.
struct FlagPens {
    Colour first = black, second = black;
};
constexpr FlagPens purpleFlags{purple, purple};
constexpr FlagPens purpleThenFuchsia{purple, fuchsia};

struct Note {
    int staff;            // 1..3
    PerWindow<int> headX; // left edge of the 17-px head
    int position;         // staff position, 0 (bottom line) to 8 (top line)
    NoteValue value;
    PerWindow<At> field;  // top-left corner of the answer field
    FlagPens flagPens{};
};

struct Staff {
    PerWindow<int> left;
    int width;
    PerWindow<std::array<int, 5>> tops;  // bar tops, top bar first
};

struct Sheet {
    std::array<Staff, 3> staffs;
    int stemLength;      // stems stand at head left + 16, lower end 4 px below the head's centre
    int flagWidth, flagHeight;
    int secondFlagDrop;  // second flag of a sixteenth, below the first
    std::vector<Note> notes;
};

constexpr NoteValue whole = NoteValue::Whole, half = NoteValue::Half, quarter = NoteValue::Quarter,
                    eighth = NoteValue::Eighth, sixteenth = NoteValue::Sixteenth;

// ----------------------------------------------------------- the three sheets

const std::array<Sheet, 3> sheets{{
    // Sheet 1
    {{{
         //  left (T / B)  width  bar tops, Treble Workpages     bar tops, Bass Workpages
         {{-1, -1}, 625, {{{32, 56, 80, 104, 128}, {32, 56, 80, 104, 128}}}},
         {{-1, -1}, 625, {{{177, 201, 225, 249, 273}, {184, 208, 232, 256, 280}}}},
         {{-1, -1}, 386, {{{313, 337, 361, 385, 408}, {320, 344, 368, 392, 416}}}},
     }},
     /* stem */ 41, /* flag */ 25, 9, /* second flag */ 16,
     {
         // staff  head x       place     value      field, Treble  field, Bass
         {1, {40, 40},   line(2),  half,      {{{64, 96},   {64, 96}}}},
         {1, {112, 112}, space(3), eighth,    {{{136, 64},  {136, 64}}}},
         {1, {192, 192}, line(1),  quarter,   {{{216, 120}, {217, 120}}}},
         {1, {264, 264}, space(2), whole,     {{{288, 88},  {288, 88}}}},
         {1, {320, 320}, line(4),  eighth,    {{{344, 48},  {344, 48}}}},
         {1, {384, 384}, space(1), sixteenth, {{{408, 112}, {408, 112}}}},
         {1, {496, 496}, line(5),  whole,     {{{520, 24},  {520, 24}}}},
         {1, {563, 563}, space(4), whole,     {{{585, 35},  {585, 35}}}},
         {2, {40, 40},   line(4),  half,      {{{63, 193},  {63, 201}}}},
         {2, {88, 88},   line(1),  half,      {{{111, 265}, {111, 272}}}},
         {2, {176, 176}, line(5),  eighth,    {{{199, 169}, {199, 176}}}},
         {2, {224, 224}, space(3), quarter,   {{{247, 209}, {247, 216}}}},
         {2, {304, 304}, space(2), whole,     {{{327, 233}, {327, 240}}}},
         {2, {368, 368}, space(4), sixteenth, {{{391, 185}, {391, 192}}}},
         {2, {448, 448}, space(1), whole,     {{{471, 257}, {471, 264}}}},
         {2, {496, 496}, space(4), whole,     {{{519, 185}, {519, 192}}}},
         {2, {560, 560}, space(3), half,      {{{583, 209}, {583, 216}}}},
         {3, {16, 16},   space(1), half,      {{{39, 375},  {39, 382}}}},
         {3, {72, 72},   space(2), half,      {{{95, 367},  {95, 374}}}},
         {3, {120, 120}, space(3), half,      {{{143, 337}, {144, 345}}}},
         {3, {184, 184}, space(4), half,      {{{207, 313}, {207, 320}}}},
         {3, {240, 240}, line(5),  sixteenth, {{{263, 305}, {264, 313}}}},
         {3, {304, 304}, line(4),  whole,     {{{327, 329}, {327, 336}}}},
     }},
    // Sheet 2
    {{{
         {{2, 2}, 617, {{{13, 37, 61, 85, 109}, {13, 37, 61, 85, 109}}}},
         {{2, 2}, 617, {{{157, 181, 205, 229, 253}, {157, 181, 205, 229, 253}}}},
         {{2, 2}, 374, {{{301, 325, 349, 373, 397}, {301, 325, 349, 373, 397}}}},
     }},
     /* stem */ 49, /* flag */ 25, 7, /* second flag */ 8,
     {
         // staff  head x       place     value      field, Treble  field, Bass    flag outlines
         {1, {11, 11},   space(1), half,      {{{35, 93},   {35, 93}}}},
         {1, {67, 67},   line(5),  whole,     {{{91, 5},    {91, 5}}}},
         {1, {115, 115}, space(2), quarter,   {{{139, 69},  {139, 69}}}},
         {1, {180, 179}, space(3), sixteenth, {{{203, 45},  {203, 45}}},  purpleThenFuchsia},
         {1, {251, 251}, line(1),  eighth,    {{{275, 101}, {275, 101}}}},
         {1, {339, 339}, line(3),  whole,     {{{363, 53},  {363, 53}}}},
         {1, {395, 395}, line(5),  whole,     {{{419, 5},   {419, 5}}}},
         {1, {467, 467}, line(1),  half,      {{{491, 101}, {491, 101}}}},
         {1, {555, 555}, space(2), quarter,   {{{579, 69},  {579, 69}}}},
         {2, {11, 11},   space(1), quarter,   {{{35, 237},  {35, 237}}}},
         {2, {91, 91},   space(2), quarter,   {{{115, 213}, {115, 213}}}},
         {2, {171, 171}, space(3), half,      {{{195, 189}, {195, 189}}}},
         {2, {251, 251}, space(4), whole,     {{{276, 165}, {275, 165}}}},
         {2, {307, 307}, space(2), whole,     {{{331, 213}, {331, 213}}}},
         {2, {379, 379}, line(5),  quarter,   {{{403, 149}, {403, 149}}}},
         {2, {467, 467}, line(1),  quarter,   {{{491, 245}, {491, 245}}}},
         {2, {555, 555}, line(3),  sixteenth, {{{579, 197}, {579, 197}}},  purpleFlags},
         {3, {19, 19},   line(1),  half,      {{{42, 388},  {43, 389}}}},
         {3, {75, 75},   line(2),  quarter,   {{{99, 365},  {99, 365}}}},
         {3, {131, 131}, line(3),  sixteenth, {{{155, 341}, {155, 341}}},  purpleFlags},
         {3, {187, 187}, line(2),  whole,     {{{211, 365}, {211, 365}}}},
         {3, {243, 243}, space(3), whole,     {{{267, 333}, {267, 333}}}},
         {3, {315, 315}, line(2),  quarter,   {{{339, 365}, {339, 365}}}},
     }},
    // Sheet 3
    {{{
         {{-2, -2}, 625, {{{4, 28, 52, 76, 100}, {4, 28, 52, 76, 100}}}},
         {{-2, -2}, 625, {{{156, 180, 204, 228, 252}, {156, 180, 204, 228, 252}}}},
         {{-3, -2}, 371, {{{302, 326, 350, 374, 398}, {308, 332, 356, 380, 404}}}},
     }},
     /* stem */ 49, /* flag */ 24, 9, /* second flag */ 16,
     {
         // staff  head x       place     value      field, Treble  field, Bass
         {1, {39, 39},   space(3), half,      {{{63, 36},   {63, 36}}}},
         {1, {79, 79},   space(1), quarter,   {{{103, 84},  {103, 84}}}},
         {1, {151, 151}, space(2), quarter,   {{{175, 52},  {175, 52}}}},
         {1, {223, 223}, space(1), quarter,   {{{247, 76},  {247, 76}}}},
         {1, {271, 271}, space(4), whole,     {{{295, 4},   {295, 4}}}},
         {1, {319, 319}, line(1),  whole,     {{{343, 92},  {343, 92}}}},
         {1, {367, 367}, line(5),  whole,     {{{391, -4},  {391, -4}}}},
         {1, {431, 431}, line(4),  quarter,   {{{455, 20},  {455, 20}}}},
         {1, {495, 495}, line(3),  half,      {{{519, 44},  {519, 44}}}},
         {1, {559, 559}, line(1),  half,      {{{583, 92},  {583, 92}}}},
         {2, {7, 7},     line(5),  sixteenth, {{{31, 148},  {31, 148}}}},
         {2, {79, 79},   line(5),  whole,     {{{103, 148}, {103, 148}}}},
         {2, {167, 167}, space(4), whole,     {{{191, 156}, {191, 156}}}},
         {2, {231, 231}, space(3), quarter,   {{{255, 180}, {255, 180}}}},
         {2, {263, 263}, line(1),  quarter,   {{{287, 245}, {287, 244}}}},
         {2, {319, 319}, line(2),  quarter,   {{{343, 220}, {344, 220}}}},
         {2, {407, 407}, line(4),  whole,     {{{431, 172}, {431, 172}}}},
         {2, {495, 495}, line(3),  half,      {{{519, 195}, {519, 196}}}},
         {2, {560, 560}, line(4),  half,      {{{584, 172}, {584, 172}}}},
         {3, {22, 23},   line(1),  quarter,   {{{46, 390},  {46, 392}}}},
         {3, {78, 79},   line(3),  quarter,   {{{102, 342}, {103, 348}}}},
         {3, {158, 159}, line(5),  half,      {{{182, 294}, {183, 300}}}},
         {3, {222, 223}, line(3),  half,      {{{246, 342}, {247, 348}}}},
         {3, {310, 311}, line(4),  half,      {{{334, 318}, {335, 324}}}},
     }},
}};

// ------------------------------------------------------------ the two windows

using KeyLines = std::vector<std::string>;  // staff 1, staff 2, staff 3

struct Window {
    Side side;
    const char* className;
    const char* instance;
    const char* title;
    int printWidth;
    bool printRegular;
    int instructionX;                  // sheet 1's instruction label, at y -1
    std::array<At, 3> keyAt;           // answer key of each sheet
    std::array<KeyLines, 3> keys;      // exactly as shown on the "Answers" page
};

const Window trebleWindow{
    TrebleSide, "Tbtb", "btb", "Treble Workpages",
    /* Print */ 33, true,
    /* instruction */ 32,
    {{{416, 316}, {400, 304}, {400, 304}}},
    {{
        {"G  C  E  A  D  F  F  E", "D  E  F  C  A  E  F  E  C", "F  A  C  E  F  D"},
        {"F  F  A  C  E  B  F  E  A", "F  A  C  E  A  F  E  B", "E G  B  G  C  G"},
        {"C  F  A  F  E  E  F  D  B  E", "F  F  E  C  E  G  D  B  D", "E  B  F  B  D"},
    }},
};

const Window bassWindow{
    BassSide, "Tbsb", "bsb", "Bass Workpages",
    /* Print */ 39, false,
    /* instruction */ 42,
    {{{416, 320}, {400, 304}, {400, 304}}},
    {{
        {"B  E  G  C  F  A  A  G", "F  G  A  E  C  G  A  G  E", "A  C  E  G  A  F"},
        {"A  A  C  E  G  D  A  G  C", "A  C  E  G  C  A  G  D", "G  B  D  B  E  B"},
        {"E  A  C  A  G  G  A  F D G", "A  A  G  E  G  B  F  D  F", "G  D  A  D  F"},
    }},
};

// --------------------------------------------------------------------- glyphs

constexpr int headSize = 17;
constexpr int stemBelowCentre = 4;  // a stem ends a few pixels below the head's centre

bool hasStem(NoteValue v) { return v != NoteValue::Whole; }
bool isFilled(NoteValue v) { return v != NoteValue::Whole && v != NoteValue::Half; }
int flagCount(NoteValue v) { return v == NoteValue::Eighth ? 1 : v == NoteValue::Sixteenth ? 2 : 0; }

// Head, stem and flags of one note, in that order, its head centred on row centreY.
Elements noteGlyph(const Sheet& sheet, const Note& n, int headX, int centreY)
{
    Elements out;
    const int radius = headSize / 2;
    out.push_back(shape(headX, centreY - radius, headSize, headSize)
                      .circle().filled(isFilled(n.value) ? black : white).pen(black));
    if (!hasStem(n.value))
        return out;
    const int stemX = headX + headSize - 1;
    const int stemTop = centreY + stemBelowCentre - sheet.stemLength + 1;
    out.push_back(shape(stemX, stemTop, 1, sheet.stemLength));
    const int flags = flagCount(n.value);
    if (flags >= 1)
        out.push_back(shape(stemX, stemTop, sheet.flagWidth, sheet.flagHeight)
                          .filled(black).pen(n.flagPens.first));
    if (flags >= 2)
        out.push_back(shape(stemX, stemTop + sheet.secondFlagDrop, sheet.flagWidth, sheet.flagHeight)
                          .filled(black).pen(n.flagPens.second));
    return out;
}

// Five fuchsia bars at the stated tops (one staff in the design sits a pixel off the pitch).
Elements staffBars(const Staff& s, Side side)
{
    const std::array<int, 5>& tops = s.tops[side];
    Elements bars = diagrams::barStaff(s.left[side], s.width, tops[0], diagrams::BarColouring::Worksheet);
    assert(bars.size() == tops.size());
    for (std::size_t i = 0; i < bars.size() && i < tops.size(); ++i)
        bars[i].box.y = tops[i];
    return bars;
}

// ---------------------------------------------------- sheet and window layout

// Where a note sits, as a listener is told it: the line or space counted from the bottom.
std::string spokenPlace(int position)
{
    if (position < 0) return "below the staff";
    if (position > 8) return "above the staff";
    return position % 2 == 0 ? "on line " + std::to_string(position / 2 + 1)
                             : "in space " + std::to_string((position + 1) / 2);
}

// What a screen reader calls a field: its note, counted along its staff, and the note's place.
std::string spokenField(const Window& w, int sheetIndex, const Note& n, int numberOnStaff)
{
    return std::string("Letter for note ") + std::to_string(numberOnStaff) + " of " +
           (w.side == TrebleSide ? "treble" : "bass") + " staff " + std::to_string(n.staff) + ", " +
           spokenPlace(n.position) + ", sheet " + std::to_string(sheetIndex + 1);
}

// One sheet as drawn from its content: `sheet` and its answer key's lines.
Elements sheetElements(const Window& w, int sheetIndex, const Sheet& sheet, const KeyLines& keyLines)
{
    const std::string prefix = "s" + std::to_string(sheetIndex + 1);
    Elements out;
    if (sheetIndex == 0)
        out.push_back(label(w.instructionX, -1,
                            "In the spaces put a letter to tell which line or space the note is on. ")
                          .font(arial(19).in(black)).bg(rgb(0xFFFFD0)));
    for (const Staff& s : sheet.staffs)
        out += staffBars(s, w.side);
    for (const Note& n : sheet.notes) {
        const int top = sheet.staffs[n.staff - 1].tops[w.side][0];
        out += noteGlyph(sheet, n, n.headX[w.side], diagrams::barStaffY(top, n.position));
    }
    int tabPosition = 0;
    std::array<int, 4> onStaff{};
    for (const Note& n : sheet.notes) {
        const At at = n.field[w.side];
        out.push_back(edit(at.x, at.y, 25, 27)
                          .font(tnr(16).bolded().in(black))
                          .named(prefix + "answer" + std::to_string(tabPosition + 1))
                          .says(spokenField(w, sheetIndex, n, ++onStaff[static_cast<std::size_t>(n.staff)]))
                          .tab(tabPosition));
        ++tabPosition;
    }
    const At key = w.keyAt[sheetIndex];
    out.push_back(smallAnswerKey(key.x, key.y, 200, 97, keyLines).tab(tabPosition));
    return out;
}

// The three sheets' content and answer keys: the book's, or with one sheet generated.
struct Content {
    std::array<Sheet, 3> sheets;
    std::array<KeyLines, 3> keys;
};

Content bookContent(const Window& w) { return {sheets, w.keys}; }

WindowDef window(const Window& w, const Content& content)
{
    WindowDef def;
    def.className = w.className;
    def.instance = w.instance;
    def.title = w.title;
    def.printScaling = PrintScaling::FitToPage;
    std::vector<Elements> pages;
    for (int i = 0; i < static_cast<int>(content.sheets.size()); ++i)
        pages.push_back(sheetElements(w, i, content.sheets[static_cast<std::size_t>(i)],
                                      content.keys[static_cast<std::size_t>(i)]));
    def.elements.push_back(sheetNotebook(632, 450, std::move(pages)));
    def.elements.push_back(printButton(0, 24, w.printWidth, 25, w.printRegular));
    def.description = std::string("Three sheets of notes on ") + (w.side == TrebleSide ? "treble" : "bass") +
                      " staffs: put a letter to tell which line or space each note is on.";
    return def;
}

// Every field asks the letter of its note's staff position, read in the window's clef.
music::Clef clefOf(const Window& w) { return w.side == TrebleSide ? music::Clef::Treble : music::Clef::Bass; }

std::string fieldName(std::size_t sheetIndex, std::size_t note)
{
    return "s" + std::to_string(sheetIndex + 1) + "answer" + std::to_string(note + 1);
}

AnswerPlaces places(const Window& w, const std::array<Sheet, 3>& content)
{
    const music::Clef clef = clefOf(w);
    AnswerPlaces out;
    for (std::size_t s = 0; s < content.size(); ++s)
        for (std::size_t i = 0; i < content[s].notes.size(); ++i)
            out.push_back({static_cast<int>(s) + 1, {fieldName(s, i)},
                           answers::StaffLetter{clef, content[s].notes[i].position}});
    return out;
}

// What the sheets mean: every staff in the window's clef, every note's head
// and value, and the field beside it, drawn from the same rows as the page.
meaning::WindowMeaning meaningOf(const Window& w, const Content& content)
{
    meaning::WindowMeaning m;
    for (std::size_t s = 0; s < content.sheets.size(); ++s) {
        const Sheet& sheet = content.sheets[s];
        const meaning::Surface on = meaning::onPage(static_cast<int>(s));
        std::array<int, 3> staffOf{};
        for (std::size_t i = 0; i < sheet.staffs.size(); ++i)
            staffOf[i] = meaning::addStaff(m, on, meaning::boxAround(staffBars(sheet.staffs[i], w.side)), clefOf(w));
        for (std::size_t i = 0; i < sheet.notes.size(); ++i) {
            const Note& n = sheet.notes[i];
            const int top = sheet.staffs[static_cast<std::size_t>(n.staff - 1)].tops[w.side][0];
            const Elements glyph = noteGlyph(sheet, n, n.headX[w.side], diagrams::barStaffY(top, n.position));
            meaning::addHead(m, staffOf[static_cast<std::size_t>(n.staff - 1)], glyph.front().box, n.position);
            m.glyphs.push_back({on, meaning::boxAround(glyph), glyph.front().box, {n.value}, fieldName(s, i)});
        }
    }
    m.places = places(w, content.sheets);
    return m;
}

// ------------------------------------------------------------ practice sheets

// Where nothing of a practice sheet may lie, in sheet coordinates: above the
// sheet, under the "Print" button, under sheet 1's instruction and under the
// answer key.
std::vector<Rect> keepClear(const Window& w, int sheetIndex)
{
    std::vector<Rect> out{{-4, -100, 700, 100}, {-4, 0, 40, 25}};
    if (sheetIndex == 0)
        out.push_back({w.instructionX, -1, 550, 22});
    const At key = w.keyAt[static_cast<std::size_t>(sheetIndex)];
    out.push_back({key.x, key.y, 200, 97});
    return out;
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A note moved to `position`, its field moving with its head.
Note movedTo(const Note& n, int position)
{
    Note moved = n;
    moved.position = position;
    const int shift = 12 * (n.position - position);  // a staff position is 12 px
    for (At& f : moved.field)
        f.y += shift;
    return moved;
}

// The boxes a note covers: its glyph's parts and its field.
struct NoteBoxes {
    std::vector<Rect> glyph;
    Rect field;
};

NoteBoxes boxesOf(const Window& w, const Sheet& sheet, const Note& n)
{
    NoteBoxes out;
    const int top = sheet.staffs[static_cast<std::size_t>(n.staff - 1)].tops[w.side][0];
    for (const Element& e : noteGlyph(sheet, n, n.headX[w.side], diagrams::barStaffY(top, n.position)))
        out.glyph.push_back(e.box);
    out.field = {n.field[w.side].x, n.field[w.side].y, 25, 27};
    return out;
}

bool clashes(const NoteBoxes& a, const NoteBoxes& b)
{
    if (overlaps(a.field, b.field))
        return true;
    for (const Rect& g : b.glyph)
        if (overlaps(a.field, g))
            return true;
    for (const Rect& g : a.glyph) {
        if (overlaps(g, b.field))
            return true;
        for (const Rect& h : b.glyph)
            if (overlaps(g, h))
                return true;
    }
    return false;
}

std::string keyLine(const std::vector<char>& letters)
{
    std::string line;
    for (const char c : letters) {
        if (!line.empty())
            line += "  ";
        line += c;
    }
    return line;
}

// The book's content with sheet `sheetIndex` given new note places for `seed`:
// every note stays where and what it is along its staff and takes a new line
// or space; its field moves with it, and no field or glyph may cover another
// note's or anything listed in keepClear().
Content practiceContent(const Window& w, int sheetIndex, std::uint64_t seed)
{
    Content content = bookContent(w);
    Sheet& sheet = content.sheets[static_cast<std::size_t>(sheetIndex)];
    const Sheet book = sheet;
    const std::vector<Rect> clear = keepClear(w, sheetIndex);
    auto fits = [&](int note, int position, const std::vector<int>& before) {
        const NoteBoxes mine = boxesOf(w, book, movedTo(book.notes[static_cast<std::size_t>(note)], position));
        for (const Rect& r : clear) {
            if (overlaps(mine.field, r))
                return false;
            for (const Rect& g : mine.glyph)
                if (overlaps(g, r))
                    return false;
        }
        for (std::size_t j = 0; j < before.size(); ++j)
            if (clashes(mine, boxesOf(w, book, movedTo(book.notes[j], before[j]))))
                return false;
        return true;
    };
    const std::vector<int> places =
        practice::drawStaffPlaces(seed, static_cast<int>(book.notes.size()), fits);
    std::array<std::vector<char>, 3> letters;
    for (std::size_t i = 0; i < places.size(); ++i) {
        sheet.notes[i] = movedTo(book.notes[i], places[i]);
        letters[static_cast<std::size_t>(sheet.notes[i].staff - 1)].push_back(
            music::staffLetter(clefOf(w), places[i]));
    }
    KeyLines& key = content.keys[static_cast<std::size_t>(sheetIndex)];
    key.clear();
    for (const std::vector<char>& staffLetters : letters)
        key.push_back(keyLine(staffLetters));
    return content;
}

}  // namespace

meaning::WindowMeaning btbMeaning() { return meaningOf(trebleWindow, bookContent(trebleWindow)); }
meaning::WindowMeaning bsbMeaning() { return meaningOf(bassWindow, bookContent(bassWindow)); }

WindowDef Tbtb() { return window(trebleWindow, bookContent(trebleWindow)); }
WindowDef Tbsb() { return window(bassWindow, bookContent(bassWindow)); }

PracticeSheet staffPractice(std::string_view instance, int sheet, std::uint64_t seed)
{
    const Window& w = instance == bassWindow.instance ? bassWindow : trebleWindow;
    if (sheet < 1 || sheet > static_cast<int>(sheets.size()))
        return {window(w, bookContent(w)), meaningOf(w, bookContent(w))};
    const Content content = practiceContent(w, sheet - 1, seed);
    return {window(w, content), meaningOf(w, content)};
}

}  // namespace workpages
