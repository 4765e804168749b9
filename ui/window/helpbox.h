// Corvalle Lyrabel — the help box F1 opens in any window: what the program is,
// its version and licence, and the keyboard keys a learner can use.
#pragma once

#include <QString>

#include <functional>
#include <span>

class QMessageBox;
class QWidget;

namespace ui {

// One row of the help box's key list.
struct KeyHelp {
    const char* keys;
    const char* does;
};

// Every key the help box lists, in the order shown.
std::span<const KeyHelp> helpKeys();

// The help box's text (rich text).
QString helpText();

// A line about the program's state (sound on or off, and how) shown under
// the keys, asked for each time the box opens. Unset: no such line.
void setHelpStatus(std::function<QString()> status);

// Shows the help box over `window`, not modal; pressing F1 again while it is
// open brings the same box forward. Returns the box.
QMessageBox* showHelpBox(QWidget* window);

}  // namespace ui
