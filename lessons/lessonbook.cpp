// Corvalle Lyrabel — the lesson book window.
//
// Sections: page buttons · page background · the window
#include "lessons/lessonbook.h"

#include "lessons/beatspage.h"
#include "lessons/chordpages.h"
#include "lessons/chordspage.h"
#include "lessons/introductionpage.h"
#include "lessons/keyboardinfopage.h"
#include "lessons/notesandstaffpage.h"
#include "lessons/scalepage.h"
#include "lessons/staffpages.h"
#include "lessons/welcomepage.h"

#include <array>
#include <stdexcept>

namespace lessons {

using namespace ui;

// ------------------------------------------------------------- page buttons
// Every button on a lesson page, with the window it opens or the panel it shows.

struct PageButton {
    // Exact, case-sensitive key that pageButton matches against; the same text becomes the
    // button's element name and, with "Click" appended, its click handler name.
    const char* element;
    const char* caption;
    Rect box;
    const char* opens;  // what a screen reader is told the button opens
};

// Lookup stops at the first row whose element matches, so a later row with the same element name
// would never be reached.
constexpr std::array pageButtons{
    //         element      caption           x    y    w    h    opens
    PageButton{"BitBtn25", "Workpages",     {259, 394,  81, 25}, "the Beat Workpages"},           // Beats
    PageButton{"BitBtn1",  "Workpages",     {269, 403,  81, 25}, "the Treble Workpages"},         // Treble
    PageButton{"BitBtn24", "Workpages",     {255, 404,  81, 25}, "the Bass Workpages"},           // Bass
    PageButton{"BitBtn36", "Workpages",     {252, 406,  84, 23}, "the Notes and Staff Workpage"}, // Notes and Staff
    PageButton{"BitBtn26", "Workpages",     {274, 391,  81, 25}, "the Keyboard Workpages"},       // Keyboard Info
    PageButton{"BitBtn28", "Workpages",     {246, 394,  81, 25}, "the Major Chord Workpage"},     // Major
    PageButton{"BitBtn29", "Workpages",     {257, 392,  83, 25}, "the Minor Chord Workpages"},    // Minor
    PageButton{"BitBtn30", "Workpages",     {244, 389,  83, 25}, "the 7th Chord Workpage"},       // 7th
    PageButton{"BitBtn31", "Workpages",     {255, 391,  81, 25}, "the Major 7th Chord Workpage"}, // Major 7th
    PageButton{"BitBtn32", "Workpages",     {259, 393,  81, 25}, "the Minor 7th Chord Workpage"}, // Minor 7th
    PageButton{"BitBtn33", "Workpage",      {312, 384,  75, 25}, "the Chord Workpage"},           // Chords
    PageButton{"BitBtn35", "Go To Example", {190, 385, 119, 23}, "the example of finding a chord"}, // Chords
    PageButton{"BitBtn2",  "Workpage",      {480, 467,  97, 25}, "the Chord Workpage"},           // Chords, on the example panel
    PageButton{"BitBtn27", "Workpages",     {259, 394,  87, 25}, "the Scale Workpages"},          // Scale
};

// Scans the table in order. For example, "BitBtn35" yields a 119×23 "Go To Example" button at
// (190, 385) with handler "BitBtn35Click" and the explanation "Opens the example of finding a
// chord".
Element pageButton(std::string_view elementName)
{
    for (const PageButton& b : pageButtons) {
        if (elementName == b.element) {
            return button(b.box.x, b.box.y, b.box.w, b.box.h, b.caption)
                .named(b.element)
                .font(tnr(16).bolded().in(red))
                .onClick(std::string(b.element) + "Click")
                .explains(std::string("Opens ") + b.opens);
        }
    }
    // An unknown name throws while the page's elements are being built, so a misspelt name
    // surfaces at once instead of leaving a missing button.
    throw std::invalid_argument("no lesson page button " + std::string(elementName));
}

// ---------------------------------------------------------- page background

Element pageBackground(int width)
{
    // Height is always pageHeight; only the width varies, and the default of 620 is wider than
    // pageWidth (609).
    return shape(0, 0, width, pageHeight).filled(purple).pen(purple).aligned(Align::Left);
}

// ---------------------------------------------------------------- the pages

// The fourteen pages in tab order, each with what it means musically.
struct LessonPage {
    // Caption of the page's tab in the notebook.
    const char* tab;
    // Called each time the window definition is built, so every build gets a fresh set of page
    // elements.
    Elements (*elements)();
    meaning::WindowMeaning (*meaning)();  // nullptr: nothing to play or read
};

// Row order is both the tab order and the page index that lessonBookMeaning passes to placedOn, so
// moving a row moves its tab and its meanings together.
const std::array<LessonPage, 14> lessonPages{{
    // tab                 elements            meaning
    {"&Welcome",        welcomePage,        nullptr},
    {"Introduction",    introductionPage,   nullptr},
    {"Beats",           beatsPage,          beatsPageMeaning},
    {"Treble",          treblePage,         nullptr},
    {"Bass",            bassPage,           nullptr},
    {"Notes and Staff", notesAndStaffPage,  notesAndStaffPageMeaning},
    {"Keyboard Info",   keyboardInfoPage,   keyboardInfoPageMeaning},
    {"Major",           majorPage,          majorPageMeaning},
    {"Minor",           minorPage,          minorPageMeaning},
    {"7th",             seventhPage,        seventhPageMeaning},
    {"Major 7th ",      majorSeventhPage,   majorSeventhPageMeaning},
    {"Minor 7th",       minorSeventhPage,   minorSeventhPageMeaning},
    {"Chords",          chordsPage,         chordsPageMeaning},
    {"Scale",           scalePage,          scalePageMeaning},
}};

// --------------------------------------------------------------- the window

meaning::WindowMeaning lessonBookMeaning()
{
    meaning::WindowMeaning m;
    // Index i counts every row, including pages with no meaning, so Beats is placed on page 2 and
    // Chords on page 12.
    for (std::size_t i = 0; i < lessonPages.size(); ++i)
        if (lessonPages[i].meaning)
            m += lessonPages[i].meaning().placedOn(static_cast<int>(i));
    return m;
}

WindowDef TLessonBook()
{
    WindowDef def;
    def.className = "TLessonBook";
    def.instance = "LessonBook";
    def.title = "Corvalle Lyrabel";
    def.outerWidth = 646;
    def.outerHeight = 612;
    def.colour = purple;
    def.font = msSans(11);
    def.printScaling = PrintScaling::NotPrintable;
    Elements pages;
    // Pages are pushed in table order, which keeps each notebook page aligned with the indices
    // used in lessonBookMeaning.
    for (const LessonPage& p : lessonPages)
        pages.push_back(page(p.tab, p.elements()));
    // The notebook holds all fourteen pages; versesPanel is added beside it as a second top-level
    // element, not as one of the pages.
    def.elements = {
        notebook(0, -1, 617, 578, pages)
            .named("LessonTabs").font(tnr(16).bolded().in(white)).tabsIn(arial(16).bolded()).tabHeight(30)
            .says("Lessons"),
        versesPanel(),
    };
    def.description = "Fourteen lesson pages, one tab each; the Workpages button of a page opens its worksheet.";
    return def;
}

}  // namespace lessons
