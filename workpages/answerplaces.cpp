// Corvalle Lyrabel — the answer places of every worksheet window, by instance name.
#include "workpages/answerplaces.h"

namespace workpages {

AnswerPlaces answerPlacesOf(std::string_view instance)
{
    if (instance == "sbbs") return sbbsPlaces();
    if (instance == "btb") return btbPlaces();
    if (instance == "bsb") return bsbPlaces();
    if (instance == "nsawp") return nsawpPlaces();
    if (instance == "kw") return kwPlaces();
    if (instance == "ChordWorkpage") return chordWorkpagePlaces();
    if (instance == "ssc") return sscPlaces();
    return chordSheetPlaces(instance);
}

}  // namespace workpages
