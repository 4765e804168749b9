// Corvalle Lyrabel — the Notes and Staff worksheet, `Tnsawp`: read one voice
// out of four-voice chords on four grand-staff pictures.
//
// Sections: chord rows · the two excerpts · glyphs · the window
//
// Two excerpts, each printed twice. A chord row gives its heads' left edge and
// the staff position of each voice; heads are centred on their position of the
// picture they stand on, and the stems and flags follow from the heads.
#include "workpages/notesandstaffworkpage.h"
#include "workpages/answerplaces.h"

#include "diagrams/glyphs.h"
#include "diagrams/practice/notesandstaff.h"
#include "diagrams/staff.h"
#include "ui/model/workpageframe.h"
#include "workpages/practice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace workpages {

namespace {

using namespace ui;
using music::Clef;
using music::NoteValue;

// ---------------------------------------------------------------- chord rows

// Places counted from the bottom of the staff, as staff positions.
constexpr int line(int n) { return 2 * (n - 1); }
constexpr int space(int n) { return 2 * n - 1; }

enum class Stem {
    Up,       // rises from the lower head's bottom edge
    Down,     // hangs from the upper head's top edge
    Through,  // at head left + 13, through both heads, from 9 px above the upper head
};

// Two voices on one staff sharing a stem: the upper voice (soprano, tenor) and the lower one (alto, bass).
struct Pair {
    int upper, lower;  // staff positions
    Stem stem;
};

struct Chord {
    int trebleX, bassX;  // left edge of the heads
    NoteValue value;
    Pair treble, bass;
};

constexpr NoteValue half = NoteValue::Half, quarter = NoteValue::Quarter, eighth = NoteValue::Eighth;
constexpr Stem up = Stem::Up, down = Stem::Down;

// ------------------------------------------------------------ the two excerpts

// Excerpt A, on pictures A1 and A2.
const std::vector<Chord> excerptA{
    // head x    value     soprano   alto            tenor     bass
    {66,  64,  half,    {line(2),  line(1),  up}, {space(2), space(1), up}},
    {113, 113, quarter, {space(2), space(1), up}, {line(3),  line(2),  up}},  // alto F sharp
    {169, 169, quarter, {line(2),  line(1),  up}, {space(2), space(1), up}},
    {203, 203, quarter, {line(2),  line(1),  up}, {space(2), space(1), up}},
    {236, 236, quarter, {space(3), space(2), up}, {line(4),  line(3),  up}},
};

// Excerpt B as picture B2 shows it; picture B1 ends on two quarter-note chords instead.
const std::vector<Chord> excerptB2{
    // head x    value     soprano   alto              tenor     bass
    {379, 379, quarter, {space(3), space(2), up},   {line(4),  line(3),  down}},
    {412, 412, quarter, {space(2), space(1), up},   {line(3),  line(2),  up}},
    {440, 440, quarter, {space(2), space(1), up},   {line(3),  line(2),  up}},
    {487, 487, eighth,  {space(4), space(3), up},   {line(5),  line(4),  down}},
    {509, 509, eighth,  {space(4), space(3), up},   {line(5),  line(4),  down}},
    {532, 532, eighth,  {line(2),  line(1),  up},   {space(2), space(1), up}},
    {555, 555, eighth,  {space(2), space(1), up},   {space(3), space(2), up}},
    {582, 582, half,    {line(3),  line(2),  up},   {space(3), space(2), up}},
};

std::vector<Chord> excerptB1()
{
    std::vector<Chord> chords = excerptB2;
    chords.back().value = quarter;
    chords.push_back({606, 606, quarter, {space(2), space(1), Stem::Through}, {line(3), line(2), Stem::Through}});
    return chords;
}

// The sharp signs: "#" labels right of a stem, in window coordinates.
struct SharpSign {
    int x, y;
};

// Where a picture stands, which excerpt it shows and the sharps written on it.
struct Picture {
    Rect box;
    std::vector<Chord> chords;
    std::vector<SharpSign> sharps;
};

// What the sheet writes: the two excerpts (B as its two pictures show it) and
// the one voice of excerpt A a sharp raises.
struct Excerpts {
    std::vector<Chord> a, b1, b2;
    int sharpChord = 1;
    practice::Voice sharpVoice = practice::Voice::Alto;
};

Excerpts bookExcerpts() { return {excerptA, excerptB1(), excerptB2, 1, practice::Voice::Alto}; }

// ------------------------------------------------------------------- glyphs

constexpr int headWidth = 12, headHeight = 10;  // a 10-px circle
constexpr int stemLength = 47;
constexpr int flagWidth = 16, flagHeight = 6;

bool isFilled(NoteValue v) { return v != NoteValue::Whole && v != NoteValue::Half; }

// Top of a head box whose centre lies on the position (half a pixel up where
// the position's centre falls between rows).
int headTop(Clef clef, int position, int pictureTop)
{
    const double centre = diagrams::grandStaffY(clef, position, pictureTop);
    return static_cast<int>(std::floor(centre - (headHeight - 1) / 2.0));
}

// The two heads of a pair, their shared stem and, on an eighth, its flag at the
// stem's free end. A stem cut by the window's top edge keeps its flag on the
// part that shows, at the top edge.
Elements pairGlyph(Clef clef, int x, NoteValue value, const Pair& pair, int pictureTop)
{
    const int upperTop = headTop(clef, pair.upper, pictureTop);
    const int lowerTop = headTop(clef, pair.lower, pictureTop);
    Elements out{diagrams::noteHead(x, upperTop, headWidth, headHeight, isFilled(value)),
                 diagrams::noteHead(x, lowerTop, headWidth, headHeight, isFilled(value))};

    int stemX = x + headWidth - 1, stemTop = 0;
    switch (pair.stem) {
    case Stem::Up: stemTop = lowerTop + headHeight - stemLength; break;
    case Stem::Down: stemTop = upperTop; break;
    case Stem::Through: stemX = x + 13; stemTop = upperTop - 9; break;
    }
    out.push_back(shape(stemX, stemTop, 1, stemLength));

    if (value == NoteValue::Eighth) {
        const int flagTop = pair.stem == Stem::Down ? stemTop + stemLength - flagHeight : std::max(stemTop, 0);
        out.push_back(shape(stemX, flagTop, flagWidth, flagHeight).filled(black).pen(black));
    }
    return out;
}

Elements notesOn(const Picture& p)
{
    Elements out;
    for (const Chord& c : p.chords) {
        out += pairGlyph(Clef::Treble, c.trebleX, c.value, c.treble, p.box.y);
        out += pairGlyph(Clef::Bass, c.bassX, c.value, c.bass, p.box.y);
    }
    return out;
}

Element staffPicture(const Picture& p)
{
    return diagrams::grandStaff(diagrams::GrandStaffVariant::ThreeFour, p.box.x, p.box.y, p.box.w, p.box.h, false);
}

constexpr int sharpHeight = 13;  // an MS Sans Serif label's height

// A sharp stands just right of its chord's stem, its top two rows above the
// centre of the head it raises.
SharpSign sharpOn(const Excerpts& e, int pictureTop)
{
    const Chord& c = e.a[static_cast<std::size_t>(e.sharpChord)];
    const bool treble = e.sharpVoice == practice::Voice::Soprano || e.sharpVoice == practice::Voice::Alto;
    const Pair& pair = treble ? c.treble : c.bass;
    const bool upper = e.sharpVoice == practice::Voice::Soprano || e.sharpVoice == practice::Voice::Tenor;
    const double centre = diagrams::grandStaffY(treble ? Clef::Treble : Clef::Bass, upper ? pair.upper : pair.lower, pictureTop);
    return {(treble ? c.trebleX : c.bassX) + headWidth + 4, static_cast<int>(std::floor(centre)) - 2};
}

// The four pictures, as the window places them.
struct Pictures {
    Picture a1, b1, a2, b2;
};

Pictures picturesOf(const Excerpts& e)
{
    //        box                          excerpt
    Pictures p{{{3, 2, 308, 116},   e.a,  {}},
               {{319, 3, 307, 116}, e.b1, {}},
               {{3, 191, 308, 116}, e.a,  {}},    // 189 px below A1
               {{315, 192, 307, 116}, e.b2, {}}};  // 189 px below B1, 4 px further left
    p.a1.sharps = {sharpOn(e, p.a1.box.y)};
    p.a2.sharps = {sharpOn(e, p.a2.box.y)};
    return p;
}

// The notes of one voice of a picture, read left to right; a sharp sign raises
// the head nearest its middle among the heads whose stem it stands right of.
std::vector<answers::WrittenNote> voice(const Picture& p, bool treble, bool upper)
{
    const Clef clef = treble ? Clef::Treble : Clef::Bass;
    std::vector<answers::WrittenNote> notes;
    for (const Chord& c : p.chords) {
        const Pair& pair = treble ? c.treble : c.bass;
        const int x = treble ? c.trebleX : c.bassX;
        answers::WrittenNote n{clef, upper ? pair.upper : pair.lower, false};
        for (const SharpSign& s : p.sharps) {
            if (s.x < x + headWidth || s.x > x + headWidth + 8) continue;
            const double middle = s.y + sharpHeight / 2.0;
            const double mine = diagrams::grandStaffY(clef, n.position, p.box.y);
            const double other = diagrams::grandStaffY(clef, upper ? pair.lower : pair.upper, p.box.y);
            if (mine >= s.y && mine <= s.y + sharpHeight && std::abs(mine - middle) < std::abs(other - middle))
                n.sharp = true;
        }
        notes.push_back(n);
    }
    return notes;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }


// ------------------------------------------------------------------ the window

// Each field asks the notes of the voice its question names, on the picture
// above it: tenor A1, soprano B1, alto A2, bass B2.
AnswerPlaces placesOf(const Pictures& p)
{
    return {
        {1, {"tenorAnswer"},   answers::VoiceNotes{"tenor",   voice(p.a1, false, true)}},
        {1, {"sopranoAnswer"}, answers::VoiceNotes{"soprano", voice(p.b1, true,  true)}},
        {1, {"altoAnswer"},    answers::VoiceNotes{"alto",    voice(p.a2, true,  false)}},
        {1, {"bassAnswer"},    answers::VoiceNotes{"bass",    voice(p.b2, false, false)}},
    };
}

// Every picture's two staffs and every head on them, each voice read as its
// field reads it (sharp included), and the window's answer places.
meaning::WindowMeaning meaningOf(const Pictures& pictures, AnswerPlaces places)
{
    meaning::WindowMeaning m;
    for (const Picture* p : {&pictures.a1, &pictures.b1, &pictures.a2, &pictures.b2}) {
        for (const bool treble : {true, false}) {
            const Clef clef = treble ? Clef::Treble : Clef::Bass;
            const int staff = meaning::addStaff(m, meaning::onWindow(), diagrams::grandStaffLines(clef, p->box.x, p->box.y, p->box.w), clef);
            const std::vector<answers::WrittenNote> upper = voice(*p, treble, true), lower = voice(*p, treble, false);
            for (std::size_t i = 0; i < p->chords.size(); ++i) {
                const Chord& c = p->chords[i];
                const Elements glyph = pairGlyph(clef, treble ? c.trebleX : c.bassX, c.value, treble ? c.treble : c.bass,
                                                 p->box.y);
                // The glyph draws the upper voice's head first, then the lower's.
                for (const auto& [n, head] : {std::pair{upper[i], glyph[0].box}, std::pair{lower[i], glyph[1].box}}) {
                    meaning::addHead(m, staff, head, n.position, n.sharp);
                    m.glyphs.push_back({meaning::onWindow(), meaning::boxAround(glyph), head, {c.value}, {}});
                }
            }
        }
    }
    m.places = std::move(places);
    return m;
}

// The key's two lines, the second half of each starting where the book's does.
std::vector<std::string> keyLines(const AnswerPlaces& places)
{
    const auto said = [&](std::size_t i) {
        const auto& q = std::get<answers::VoiceNotes>(places[i].question);
        return q.voice + " notes answer: " + answers::rightAnswer(places[i].question);
    };
    const auto line = [&](std::size_t left, std::size_t right, int width) {
        const std::string first = said(left);
        return first + blanks(std::max(1, width - static_cast<int>(first.size()))) + said(right);
    };
    return {line(0, 1, 53), line(2, 3, 54)};
}

WindowDef nsawpWindow(const Pictures& pictures, std::vector<std::string> key)
{
    const Picture &a1 = pictures.a1, &b1 = pictures.b1, &a2 = pictures.a2, &b2 = pictures.b2;

    const Font question = tnr(21).in(blue);
    const Font answer = arial(16).in(black);
    // Each answer field is said as the question painted over it.
    const std::string tenor = "What are the tenor notes?", soprano = "What are the soprano notes?",
                      alto = "What are the alto notes?", bass = "What are the bass notes?";

    WindowDef def{"Tnsawp", "nsawp", "Notes and Staff Workpage"};
    def.elements = {staffPicture(a1), staffPicture(b1)};
    def.elements += notesOn(a1);
    def.elements += notesOn(b1);
    def.elements.push_back(staffPicture(a2));
    def.elements.push_back(staffPicture(b2));
    def.elements += notesOn(a2);
    def.elements += notesOn(b2);
    def.elements += {
        // questions, each over its answer field
        //    x    y    caption
        label( 48, 118, tenor)  .font(question).bg(white),
        label(359, 124, soprano).font(question).bg(white),
        label( 59, 310, alto)   .font(question).bg(white),
        label(363, 314, bass)   .font(question).bg(white),

        // the sharp of excerpt A, right of its stem
        label(a1.sharps[0].x, a1.sharps[0].y, "#").bg(white),
        label(a2.sharps[0].x, a2.sharps[0].y, "#").bg(white),

        printButton(0, -1, 40, 25),

        // answer fields, in the order Tab visits them
        //   x    y    w    h
        edit( 12, 143, 300, 26).font(answer).named("tenorAnswer")  .says(tenor),
        edit(329, 144, 300, 26).font(answer).named("sopranoAnswer").says(soprano),
        edit(  7, 336, 300, 26).font(answer).named("altoAnswer")   .says(alto),
        edit(321, 336, 300, 26).font(answer).named("bassAnswer")   .says(bass),

        stripAnswerKey(std::move(key)),
    };
    def.description = "Four parts written on staffs: write the notes of each part in the field under its question.";
    return def;
}

// New chords in the book's places: the voices' positions change, the values,
// stems and head columns stay.
Excerpts practiceExcerpts(const practice::NotesAndStaffSheet& drawn)
{
    Excerpts e = bookExcerpts();
    const auto voiced = [](Chord c, const practice::FourVoices& v) {
        c.treble.upper = v.soprano;
        c.treble.lower = v.alto;
        c.bass.upper = v.tenor;
        c.bass.lower = v.bass;
        return c;
    };
    for (std::size_t i = 0; i < e.a.size(); ++i) {
        e.a[i] = voiced(e.a[i], drawn.excerptA.at(i));
        if (drawn.excerptA[i].sharp) {
            e.sharpChord = static_cast<int>(i);
            e.sharpVoice = *drawn.excerptA[i].sharp;
        }
    }
    for (std::size_t i = 0; i < e.b1.size(); ++i) e.b1[i] = voiced(e.b1[i], drawn.excerptB.at(i));
    for (std::size_t i = 0; i < e.b2.size(); ++i) e.b2[i] = voiced(e.b2[i], drawn.excerptB.at(i));
    return e;
}

}  // namespace

WindowDef Tnsawp()
{
    return nsawpWindow(picturesOf(bookExcerpts()), {
        "tenor notes answer: C D C C F" + blanks(24) + "soprano notes answer: C A A E E G A B A",
        "alto notes answer: E F# E E A" + blanks(25) + "bass notes answer: D B B F F A C C",
    });
}

meaning::WindowMeaning nsawpMeaning()
{
    const Pictures pictures = picturesOf(bookExcerpts());
    return meaningOf(pictures, placesOf(pictures));
}

PracticeSheet notesAndStaffPractice(std::string_view, int, std::uint64_t seed)
{
    const Pictures pictures = picturesOf(practiceExcerpts(practice::notesAndStaffSheet(seed)));
    AnswerPlaces places = placesOf(pictures);
    std::vector<std::string> key = keyLines(places);
    return {nsawpWindow(pictures, std::move(key)), meaningOf(pictures, std::move(places))};
}

}  // namespace workpages
