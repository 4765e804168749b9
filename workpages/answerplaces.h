// Corvalle Lyrabel — what each worksheet window means: its keys, staffs, heads,
// glyphs and what each answer place asks, in the terms of the music rules.
// Each window family states it in its own file, derived from the same data
// its page is drawn from.
#pragma once

#include "diagrams/meaning.h"

#include <string>
#include <string_view>
#include <vector>

namespace workpages {

// One answer place: an edit field, or the tick boxes of one exercise.
using AnswerPlace = meaning::AnswerPlace;
using AnswerPlaces = meaning::AnswerPlaces;

// What the worksheet window with this instance name ("sbbs", "mcmc", ...)
// means, as the book has it; empty for other windows.
meaning::WindowMeaning meaningOf(std::string_view instance);

// Its answer places, sheet by sheet in Tab order.
AnswerPlaces answerPlacesOf(std::string_view instance);

// One per window family, beside its page.
meaning::WindowMeaning sbbsMeaning();
meaning::WindowMeaning btbMeaning();
meaning::WindowMeaning bsbMeaning();
meaning::WindowMeaning nsawpMeaning();
meaning::WindowMeaning kwMeaning();
meaning::WindowMeaning chordSheetMeaning(std::string_view instance);  // mcmc, minorcw, sthcw, msthcw, misthcw
meaning::WindowMeaning chordWorkpageMeaning();
meaning::WindowMeaning sscMeaning();

}  // namespace workpages
