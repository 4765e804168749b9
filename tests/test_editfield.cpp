// Corvalle Lyrabel — the edit field looks and answers exactly like Qt's line
// edit for every field of every window, and stays quick and whole with
// megabytes of text in it.
#include "support.h"

#include "app/windowset.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

using namespace ui;

namespace {

// A line edit set up as the engine sets up a field.
std::unique_ptr<QLineEdit> twinOf(const EditField* field, QWidget* parent)
{
    auto twin = std::make_unique<QLineEdit>(parent);
    twin->setMaxLength(INT_MAX);
    twin->setFont(field->font());
    twin->setPalette(field->palette());
    twin->setGeometry(field->geometry());
    return twin;
}

// Pixels darker than mid-grey in the columns [left, right).
int darkPixels(const QImage& image, int left, int right)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The states a field is seen in, brought about the same way in both widgets.
enum class State { Plain, FocusedAllSelected, FocusedCaretAtEnd, FocusedCaretInside, FocusedPartSelected };

template <class Edit>
void bringAbout(Edit* edit, const QString& text, State state)
{
    edit->setText(text);
    edit->setCursorPosition(0);
    if (state == State::Plain) {
        edit->clearFocus();
        return;
    }
    edit->setFocus(Qt::TabFocusReason);  // selects everything
    switch (state) {
    case State::FocusedCaretAtEnd: QTest::keyClick(edit, Qt::Key_End); break;
    case State::FocusedCaretInside:
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Left);
        break;
    case State::FocusedPartSelected:
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
        break;
    default: break;
    }
}

}  // namespace

class EditFieldTest : public QObject {
    Q_OBJECT

private slots:
    // A steady caret, so pictures taken at any moment compare.
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
    void drawsLikeLineEdit_data();
    void drawsLikeLineEdit();
    void editsLikeLineEdit_data();
    void editsLikeLineEdit();
    void undoSteps();
    void contextMenuEdits();
    void dropsText();
    void longTextStaysWholeAndShowsItsEnds();
    void screenReaderReadsAndEdits();
};

void EditFieldTest::drawsLikeLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const QString longLine = QStringLiteral("C E G Bb D F# A C# ").repeated(12);
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"empty", QString()},
        {"letters", QStringLiteral("GBEB")},
        {"chord", QStringLiteral("D F# A")},
        {"long line", longLine},
        {"right to left", QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc \u0645\u0631\u062d\u0628\u0627")},
        {"controls and emoji", QStringLiteral("a\tb\u0001c\nd \U0001F3B5 \u266f")},
    };
    const struct {
        const char* name;
        State state;
    } states[] = {
        {"plain", State::Plain},
        {"all selected", State::FocusedAllSelected},
        {"caret at end", State::FocusedCaretAtEnd},
        {"caret inside", State::FocusedCaretInside},
        {"part selected", State::FocusedPartSelected},
    };
    for (const auto& t : texts)
        for (const auto& s : states)
            QTest::addRow("%s, %s", t.name, s.name) << t.text << int(s.state);
}

// Every field of every window, each text in each state: pixel for pixel what
// Qt's line edit draws with the same font, colours and size.
void EditFieldTest::drawsLikeLineEdit()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    static app::WindowSet set;
    int compared = 0;
    for (const auto& w : set.windows()) {
        w->complete();
        const auto fields = w->findChildren<EditField*>();
        if (fields.isEmpty())
            continue;
        // One field per distinct look is enough: font, size and colours.
        QSet<QString> looks;
        QWidget stage;
        stage.resize(800, 100);
        stage.show();
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        for (EditField* designed : fields) {
            const QString look = designed->font().toString() + QString::number(designed->width())
                                 + QString::number(designed->height()) + designed->palette().base().color().name();
            if (looks.contains(look))
                continue;
            looks.insert(look);
            EditField field(&stage);
            field.setFont(designed->font());
            field.setPalette(designed->palette());
            field.setGeometry(QRect(QPoint(0, 0), designed->size()));
            auto twin = twinOf(&field, &stage);
            twin->move(0, 50);
            field.show();
            twin->show();
            bringAbout(&field, text, State(state));
            const QImage mine = grabbed(&field);
            bringAbout(twin.get(), text, State(state));
            const QImage qts = grabbed(twin.get());
            QCOMPARE(field.text(), twin->text());
            if (mine != qts) {
                mine.save(QStringLiteral("editfield-mine.png"));
                qts.save(QStringLiteral("editfield-qt.png"));
                QFAIL(qPrintable(QStringLiteral("%1: field %2 (%3) differs from Qt's line edit; see editfield-*.png")
                                     .arg(w->objectName(), designed->objectName(), look)));
            }
            ++compared;
        }
    }
    QVERIFY(compared > 5);
}

void EditFieldTest::editsLikeLineEdit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");  // letters are typed; see the key table below

    // < > left/right, { } shift+left/right, [ ] ctrl+left/right, H E home/end,
    // B backspace, D delete, W ctrl+backspace, A ctrl+a, X cut, V paste, Z undo, Y redo
    QTest::newRow("type over all") << "old answer" << "cde";
    QTest::newRow("caret moves") << "D F# A" << "H>>x<<<yE z";
    QTest::newRow("shift selects") << "C E G" << "H>{}}}q";
    QTest::newRow("words") << "one two three" << "H]]w[[v";
    QTest::newRow("backspace and delete") << "abcdef" << "H>>>BBDx";
    QTest::newRow("surrogates") << QStringLiteral("a\U0001F3B5b\U0001F3B5") << "EB<B>D";
    QTest::newRow("combining mark") << QStringLiteral("e\u0301x") << "H>D";
    QTest::newRow("word backspace") << "one two three" << "EW";
    QTest::newRow("cut and paste") << "keep this" << "H>>>>}}}}}XEV";
    QTest::newRow("undo typing") << "abc" << "Exyz<<qZ";
    QTest::newRow("undo and redo") << "abc" << "EdefZY";
    QTest::newRow("select all, paste") << "abc" << "EXAV";
    QTest::newRow("right to left arrows") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc") << "H>>x<}y]z";
}

// The same keys given to the field and to Qt's line edit leave the same text,
// caret and selection.
void EditFieldTest::editsLikeLineEdit()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QWidget stage;
    stage.resize(300, 80);
    stage.setFocusPolicy(Qt::StrongFocus);
    EditField field(&stage);
    field.setGeometry(0, 0, 120, 21);
    QLineEdit twin(&stage);
    twin.setMaxLength(INT_MAX);
    twin.setGeometry(0, 40, 120, 21);
    stage.show();
    QVERIFY(QTest::qWaitForWindowActive(&stage));

    const auto play = [&](QWidget* edit) {
        QGuiApplication::clipboard()->clear();
        stage.setFocus();
        edit->setFocus(Qt::TabFocusReason);
        for (QChar c : keys) {
            switch (c.unicode()) {
            case '<': QTest::keyClick(edit, Qt::Key_Left); break;
            case '>': QTest::keyClick(edit, Qt::Key_Right); break;
            case '{': QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier); break;
            case '}': QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier); break;
            case '[': QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier); break;
            case ']': QTest::keyClick(edit, Qt::Key_Right, Qt::ControlModifier); break;
            case 'H': QTest::keyClick(edit, Qt::Key_Home); break;
            case 'E': QTest::keyClick(edit, Qt::Key_End); break;
            case 'B': QTest::keyClick(edit, Qt::Key_Backspace); break;
            case 'D': QTest::keyClick(edit, Qt::Key_Delete); break;
            case 'W': QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier); break;
            case 'A': QTest::keySequence(edit, QKeySequence::SelectAll); break;
            case 'X': QTest::keySequence(edit, QKeySequence::Cut); break;
            case 'V': QTest::keySequence(edit, QKeySequence::Paste); break;
            case 'Z': QTest::keySequence(edit, QKeySequence::Undo); break;
            case 'Y': QTest::keySequence(edit, QKeySequence::Redo); break;
            default: QTest::keyClicks(edit, QString(c));
            }
        }
    };
    field.setText(start);
    play(&field);
    twin.setText(start);
    play(&twin);
    QCOMPARE(field.text(), twin.text());
    QCOMPARE(field.cursorPosition(), twin.cursorPosition());
    QCOMPARE(field.selectedText(), twin.selectedText());
}

// Typing is one undo step until the caret moves; a paste is one step of its own.
void EditFieldTest::undoSteps()
{
    EditField field(nullptr);
    field.setText(QStringLiteral("A"));
    field.show();
    field.setFocus(Qt::MouseFocusReason);
    field.setCursorPosition(1);
    QTest::keyClicks(&field, QStringLiteral("bc"));
    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTE"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("xPASTEAbc"));
    const QStringList back{QStringLiteral("xAbc"), QStringLiteral("Abc"), QStringLiteral("A")};
    for (const QString& expected : back) {
        field.undo();
        QCOMPARE(field.text(), expected);
    }
    QVERIFY(!field.isUndoAvailable());
    field.redo();
    field.redo();
    QCOMPARE(field.text(), QStringLiteral("xAbc"));
    QTest::keyClicks(&field, QStringLiteral("!"));  // a new edit ends the redo steps
    QVERIFY(!field.isRedoAvailable());
}

// The right-click menu offers what the keys do, enabled as they apply.
void EditFieldTest::contextMenuEdits()
{
    EditField field(nullptr);
    field.resize(120, 21);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("C E G"));
    field.setSelection(2, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("Eb"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    auto* menu = field.findChild<QMenu*>();
    QVERIFY(menu);
    QStringList entries, enabled;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString name = a->text().section(u'\t', 0, 0).remove(u'&');
        entries << name;
        if (a->isEnabled())
            enabled << name;
    }
    QCOMPARE(entries, (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    QCOMPARE(enabled, (QStringList{"Cut", "Copy", "Paste", "Delete", "Select All"}));
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("&Paste")))
            a->trigger();
    menu->close();
    QCOMPARE(field.text(), QStringLiteral("C Eb G"));
    QVERIFY(field.isUndoAvailable());
}

// Text dropped on the field goes in where it falls, once, undoably.
void EditFieldTest::dropsText()
{
    EditField field(nullptr);
    field.resize(200, 21);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("C G"));
    QMimeData data;
    data.setText(QStringLiteral("E "));
    const QPoint at = field.cursorRect().center();  // the caret stands at the end
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QVERIFY(enter.isAccepted());
    // Dropped just behind "C ": find the point of that position.
    const QPoint between(field.characterRect(2).left(), at.y());
    QDropEvent drop(between, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(field.text(), QStringLiteral("C E G"));
    field.undo();
    QCOMPARE(field.text(), QStringLiteral("C G"));
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QDragEnterEvent notText(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &notText);
    QVERIFY(!notText.isAccepted());
}

// A text far longer than what is laid out at once: every edit lands where it
// should, and its start and end look exactly as the same few characters alone.
void EditFieldTest::longTextStaysWholeAndShowsItsEnds()
{
    QWidget stage;
    stage.resize(300, 80);
    EditField field(&stage);
    field.setGeometry(0, 0, 120, 21);
    EditField shortField(&stage);
    shortField.setGeometry(0, 40, 120, 21);
    stage.show();
    QVERIFY(QTest::qWaitForWindowActive(&stage));

    QString text;
    for (int i = 0; text.size() < 50 * EditField::WholeLine; ++i)
        text += QStringLiteral("%1 \u05e9\U0001F3B5e\u0301 ").arg(i);
    field.setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(text);
    field.paste();
    QCOMPARE(field.text(), text);
    QCOMPARE(field.cursorPosition(), text.size());

    // Walk to the start in word steps and back, typing at both ends and in the middle.
    QTest::keyClicks(&field, QStringLiteral("<end>"));
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClicks(&field, QStringLiteral("<start>"));
    for (int i = 0; i < 3000; ++i)
        QTest::keyClick(&field, Qt::Key_Right, Qt::ControlModifier);
    const int middle = field.cursorPosition();
    QVERIFY(middle > 2 * EditField::StretchHalf);
    QTest::keyClicks(&field, QStringLiteral("|"));
    for (int i = 0; i < 6000 && field.cursorPosition() > 0; ++i)
        QTest::keyClick(&field, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(field.cursorPosition(), 0);
    const QString expected = QStringLiteral("<start>") + text.left(middle - 7) + u'|' + text.mid(middle - 7)
                             + QStringLiteral("<end>");
    QCOMPARE(field.text(), expected);

    // The start, caret at 0, looks as a field holding only the first characters.
    shortField.setText(expected.left(80));
    shortField.setFocus(Qt::MouseFocusReason);
    shortField.setCursorPosition(0);
    const QImage shortStart = grabbed(&shortField);
    field.setFocus(Qt::MouseFocusReason);
    field.setCursorPosition(0);
    QCOMPARE(grabbed(&field), shortStart);
    // The end, caret at the end, looks as a field holding only the last
    // characters (from a Latin letter on, so both lines run left to right).
    qsizetype tailFrom = expected.size() - 80;
    while (expected.at(tailFrom) != u'e')
        ++tailFrom;
    const QString tail = expected.mid(tailFrom);
    shortField.setText(tail);
    shortField.setFocus(Qt::MouseFocusReason);
    shortField.setCursorPosition(int(tail.size()));
    const QImage shortEnd = grabbed(&shortField);
    field.setFocus(Qt::MouseFocusReason);
    field.setCursorPosition(int(expected.size()));
    // Far into a line, letters sit at other fractions of a pixel than in a
    // short one, so their edges blend differently: compare the ink.
    const QImage longEnd = grabbed(&field);
    QCOMPARE(darkPixels(longEnd, 0, 60), darkPixels(shortEnd, 0, 60));  // no stray marks on the left
    QVERIFY(std::abs(darkPixels(longEnd, 60, 120) - darkPixels(shortEnd, 60, 120)) <= darkPixels(shortEnd, 60, 120) / 10);

    // Select all and delete, then undo: the whole text comes back.
    QTest::keySequence(&field, QKeySequence::SelectAll);
    QTest::keyClick(&field, Qt::Key_Delete);
    QVERIFY(field.text().isEmpty());
    field.undo();
    QCOMPARE(field.text(), expected);
}

// A screen reader finds editable text: it reads the text, the caret and the
// selection, and can change the text.
void EditFieldTest::screenReaderReadsAndEdits()
{
    app::WindowSet set;
    PageWindow* sheet = set.window("mcmc");
    sheet->showWindow();
    auto* field = sheet->findChild<EditField*>();
    QVERIFY(field);
    field->setText(QStringLiteral("D F# A"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().focusable);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("D F# A"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(2, 4), QStringLiteral("F#"));
    text->setSelection(0, 2, 4);
    QCOMPARE(field->selectedText(), QStringLiteral("F#"));
    int s = -1, e = -1;
    text->selection(0, &s, &e);
    QCOMPARE(s, 2);
    QCOMPARE(e, 4);
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(2, 4, QStringLiteral("F"));
    QCOMPARE(field->text(), QStringLiteral("D F A"));
    editable->insertText(5, QStringLiteral(" C"));
    QCOMPARE(field->text(), QStringLiteral("D F A C"));
    editable->deleteText(0, 2);
    QCOMPARE(field->text(), QStringLiteral("F A C"));
    QCOMPARE(text->cursorPosition(), field->cursorPosition());
}

LYRABEL_TEST_MAIN(EditFieldTest)
#include "test_editfield.moc"
