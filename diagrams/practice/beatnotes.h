// Corvalle Lyrabel — new note values for one staff of a Beat sheet.
#pragma once

#include "diagrams/musicrules.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace practice {

class Random;

// Length of a value in sixteenths (a whole is 16).
int sixteenths(music::NoteValue value);
// Length of a measure in sixteenths under top/bottom (3/4: 12).
int measureSixteenths(int top, int bottom);

// `count` note values (whole to sixteenth, no dots) that fill whole measures
// of top/bottom time: no note crosses a bar line and the last measure is full.
// Every choice is drawn among those from which the staff can still be
// finished, so the draw never fails for a staff that can be filled; an
// impossible count throws practice::NoSheet.
// `allowed`, when given, says which values note `note` (from 0) may take
// (the layout's say: a new stem or flag must not cover a field).
using ValueAllowed = std::function<bool(int note, music::NoteValue value)>;
std::vector<music::NoteValue> drawMeasuredValues(Random& random, int count, int top, int bottom,
                                                 const ValueAllowed& allowed = {});

// Where each measure ends: the index after its last note. Empty when a note
// crosses a bar line or the last measure is not full.
std::vector<int> measureEnds(const std::vector<music::NoteValue>& values, int top, int bottom);

}  // namespace practice
