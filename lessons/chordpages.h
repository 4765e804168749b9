// Corvalle Lyrabel — the five chord lesson pages: Major, Minor, 7th, Major 7th, Minor 7th.
#pragma once

#include "diagrams/meaning.h"
#include "ui/model/element.h"

namespace lessons {

ui::Elements majorPage();
ui::Elements minorPage();
ui::Elements seventhPage();
ui::Elements majorSeventhPage();
ui::Elements minorSeventhPage();

// What each page means: its two keyboards and the two chords it plays.
meaning::WindowMeaning majorPageMeaning();
meaning::WindowMeaning minorPageMeaning();
meaning::WindowMeaning seventhPageMeaning();
meaning::WindowMeaning majorSeventhPageMeaning();
meaning::WindowMeaning minorSeventhPageMeaning();

}  // namespace lessons
