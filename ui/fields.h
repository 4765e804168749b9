// Corvalle Lyrabel — the input widgets: edit field, text box, tick box, push button.
#pragma once

#include "editfield.h"
#include "element.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTextEdit>

namespace ui {

// ----------------------------------------------------------------- text box
// Word-wrapped paragraphs at the design's fixed line height.
class TextBox : public QTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const Element& e, const Font& font, Colour background);
    QString text() const { return toPlainText(); }

    // Pastes of at least this many characters in this many paragraphs go in
    // without undo, laid out a step at a time between events (a Qt text edit
    // lays out a changed range all at once, which takes minutes for half a
    // million lines; it lays out a whole document it is given in steps, one
    // paragraph at least, so fewer, longer paragraphs gain nothing that way).
    static constexpr qsizetype LargePaste = 16 * 1024;
    static constexpr qsizetype ManyParagraphs = 256;

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void insertLargeText(const QString& text);

    int lineHeight_;
};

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
