// Corvalle Lyrabel — new Keyboard worksheet sheets: which keys carry their
// names and which carry boxes, drawn to each sheet's easy-to-hard rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace practice {

// One name written on a key, or one box asking for it (top to bottom on the key).
struct KeyItem {
    std::string name;  // the name written, or the name the box asks for
    bool asked = false;
};

// What one key of a drawn keyboard carries; keys without items are left out.
struct KeyContent {
    int index = 0;  // key on its keyboard, from the left
    std::vector<KeyItem> items;
};

struct KeyboardContent {
    std::vector<KeyContent> keys;  // left to right
};

struct KeyboardSheet {
    int sheet = 1;            // 1..5
    KeyboardContent upper, lower;
};

// The keys each sheet's keyboards draw: first key (0 = C) and how many.
struct KeyboardExtent {
    int firstKey = 0;
    int count = 12;
};
KeyboardExtent keyboardExtent(int sheet, bool lower);

// How much a keyboard of a sheet gives and asks.
struct KeyboardRule {
    int whiteGiven = 0;        // white keys showing their letter
    int whiteAsked = 0;        // white keys with a box
    int blackBothGiven = 0;    // black keys showing both names
    int blackOneGiven = 0;     // black keys showing one name, a box for the other
    int blackBothAsked = 0;    // black keys with two boxes
};
// Sheets 1 and 2 give letters and names to lean on; 3 asks every white key,
// 4 both names of three black keys, 5 every name of every key.
KeyboardRule keyboardRule(int sheet, bool lower);

// A new sheet 1..5 for a seed.
KeyboardSheet keyboardSheet(int sheet, std::uint64_t seed);

}  // namespace practice
