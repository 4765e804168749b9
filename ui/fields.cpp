// Corvalle Lyrabel — the input widgets.
#include "fields.h"

#include "fonts.h"
#include "paintscale.h"

#include <QFocusEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

// ----------------------------------------------------------------- text box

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

    QString joined;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        if (i)
            joined += u'\n';
        joined += QString::fromStdString(e.lines[i]);
    }
    setPlainText(joined);
    // Every paragraph, stored or typed later, keeps the design's line height.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(format);
    moveCursor(QTextCursor::Start);

    if (e.readOnly) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

qsizetype paragraphBreaks(const QString& text)
{
    return text.count(u'\n') + text.count(u'\r') + text.count(QChar::ParagraphSeparator);
}

}  // namespace

// A paste is plain text, and its paragraphs take the design's line height
// like typed ones (Qt's own paste gives them a plain paragraph format).
void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    if (text.size() >= LargePaste && paragraphBreaks(text) >= ManyParagraphs) {
        insertLargeText(text);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(text);  // one undo step; new paragraphs copy this one's format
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
    QTextCursor cursor(copy);
    cursor.beginEditBlock();  // no caret placement, hence no layout, while inserting
    cursor.setPosition(at);
    cursor.setCharFormat(cut.charFormat());
    cursor.insertText(text);  // new paragraphs take this paragraph's line height
    cursor.setPosition(at);
    cursor.endEditBlock();
    copy->setUndoRedoEnabled(true);

    const bool ours = old->parent() == this;  // the first document belongs to the edit itself
    setDocument(copy);
    if (ours)
        delete old;
    // The caret waits at the start of the pasted text: placing it at the end
    // would lay out everything above it before the window could answer.
    setTextCursor(cursor);
}

// ----------------------------------------------------------------- tick box

TickBox::TickBox(QWidget* parent, const std::string& caption, const Font& font, Colour background)
    : QAbstractButton(parent), font_(font), background_(background)
{
    setCheckable(true);
    setText(QString::fromStdString(caption));
    setFont(toQFont(font));
    setFocusPolicy(Qt::StrongFocus);
}

void TickBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(background_));
    const int top = (height() - 13) / 2;
    const QPalette& pal = palette();
    // Sunken 13×13 box: shadow and dark edges top-left, light and face edges
    // bottom-right, so the box shows on a white key as well as on a black one.
    fillSnapped(p, QRect(0, top, 13, 13), pal.color(QPalette::Light));
    fillSnapped(p, QRect(1, top + 1, 11, 11), pal.color(QPalette::Button));
    fillSnapped(p, QRect(0, top, 12, 1), pal.color(QPalette::Mid));
    fillSnapped(p, QRect(0, top, 1, 12), pal.color(QPalette::Mid));
    fillSnapped(p, QRect(1, top + 1, 10, 1), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(1, top + 1, 1, 10), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(2, top + 2, 9, 9), isDown() ? pal.color(QPalette::Button) : QColor(Qt::white));
    if (isChecked()) {
        // A 7-px tick, three pixels thick.
        for (int i = 0; i < 7; ++i) {
            const int x = 3 + i;
            const int y = top + (i < 3 ? 5 + i : 9 - (i - 2));
            fillSnapped(p, QRect(x, y, 1, 3), QColor(Qt::black));
        }
    }
    if (!text().isEmpty()) {
        QFont captionFont = font();
        if (!paintsDesignPixels(p))  // even letter spacing when enlarged
            captionFont.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(captionFont);
        p.setPen(toQColor(font_.colour));
        const QRect captionBox(17, 0, width() - 17, height());
        p.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) {
            QRect r = p.boundingRect(captionBox, Qt::AlignLeft | Qt::AlignVCenter, text()).adjusted(-1, 0, 1, 0);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.intersected(rect().adjusted(0, 0, -1, -1)));
        }
    }
}

// -------------------------------------------------------------- push button

PushButton::PushButton(QWidget* parent, const Element& e, const Font& font)
    : QPushButton(QString::fromStdString(e.caption), parent), ok_(e.buttonKind == ButtonKind::Ok)
{
    setFont(toQFont(font));
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, toQColor(font.colour));
    setPalette(pal);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (ok_) {
        setIcon(QIcon(QStringLiteral(":/assets/okglyph.png")));
        setIconSize(QSize(18, 18));
    }
}

}  // namespace ui
