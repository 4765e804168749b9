// Corvalle Lyrabel — the small input widgets: tick box and push button (the
// edit field and the text box have files of their own).
#pragma once

#include "ui/model/element.h"

#include <QAbstractButton>
#include <QPushButton>

namespace ui {

// ----------------------------------------------------------------- tick box
// A 13×13 box at the left, centred vertically, caption to its right, all cut
// by the element's box.
class TickBox : public QAbstractButton {
    Q_OBJECT
public:
    TickBox(QWidget* parent, const std::string& caption, const Font& font, Colour background);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Font font_;
    Colour background_;
};

// -------------------------------------------------------------- push button
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const Element& e, const Font& font);
    bool isOkButton() const { return ok_; }

private:
    bool ok_;
};

}  // namespace ui
