// Corvalle Lyrabel — the text box.
#include "ui/widgets/textbox.h"

#include "ui/widgets/characters.h"
#include "ui/paint/fonts.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

namespace ui {

namespace {

qsizetype paragraphBreaks(const QString& text)
{
    return text.count(u'\n') + text.count(u'\r') + text.count(QChar::ParagraphSeparator);
}

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool hasLongParagraph(const QString& text, qsizetype atLeast = TextBox::LongParagraph)
{
    qsizetype run = 0;
    for (QChar c : text)
        if (isBreak(c))
            run = 0;
        else if (++run >= atLeast)
            return true;
    return false;
}

// Paragraphs of `doc` that touch [from, from + length] and are long keep their
// shaped glyphs from one layout to the next.
void keepLongShapes(const QTextDocument* doc, int from, int length)
{
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + length; b = b.next())
        if (b.length() >= TextBox::LongParagraph)
            b.layout()->setCacheEnabled(true);
}

// Where a line of `text` starting at `from` is cut into a piece of at most
// `TextBox::PieceLength`: after a space near the end if there is one, never
// inside a character.
qsizetype pieceEnd(const QString& text, qsizetype from, qsizetype lineEnd)
{
    qsizetype end = from + TextBox::PieceLength;
    if (end >= lineEnd)
        return lineEnd;
    for (qsizetype i = end; i > end - 1024; --i)
        if (text.at(i - 1) == u' ')
            return i;
    while (end > from + 1 && continuesCharacter(text.at(end)))
        --end;
    return end;
}

// `text` laid out for a large paste: its lines gathered into paragraphs of
// about `TextBox::GatheredLength` characters, each line after the first in one
// starting behind a line separator. It shows and reads exactly as a new
// paragraph, at the same line height, but Qt keeps far fewer paragraphs:
// adding each of them costs it microseconds, a million of them seconds.
// A line longer than `TextBox::PiecedParagraph` is cut into pieces, a
// paragraph each; `joints` gets where the breaks between pieces stand.
QString gatherLines(const QString& text, std::vector<qsizetype>& joints)
{
    QString out;
    out.reserve(text.size() + text.size() / TextBox::PieceLength + 1);
    qsizetype paragraph = 0;  // characters in the paragraph being filled
    for (qsizetype from = 0; from <= text.size();) {
        qsizetype lineEnd = from;
        while (lineEnd < text.size() && !isBreak(text.at(lineEnd)))
            ++lineEnd;
        if (lineEnd - from > TextBox::PiecedParagraph) {
            for (qsizetype at = from; at < lineEnd;) {
                const qsizetype end = pieceEnd(text, at, lineEnd);
                if (at != from) {
                    joints.push_back(out.size());
                    out += QChar::ParagraphSeparator;
                    paragraph = 0;
                }
                out += QStringView(text).mid(at, end - at);
                paragraph += end - at;
                at = end;
            }
        } else {
            out += QStringView(text).mid(from, lineEnd - from);
            paragraph += lineEnd - from;
        }
        if (lineEnd < text.size()) {
            const bool newParagraph = paragraph >= TextBox::GatheredLength;
            out += newParagraph ? QChar::ParagraphSeparator : QChar::LineSeparator;
            paragraph = newParagraph ? 0 : paragraph + 1;
        }
        from = lineEnd + 1;
    }
    return out;
}

// A paragraph break between two pieces of one line carries this property in
// its own character format, so the mark goes wherever the break goes: undone,
// copied with the document, gone with it when it is deleted.
constexpr int JointProperty = QTextFormat::UserProperty + 1;

bool startsAtJoint(const QTextBlock& b)
{
    return b.charFormat().boolProperty(JointProperty);
}

// Text and breaks a learner adds never take the joint's mark, even where the
// caret stands right behind a joint and takes its format.
QTextCharFormat withoutJoint(QTextCharFormat format)
{
    format.clearProperty(JointProperty);
    return format;
}

}  // namespace

void TextBox::setLines(const std::vector<std::string>& lines)
{
    QString joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            joined += u'\n';
        joined += QString::fromStdString(lines[i]);
    }
    setPlainText(joined);
    // Every paragraph, stored or typed later, keeps the design's line height.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(format);
    document()->clearUndoRedoStacks();  // the line height is no step a learner could undo
    moveCursor(QTextCursor::Start);
}

TextBox::TextBox(QWidget* parent, const Element& e, const Font& font, Colour background)
    : QTextEdit(parent), lineHeight_(lineHeight(font))
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(e.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFont(toQFont(font));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(background));
    pal.setColor(QPalette::Text, toQColor(font.colour));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    switch (e.border) {
    case Border::Sunken: setFrameStyle(QFrame::Panel | QFrame::Sunken); setLineWidth(2); break;
    case Border::Flat: setFrameStyle(QFrame::Box | QFrame::Plain); setLineWidth(1); break;
    case Border::None: setFrameStyle(QFrame::NoFrame); break;
    }
    // Lines start right inside the border, as the design measured them: no inner margin.
    document()->setDocumentMargin(0);

    setLines(e.lines);

    if (e.readOnly) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    setFocusPolicy(Qt::StrongFocus);
    watchParagraphs(document());
}

// Every change, typed or pasted, marks the long paragraphs it leaves before
// the box lays them out (the document tells of a change before its layout).
//
// A change that comes while the box is still laying out a large text between
// events (its last paragraph has no lines yet) leaves Qt's layout unfinished
// for good: the paragraphs the steps had not reached keep no lines, leaving
// nothing there to show or to put the caret on. Such a change starts the
// layout over from the top, in steps again, once Qt has taken it in.
void TextBox::watchParagraphs(QTextDocument* doc)
{
    connect(doc, &QTextDocument::contentsChange, this, [this, doc](int from, int, int added) {
        keepLongShapes(doc, from, added);
        if (doc == document() && !relayoutPending_ && doc->lastBlock().layout()->lineCount() == 0) {
            relayoutPending_ = true;
            QMetaObject::invokeMethod(this, [this, doc] {
                relayoutPending_ = false;
                if (doc == document())
                    doc->setPageSize(doc->pageSize());  // the whole document anew, in steps
            }, Qt::QueuedConnection);
        }
    });
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    paginate();  // the edit sets the page width and takes the height away
}

// The edit gives its document no page height, which Qt's layout takes for one
// page about 8.4 million pixels tall; past that bottom its layout between
// events stalls (minutes after a paste of a few megabytes of short lines).
// Pages of a whole number of lines, none of them moved, keep the layout going.
void TextBox::paginate()
{
    QTextDocument* doc = document();
    const int line = qMax(1, lineHeight_);
    const qreal pageHeight = qreal(line) * (PageHeight / line);
    if (doc->pageSize().height() != pageHeight)
        doc->setPageSize(QSizeF(doc->pageSize().width(), pageHeight));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (mayHaveJoints_ && !isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        QTextCursor cursor = textCursor();
        cursor.insertBlock(cursor.blockFormat(), withoutJoint(cursor.charFormat()));
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QString TextBox::text() const
{
    return plainText(0, document()->characterCount() - 1);
}

// The plain text of [from, to), the pieces of a line read as one.
QString TextBox::plainText(int from, int to) const
{
    QString plain = toPlainText().mid(from, to - from);  // one character a position
    if (!mayHaveJoints_)
        return plain;
    // Backwards, so the positions still to come stay where they were.
    for (QTextBlock b = document()->findBlock(to); b.isValid() && b.position() > from; b = b.previous())
        if (b.position() <= to && startsAtJoint(b))
            plain.remove(b.position() - 1 - from, 1);
    return plain;
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    if (!mayHaveJoints_)
        return QTextEdit::createMimeDataFromSelection();
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(plainText(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

// A paste is plain text, and its paragraphs take the design's line height
// like typed ones (Qt's own paste gives them a plain paragraph format).
void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    if (text.size() >= LargePaste
        && (paragraphBreaks(text) >= ManyParagraphs || hasLongParagraph(text, PiecedParagraph))) {
        insertLargeText(text);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(text, withoutJoint(cursor.charFormat()));  // one undo step; new paragraphs copy this one's format
    setTextCursor(cursor);
}

// The text goes into a copy of the document that no layout watches yet; the
// box then shows that copy, which it lays out from the top in steps between
// events, as it does any document it is given.
void TextBox::insertLargeText(const QString& text)
{
    QTextDocument* old = document();
    old->setUndoRedoEnabled(false);  // no undo record of the replaced text
    QTextCursor cut = textCursor();
    cut.removeSelectedText();
    const int at = cut.position();

    QTextDocument* copy = old->clone(this);
    copy->setUndoRedoEnabled(false);
    copy->setDocumentMargin(old->documentMargin());
    copy->setDefaultFont(old->defaultFont());
    copy->setDefaultTextOption(old->defaultTextOption());
    copy->setIndentWidth(old->indentWidth());
    copy->setUseDesignMetrics(old->useDesignMetrics());
    std::vector<qsizetype> joints;
    const QString inserted = gatherLines(text, joints);
    QTextCursor cursor(copy);
    cursor.beginEditBlock();  // no caret placement, hence no layout, while inserting
    cursor.setPosition(at);
    cursor.setCharFormat(withoutJoint(cut.charFormat()));
    cursor.insertText(inserted);  // new paragraphs take this paragraph's line height
    if (!joints.empty()) {
        QTextCharFormat joint;
        joint.setProperty(JointProperty, true);
        QTextCursor mark(copy);
        for (qsizetype j : joints) {
            mark.setPosition(at + int(j) + 1);  // the block behind the break; its char format is the break's
            mark.mergeBlockCharFormat(joint);
        }
        mayHaveJoints_ = true;
    }
    cursor.setPosition(at);
    cursor.endEditBlock();
    copy->setUndoRedoEnabled(true);
    if (hasLongParagraph(inserted))  // else the walk over every new paragraph finds none
        keepLongShapes(copy, at, int(inserted.size()));
    watchParagraphs(copy);

    const bool ours = old->parent() == this;  // the first document belongs to the edit itself
    setDocument(copy);
    paginate();  // the edit has just taken the page height away
    if (ours)
        delete old;
    // The caret waits at the start of the pasted text: placing it at the end
    // would lay out everything above it before the window could answer.
    setTextCursor(cursor);
}

}  // namespace ui
