// Corvalle Lyrabel — what assistive technology (screen readers) is told about
// the windows: names and descriptions taken from the element data, and the
// tab strips exposed as page-tab lists.
//
// Names come from the data: an element's `spoken` text where the page gives
// one (each window family derives them by a rule next to its page data),
// otherwise its caption (buttons, tick boxes, notebook pages) or, for a text
// box, its first words. Descriptions of pages and windows are their painted
// sentences (labels of three words or more) unless the data explains them.
#pragma once

#include "ui/model/element.h"

#include <string>

class QWidget;

namespace ui {

class Canvas;
struct WindowDef;

// Installs the accessibility factory for tab strips, pages, panels and windows (once).
void installAccessibility();

// A caption as said: the "&" accelerator markers removed ("&&" stays "&").
std::string spokenCaption(const std::string& caption);
// The painted sentences of an element list: labels of three words or more, in
// declaration order, joined by blanks.
std::string paintedSentences(const Elements& elements);

// Names a widget the engine built from `e` (a window element).
void nameWidget(QWidget* w, const Element& e);
// Names a notebook page and describes it by its sentences.
void namePage(Canvas* page, const Element& pageElement);
// Names and describes a window.
void nameWindow(QWidget* window, const WindowDef& def);

}  // namespace ui
