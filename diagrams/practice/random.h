// Corvalle Lyrabel — the random numbers practice sheets are drawn with.
//
// A seed must give the same sheet on every machine and every version of the
// standard library, so neither std::rand nor the standard distributions (whose
// output is left to the library) are used: SplitMix64 spreads the seed, then
// xoshiro256** draws, and whole numbers in a range come from plain rejection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace practice {

class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (auto& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // The next 64 random bits.
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // A whole number from 0 to n - 1, each equally likely (n > 0).
    int below(int n)
    {
        const std::uint64_t range = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;  // drawn values past it would favour the low ones
        std::uint64_t draw;
        do
            draw = next();
        while (draw >= limit);
        return static_cast<int>(draw % range);
    }

    // A whole number from lo to hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

    // One of the items, each equally likely (items not empty).
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // The items in a random order (Fisher–Yates).
    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

}  // namespace practice
