// Corvalle Lyrabel — new Scale worksheet sheets.
#include "diagrams/practice/scalesheets.h"
#include "diagrams/practice/random.h"
#include "diagrams/practice/tries.h"

#include "diagrams/musicrules.h"

#include <optional>
#include <vector>

namespace practice {

// A scale starts on the key's first occurrence, C..B of the first octave, and
// ends twelve half steps higher.
ScaleSpan scaleSpan(int key) { return {key, key + 12}; }

ScaleSheet scaleSheet(std::uint64_t seed)
{
    Random random(seed);
    std::vector<int> keys{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    random.shuffle(keys);
    ScaleSheet sheet;
    for (std::size_t row = 0; row < sheet.startingKeys.size(); ++row) {
        const int key = keys[row];
        sheet.startingKeys[row] = firstThatFits(1, "scale that fits its keyboard", [&]() -> std::optional<std::string> {
            if (scaleSpan(key).last >= scaleKeyboardKeys) return std::nullopt;
            if (!music::isBlack(key)) return music::whiteName(key);
            return random.below(2) == 0 ? music::sharpName(key) : music::flatName(key);
        });
    }
    return sheet;
}

}  // namespace practice
