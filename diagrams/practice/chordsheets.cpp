// Corvalle Lyrabel — new questions for the five chord worksheets.
#include "diagrams/practice/chordsheets.h"
#include "diagrams/practice/random.h"
#include "diagrams/practice/tries.h"

#include "diagrams/musicrules.h"

#include <optional>
#include <vector>

namespace practice {
namespace {

// Eleven names of eleven different keys, in a random order.
std::array<std::string, chordRows> column(Random& random)
{
    std::vector<std::string> names(questionNames.begin(), questionNames.end());
    random.shuffle(names);
    std::array<std::string, chordRows> out;
    bool used[12] = {};
    std::size_t n = 0;
    for (const std::string& name : names) {
        const int key = *music::keyNumber(name);
        if (used[key]) continue;  // the other name of a key already asked
        used[key] = true;
        out[n++] = name;
        if (n == out.size()) break;
    }
    return out;
}

}  // namespace

ChordQuestions chordQuestions(std::uint64_t seed)
{
    Random random(seed);
    // Each column leaves one key out; the two columns must not leave out the same one.
    return firstThatFits(100, "pair of chord columns", [&]() -> std::optional<ChordQuestions> {
        ChordQuestions q{column(random), column(random)};
        bool asked[12] = {};
        for (const auto* side : {&q.left, &q.right})
            for (const std::string& name : *side) asked[*music::keyNumber(name)] = true;
        for (bool a : asked)
            if (!a) return std::nullopt;
        return q;
    });
}

}  // namespace practice
