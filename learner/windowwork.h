// Corvalle Lyrabel — a worksheet window's state as kept work: which widgets
// hold the learner's work, their keys, reading and setting them.
#pragma once

#include "learner/workfile.h"

#include <vector>

class QWidget;

namespace ui {
class EditField;
class Notebook;
class TickBox;
}

namespace learner {

// The widgets of a window that hold work (a worksheet window is completed
// first, and so restored where kept work is attached), each with its key: the
// objectName where the window has one widget of that kind by that name,
// otherwise the name (maybe empty) and "#n", its place among the widgets of
// that kind and name in the window's tree ("AnswerKey#2", "#17").
struct Keyed {
    std::vector<std::pair<QString, ui::EditField*>> fields;
    std::vector<std::pair<QString, ui::TickBox*>> ticks;
    std::vector<std::pair<QString, ui::Notebook*>> notebooks;
};
Keyed keyedWidgets(QWidget* window);

WindowShape shapeOf(const Keyed& keyed);
WindowWork workOf(const Keyed& keyed);
// Sets every widget `work` names; others are left as they are.
void applyWork(const Keyed& keyed, const WindowWork& work);

// The sheet notebook ("Sheets"), or nullptr for a window of one sheet.
ui::Notebook* sheetNotebook(QWidget* window);
// The sheet (from 1) a widget lies on; 1 in a window of one sheet.
int sheetOf(QWidget* window, QWidget* widget);
// Only the widgets on `sheet` (from 1).
Keyed onSheet(QWidget* window, const Keyed& keyed, int sheet);

}  // namespace learner
