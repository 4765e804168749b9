// Corvalle Lyrabel — the edit field: one line of text, no length limit.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <vector>

class QAccessibleInterface;
class QStyleOptionFrame;

namespace ui {

// Looks and answers like Qt's line edit, but lays out only the stretch of text
// around the caret: a field holding megabytes of pasted text paints and takes
// keys as quickly as one holding a letter. Moving the focus to it (not by a
// click, nor by coming back to its window) selects the whole text.
class EditField : public QWidget {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);  // caret at the end, undo history cleared
    void insert(const QString& text);   // in place of the selection, as typed or pasted

    int cursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return anchor_ != cursor_; }
    QString selectedText() const;
    int selectionStart() const;  // -1 without a selection
    int selectionEnd() const;    // -1 without a selection
    void setSelection(int start, int length);
    void deselect();

    bool isUndoAvailable() const { return !undo_.empty(); }
    bool isRedoAvailable() const { return !redo_.empty(); }

    // Where the caret sits and which position lies under a point, in widget
    // coordinates; positions outside the laid-out stretch have no rectangle.
    QRect cursorRect() const;
    QRect characterRect(int position) const;
    int positionAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Texts up to this length are laid out whole, exactly as Qt's line edit
    // does; longer ones a stretch of about twice `StretchHalf` around the caret.
    static constexpr int WholeLine = 4096;
    static constexpr int StretchHalf = 1024;

public slots:
    void selectAll();
    void paste();
    void copy() const;
    void cut();
    void undo();
    void redo();
    void clear();

signals:
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class EditKind { Other, Typing, DeletingBack, DeletingForward };
    struct Edit {
        int at;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        EditKind kind;
    };

    void initStyleOption(QStyleOptionFrame* option) const;
    void replaceRange(int from, int to, const QString& with, EditKind kind, bool edited = true);
    void moveCursor(int position, bool extend);
    void setCursorAndAnchor(int cursor, int anchor);
    void applyEdit(int at, int removeLength, const QString& insert, int cursor, int anchor);
    void forgetOldUndo();
    void pasteFrom(int clipboardMode);
    void selectWordAt(int position);
    int nextPosition(int position, bool words) const;
    int previousPosition(int position, bool words) const;
    int snapToCharacter(int position) const;

    // The laid-out stretch, its scroll and caret state.
    void layOut(int keep, qreal keepX);
    QRect contentsArea() const;
    QRect lineArea() const;
    void updateScroll() const;
    QPoint textOrigin() const;
    bool showsCaret() const;
    void restartBlink();
    void noteCursorMoved(int oldCursor, int oldAnchor);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    QString preedit_;
    int preeditCursor_ = -1;

    QTextLayout layout_;
    int from_ = 0;  // the laid-out stretch is text_[from_, to_)
    int to_ = 0;
    int ascent_ = 0;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    mutable int hscroll_ = 0;  // pixels of the stretch left of the line area

    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
    bool mergeTyping_ = false;

    bool caretOn_ = true;  // the blink phase
    QBasicTimer blink_;
    bool selectingByMouse_ = false;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickAt_;
};

QAccessibleInterface* accessibleEditField(EditField* field);

}  // namespace ui
