// Corvalle Lyrabel — what every worksheet window means, by instance name.
#include "workpages/answerplaces.h"

namespace workpages {

// Compares the instance name exactly, case included, against each family's own name in turn.
meaning::WindowMeaning meaningOf(std::string_view instance)
{
    if (instance == "sbbs") return sbbsMeaning();
    if (instance == "btb") return btbMeaning();
    if (instance == "bsb") return bsbMeaning();
    if (instance == "nsawp") return nsawpMeaning();
    if (instance == "kw") return kwMeaning();
    if (instance == "ChordWorkpage") return chordWorkpageMeaning();
    if (instance == "ssc") return sscMeaning();
    // Any name not matched above falls through to here, and the name itself is passed on.
    return chordSheetMeaning(instance);
}

AnswerPlaces answerPlacesOf(std::string_view instance)
{
    // Builds the window's whole meaning, then returns only its answer places.
    return meaningOf(instance).places;
}

}  // namespace workpages
