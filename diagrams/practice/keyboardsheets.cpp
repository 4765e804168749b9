// Corvalle Lyrabel — new Keyboard worksheet sheets.
//
// Sections: the sheets' keyboards and rules · drawing a keyboard · a sheet
#include "diagrams/practice/keyboardsheets.h"
#include "diagrams/practice/random.h"

#include "diagrams/musicrules.h"

#include <array>
#include <stdexcept>

namespace practice {

// ------------------------------------------------------ the sheets' keyboards and rules

KeyboardExtent keyboardExtent(int sheet, bool lower)
{
    if (sheet < 1 || sheet > 5) throw std::invalid_argument("keyboard sheet " + std::to_string(sheet));
    if (sheet == 3 && lower) return {6, 12};   // F# up to F
    if (sheet == 5 && lower) return {0, 13};   // C up to the next C
    return {0, 12};
}

KeyboardRule keyboardRule(int sheet, bool lower)
{
    //                                        white       black keys
    //                                        given asked both-given one-given both-asked
    static constexpr std::array<std::array<KeyboardRule, 2>, 5> rules{{
        {{{4, 3, 5, 0, 0},                    {1, 6, 5, 0, 0}}},   // "1"
        {{{4, 3, 2, 2, 1},                    {1, 6, 1, 4, 0}}},   // "2"
        {{{0, 7, 0, 0, 0},                    {0, 7, 0, 0, 0}}},   // "3"
        {{{0, 0, 0, 0, 3},                    {0, 0, 0, 0, 3}}},   // "4"
        {{{0, 7, 0, 0, 5},                    {0, 8, 0, 0, 5}}},   // "5"
    }};
    if (sheet < 1 || sheet > 5) throw std::invalid_argument("keyboard sheet " + std::to_string(sheet));
    return rules[static_cast<std::size_t>(sheet - 1)][lower ? 1 : 0];
}

namespace {

// ------------------------------------------------------------- drawing a keyboard

enum class Carries { Nothing, Given, Asked, BothGiven, OneGiven, BothAsked };

// Hands the rule's counts out over the keys of one colour at random.
std::vector<Carries> dealt(Random& random, std::size_t keys, std::vector<std::pair<Carries, int>> counts)
{
    std::vector<Carries> deck;
    for (const auto& [what, n] : counts) deck.insert(deck.end(), static_cast<std::size_t>(n), what);
    if (deck.size() > keys) throw std::logic_error("keyboard sheet: the rule asks more keys than the keyboard has");
    deck.resize(keys, Carries::Nothing);
    random.shuffle(deck);
    return deck;
}

KeyboardContent drawKeyboard(Random& random, const KeyboardExtent& extent, const KeyboardRule& rule)
{
    std::vector<int> whites, blacks;  // indices on the keyboard
    for (int i = 0; i < extent.count; ++i)
        (music::isBlack((extent.firstKey + i) % 12) ? blacks : whites).push_back(i);

    const auto white = dealt(random, whites.size(), {{Carries::Given, rule.whiteGiven}, {Carries::Asked, rule.whiteAsked}});
    const auto black = dealt(random, blacks.size(), {{Carries::BothGiven, rule.blackBothGiven},
                                                     {Carries::OneGiven, rule.blackOneGiven},
                                                     {Carries::BothAsked, rule.blackBothAsked}});
    std::vector<KeyContent> keys;
    for (int i = 0; i < extent.count; ++i) {
        const int key = (extent.firstKey + i) % 12;
        const bool isBlack = music::isBlack(key);
        const auto& deck = isBlack ? black : white;
        const auto& indices = isBlack ? blacks : whites;
        Carries what = Carries::Nothing;
        for (std::size_t n = 0; n < indices.size(); ++n)
            if (indices[n] == i) what = deck[n];

        KeyContent content{i, {}};
        const std::string sharp = music::sharpName(key), flat = music::flatName(key);
        switch (what) {
        case Carries::Nothing: break;
        case Carries::Given: content.items = {{music::whiteName(key), false}}; break;
        case Carries::Asked: content.items = {{music::whiteName(key), true}}; break;
        case Carries::BothGiven: content.items = {{sharp, false}, {flat, false}}; break;
        case Carries::OneGiven: content.items = {{sharp, random.below(2) == 0}, {flat, false}}; content.items[1].asked = !content.items[0].asked; break;
        case Carries::BothAsked: content.items = {{sharp, true}, {flat, true}}; break;
        }
        // Names given on a black key stand in either order, as on the book's sheets;
        // two boxes keep the sharp name above.
        if (content.items.size() == 2 && what != Carries::BothAsked && random.below(2) == 1)
            std::swap(content.items[0], content.items[1]);
        if (!content.items.empty()) keys.push_back(std::move(content));
    }
    return {std::move(keys)};
}

}  // namespace

// ------------------------------------------------------------------------ a sheet

KeyboardSheet keyboardSheet(int sheet, std::uint64_t seed)
{
    Random random(seed);
    KeyboardSheet out;
    out.sheet = sheet;
    out.upper = drawKeyboard(random, keyboardExtent(sheet, false), keyboardRule(sheet, false));
    out.lower = drawKeyboard(random, keyboardExtent(sheet, true), keyboardRule(sheet, true));
    return out;
}

}  // namespace practice
