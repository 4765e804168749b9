// Corvalle Lyrabel — new note places for a Treble or Bass reading sheet.
#include "diagrams/practice/staffnotes.h"

#include "diagrams/practice/random.h"

#include <numeric>

namespace practice {

std::vector<int> drawStaffPlaces(std::uint64_t seed, int count, const PlaceFits& fits, int maxSteps)
{
    Random random(seed);
    std::vector<int> placed;
    // For every note placed so far, the places it has still to try, in drawn order.
    std::vector<std::vector<int>> untried;
    auto freshOrder = [&random] {
        std::vector<int> order(highestPlace - lowestPlace + 1);
        std::iota(order.begin(), order.end(), lowestPlace);
        random.shuffle(order);
        return order;
    };
    untried.push_back(freshOrder());
    int steps = 0;
    while (static_cast<int>(placed.size()) < count) {
        std::vector<int>& options = untried.back();
        const int note = static_cast<int>(placed.size());
        bool found = false;
        while (!options.empty()) {
            const int position = options.back();
            options.pop_back();
            if (++steps > maxSteps)
                throw NoSheet("no reading sheet met its rules within the tries allowed");
            if (!placed.empty() && placed.back() == position)
                continue;
            if (fits && !fits(note, position, placed))
                continue;
            placed.push_back(position);
            found = true;
            break;
        }
        if (found) {
            if (static_cast<int>(placed.size()) < count)
                untried.push_back(freshOrder());
            continue;
        }
        // No place left for this note: the one before it tries its next.
        if (placed.empty())
            throw NoSheet("no reading sheet can meet its rules");
        untried.pop_back();
        placed.pop_back();
    }
    return placed;
}

}  // namespace practice
