// Corvalle Lyrabel — pastes of every kind and of moderate size into the
// Chords page's editable rule box and a worksheet edit field: the text is kept
// exactly as the field stores it, also after the window was hidden and shown,
// and every pasted paragraph of the box keeps the design's line height.
#include "support.h"

#include "app/windowset.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using namespace ui;

namespace {

// About `bytes` bytes of UTF-8 made of one repeated unit.
QString generate(const QString& unit, qsizetype bytes)
{
    const qsizetype unitBytes = unit.toUtf8().size();
    QString text;
    for (qsizetype n = 0; n < bytes; n += unitBytes)
        text += unit;
    return text;
}

// What a text box gives back for a pasted text: every line break a new line.
QString asBoxLines(QString text)
{
    return text.replace(u'\r', u'\n').replace(QChar(0x2028), u'\n');
}

// The Chords page's editable rule box, shown with its page.
TextBox* shownRulesBox(PageWindow* lessonBook)
{
    lessonBook->showWindow();
    lessonBook->element<Notebook>(QStringLiteral("LessonTabs"))->select(12);
    return lessonBook->element<TextBox>(QStringLiteral("rulesBox"));
}

}  // namespace

class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void paste_data();
    void paste();
    void largePasteLooksTyped();
    void longLineThenTypingAndUndo();
    void tallDocumentLaysOutToItsEnd();
    void manyLinesGathered();
    void longLineInPieces();
};

void TestPaste::paste_data()
{
    QTest::addColumn<bool>("textBox");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("kib");

    const QList<QPair<const char*, QString>> kinds = {
        {"one line", QStringLiteral("D F# A C E G ")},
        {"short lines", QStringLiteral("D F# A\nC E G\rB D\u2028")},
        {"unicode", QStringLiteral("\u266f\u266d \U0001F3B5 \u00e9\u00fc \u4e2d\u6587 ")},
        {"right to left", QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 abc ")},
        {"control", QStringLiteral("a\u0001\u0002\t\u001b[0m\u0007b\u0000c\u200f\ufeff ")},
    };
    // 1 KiB goes the ordinary way, the larger sizes of short lines the way of large pastes.
    for (const bool textBox : {true, false})
        for (const int kib : {1, 64, 512})
            for (const auto& [name, unit] : kinds)
                QTest::addRow("%s %s %d KiB", textBox ? "text box" : "edit field", name, kib) << textBox << unit << kib;
}

void TestPaste::paste()
{
    QFETCH(bool, textBox);
    QFETCH(QString, unit);
    QFETCH(int, kib);

    app::WindowSet set;
    PageWindow* window = textBox ? set.lessonBook() : set.window("mcmc");
    QVERIFY(window);
    window->showWindow();
    const QString pasted = generate(unit, qsizetype(kib) * 1024);
    QGuiApplication::clipboard()->setText(pasted);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);

    if (textBox) {
        auto* book = window->element<Notebook>(QStringLiteral("LessonTabs"));
        QVERIFY(book);
        book->select(12);
        auto* box = window->element<TextBox>(QStringLiteral("rulesBox"));
        QVERIFY(box);
        QVERIFY(!box->isReadOnly());
        box->setFocus();
        const QString before = box->text();
        QVERIFY(before.size() > 6);
        const int designHeight = box->document()->firstBlock().blockFormat().lineHeight();
        QCOMPARE(box->document()->firstBlock().blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));

        // Replace a stretch of the rules across a line break, keeping both ends.
        const int from = before.indexOf(u'\n') - 2;
        QVERIFY(from >= 0);
        QTextCursor selection(box->document());
        selection.setPosition(from);
        selection.setPosition(from + 4, QTextCursor::KeepAnchor);
        box->setTextCursor(selection);
        box->paste();
        const QString expected = before.left(from) + asBoxLines(pasted) + before.mid(from + 4);
        QApplication::processEvents();
        QCOMPARE(box->text(), expected);

        window->hide();
        window->showWindow();
        QApplication::processEvents();
        QCOMPARE(box->text(), expected);
        QVERIFY(!box->isReadOnly());
        for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
            QCOMPARE(int(b.blockFormat().lineHeight()), designHeight);
        }
        QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(box->document()->documentMargin(), 0.0);
        QCOMPARE(box->document()->defaultFont(), box->font());

        // The box still takes typing.
        box->insertPlainText(QStringLiteral("x"));
        QCOMPARE(box->text().size(), expected.size() + 1);
    } else {
        auto* field = window->findChild<EditField*>();
        QVERIFY(field);
        field->setFocus();
        field->setText(QStringLiteral("keep|this"));
        field->setSelection(4, 1);
        field->paste();
        const QString expected = QStringLiteral("keep") + pasted + QStringLiteral("this");
        QApplication::processEvents();
        QCOMPARE(field->text(), expected);
        window->hide();
        window->showWindow();
        QApplication::processEvents();
        QCOMPARE(field->text(), expected);
    }
}

// A large paste shows exactly as the same text put in the ordinary way.
void TestPaste::largePasteLooksTyped()
{
    const QString text = generate(QStringLiteral("D F# A\nC E G\rB D\u2028\u05e9\u05dc\u05d5\u05dd abc "), 64 * 1024);
    QVERIFY(text.size() >= TextBox::LargePaste && text.count(u'\n') >= TextBox::ManyParagraphs);
    QImage shown[2];
    for (int way = 0; way < 2; ++way) {
        app::WindowSet set;
        PageWindow* window = set.lessonBook();
        window->showWindow();
        window->element<Notebook>(QStringLiteral("LessonTabs"))->select(12);
        auto* box = window->element<TextBox>(QStringLiteral("rulesBox"));
        QVERIFY(box);
        box->selectAll();
        if (way == 0) {
            QGuiApplication::clipboard()->setText(text);
            box->paste();
        } else {
            box->insertPlainText(text);
        }
        box->moveCursor(QTextCursor::Start);
        box->clearFocus();
        QApplication::processEvents();
        shown[way] = box->grab().toImage();
    }
    QCOMPARE(shown[0].size(), shown[1].size());
    QVERIFY(shown[0] == shown[1]);
}

// A pasted line long enough to keep its shapes still takes typing at the caret
// behind it; undo takes back the letter and the paste (Qt merges a letter
// typed right behind an insertion into the same step), and nothing before
// them: the design's line height is no step to undo.
void TestPaste::longLineThenTypingAndUndo()
{
    app::WindowSet set;
    PageWindow* window = set.lessonBook();
    TextBox* box = shownRulesBox(window);
    QVERIFY(box);
    box->setFocus();
    QVERIFY(!box->document()->isUndoAvailable());
    const QString before = box->text();
    const int designHeight = box->document()->firstBlock().blockFormat().lineHeight();
    const QString line = generate(QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc D F# A "), 3 * TextBox::LongParagraph);
    QVERIFY(!line.contains(u'\n') && line.size() >= TextBox::LongParagraph);

    const int from = before.indexOf(u'\n');  // the end of the first line
    QTextCursor at(box->document());
    at.setPosition(from);
    box->setTextCursor(at);
    QGuiApplication::clipboard()->setText(line);
    box->paste();
    QApplication::processEvents();
    const QString pasted = before.left(from) + line + before.mid(from);
    QCOMPARE(box->text(), pasted);
    const QTextBlock first = box->document()->firstBlock();
    QCOMPARE(first.length(), from + line.size() + 1);
    QVERIFY(first.layout()->cacheEnabled());
    QVERIFY(first.layout()->lineCount() > 1);

    QTest::keyClick(box, Qt::Key_X);
    const QString typed = before.left(from) + line + u'x' + before.mid(from);
    QCOMPARE(box->text(), typed);
    for (int step = 0; step < 2 && box->document()->isUndoAvailable(); ++step)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), before);
    QVERIFY(!box->document()->isUndoAvailable());
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next())
        QCOMPARE(int(b.blockFormat().lineHeight()), designHeight);
    box->redo();
    QVERIFY(box->text() == pasted || box->text() == typed);
}

// More short lines than fit one of Qt's default pages (about 8.4 million
// pixels), and a letter typed before the layout between events is done: the
// layout still reaches the last line, and every line stands one design line
// below the one before it.
void TestPaste::tallDocumentLaysOutToItsEnd()
{
    app::WindowSet set;
    PageWindow* window = set.lessonBook();
    TextBox* box = shownRulesBox(window);
    QVERIFY(box);
    box->setFocus();
    const int designHeight = box->document()->firstBlock().blockFormat().lineHeight();
    QVERIFY(designHeight > 0);
    const int lines = 8'500'000 / designHeight + 1000;
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("ab\n");
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    box->paste();

    const QTextDocument* doc = box->document();
    QVERIFY(doc->blockCount() > 1);  // the lines gathered into paragraphs of many lines each
    QVERIFY(doc->lastBlock().layout()->lineCount() == 0);  // the steps have not reached it yet
    QTest::keyClick(box, Qt::Key_X);  // at the caret, the start of the pasted text
    // The last line gets its layout when the steps between events reach it,
    // one design line below the one before, as if every line were a paragraph.
    QTRY_VERIFY_WITH_TIMEOUT(doc->lastBlock().layout()->lineCount() > 0, 60000);
    QCOMPARE(doc->documentLayout()->blockBoundingRect(doc->lastBlock()).bottom(), qreal(lines + 1) * designHeight);
    QCOMPARE(box->text(), u'x' + text);
}

// Many pasted lines gathered into few paragraphs read, copy and take edits
// exactly as the same lines in paragraphs of their own.
void TestPaste::manyLinesGathered()
{
    app::WindowSet set;
    PageWindow* window = set.lessonBook();
    TextBox* box = shownRulesBox(window);
    QVERIFY(box);
    box->setFocus();
    const QString lines = generate(QStringLiteral("D F# A\nC\u0301 E G\r\u05e9\u05dc\u05d5\u05dd\u2028\n"),
                                   12 * TextBox::GatheredLength);
    const QString text = QStringLiteral("first\n") + lines + QStringLiteral("last");
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    box->paste();
    QString expected = asBoxLines(text);
    QCOMPARE(box->text(), expected);
    const QTextDocument* doc = box->document();
    QVERIFY(doc->blockCount() > 3);
    QVERIFY(doc->blockCount() < expected.count(u'\n') / 100);

    // A copy across paragraphs is the pasted text.
    const int from = TextBox::GatheredLength - 100;
    QTextCursor across(box->document());
    across.setPosition(from);
    across.setPosition(from + 2 * TextBox::GatheredLength, QTextCursor::KeepAnchor);
    box->setTextCursor(across);
    box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.mid(from, 2 * TextBox::GatheredLength));

    // Backspace at the start of a paragraph and inside one, Enter, a letter and
    // Delete: the text changes by exactly them.
    const int second = doc->firstBlock().next().position();
    QTextCursor at(box->document());
    at.setPosition(second);
    box->setTextCursor(at);
    QTest::keyClick(box, Qt::Key_Backspace);
    expected.remove(second - 1, 1);
    QCOMPARE(box->text(), expected);
    int inside = second + 40;
    while (doc->characterAt(inside) != u' ')  // Delete then takes one character, not a cluster
        ++inside;
    at.setPosition(inside);
    box->setTextCursor(at);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Y);
    QTest::keyClick(box, Qt::Key_Delete);
    expected.replace(inside, 1, QStringLiteral("\ny"));
    QCOMPARE(box->text(), expected);
    // A whole paragraph deleted with the break behind it.
    const QTextBlock third = doc->firstBlock().next().next();
    const int thirdAt = third.position(), thirdLength = third.length();
    QTextCursor whole(box->document());
    whole.setPosition(thirdAt);
    whole.setPosition(thirdAt + thirdLength, QTextCursor::KeepAnchor);
    box->setTextCursor(whole);
    QTest::keyClick(box, Qt::Key_Delete);
    expected.remove(thirdAt, thirdLength);
    QCOMPARE(box->text(), expected);
    // Undo takes back the last edit, and the text survives hide and show.
    box->undo();
    window->hide();
    window->showWindow();
    QVERIFY(box->text().size() > expected.size());
    QVERIFY(box->text().startsWith(QStringLiteral("first\n")));
}

// Where a document position of the box falls in its text: the length of a
// copy of everything before it.
int textOffset(TextBox* box, int position)
{
    QTextCursor before(box->document());
    before.setPosition(position, QTextCursor::KeepAnchor);
    const QTextCursor kept = box->textCursor();
    box->setTextCursor(before);
    box->copy();
    box->setTextCursor(kept);
    return position == 0 ? 0 : int(QGuiApplication::clipboard()->text().size());
}

// A line longer than the box keeps in pieces: it reads, copies, takes edits
// and undoes exactly as pasted, whatever is done at or across a joint.
void TestPaste::longLineInPieces()
{
    app::WindowSet set;
    PageWindow* window = set.lessonBook();
    TextBox* box = shownRulesBox(window);
    QVERIFY(box);
    box->setFocus();
    const QString line = generate(QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc D\u0301 F# A\U0001F3B5 "),
                                  2 * TextBox::PiecedParagraph);
    const QString text = QStringLiteral("first\n") + line + QStringLiteral("\nlast");
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    box->paste();
    QCOMPARE(box->text(), text);
    QTextDocument* doc = box->document();
    QVERIFY(doc->blockCount() > line.size() / TextBox::PieceLength);
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        QVERIFY(b.length() <= 2 * TextBox::PieceLength);

    // A copy across pieces is the pasted text.
    QTextCursor across(doc);
    across.setPosition(6 + TextBox::PieceLength - 100);
    across.setPosition(6 + 3 * TextBox::PieceLength, QTextCursor::KeepAnchor);
    box->setTextCursor(across);
    box->copy();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.size() > 2 * TextBox::PieceLength);
    QCOMPARE(copied, text.mid(6 + TextBox::PieceLength - 100, copied.size()));

    QString expected = text;
    const auto place = [&](int position) {
        QTextCursor at(doc);
        at.setPosition(position);
        box->setTextCursor(at);
    };
    const auto nthBlock = [&](int n) {
        QTextBlock b = doc->firstBlock();
        while (n-- > 0)
            b = b.next();
        return b;
    };

    // Backspace at a joint joins the pieces and removes no letter; undo parts them again.
    const int blocks = doc->blockCount();
    place(nthBlock(2).position());
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(doc->blockCount(), blocks - 1);
    QCOMPARE(box->text(), expected);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc->blockCount(), blocks);
    QCOMPARE(box->text(), expected);

    // Enter right at a joint, and behind letters typed there: real line breaks.
    int at = nthBlock(3).position();
    int offset = textOffset(box, at);
    place(at);
    QTest::keyClick(box, Qt::Key_Return);
    expected.insert(offset, u'\n');
    QCOMPARE(box->text(), expected);
    at = nthBlock(5).position();
    offset = textOffset(box, at);
    place(at);
    QTest::keyClicks(box, QStringLiteral("xy"));
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Return);
    expected.insert(offset, QStringLiteral("x\ny"));
    QCOMPARE(box->text(), expected);
    // Enter over a selection that starts at a joint.
    at = nthBlock(6).position();
    offset = textOffset(box, at);
    QTextCursor selected(doc);
    selected.setPosition(at);
    selected.setPosition(at + 3, QTextCursor::KeepAnchor);
    box->setTextCursor(selected);
    QTest::keyClick(box, Qt::Key_Return);
    expected.replace(offset, 3, QStringLiteral("\n"));
    QCOMPARE(box->text(), expected);
    // A paste of lines at a joint.
    at = nthBlock(8).position();
    offset = textOffset(box, at);
    place(at);
    QGuiApplication::clipboard()->setText(QStringLiteral("p\nq"));
    box->paste();
    expected.insert(offset, QStringLiteral("p\nq"));
    QCOMPARE(box->text(), expected);

    // Deleting from a plain paragraph into a piece, and a whole piece with the joint behind it.
    const int from = nthBlock(0).position() + 2, to = nthBlock(2).position() + 5;
    const int fromOffset = textOffset(box, from), toOffset = textOffset(box, to);
    QTextCursor range(doc);
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(range);
    QTest::keyClick(box, Qt::Key_Delete);
    expected.remove(fromOffset, toOffset - fromOffset);
    QCOMPARE(box->text(), expected);
    const QTextBlock piece = nthBlock(4);
    const int pieceAt = piece.position(), pieceEnd = piece.next().position();
    const int pieceOffset = textOffset(box, pieceAt), pieceEndOffset = textOffset(box, pieceEnd);
    range.setPosition(pieceAt);
    range.setPosition(pieceEnd, QTextCursor::KeepAnchor);
    box->setTextCursor(range);
    QTest::keyClick(box, Qt::Key_Delete);
    expected.remove(pieceOffset, pieceEndOffset - pieceOffset);
    QCOMPARE(box->text(), expected);
    // Undo all the way back to the paste.
    while (doc->isUndoAvailable())
        box->undo();
    QCOMPARE(box->text(), text);
    // And it survives the box being hidden and shown.
    window->hide();
    window->showWindow();
    QCOMPARE(box->text(), text);
}

LYRABEL_TEST_MAIN(TestPaste)
#include "test_paste.moc"
