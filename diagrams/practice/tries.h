// Corvalle Lyrabel — drawing a practice sheet within a bounded number of tries.
//
// A generator draws candidates and keeps the first that meets its sheet's
// rules. Should the rules ever become impossible (a changed table, a new
// rule), it must say so rather than spin: after `limit` candidates it throws.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace practice {

// A generator could not meet its sheet's rules within its tries.
class CannotGenerate : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls draw() until it yields a candidate, at most `limit` times; what it
// yields is returned, else CannotGenerate names `what` could not be drawn.
template <typename Draw>
auto firstThatFits(int limit, const std::string& what, Draw draw) -> typename decltype(draw())::value_type
{
    for (int i = 0; i < limit; ++i)
        if (auto candidate = draw()) return std::move(*candidate);
    throw CannotGenerate("no " + what + " met its rules in " + std::to_string(limit) + " tries");
}

}  // namespace practice
