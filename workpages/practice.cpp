// Corvalle Lyrabel — practice sheets: which family makes which window's sheets.
#include "workpages/practice.h"

#include <chrono>
#include <random>
#include <string_view>
#include <vector>

namespace workpages {

namespace {

// One row of the families table: the window instance it serves, the maker that draws its sheets,
// and the number generatorVersion reports.
struct Family {
    std::string_view instance;
    Maker make;
    int generator;  // its version: raised whenever a seed draws another sheet
};

// One row per window whose family makes practice sheets.
const std::vector<Family> families{
    // instance        maker                     generator
    {"sbbs",           &beatPractice,            1},
    {"btb",            &staffPractice,           1},
    {"bsb",            &staffPractice,           1},
    {"kw",             &keyboardPractice,        1},
    {"mcmc",           &chordSheetPractice,      1},
    {"minorcw",        &chordSheetPractice,      1},
    {"sthcw",          &chordSheetPractice,      1},
    {"msthcw",         &chordSheetPractice,      1},
    {"misthcw",        &chordSheetPractice,      1},
    {"nsawp",          &notesAndStaffPractice,   1},
    {"ChordWorkpage",  &chordWorkpagePractice,   1},
    {"ssc",            &scalePractice,           1},
};

// Exact-name linear search, so the first matching row wins; nullptr for an unknown instance makes
// practiceSheet return nothing, hasPractice false and generatorVersion 0.
const Family* familyOf(std::string_view instance)
{
    for (const Family& f : families)
        if (f.instance == instance)
            return &f;
    return nullptr;
}

MakerHook& hookForTests()
{
    // A function-local static shared by every call; it starts empty, so practiceSheet calls the
    // family's maker directly until a test sets a hook.
    static MakerHook hook;
    return hook;
}

// The notebook of sheets; an answer key's "Cover"/"Answers" notebook is not one.
const ui::Element* notebookOf(const ui::WindowDef& window)
{
    // Only top-level elements are searched, and only a notebook named "Sheets" counts.
    for (const ui::Element& e : window.elements)
        if (e.kind == ui::Kind::Notebook && e.name == "Sheets")
            return &e;
    return nullptr;
}

// SplitMix64's finaliser: spreads every bit of x over the result.
std::uint64_t mix(std::uint64_t x)
{
    // Unsigned arithmetic wraps modulo 2^64, so every step is defined and gives the same result on
    // every machine.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::optional<PracticeSheet> practiceSheet(std::string_view instance, int sheet, std::uint64_t seed)
{
    const Family* family = familyOf(instance);
    // Sheets below 1 are refused before anything is drawn; sheets beyond the window's count can
    // only be refused after the maker has built the window.
    if (!family || sheet < 1)
        return std::nullopt;
    PracticeSheet made = hookForTests() ? hookForTests()(family->make, instance, sheet, seed)
                                        : family->make(instance, sheet, seed);
    if (sheet > sheetCount(made.window))
        return std::nullopt;
    // The meaning covers every sheet; only the requested sheet's answer places are kept here.
    made.places = made.meaning.placesOf(sheet);
    return made;
}

bool hasPractice(std::string_view instance) { return familyOf(instance) != nullptr; }

int generatorVersion(std::string_view instance)
{
    const Family* family = familyOf(instance);
    return family ? family->generator : 0;
}

void setMakerHookForTests(MakerHook hook) { hookForTests() = std::move(hook); }

int sheetCount(const ui::WindowDef& window)
{
    const ui::Element* book = notebookOf(window);
    return book ? static_cast<int>(book->children.size()) : 1;
}

const ui::Elements& sheetElementsOf(const ui::WindowDef& window, int sheet)
{
    const ui::Element* book = notebookOf(window);
    if (!book)
        return window.elements;
    // Sheets are 1-based, so sheet 2 reads child index 1; at() throws std::out_of_range for a
    // sheet the notebook lacks.
    return book->children.at(static_cast<std::size_t>(sheet - 1)).children;
}

std::uint64_t setSheetSeed(std::uint64_t setSeed, int set, std::string_view instance, int sheet)
{
    // FNV-1a of the instance name: fixed, unlike std::hash.
    std::uint64_t name = 0xCBF29CE484222325ull;
    for (const char c : instance)
        name = (name ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    // The set seed, set number, name hash and sheet number are folded in one after another, each
    // followed by a mix, so changing any one of them changes the result; the mask keeps it within
    // largestSeed.
    const std::uint64_t h = mix(mix(mix(setSeed) ^ static_cast<std::uint64_t>(set)) ^ name) ^
                            static_cast<std::uint64_t>(sheet);
    return mix(h) & largestSeed;
}

std::optional<PracticeSheet> setSheet(std::string_view instance, int sheet, int set, std::uint64_t setSeed)
{
    return practiceSheet(instance, sheet, setSheetSeed(setSeed, set, instance, sheet));
}

std::uint64_t freshSeed()
{
    // The clock counts are reinterpreted as unsigned, so wrapping or negative counts are harmless
    // here.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::random_device device;
    // The device's value is shifted into the upper 32 bits before mixing.
    return mix(now ^ (static_cast<std::uint64_t>(device()) << 32)) & largestSeed;
}

}  // namespace workpages
