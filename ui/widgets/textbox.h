// Corvalle Lyrabel — the text box: word-wrapped paragraphs at the design's
// fixed line height, editable or read-only.
#pragma once

#include "ui/model/element.h"

#include <QTextEdit>

class QTextDocument;

namespace ui {

class TextBox : public QTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const Element& e, const Font& font, Colour background);
    // The text as stored: the pieces of a long pasted line read as one.
    QString text() const;
    // Replaces the text with `lines`, one paragraph each, at the design's line height.
    void setLines(const std::vector<std::string>& lines);

    // Pastes of at least this many characters in this many paragraphs go in
    // without undo, laid out a step at a time between events (a Qt text edit
    // lays out a changed range all at once, which takes minutes for half a
    // million lines; it lays out a whole document it is given in steps, one
    // paragraph at least, so fewer, longer paragraphs gain nothing that way).
    static constexpr qsizetype LargePaste = 16 * 1024;
    static constexpr qsizetype ManyParagraphs = 256;

    // A paragraph of at least this many characters keeps its shaped glyphs
    // once laid out. Qt drops them after each layout and shapes the whole
    // paragraph again for every caret placement, paint or selection, which
    // for a pasted megabyte on one line costs a good part of a second each.
    static constexpr int LongParagraph = 64 * 1024;

    // The document is laid out in pages of about this many pixels, a whole
    // number of lines each (see paginate()).
    static constexpr int PageHeight = 4'000'000;

    // A large paste keeps its lines in paragraphs of about this many
    // characters, a line separator between the lines in one.
    static constexpr qsizetype GatheredLength = 32 * 1024;
    // A pasted line longer than `PiecedParagraph` is kept in pieces of at
    // most `PieceLength`, each laid out on its own, so the box answers at once
    // and a letter typed lays out one piece, not megabytes. A piece starts a
    // new line on screen; the text, a copy and the clipboard read the pieces
    // joined, exactly as pasted.
    static constexpr qsizetype PiecedParagraph = 4 * LongParagraph;
    static constexpr qsizetype PieceLength = 32 * 1024;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void insertLargeText(const QString& text);
    void watchParagraphs(QTextDocument* doc);
    void paginate();
    QString plainText(int from, int to) const;

    int lineHeight_;
    bool relayoutPending_ = false;
    bool mayHaveJoints_ = false;  // a long line was pasted in pieces
};

}  // namespace ui
