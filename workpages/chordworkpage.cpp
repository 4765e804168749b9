// Corvalle Lyrabel — the Chord Workpage, `TChordWorkpage`.
//
// Sections: the explanation · the window
//
// Seven chords written as hollow heads without stems on two hatched staffs,
// treble above and bass below; the first is the Chords page's worked example,
// its letters and its answer already typed into the two fields. Some heads are
// drawn before their staff, so its lines cross them, and some after it, so
// they cover the lines: the element order below is the drawing order.
#include "workpages/chordworkpage.h"
#include "workpages/answerplaces.h"

#include "diagrams/glyphs.h"
#include "diagrams/keyboard.h"
#include "diagrams/practice/chordworkpage.h"
#include "diagrams/staff.h"
#include "lessons/chordspage.h"
#include "ui/model/workpageframe.h"
#include "workpages/practice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace workpages {

using namespace ui;

namespace {

constexpr Colour cream = rgb(0xFFFFCE);

// ---------------------------------------------------------------- the explanation

// How the example is worked out; the rule reminder of the Chords page stands
// in the middle of step 4.
std::vector<std::string> explanation()
{
    std::vector<std::string> lines{
        "Let's see how the example is done:",
        "1.  Find what line each note is on and write it down.",
        "",
        "2.  The letters to work with are G, B and E.",
        "Each letter counts only once,",
        "even if it is there more than once.",
        "",
        "3.  There are three different letters,",
        "so the chord is to be a major or a minor chord.",
        "",
        "4.  Could it be G major or minor?",
    };
    for (const std::string& line : lessons::chordRulesReminder()) lines.push_back(line);
    lines.insert(lines.end(), {
        "",
        "From G up to B is 4 half steps, and from B up to E is 5 half steps,",
        "so it cannot be G major or G minor,",
        "since neither has a step of 5 half steps.",
        "",
        "5.  Try B:  from B up to E is 5 half steps.",
        "Stop right there, because major and minor chords",
        "never have five half steps between notes.",
        "",
        "6.  So it is E major or E minor:  from E up to G is 3 half steps,",
        "and from G up to B is 4 half steps.",
        "",
        "NOW WE SEE IT'S A:    E Minor",
    });
    return lines;
}

// Staff glyphs: a hollow head without a stem, and a sharp sign whose white
// ground hides the staff lines behind it.
Element head(int x, int y, int w = 9, int h = 11) { return diagrams::noteHead(x, y, w, h, false); }
constexpr int sharpWidth = 8, sharpHeight = 17;
Element sharp(int x, int y) { return label(x, y, "#").font(tnr(15).bolded().in(black)).bg(white); }

// The heads and sharps of the chords, in the four places of the drawing order.
struct Heads {
    Elements beforeTreble;  // crossed by both staffs' lines where they stand on them
    Elements beforeBass;    // over the treble staff, crossed by the bass staff
    Elements afterBass;     // over both staffs
    Elements last;          // drawn after the keyboard
};

Heads bookHeads()
{
    return {
        {
        // crossed by the treble staff's lines: treble heads of chords 1 to 6 ...
        //    x    y          chord, note

        // crossed by the treble staff's lines: treble heads of chords 1 to 6 ...
        //    x    y          chord, note
        head( 18,  62),     // 1, G line 2
        head( 18,  72),     // 1, E line 1
        head(103,  46),     // 2, D line 4
        head(103,  58),     // 2, A space 2
        head(191,  50),     // 3, C space 3
        head(191,  59),     // 3, A space 2
        head(278,  54),     // 4, B line 3
        head(278,  63),     // 4, G line 2
        head(362,  51),     // 5, C space 3
        head(363,  67),     // 5, F space 1
        head(461,  43),     // 6, E space 4
        head(461,  60, 10, 8),  // 6, A space 2: the one 10×8 box
        // ... and by the bass staff's lines: bass heads of chords 1 to 3
        head( 19, 126),     // 1, B line 2
        head( 19, 135),     // 1, G line 1
        head(102, 103),     // 2, A line 5
        head(102, 123),     // 2, C space 2
        head(192, 110),     // 3, F line 4
        head(192, 130),     // 3, A space 1
        },
        {
        // over the treble staff, crossed by the bass staff
        head(548,  63),     // 7, G line 2 (its sharp sign is drawn after the keyboard)
        head(548,  72),     // 7, E line 1
        head(462, 103),     // 6, A line 5
        head(462, 123),     // 6, C space 2
        head(546, 127),     // 7, B line 2
        head(363, 118),     // 5, D line 3
        },
        {
        // over the bass staff
        head(363, 127),     // 5, B line 2
        sharp(373, 126),    // 5, raises that B
        head(280, 118),     // 4, D line 3
        head(280, 127),     // 4, B line 2
        },
        {
        sharp(558,  59),    // 7, raises the treble G
        },
    };
}

// New chords in columns 2 to 7, each head on its position of its staff in its
// column, crossed by its staff's lines, a sharp to its right; the worked
// example keeps column 1.
Heads practiceHeads(const std::vector<practice::WrittenChord>& chords)
{
    //                               chord  1   2    3    4    5    6    7
    static constexpr int trebleX[] = {     18, 103, 191, 278, 362, 461, 548};
    static constexpr int bassX[] = {       19, 102, 192, 280, 363, 462, 546};
    Heads h{{head(18, 62), head(18, 72), head(19, 126), head(19, 135)}, {}, {}, {}};
    for (std::size_t c = 0; c < chords.size() && c + 1 < std::size(trebleX); ++c)
        for (const practice::StaffNote& n : chords[c].notes) {
            const bool treble = n.clef == music::Clef::Treble;
            const ui::Rect staff = treble ? diagrams::chordWorkpageTrebleStaff : diagrams::chordWorkpageBassStaff;
            const int x = (treble ? trebleX : bassX)[c + 1];
            const int centre = static_cast<int>(std::lround(diagrams::hatchedStaffY(staff, n.position)));
            (treble ? h.beforeTreble : h.beforeBass).push_back(head(x, centre - 5));
            if (n.sharp) h.afterBass.push_back(sharp(x + 10, centre - 8));
        }
    return h;
}

// ----------------------------------------------------------------- the window

WindowDef chordWorkpageWindow(Heads heads)
{
    WindowDef def{"TChordWorkpage", "ChordWorkpage", "Chord Workpage"};
    def.font = tnr(16).bolded();
    def.printScaling = PrintScaling::FitToPage;
    def.elements = {
        // element                                                                       settings
        label( 48,   2, "Find the chords below. First find what each note is then decide what chord it is."),
        label( 76,  19, "Note: the notes don't have to be in a certain order to form the chord."),
    };
    def.elements += std::move(heads.beforeTreble);
    def.elements.push_back(diagrams::hatchedStaff(diagrams::chordWorkpageTrebleStaff));
    def.elements += std::move(heads.beforeBass);
    def.elements.push_back(diagrams::hatchedStaff(diagrams::chordWorkpageBassStaff));
    def.elements += std::move(heads.afterBass);
    def.elements.push_back(
        label( 21, 197, "The above box can be used to remember the notes. The bottom box is for the answers."));
    def.elements += diagrams::Keyboard(diagrams::chordWorkpageKeyboard()).elements();
    def.elements += std::move(heads.last);
    def.elements += {
        label  (611, 335, "^")                            .font(arial(32).in(blue)).bg(white),   // points up at the scroll bar
        edit   (  1, 162, 623, 27).text("GBEB")           .named("notesField")  .says("Box to remember the notes"),
        edit   (  0, 219, 624, 27).text("E Minor")        .named("answersField").says("Box for the answers"),
        printButton(0, 0, 41, 25),
        textBox(  3, 247, 621, 96, explanation())         .named("explanationBox").bordered(Border::None).bg(cream)
            .font(arial(16).in(navy)).readonly().scrollBar(),
        textBox(575, 354,  56, 60, {"Click to ", "read ", "more."}).named("hintBox").bordered(Border::None).bg(white)
            .font(tnr(16).bolded().in(blue)).readonly(),
    };
    return def;
}

// The heads as drawn, read on the staff they stand on (top box treble,
// bottom box bass), a "#" raising the head to its left whose centre it covers.
struct WrittenHead {
    Rect box;
    double centre;
    answers::WrittenNote note;
};

std::vector<WrittenHead> headsAsDrawn(const WindowDef& def)
{
    std::vector<WrittenHead> heads;
    for (const Element& e : def.elements) {
        if (e.kind != Kind::Shape || e.form != ShapeForm::Circle) continue;
        const double centre = diagrams::headCentreY(e.box);
        const int treble = diagrams::hatchedStaffPosition(diagrams::chordWorkpageTrebleStaff, centre);
        const int bass = diagrams::hatchedStaffPosition(diagrams::chordWorkpageBassStaff, centre);
        if (treble >= 0) heads.push_back({e.box, centre, {music::Clef::Treble, treble, false}});
        else if (bass >= 0) heads.push_back({e.box, centre, {music::Clef::Bass, bass, false}});
    }
    for (const Element& e : def.elements) {
        if (e.kind != Kind::Label || e.caption != "#") continue;
        WrittenHead* raised = nullptr;
        for (WrittenHead& h : heads)
            if (e.box.x >= h.box.x + 9 && e.box.x <= h.box.x + 9 + 6 && h.centre >= e.box.y &&
                h.centre <= e.box.y + sharpHeight - 1 &&
                (!raised || std::abs(h.centre - (e.box.y + sharpHeight / 2.0)) < std::abs(raised->centre - (e.box.y + sharpHeight / 2.0))))
                raised = &h;
        if (raised) raised->note.sharp = true;
    }
    return heads;
}

// The chords as drawn: heads in one column make one chord; treble heads
// first, each staff top to bottom.
std::vector<std::vector<answers::WrittenNote>> chordsAsDrawn(std::vector<WrittenHead> heads)
{
    std::stable_sort(heads.begin(), heads.end(), [](const WrittenHead& a, const WrittenHead& b) { return a.box.x < b.box.x; });
    std::vector<std::vector<WrittenHead>> columns;
    for (const WrittenHead& h : heads) {
        if (columns.empty() || h.box.x - columns.back().front().box.x > sharpWidth * 2) columns.emplace_back();
        columns.back().push_back(h);
    }
    std::vector<std::vector<answers::WrittenNote>> chords;
    for (std::vector<WrittenHead>& column : columns) {
        std::stable_sort(column.begin(), column.end(), [](const WrittenHead& a, const WrittenHead& b) {
            if (a.note.clef != b.note.clef) return a.note.clef == music::Clef::Treble;
            return a.centre < b.centre;
        });
        chords.emplace_back();
        for (const WrittenHead& h : column) chords.back().push_back(h.note);
    }
    return chords;
}

// The keyboard, both staffs with every head on them, and the two fields: the
// notes field asks the notes of every chord, the answers field their names.
meaning::WindowMeaning meaningOf(const WindowDef& def)
{
    meaning::WindowMeaning m;
    m.keyboards.push_back(diagrams::Keyboard(diagrams::chordWorkpageKeyboard()).meaning(meaning::onWindow()));
    const int treble = meaning::addStaff(m, meaning::onWindow(), diagrams::chordWorkpageTrebleStaff, music::Clef::Treble);
    const int bass = meaning::addStaff(m, meaning::onWindow(), diagrams::chordWorkpageBassStaff, music::Clef::Bass);
    const std::vector<WrittenHead> heads = headsAsDrawn(def);
    for (const WrittenHead& h : heads)
        meaning::addHead(m, h.note.clef == music::Clef::Treble ? treble : bass, h.box, h.note.position, h.note.sharp);
    const auto chords = chordsAsDrawn(heads);
    m.places = {
        {1, {"notesField"},   answers::ChordNotes{chords}},
        {1, {"answersField"}, answers::ChordNames{chords}},
    };
    return m;
}

}  // namespace

WindowDef TChordWorkpage() { return chordWorkpageWindow(bookHeads()); }

meaning::WindowMeaning chordWorkpageMeaning() { return meaningOf(TChordWorkpage()); }

PracticeSheet chordWorkpagePractice(std::string_view, int, std::uint64_t seed)
{
    WindowDef def = chordWorkpageWindow(practiceHeads(practice::chordWorkpageChords(seed)));
    meaning::WindowMeaning m = meaningOf(def);
    return {std::move(def), std::move(m)};
}

}  // namespace workpages
