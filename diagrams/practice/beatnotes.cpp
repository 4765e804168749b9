// Corvalle Lyrabel — new note values for one staff of a Beat sheet.
#include "diagrams/practice/beatnotes.h"

#include "diagrams/practice/random.h"
#include "diagrams/practice/staffnotes.h"

#include <array>

namespace practice {

namespace {

constexpr std::array<music::NoteValue, 5> allValues{music::NoteValue::Whole, music::NoteValue::Half,
                                                    music::NoteValue::Quarter, music::NoteValue::Eighth,
                                                    music::NoteValue::Sixteenth};

}  // namespace

int sixteenths(music::NoteValue value) { return 16 >> static_cast<int>(value); }

int measureSixteenths(int top, int bottom) { return top * (16 / bottom); }

std::vector<music::NoteValue> drawMeasuredValues(Random& random, int count, int top, int bottom,
                                                 const ValueAllowed& allowed)
{
    // Example: 3/4 gives 3 * (16 / 4) = 12; a `bottom` above 16 divides to 0 and throws below.
    const int measure = measureSixteenths(top, bottom);
    if (count < 1 || measure < 1)
        throw NoSheet("no staff of beats can hold that many notes in whole measures");
    const auto n = static_cast<std::size_t>(count);
    const auto m = static_cast<std::size_t>(measure);
    auto fits = [&](int note, music::NoteValue v) { return !allowed || allowed(note, v); };
    // canFinish[k][f]: notes k.. can be placed when f sixteenths of the
    // current measure are filled, ending on a bar line.
    std::vector<std::vector<bool>> canFinish(n + 1, std::vector<bool>(m, false));
    // Only the state past the last note with nothing filled counts as finished, so the last
    // measure must be full.
    canFinish[n][0] = true;
    // Runs from the last note back, so row k + 1 is complete before row k reads it.
    for (int k = count - 1; k >= 0; --k)
        for (int f = 0; f < measure; ++f)
            for (const music::NoteValue v : allValues) {
                const int after = f + sixteenths(v);
                // A note that would pass `measure` crosses the bar line; one landing exactly on it
                // wraps to 0, opening the next measure. In 3/4 with 8 filled, a value of 8
                // sixteenths reaches 16 and is refused, while one of 4 reaches 12 and wraps to 0.
                if (after <= measure && fits(k, v) &&
                    canFinish[static_cast<std::size_t>(k) + 1][static_cast<std::size_t>(after % measure)])
                    canFinish[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] = true;
            }
    // An unreachable starting state means no sequence of allowed values fills whole measures.
    if (!canFinish[0][0])
        throw NoSheet("no staff of beats can hold that many notes in whole measures");

    std::vector<music::NoteValue> values;
    int filled = 0;
    for (int k = 0; k < count; ++k) {
        std::vector<music::NoteValue> choices;
        for (const music::NoteValue v : allValues) {
            const int after = filled + sixteenths(v);
            if (after <= measure && fits(k, v) &&
                canFinish[static_cast<std::size_t>(k) + 1][static_cast<std::size_t>(after % measure)])
                choices.push_back(v);
        }
        // `choices` is never empty: `filled` always names a state marked reachable, so at least
        // one value leads on.
        const music::NoteValue v = random.pick(choices);
        values.push_back(v);
        filled = (filled + sixteenths(v)) % measure;
    }
    return values;
}

std::vector<int> measureEnds(const std::vector<music::NoteValue>& values, int top, int bottom)
{
    const int measure = measureSixteenths(top, bottom);
    std::vector<int> ends;
    int filled = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        filled += sixteenths(values[i]);
        // Example in 4/4: values of 8, 4, 4 and 16 sixteenths give ends {3, 4}.
        if (filled > measure)
            return {};
        if (filled == measure) {
            ends.push_back(static_cast<int>(i) + 1);
            filled = 0;
        }
    }
    // A last measure left part-filled also yields an empty result.
    if (filled != 0)
        return {};
    return ends;
}

}  // namespace practice
