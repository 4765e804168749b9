// Corvalle Lyrabel — the edit field.
//
// Sections: text and selection · editing and undo · layout and painting ·
// keys, mouse and input methods · accessibility
#include "ui/widgets/editfield.h"

#include "ui/widgets/characters.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The gaps Qt's line edit keeps between its contents area and the text.
constexpr int HorizontalMargin = 2;
// Only the size hints use the vertical gap; lineArea centres the line in the contents area instead
// of offsetting it by a fixed margin.
constexpr int VerticalMargin = 1;

// A stretch is laid out again when the caret comes this close to one of its
// inner ends, so a learner never sees where it stops.
constexpr int StretchMargin = EditField::StretchHalf / 4;

// Undo keeps at most this many characters of removed and inserted text; the
// newest step is always kept, however large.
constexpr qsizetype UndoCharacters = 32 * 1024 * 1024;

// What the line shows for a character: control characters and line breaks
// show as spaces, as in any one-line field.
QString shownText(QStringView text)
{
    // Each character is swapped one for one, so a position in the shown string is the same
    // position in the real text, which the caret and selection arithmetic relies on. Tabs are left
    // alone.
    QString shown = text.toString();
    for (QChar& c : shown)
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    return shown;
}

// Judges a key by the first code unit of its text; the checks run in order, so format characters
// (joiners, direction marks) pass even when Ctrl is held, before the modifier rule can refuse
// them.
bool isAcceptableInput(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format)  // joiners and direction marks
        return true;
    // Only exactly Ctrl or Ctrl+Shift is refused; a combination that also holds Alt still reaches
    // the checks below.
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse)
        return true;
    // A surrogate code unit is not printable on its own, so a character outside the Basic
    // Multilingual Plane is taken only when both halves of the pair arrive together.
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

}  // namespace

// ------------------------------------------------------ text and selection

EditField::EditField(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // With key compression one key event may carry several typed characters. keyPressEvent inserts
    // them all, judged by the first one only.
    setAttribute(Qt::WA_KeyCompression);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    // The LineEdit control type lets layouts space this widget as they would a one-line edit.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setAcceptDrops(true);
    layout_.setCacheEnabled(true);
    // A kept position of -1 lies outside any stretch, so the first layout starts unscrolled.
    layOut(-1, 0);
}

// Replaces everything at once and is not undoable: the history is dropped, the caret goes to the
// end, and only textChanged is emitted, never textEdited.
void EditField::setText(const QString& text)
{
    // The old text and caret are copied first because the accessibility update and noteCursorMoved
    // both compare against them after text_ changes.
    const QString old = text_;
    const int oldCursor = cursor_, oldAnchor = anchor_;
    text_ = text;
    // The caret is set before laying out because for long text the stretch is centred on the
    // caret.
    cursor_ = anchor_ = int(text_.size());
    undo_.clear();
    redo_.clear();
    mergeTyping_ = false;
    layOut(-1, 0);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text_);
        QAccessible::updateAccessibility(&changed);
    }
    update();
    if (old != text_)
        emit textChanged(text_);
    // The caret signals come after textChanged, so a listener sees the new text when it hears of
    // the caret.
    noteCursorMoved(oldCursor, oldAnchor);
}

void EditField::insert(const QString& text)
{
    // Replaces the selection, or inserts at the caret when there is none. Kind Other never merges
    // with a neighbouring step, and it ends any typing run.
    replaceRange(std::min(cursor_, anchor_), std::max(cursor_, anchor_), text, EditKind::Other);
}

void EditField::setCursorPosition(int position)
{
    // A position outside the text is ignored rather than clamped; a valid one collapses any
    // selection.
    if (position < 0 || position > text_.size())
        return;
    moveCursor(position, false);
}

QString EditField::selectedText() const
{
    // With no selection the length is zero and the result is empty.
    return text_.mid(std::min(cursor_, anchor_), std::abs(cursor_ - anchor_));
}

int EditField::selectionStart() const
{
    // -1 stands for no selection, both here and in selectionEnd.
    return hasSelectedText() ? std::min(cursor_, anchor_) : -1;
}

int EditField::selectionEnd() const
{
    return hasSelectedText() ? std::max(cursor_, anchor_) : -1;
}

// Like Qt's line edit: the caret goes to the far end, before the start when
// the length is negative.
void EditField::setSelection(int start, int length)
{
    const int n = int(text_.size());
    if (start < 0 || start > n)
        return;
    // Example with 10 characters: start 5 and length -3 put the caret at 2 and the anchor at 5;
    // start 8 and length 5 clamp the caret to 10.
    setCursorAndAnchor(std::clamp(start + length, 0, n), start);
}

void EditField::deselect()
{
    // Keeps the caret where it is and drops only the anchor.
    setCursorAndAnchor(cursor_, cursor_);
}

void EditField::selectAll()
{
    // The caret goes to the end, so a following Shift+arrow shrinks the selection from its right
    // end.
    setCursorAndAnchor(int(text_.size()), 0);
}

void EditField::moveCursor(int position, bool extend)
{
    setCursorAndAnchor(position, extend ? anchor_ : position);
}

// Every caret and anchor change made through the caret API ends here. Both values are clamped to
// the text, a call that changes nothing returns early, and only a real caret move ends a typing
// run, so a change to the anchor alone does not split an undo step.
void EditField::setCursorAndAnchor(int cursor, int anchor)
{
    const int n = int(text_.size());
    cursor = std::clamp(cursor, 0, n);
    anchor = std::clamp(anchor, 0, n);
    if (cursor == cursor_ && anchor == anchor_)
        return;
    const int oldCursor = cursor_, oldAnchor = anchor_;
    if (cursor != cursor_)
        mergeTyping_ = false;
    // Where the old caret stood on screen, so a new stretch keeps the view still.
    const int keep = cursor_;
    // Measured in the current layout before cursor_ changes, since the new stretch may no longer
    // contain the old caret.
    const qreal keepX = layout_.lineAt(0).cursorToX(cursor_ - from_) - hscroll_;
    cursor_ = cursor;
    anchor_ = anchor;
    // Short texts are laid out whole and never need this. A long text gets a new stretch when the
    // caret leaves the stretch or comes within StretchMargin of an end that is not also an end of
    // the text. For example, with from_ > 0, a caret fewer than StretchMargin units past from_
    // triggers a new stretch centred on it.
    if (text_.size() > WholeLine
        && (cursor_ < from_ || cursor_ > to_ || (from_ > 0 && cursor_ - from_ < StretchMargin)
            || (to_ < n && to_ - cursor_ < StretchMargin)))
        layOut(keep, keepX);
    // Restarting the blink keeps the caret visible right after it moves.
    restartBlink();
    noteCursorMoved(oldCursor, oldAnchor);
}

// Compares the given old state with the current one. The selection counts as moved when either
// side had one and its ordered bounds differ. Flipping a selection of 2..6 from caret 6 to caret 2
// reports only a caret move, and moving a bare caret from 3 to 5 reports no selection change.
void EditField::noteCursorMoved(int oldCursor, int oldAnchor)
{
    const bool moved = cursor_ != oldCursor;
    const bool hadSelection = oldCursor != oldAnchor;
    const bool selectionMoved = (hadSelection || hasSelectedText())
                                && (std::min(oldCursor, oldAnchor) != std::min(cursor_, anchor_)
                                    || std::max(oldCursor, oldAnchor) != std::max(cursor_, anchor_));
    if (!moved && !selectionMoved)
        return;
    update();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (moved) {
            QAccessibleTextCursorEvent event(this, cursor_);
            QAccessible::updateAccessibility(&event);
        }
        if (selectionMoved) {
            QAccessibleTextSelectionEvent event(this, std::min(cursor_, anchor_), std::max(cursor_, anchor_));
            QAccessible::updateAccessibility(&event);
        }
    }
    // selectionChanged is emitted before cursorPositionChanged, and both come after the
    // accessibility events.
    if (selectionMoved)
        emit selectionChanged();
    if (moved)
        emit cursorPositionChanged(oldCursor, cursor_);
}

// ------------------------------------------------------- editing and undo

void EditField::replaceRange(int from, int to, const QString& with, EditKind kind, bool edited)
{
    // To is clamped to at least from, so a reversed range becomes empty rather than negative.
    from = std::clamp(from, 0, int(text_.size()));
    to = std::clamp(to, from, int(text_.size()));
    // An edit that neither removes nor inserts records no undo step; it only collapses a selection
    // if there is one.
    if (from == to && with.isEmpty()) {
        if (hasSelectedText())
            deselect();
        return;
    }
    const QString removed = text_.mid(from, to - from);
    bool merged = false;
    // Merging needs mergeTyping_, which caret moves, focus changes, undo and redo clear, and a
    // last step of the same kind.
    if (mergeTyping_ && !undo_.empty() && undo_.back().kind == kind) {
        Edit& last = undo_.back();
        // Typing merges only when it continues right where the last run's inserted text ends: a
        // step at 4 holding "ab" takes the next keystroke only at 6. Typing over a selection
        // removes text, so it starts a new step.
        if (kind == EditKind::Typing && removed.isEmpty() && last.at + last.inserted.size() == from) {
            last.inserted += with;
            merged = true;
        } else if (kind == EditKind::DeletingBack && with.isEmpty() && last.inserted.isEmpty() && last.at == to) {
            last.removed.prepend(removed);
            last.at = from;
            merged = true;
        } else if (kind == EditKind::DeletingForward && with.isEmpty() && last.inserted.isEmpty() && last.at == from) {
            last.removed += removed;
            merged = true;
        }
    }
    if (!merged)
        undo_.push_back(Edit{from, removed, with, cursor_, anchor_, kind});
    // Any new edit makes the redo history unreachable, so it is dropped.
    redo_.clear();
    forgetOldUndo();
    // After an edit the caret sits right after the inserted text, with no selection.
    const int caret = from + int(with.size());
    applyEdit(from, int(removed.size()), with, caret, caret);
    // Paste, insert, input-method commits and clear are kind Other. They end any run, so the next
    // keystroke starts a fresh step.
    mergeTyping_ = kind != EditKind::Other;
    // Clear passes false, so it changes the text without emitting textEdited.
    if (edited)
        emit textEdited(text_);
}

// Edits, undo and redo all change the text here. It never touches the undo or redo histories; the
// callers manage those.
void EditField::applyEdit(int at, int removeLength, const QString& insert, int cursor, int anchor)
{
    const int oldCursor = cursor_, oldAnchor = anchor_;
    // The text before the edit stays where it was on screen.
    const qreal keepX = layout_.lineAt(0).cursorToX(std::clamp(at, from_, to_) - from_) - hscroll_;
    const bool keepKnown = at >= from_ && at <= to_;
    QString removed;
    // The removed text is copied only when a screen reader is listening, because only the remove
    // event needs it.
    if (QAccessible::isActive() && removeLength > 0)
        removed = text_.mid(at, removeLength);
    text_.replace(at, removeLength, insert);
    cursor_ = std::clamp(cursor, 0, int(text_.size()));
    anchor_ = std::clamp(anchor, 0, int(text_.size()));
    // Layout comes after both the text and the caret change, because the stretch is centred on the
    // new caret.
    layOut(keepKnown ? at : -1, keepX);
    if (QAccessible::isActive()) {
        if (removeLength > 0) {
            QAccessibleTextRemoveEvent event(this, at, removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!insert.isEmpty()) {
            QAccessibleTextInsertEvent event(this, at, insert);
            QAccessible::updateAccessibility(&event);
        }
    }
    restartBlink();
    update();
    emit textChanged(text_);
    noteCursorMoved(oldCursor, oldAnchor);
}

// Walks from the newest step to the oldest, adding up removed and inserted lengths. It stops at
// the first older step that would take the total past UndoCharacters, and drops that step and
// every older one. The newest step is counted unconditionally, so a single 40M-character paste is
// kept alone. With 10M-character steps, three are kept, since a fourth would reach 40M.
void EditField::forgetOldUndo()
{
    qsizetype kept = 0;
    std::size_t first = undo_.size();
    while (first > 0) {
        const Edit& e = undo_[first - 1];
        const qsizetype size = e.removed.size() + e.inserted.size();
        if (first < undo_.size() && kept + size > UndoCharacters)
            break;
        kept += size;
        --first;
    }
    undo_.erase(undo_.begin(), undo_.begin() + qsizetype(first));
}

// Reverses the last step: at its position, the inserted text is swapped back for the removed text,
// and the caret and anchor return to where they were before the step.
void EditField::undo()
{
    if (undo_.empty())
        return;
    Edit e = std::move(undo_.back());
    undo_.pop_back();
    mergeTyping_ = false;
    applyEdit(e.at, int(e.inserted.size()), e.removed, e.cursorBefore, e.anchorBefore);
    redo_.push_back(std::move(e));
    // Undo and redo always emit textEdited, since they run as the user's own edits.
    emit textEdited(text_);
}

// Re-applies the step as replaceRange first did, with the caret after the inserted text and no
// selection.
void EditField::redo()
{
    if (redo_.empty())
        return;
    Edit e = std::move(redo_.back());
    redo_.pop_back();
    mergeTyping_ = false;
    const int caret = e.at + int(e.inserted.size());
    applyEdit(e.at, int(e.removed.size()), e.inserted, caret, caret);
    undo_.push_back(std::move(e));
    emit textEdited(text_);
}

void EditField::clear()
{
    // Clearing is an undoable step of its own, but it is not reported as a user edit.
    replaceRange(0, int(text_.size()), QString(), EditKind::Other, false);
}

void EditField::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

// The mode arrives as an int and is cast back to QClipboard::Mode. An empty clipboard still
// deletes a selection, and does nothing when there is none.
void EditField::pasteFrom(int clipboardMode)
{
    const QString clip = QGuiApplication::clipboard()->text(QClipboard::Mode(clipboardMode));
    if (clip.isEmpty() && !hasSelectedText())
        return;
    insert(clip);  // a step of its own: only typing merges
}

// With nothing selected the clipboard is left untouched.
void EditField::copy() const
{
    const QString selected = selectedText();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

// Copies, then deletes the selection as one undoable step of kind Other.
void EditField::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    insert(QString());
}

// ---------------------------------------------------- layout and painting

// Lays out the whole text when it is short, else a stretch around the caret.
// `keep` is a position whose place on screen (`keepX`, from the left of the
// line area) should stay; without it a new stretch starts unscrolled.
void EditField::layOut(int keep, qreal keepX)
{
    const int n = int(text_.size());
    // Texts longer than WholeLine are laid out only around the caret, so typing cost does not grow
    // with the size of the text.
    const bool whole = n <= WholeLine;
    if (whole) {
        from_ = 0;
        to_ = n;
    } else {
        // Both ends are snapped backwards onto character starts, so the stretch may hold slightly
        // less than StretchHalf on either side.
        from_ = snapToCharacter(std::max(0, cursor_ - StretchHalf));
        to_ = snapToCharacter(std::min(n, cursor_ + StretchHalf));
    }
    layout_.clearLayout();
    layout_.setFont(font());
    // Layout positions are relative to from_; every call into layout_ subtracts from_, and every
    // result adds it back.
    layout_.setText(shownText(QStringView(text_).mid(from_, to_ - from_)));
    // The preedit is shown at the caret, counted from the start of the stretch.
    if (!preedit_.isEmpty())
        layout_.setPreeditArea(cursor_ - from_, preedit_);
    else
        layout_.setPreeditArea(-1, QString());
    // Like Qt's line edit, the line runs the way its text starts.
    direction_ = text_.isEmpty() ? layoutDirection() : text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QTextOption option = layout_.textOption();
    option.setTextDirection(direction_);
    // Trailing spaces are given width so the caret moves visibly as spaces are typed at the end of
    // the line.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    // No line width is set, so the whole stretch becomes one unbroken line.
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    // Kept so that textOrigin can line the layout's baseline up with the font's.
    ascent_ = qRound(line.ascent());
    // A whole text keeps its current scroll here; paintEvent's updateScroll settles it. A stretch
    // is scrolled so the kept position stays where it was.
    if (!whole || from_ != 0) {
        // The kept place is taken as shown, inside the line, as it is after
        // any paint; keys given faster than paints do not drift the view.
        const qreal shownX = std::clamp(keepX, qreal(0), qreal(std::max(0, lineArea().width() - 1)));
        // Example: if the kept position now measures 500 px into the stretch and was shown at 120,
        // hscroll_ becomes 380. A position outside the stretch leaves the new stretch unscrolled.
        if (keep >= from_ && keep <= to_)
            hscroll_ = qRound(line.cursorToX(keep - from_) - shownX);
        else
            hscroll_ = 0;
    }
}

// A stretch never starts or ends inside a character: not between the halves
// of a surrogate pair, nor before a combining mark.
int EditField::snapToCharacter(int position) const
{
    // A position on the low half of a surrogate pair moves back one unit, onto the high half. The
    // start and end of the text are returned as they are.
    while (position > 0 && position < text_.size() && continuesCharacter(text_.at(position)))
        --position;
    return position;
}

void EditField::initStyleOption(QStyleOptionFrame* option) const
{
    // Painting, the contents rectangle and both size hints all use this one frame description, so
    // they agree with each other.
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

QRect EditField::contentsArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

// The line is as tall as the shown text and preedit, or the font, whichever is taller, and it is
// centred vertically. The +1 rounds odd remainders down the page: contents 25 px high and text 16
// px high give a top 5 px below the contents.
QRect EditField::lineArea() const
{
    const QRect r = contentsArea();
    const QFontMetrics fm = fontMetrics();
    const QString measured = QStringView(text_).mid(from_, to_ - from_).toString() + preedit_;
    const int height = std::max(fm.boundingRect(measured).height(), fm.height());
    const int top = r.y() + (r.height() - height + 1) / 2;
    return QRect(r.x() + HorizontalMargin, top, r.width() - 2 * HorizontalMargin, height);
}

// Scrolls the line so the caret shows, the way Qt's line edit does.
void EditField::updateScroll() const
{
    const QRect line = lineArea();
    const QFontMetrics fm = fontMetrics();
    const QTextLine l = layout_.lineAt(0);
    const int cix = qRound(l.cursorToX(cursor_ - from_));
    const int widthUsed = qRound(l.naturalTextWidth()) + 1;
    if (widthUsed <= line.width())
        hscroll_ = direction_ == Qt::RightToLeft ? widthUsed - line.width() + 1 : 0;
    else if (cix - hscroll_ >= line.width())
        hscroll_ = cix - line.width() + 1;
    else if (cix - hscroll_ < 0 && hscroll_ < widthUsed)
        hscroll_ = cix;
    else if (widthUsed - hscroll_ < line.width())
        hscroll_ = widthUsed - line.width() + 1;
    else
        hscroll_ = std::max(0, hscroll_);
}

// The layout places its line at the origin's top, so the origin is raised by any extra ascent the
// layout has over the font, keeping the baseline where the font metrics put it.
QPoint EditField::textOrigin() const
{
    const QFontMetrics fm = fontMetrics();
    return lineArea().topLeft() - QPoint(hscroll_, ascent_ - fm.ascent());
}

// An unfocused field never shows the caret; with a selection, the style decides.
bool EditField::showsCaret() const
{
    if (!hasFocus())
        return false;
    if (!hasSelectedText())
        return true;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
}

// The flash time is one full on-and-off cycle, so the timer toggles every half of it: 1000 ms
// toggles every 500 ms. A flash time under 2 gives a steady caret.
void EditField::restartBlink()
{
    caretOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

void EditField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Clipping to the contents keeps scrolled text off the frame.
    p.setClipRect(r);

    // The scroll is settled before the origin is taken, since the origin depends on it.
    updateScroll();
    const QPoint origin = textOrigin();
    p.setPen(pal.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // The selection is clipped to the stretch; a part outside it is not laid out and so is not
        // drawn.
        const int start = std::clamp(std::min(cursor_, anchor_), from_, to_);
        const int end = std::clamp(std::max(cursor_, anchor_), from_, to_);
        QTextLayout::FormatRange range;
        range.start = start - from_;
        range.length = end - start;
        range.format.setBackground(pal.brush(QPalette::Highlight));
        range.format.setForeground(pal.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    layout_.draw(&p, origin, selections, r);
    if (showsCaret() && caretOn_)
        layout_.drawCursor(&p, origin, cursor_ - from_ + std::max(0, preeditCursor_),
                           style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
}

// Answers the input method and bounds the blink repaint, so it includes the preedit cursor as
// paintEvent does.
QRect EditField::cursorRect() const
{
    const QTextLine l = layout_.lineAt(0);
    const int cix = qRound(l.cursorToX(cursor_ - from_ + std::max(0, preeditCursor_)));
    const QPoint origin = textOrigin();
    // The caret with a few pixels either side, as Qt's line edit reports it.
    return QRect(origin.x() + cix - 5, origin.y(), 10, qRound(l.height()) + 1);
}

QRect EditField::characterRect(int position) const
{
    // Positions outside the stretch have no layout, so they get a null rectangle.
    if (position < from_ || position >= to_)
        return {};
    const QTextLine l = layout_.lineAt(0);
    const qreal x1 = l.cursorToX(position - from_);
    const qreal x2 = l.cursorToX(position + 1 - from_);
    const QPoint origin = textOrigin();
    // Spans one code unit; min and abs keep the width positive in right-to-left runs, where the
    // second edge lies left of the first, and the width is at least 1 px.
    return QRect(origin.x() + qRound(std::min(x1, x2)), origin.y(), std::max(1, qRound(std::abs(x2 - x1))),
                 qRound(l.height()));
}

int EditField::positionAt(QPoint point) const
{
    // Turns a widget x into an x along the line. Example: contents at x 3, margin 2 and scroll 40
    // put a click at 25 at line x 60. The contents x plus the margin equals lineArea's left edge.
    const int x = point.x() - (contentsArea().x() - hscroll_ + HorizontalMargin);
    return from_ + layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

QSize EditField::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    // Room for 17 "x" glyphs, and at least 14 px of text height, before the style adds its frame.
    const int h = std::max(fm.height(), 14) + 2 * VerticalMargin;
    const int w = fm.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize EditField::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    const int h = fm.height() + std::max(2 * VerticalMargin, fm.leading());
    // The minimum is wide enough for the widest single glyph.
    const int w = fm.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

void EditField::changeEvent(QEvent* event)
{
    switch (event->type()) {
    // Font and direction change the glyphs and their order, so these need a new layout; the other
    // changes below need only a repaint.
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        layOut(-1, 0);
        update();
        break;
    case QEvent::ActivationChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void EditField::timerEvent(QTimerEvent* event)
{
    // Only the blink timer is handled here; any other timer goes to the base class.
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    // Only the caret's area is repainted.
    update(cursorRect());
}

// ------------------------------------------- keys, mouse and input methods

int EditField::nextPosition(int position, bool words) const
{
    // The layout knows grapheme and word boundaries only inside the stretch. Outside it, this
    // falls back to a single code unit.
    if (position < from_ || position > to_)
        return std::min(position + 1, int(text_.size()));
    return from_ + layout_.nextCursorPosition(position - from_, words ? QTextLayout::SkipWords
                                                                      : QTextLayout::SkipCharacters);
}

int EditField::previousPosition(int position, bool words) const
{
    if (position < from_ || position > to_)
        return std::max(position - 1, 0);
    return from_ + layout_.previousCursorPosition(position - from_, words ? QTextLayout::SkipWords
                                                                          : QTextLayout::SkipCharacters);
}

// Keys the field takes for itself rather than leaving them to the window's shortcuts.
bool EditField::event(QEvent* event)
{
    // Claims these keys before the window's shortcuts see them, so an action bound to Ctrl+C, for
    // example, does not steal a copy from the field.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence::StandardKey taken[] = {
            QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Undo,
            QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine,
            QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,
            QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
            QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
            QKeySequence::SelectAll, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
            QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine};
        for (QKeySequence::StandardKey k : taken)
            if (key->matches(k)) {
                key->accept();
                return true;
            }
        const auto mods = key->modifiers();
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Delete:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Backspace:
            case Qt::Key_Left:
            case Qt::Key_Right:
                key->accept();
                return true;
            default:
                // Key codes below Key_Escape are character keys, so plain typing is never taken by
                // a shortcut.
                if (key->key() < Qt::Key_Escape) {
                    key->accept();
                    return true;
                }
            }
        }
    }
    return QWidget::event(event);
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    const bool hasSelection = hasSelectedText();
    // The arrow keys go forward in the text where the line runs right to left.
    const bool ltr = direction_ != Qt::RightToLeft;
    const auto next = [&](bool words) { return ltr ? nextPosition(cursor_, words) : previousPosition(cursor_, words); };
    const auto previous = [&](bool words) { return ltr ? previousPosition(cursor_, words) : nextPosition(cursor_, words); };
    // The standard sequences are tested before Backspace and typed text, so a combination such as
    // select-all is acted on rather than inserted.
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        // Deleting to the end selects from the caret to the end and cuts it, so the removed text
        // goes to the clipboard.
        setSelection(cursor_, int(text_.size()) - cursor_);
        cut();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        cut();
    } else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::MoveToStartOfBlock))
        moveCursor(0, false);
    else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::MoveToEndOfBlock))
        moveCursor(int(text_.size()), false);
    else if (event->matches(QKeySequence::SelectStartOfLine) || event->matches(QKeySequence::SelectStartOfBlock))
        moveCursor(0, true);
    else if (event->matches(QKeySequence::SelectEndOfLine) || event->matches(QKeySequence::SelectEndOfBlock))
        moveCursor(int(text_.size()), true);
    else if (event->matches(QKeySequence::MoveToNextChar))
        moveCursor(hasSelection ? selectionEnd() : next(false), false);
    else if (event->matches(QKeySequence::MoveToPreviousChar))
        moveCursor(hasSelection ? selectionStart() : previous(false), false);
    else if (event->matches(QKeySequence::SelectNextChar))
        moveCursor(next(false), true);
    else if (event->matches(QKeySequence::SelectPreviousChar))
        moveCursor(previous(false), true);
    else if (event->matches(QKeySequence::MoveToNextWord))
        moveCursor(next(true), false);
    else if (event->matches(QKeySequence::MoveToPreviousWord))
        moveCursor(previous(true), false);
    else if (event->matches(QKeySequence::SelectNextWord))
        moveCursor(next(true), true);
    else if (event->matches(QKeySequence::SelectPreviousWord))
        moveCursor(previous(true), true);
    else if (event->matches(QKeySequence::Delete)) {
        // Forward delete removes one layout cursor step, a whole grapheme, as a DeletingForward
        // step that merges with the next.
        if (hasSelection)
            insert(QString());
        else
            replaceRange(cursor_, nextPosition(cursor_, false), QString(), EditKind::DeletingForward);
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        // Word deletes select up to the word boundary and delete that. The selection is checked
        // again because at the edge of the text the caret may not move.
        if (!hasSelection)
            moveCursor(nextPosition(cursor_, true), true);
        if (hasSelectedText())
            insert(QString());
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelection)
            moveCursor(previousPosition(cursor_, true), true);
        if (hasSelectedText())
            insert(QString());
    } else if (event->key() == Qt::Key_Backspace
               && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        if (hasSelection)
            insert(QString());
        else if (cursor_ > 0) {
            // One character back; both halves of a surrogate pair together.
            int from = cursor_ - 1;
            // Steps back one code unit, or two for a surrogate pair. Unlike Delete, a combining
            // mark is removed on its own.
            if (from > 0 && text_.at(from).isLowSurrogate() && text_.at(from - 1).isHighSurrogate())
                --from;
            replaceRange(from, cursor_, QString(), EditKind::DeletingBack);
        }
    } else if (isAcceptableInput(event)) {
        // Typed text replaces any selection, and Typing steps merge while the caret only advances.
        replaceRange(std::min(cursor_, anchor_), std::max(cursor_, anchor_), event->text(), EditKind::Typing);
    } else {
        event->ignore();  // Enter, Escape, arrows up and down... go to the window
        return;
    }
    event->accept();
}

// Example: with the caret at 10, a replacement start of -3 and length 3 replaces 7..10 with the
// commit string. An empty commit string with a replacement deletes.
void EditField::inputMethodEvent(QInputMethodEvent* event)
{
    // A replacement is counted from the caret; the commit string goes in its
    // place, or in place of the selection.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        int from = std::min(cursor_, anchor_), to = std::max(cursor_, anchor_);
        if (event->replacementLength() > 0) {
            from = std::clamp(cursor_ + event->replacementStart(), 0, int(text_.size()));
            to = std::clamp(from + event->replacementLength(), from, int(text_.size()));
        }
        replaceRange(from, to, event->commitString(), EditKind::Other);
    }
    // -1 means the event gave no cursor; it is read as the preedit's start.
    preeditCursor_ = -1;
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            preeditCursor_ = a.start;
        else if (a.type == QInputMethodEvent::Selection && event->preeditString().isEmpty()) {
            // Counted in the surrounding text the input method was given: the stretch.
            const int start = from_ + a.start;
            // The caret goes to the far end and the anchor to the start.
            setCursorAndAnchor(start + a.length, start);
        }
    }
    if (preedit_ != event->preeditString()) {
        preedit_ = event->preeditString();
        // The caret's screen x is kept across the new layout, so the line does not jump as the
        // preedit grows.
        layOut(cursor_, layout_.lineAt(0).cursorToX(cursor_ - from_) - hscroll_);
        update();
        updateMicroFocus();
    }
    event->accept();
}

// Every position given to the input method is counted from from_, matching the surrounding text it
// is given.
QVariant EditField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return cursorRect();
    case Qt::ImAnchorRectangle: return cursorRect();
    case Qt::ImFont: return font();
    // Input methods are told about the laid-out stretch, not megabytes of text.
    case Qt::ImSurroundingText: return text_.mid(from_, to_ - from_);
    case Qt::ImCursorPosition: return cursor_ - from_;
    // An anchor outside the stretch is reported at its nearest end.
    case Qt::ImAnchorPosition: return std::clamp(anchor_, from_, to_) - from_;
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant();
    case Qt::ImHints: return int(inputMethodHints());
    case Qt::ImReadOnly: return false;
    default: return QWidget::inputMethodQuery(query);
    }
}

void EditField::focusInEvent(QFocusEvent* event)
{
    // Moving to the field (Tab, a page change...) selects its text so typing
    // replaces it; a click places the caret, and coming back to the window
    // keeps the caret where it was, so typing goes on from there.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        selectAll();
    }
    // Typing after focus returns starts a new undo step.
    mergeTyping_ = false;
    restartBlink();
    updateMicroFocus();
    update();
    // The base class is called last, after the selection and blink are settled.
    QWidget::focusInEvent(event);
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    // Leaving for another element drops the selection; leaving for another
    // window or a menu keeps it for when the learner comes back.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        deselect();
    mergeTyping_ = false;
    // The blink stops; with focus gone, showsCaret hides the caret anyway.
    blink_.stop();
    caretOn_ = true;
    update();
    QWidget::focusOutEvent(event);
}

void EditField::mousePressEvent(QMouseEvent* event)
{
    // Right presses are left to the context menu.
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    // A press soon after a double click and close to it, within the double-click interval and the
    // drag distance, counts as a third click.
    if (sinceDoubleClick_.isValid() && sinceDoubleClick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (at - doubleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        // Invalidating the timer makes a fourth click start over.
        sinceDoubleClick_.invalidate();
        selectAll();  // a third click takes the whole line
        return;
    }
    // Only a left press starts drag selection; other buttons just place the caret, with Shift
    // extending the selection.
    selectingByMouse_ = event->button() == Qt::LeftButton;
    moveCursor(positionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void EditField::mouseMoveEvent(QMouseEvent* event)
{
    if (selectingByMouse_ && (event->buttons() & Qt::LeftButton))
        moveCursor(positionAt(event->position().toPoint()), true);
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    selectingByMouse_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The rest works only where the platform has a selection clipboard.
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // A middle click drops the selection and pastes the selection clipboard at the caret the
        // press placed.
        deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void EditField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The double-click timer starts after the word is selected, so a quick third press can take
    // the whole line.
    selectWordAt(positionAt(event->position().toPoint()));
    sinceDoubleClick_.start();
    doubleClickAt_ = event->position().toPoint();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void EditField::selectWordAt(int position)
{
    const int n = int(text_.size());
    // Looking back from one past the position finds the start of the word that holds it.
    const int next = std::min(position + 1, n);
    const int start = previousPosition(next, true);
    int end = nextPosition(start, true);
    // Spaces at the word's end are trimmed, but never back past the clicked position, so
    // double-clicking a space keeps it.
    while (end > position && end > start && text_.at(end - 1).isSpace())
        --end;
    setCursorAndAnchor(end, start);
}

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu deletes itself when closed, and popup does not block.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        // Delete passes UnknownKey, whose text is empty, so its label shows no shortcut.
        const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(keys.isEmpty() ? text : text + u'\t' + keys, this, slot);
        action->setEnabled(enabled);
    };
    const bool selection = hasSelectedText();
    add(tr("&Undo"), QKeySequence::Undo, isUndoAvailable(), &EditField::undo);
    add(tr("&Redo"), QKeySequence::Redo, isRedoAvailable(), &EditField::redo);
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selection, &EditField::cut);
    add(tr("&Copy"), QKeySequence::Copy, selection, &EditField::copy);
    add(tr("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), &EditField::paste);
    add(tr("Delete"), QKeySequence::UnknownKey, selection, [this] { insert(QString()); });
    menu->addSeparator();
    // Disabled when the text is empty or already selected from start to end.
    add(tr("Select All"), QKeySequence::SelectAll, !text_.isEmpty() && !(anchor_ == 0 && cursor_ == text_.size()),
        &EditField::selectAll);
    menu->popup(event->globalPos());
}

// Text dragged from elsewhere goes in where it is dropped, as one undo step.
void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    // Only text can be dropped.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // The caret follows the drag to show where the text will go.
    moveCursor(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
}

void EditField::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    moveCursor(positionAt(event->position().toPoint()), false);
    insert(event->mimeData()->text());
    // Copy leaves the source's text where it was.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    activateWindow();
    // Mouse focus is one of the reasons focusInEvent does not select all, so the dropped text
    // stays unselected.
    setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------- accessibility

namespace {

// A screen reader reads and edits the field as editable text.
class EditFieldInterface : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    // Reports the field as editable text and relays every query and edit to the field's own
    // methods.
    explicit EditFieldInterface(EditField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // Casts to the matching base, so the text and editable-text interfaces reach this object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }

    // The value is the whole text, not just the laid-out stretch.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    // Text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The field has at most one selection, so only index 0 can return one.
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // Adding replaces whatever was selected, since only one selection exists.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        const int n = characterCount();
        start = std::clamp(start, 0, n);
        end = std::clamp(end, 0, n);
        // A reversed range gives a negative length: start 8 and end 3 put the caret at 3 and the
        // anchor at 8.
        field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // Both ends are clamped, and end to at least start, so a bad range gives an empty string.
        const int n = characterCount();
        start = std::clamp(start, 0, n);
        end = std::clamp(end, start, n);
        return field()->text().mid(start, end - start);
    }
    // Counted in UTF-16 code units, the unit of every offset here.
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->characterRect(offset);
        // A null rectangle, for a character outside the stretch, stays null instead of being
        // mapped.
        return r.isNull() ? QRect() : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    // The point arrives in screen coordinates and is mapped back into the widget.
    int offsetAtPoint(const QPoint& point) const override { return field()->positionAt(field()->mapFromGlobal(point)); }
    void scrollToSubstring(int start, int end) override
    {
        // Leaves the caret at start with nothing selected; each move may lay out a new stretch
        // around the caret.
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        // The field has no formatting, so an empty range at the offset is reported.
        return {};
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override
    {
        // An offset outside the text leaves the caret as it was, so the text then goes in at the
        // current caret or over the current selection.
        field()->setCursorPosition(offset);
        field()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        // Selecting and then inserting makes the replacement a single undo step.
        setSelection(0, start, end);
        field()->insert(text);
    }

private:
    // The object is always the EditField passed to the constructor, so the static cast holds.
    EditField* field() const { return static_cast<EditField*>(object()); }
};

}  // namespace

QAccessibleInterface* accessibleEditField(EditField* field)
{
    // Wraps the given field in a new interface object.
    return new EditFieldInterface(field);
}

}  // namespace ui
