// Corvalle Lyrabel — what each answer place of a worksheet asks, in the terms
// of the music rules. Each window family states its places in its own file,
// derived from the same data its page is drawn from.
#pragma once

#include "diagrams/answers.h"

#include <string>
#include <string_view>
#include <vector>

namespace workpages {

// One answer place: an edit field, or the tick boxes of one exercise.
struct AnswerPlace {
    int sheet = 1;                      // 1-based; 1 on a window without sheets
    std::vector<std::string> elements;  // element names: one field, or the exercise's boxes left to right
    answers::Question question;
};
using AnswerPlaces = std::vector<AnswerPlace>;

// Every answer place of the worksheet window with this instance name
// ("sbbs", "mcmc", ...), sheet by sheet in Tab order; empty for other windows.
AnswerPlaces answerPlacesOf(std::string_view instance);

// One per window family, beside its page.
AnswerPlaces sbbsPlaces();
AnswerPlaces btbPlaces();
AnswerPlaces bsbPlaces();
AnswerPlaces nsawpPlaces();
AnswerPlaces kwPlaces();
AnswerPlaces chordSheetPlaces(std::string_view instance);  // mcmc, minorcw, sthcw, msthcw, misthcw
AnswerPlaces chordWorkpagePlaces();
AnswerPlaces sscPlaces();

}  // namespace workpages
