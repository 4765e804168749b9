// Corvalle Lyrabel — the window set and the lesson book's actions.
#include "app/windowset.h"

#include "lessons/lessonbook.h"
#include "ui/print/printroom.h"
#include "ui/model/workpageframe.h"
#include "workpages/answerplaces.h"
#include "workpages/beatworkpages.h"
#include "workpages/chordworkpage.h"
#include "workpages/chordworkpages.h"
#include "workpages/keyboardworkpages.h"
#include "workpages/notesandstaffworkpage.h"
#include "workpages/scaleworkpages.h"
#include "workpages/staffworkpages.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// A window's elements and what they mean, declared side by side.
struct Definition {
    // Builds the window's elements; each call gives a new WindowDef, made once per window by the
    // constructor and again by every call to definitionOf or declarationOf.
    ui::WindowDef (*elements)();
    // A plain function pointer, so the chord sheets' entries below must be lambdas with no
    // capture, which convert to one.
    meaning::WindowMeaning (*meaning)();
};

// The five chord sheets share one meaning function and are told apart only by the instance name
// passed in.
meaning::WindowMeaning chordSheet(std::string_view instance) { return workpages::chordSheetMeaning(instance); }

// Creation order; the first becomes the main window.
const std::array<Definition, 13> definitions{{
    // elements                  meaning
    {lessons::TLessonBook,       lessons::lessonBookMeaning},
    {workpages::Tkw,             workpages::kwMeaning},
    {workpages::Tmcmc,           [] { return chordSheet("mcmc"); }},
    {workpages::Tminorcw,        [] { return chordSheet("minorcw"); }},
    {workpages::Tsthcw,          [] { return chordSheet("sthcw"); }},
    {workpages::Tmsthcw,         [] { return chordSheet("msthcw"); }},
    {workpages::Tmisthcw,        [] { return chordSheet("misthcw"); }},
    {workpages::Tssc,            workpages::sscMeaning},
    {workpages::TChordWorkpage,  workpages::chordWorkpageMeaning},
    {workpages::Tnsawp,          workpages::nsawpMeaning},
    {workpages::Tsbbs,           workpages::sbbsMeaning},
    {workpages::Tbsb,            workpages::bsbMeaning},
    {workpages::Tbtb,            workpages::btbMeaning},
}};

// Lesson page buttons and the windows they show.
struct Opens { const char* action; const char* instance; };
// Listed page by page as the lesson book shows them, which is the order worksheetsInBookOrder
// keeps; the Chord Workpage appears twice, so thirteen buttons name twelve windows. Every instance
// here must match one in definitions, since window() returns nullptr for an unknown name and the
// bound lambda would call through it.
constexpr std::array<Opens, 13> workpageButtons{{
    {"BitBtn25Click", "sbbs"},
    {"BitBtn1Click",  "btb"},
    {"BitBtn24Click", "bsb"},
    {"BitBtn36Click", "nsawp"},
    {"BitBtn26Click", "kw"},
    {"BitBtn28Click", "mcmc"},
    {"BitBtn29Click", "minorcw"},
    {"BitBtn30Click", "sthcw"},
    {"BitBtn31Click", "msthcw"},
    {"BitBtn32Click", "misthcw"},
    {"BitBtn33Click", "ChordWorkpage"},
    {"BitBtn2Click",  "ChordWorkpage"},
    {"BitBtn27Click", "ssc"},
}};

}  // namespace

// meanings_ is declared before windows_, so it is built first and destroyed after every window.
WindowSet::WindowSet(Start start) : meanings_(std::make_unique<meaning::Meanings>())
{
    using Build = ui::PageWindow::Build;
    const bool complete = start == Start::Complete;
    for (const Definition& define : definitions) {
        // Complete builds everything now. AsNeeded gives FirstPagesNow only to the first window
        // made, while windows_ is still empty (the lesson book); every later window gets Later.
        const Build build = complete ? Build::Now : windows_.empty() ? Build::FirstPagesNow : Build::Later;
        windows_.push_back(std::make_unique<ui::PageWindow>(define.elements(), build));
        // The meaning is keyed by the window's pointer, set straight after the window is made.
        meanings_->set(windows_.back().get(), define.meaning());
    }

    // The front window is the first entry of definitions.
    ui::PageWindow* book = lessonBook();
    book->setEndsProgramOnClose(true);
    for (const Opens& o : workpageButtons) {
        ui::PageWindow* target = window(o.instance);
        // The raw pointer stays valid because windows_ owns every window for the WindowSet's
        // lifetime.
        book->bind(o.action, [target] { target->showWindow(); });
    }
    // Two panels, ve2 and cpexam, each shown by one button and hidden by another.
    book->bind("Panel1Click", [book] { book->showElement("ve2"); });
    book->bind("BitBtn34Click", [book] { book->hideElement("ve2"); });
    book->bind("BitBtn35Click", [book] { book->showElement("cpexam"); });
    book->bind("BitBtn21Click", [book] { book->hideElement("cpexam"); });

    // Starting at 1 skips the lesson book, so only the twelve worksheets get the print action and
    // the preview.
    for (std::size_t i = 1; i < windows_.size(); ++i) {
        ui::PageWindow* w = windows_[i].get();
        w->bind(ui::printAction, [w] { ui::printRoom().printWindow(w); });
        // Captures this, so the list is built when the preview asks for it.
        ui::installPrintPreview(w, [this] { return worksheetsInBookOrder(); });
    }
}

WindowSet::~WindowSet() = default;

std::vector<ui::PageWindow*> WindowSet::worksheetsInBookOrder() const
{
    // The lesson pages' buttons are listed page by page; the Chord Workpage
    // has two of them.
    std::vector<ui::PageWindow*> out;
    // The first button for a window fixes its place, so the Chord Workpage's second button
    // (BitBtn2Click) adds nothing and twelve windows result.
    for (const Opens& o : workpageButtons) {
        ui::PageWindow* w = window(o.instance);
        if (std::find(out.begin(), out.end(), w) == out.end())
            out.push_back(w);
    }
    return out;
}

ui::PageWindow* WindowSet::window(std::string_view instance) const
{
    // The first window whose instance matches wins; a linear search over thirteen.
    for (const auto& w : windows_)
        if (w->instance() == instance)
            return w.get();
    return nullptr;
}

std::optional<ui::WindowDef> definitionOf(std::string_view instance)
{
    // Pairs names with definitions by index, so instanceNames must list the same order; for
    // example "mcmc" is index 2, giving Tmcmc.
    const std::vector<std::string_view> names = instanceNames();
    for (std::size_t i = 0; i < names.size() && i < definitions.size(); ++i)
        if (names[i] == instance)
            return definitions[i].elements();
    return std::nullopt;
}

std::optional<meaning::Declared> declarationOf(std::string_view instance)
{
    // The same index pairing as definitionOf, with the meaning built as well.
    const std::vector<std::string_view> names = instanceNames();
    for (std::size_t i = 0; i < names.size() && i < definitions.size(); ++i)
        if (names[i] == instance)
            return meaning::Declared{definitions[i].elements(), definitions[i].meaning()};
    return std::nullopt;
}

std::vector<std::string_view> instanceNames()
{
    // Kept in step with definitions, one name per entry.
    return {"LessonBook", "kw", "mcmc", "minorcw", "sthcw", "msthcw", "misthcw",
            "ssc", "ChordWorkpage", "nsawp", "sbbs", "bsb", "btb"};
}

}  // namespace app
