// Corvalle Lyrabel — checking a worksheet on request, on the real widgets:
// verdicts and descriptions at every place, the keys, the "Your answers"
// window, marks that go when a place is edited, and a page that after Esc is
// exactly what it was. Runs at the device pixel ratio QT_SCALE_FACTOR gives.
//
// Sections: helpers · every window · keys and marks · pictures · bad input
#include "support.h"

#include "checking/checking.h"
#include "language/language.h"
#include "ui/print/printing.h"
#include "workpages/answerplaces.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

using answers::Verdict;
using testing::child;

namespace {

// ---------------------------------------------------------------------- helpers

struct Sheet {
    // The set is held through a unique_ptr so that moving a Sheet out of open() keeps every window
    // at its address; `window` points into the set and is valid only while the set lives.
    std::unique_ptr<app::WindowSet> set;
    ui::PageWindow* window = nullptr;
    checking::Checking* checker = nullptr;
};

// The program's windows with checking attached as the program attaches it.
Sheet open(const QByteArray& instance) {
    Sheet s;
    s.set = std::make_unique<app::WindowSet>();
    // The checker is attached to every worksheet in book order, not only to the one a test opens,
    // just as the program attaches it.
    s.checker = new checking::Checking(s.set->lessonBook());
    for (ui::PageWindow* w : s.set->worksheetsInBookOrder())
        s.checker->attach(w, workpages::answerPlacesOf(w->instance()));
    s.window = s.set->window(instance.toStdString());
    // The window is shown and then completed before any test touches its widgets.
    s.window->showWindow();
    s.window->complete();
    return s;
}

// Gives the shown sheet counted from 1, the numbering AnswerPlace::sheet uses. A window with no
// "Sheets" notebook has one sheet and reports 1; a notebook on its first tab (index 0) also gives
// 1.
int shownSheet(ui::PageWindow* w) {
    auto* sheets = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
    return sheets ? sheets->currentIndex() + 1 : 1;
}

// Looks for a descendant by object name and returns null when there is none. Callers cast and use
// the result without checking, so a misspelt name ends the test with a crash.
QWidget* widget(ui::PageWindow* w, const std::string& name) { return w->findChild<QWidget*>(QString::fromStdString(name)); }

// Writes the rule's answer into a place, or changes it to a wrong one.
void answer(ui::PageWindow* w, const workpages::AnswerPlace& p, bool right) {
    // A scale question is answered by ticking buttons. `ticks` holds the indices of the elements
    // that the rule's answer ticks.
    if (const auto* scale = std::get_if<answers::ScaleTicks>(&p.question)) {
        const std::vector<int> ticks = answers::rightTicks(*scale);
        for (std::size_t i = 0; i < p.elements.size(); ++i) {
            const bool tick = std::find(ticks.begin(), ticks.end(), int(i)) != ticks.end();
            // For the right answer, each element is ticked exactly when its index is in `ticks`.
            // For a wrong one, every box is cleared except element 0, which is ticked only when it
            // is not a right tick.
            qobject_cast<QAbstractButton*>(widget(w, p.elements[i]))->setChecked(right ? tick : i == 0 && !tick);
        }
        // The wrong answer also ticks the second right tick, so the set of ticks always differs
        // from the rule's. With ticks {2,5,7} the result is {0,5}; with {0,3} it is {3}. This
        // needs at least two right ticks.
        if (!right) qobject_cast<QAbstractButton*>(widget(w, p.elements[std::size_t(ticks[1])]))->setChecked(true);
        return;
    }
    // Any other place is a field named by its first element. It gets the rule's answer, or "H"
    // when a wrong answer is wanted.
    auto* field = qobject_cast<ui::EditField*>(widget(w, p.elements.front()));
    field->setText(right ? QString::fromStdString(answers::rightAnswer(p.question)) : QStringLiteral("H"));
}

// Grabs the whole window, at the window's device pixel ratio.
QImage picture(ui::PageWindow* w) { return w->grab().toImage(); }

}  // namespace

class TestChecking : public QObject {
    Q_OBJECT

private slots:
    void everyPlaceGetsAVerdict_data();
    void everyPlaceGetsAVerdict();
    void menuEntryChecks();
    void editingTakesOneMarkAway();
    void escTakesEveryMarkAway();
    void eachSheetKeepsItsMarks();
    void f8GoesToThePlacesToLookAt();
    void summaryListsWhatToLookAt();
    void summaryInTheLearnersLanguage();
    void pageUnchangedAfterEsc_data();
    void pageUnchangedAfterEsc();
    void printedPictureHasTheMarks();
    void badInputLeftAsTyped_data();
    void badInputLeftAsTyped();
    void marksFollowAWindowThatScrolls();
};

// ----------------------------------------------------------------- every window

void TestChecking::everyPlaceGetsAVerdict_data() {
    // Two rows for each of the twelve worksheets: every place answered right, then every place
    // answered wrong.
    QTest::addColumn<QByteArray>("instance");
    QTest::addColumn<bool>("right");
    for (const char* w : {"sbbs", "btb", "bsb", "nsawp", "kw", "mcmc", "minorcw", "sthcw", "msthcw", "misthcw",
                          "ChordWorkpage", "ssc"}) {
        QTest::addRow("%s, right answers", w) << QByteArray(w) << true;
        QTest::addRow("%s, wrong answers", w) << QByteArray(w) << false;
    }
}

// With the rule's answers everywhere every place is right; with wrong ones every
// place is wrong; each place's description begins with its verdict; nothing
// typed or ticked and no selected sheet changes; the check is announced.
void TestChecking::everyPlaceGetsAVerdict() {
    QFETCH(QByteArray, instance);
    QFETCH(bool, right);
    Sheet s = open(instance);
    const workpages::AnswerPlaces places = workpages::answerPlacesOf(instance.toStdString());
    auto* sheets = s.window->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
    // A window without a "Sheets" notebook is checked as a single sheet.
    const int sheetCount = sheets ? sheets->pageCount() : 1;
    QSignalSpy checked(s.checker, &checking::Checking::sheetChecked);
    for (int sheet = 1; sheet <= sheetCount; ++sheet) {
        // Sheets are counted from 1 here, while select() takes a 0-based index.
        if (sheets) sheets->select(sheet - 1);
        int here = 0;
        for (const auto& p : places)
            if (p.sheet == sheet) answer(s.window, p, right), ++here;
        // This snapshot covers every place on every sheet, not only the shown one: field text, or
        // "0"/"1" for a button. It shows that checking alters nothing the learner entered
        // anywhere.
        QStringList before;
        for (const auto& p : places)
            for (const std::string& name : p.elements) {
                QWidget* w = widget(s.window, name);
                if (auto* f = qobject_cast<ui::EditField*>(w)) before << f->text();
                else before << QString::number(qobject_cast<QAbstractButton*>(w)->isChecked());
            }
        const checking::Checking::Result result = s.checker->check(s.window);
        QCOMPARE(result.total, here);
        QCOMPARE(result.right, right ? here : 0);
        // Checking leaves the learner on the sheet that was checked.
        QCOMPARE(shownSheet(s.window), sheet);
        QStringList after;
        for (const auto& p : places)
            for (const std::string& name : p.elements) {
                QWidget* w = widget(s.window, name);
                if (auto* f = qobject_cast<ui::EditField*>(w)) after << f->text();
                else after << QString::number(qobject_cast<QAbstractButton*>(w)->isChecked());
            }
        QCOMPARE(after, before);
        for (const auto& p : places) {
            if (p.sheet != sheet) continue;
            const QString said = widget(s.window, p.elements.front())->accessibleDescription();
            // The verdict leads the description, and the tooltip carries exactly the same text.
            QVERIFY2(said.startsWith(right ? "Right: " : "Wrong: "), qPrintable(said));
            QCOMPARE(widget(s.window, p.elements.front())->toolTip(), said);
        }
        // Each check emits sheetChecked once, with the worksheet's name, the sheet number, the
        // count right and the count of places. So after sheet 2 the spy holds two emissions.
        QCOMPARE(checked.size(), sheet);
        QCOMPARE(checked.last(), (QList<QVariant>{QString(instance), sheet, right ? here : 0, here}));
    }
}

// ---------------------------------------------------------------- keys and marks

void TestChecking::menuEntryChecks() {
    // Nothing has been typed, so the menu entry's check finds none of mcmc's 22 places right, and
    // each place reads "Not answered".
    Sheet s = open("mcmc");
    QSignalSpy checked(s.checker, &checking::Checking::sheetChecked);
    QAction* entry = nullptr;
    for (QAction* a : s.window->pageMenu()->actions())
        if (a->text() == QStringLiteral("Check my answers")) entry = a;
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.last(), (QList<QVariant>{QStringLiteral("mcmc"), 1, 0, 22}));
    QVERIFY(widget(s.window, "answerLeft1")->accessibleDescription().startsWith("Not answered"));
}

void TestChecking::editingTakesOneMarkAway() {
    Sheet s = open("mcmc");
    auto* first = child<ui::EditField>(s.window, "answerLeft1");
    // This is the description the field has before any check, which editing must bring back.
    const QString spokenBefore = first->accessibleDescription();
    // Key events reach the field only while its window is active. The check opens the summary
    // window, so the worksheet is activated again before typing.
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    first->setFocus();
    // Ctrl+Return in a field checks its sheet.
    QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(first->accessibleDescription().startsWith("Not answered"));
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    first->setFocus();
    QTest::keyClicks(first, "D F# A");
    // Typing into a checked place restores its original description and empties its tooltip. Its
    // neighbour answerLeft2 keeps its mark.
    QCOMPARE(first->accessibleDescription(), spokenBefore);
    QVERIFY(first->toolTip().isEmpty());
    QCOMPARE(first->text(), QStringLiteral("D F# A"));
    QVERIFY(widget(s.window, "answerLeft2")->accessibleDescription().startsWith("Not answered"));
    // checked again, the edited place is right
    QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);
    // The same text, checked again, is judged right for this place.
    QVERIFY2(first->accessibleDescription().startsWith("Right: D F# A"), qPrintable(first->accessibleDescription()));
}

void TestChecking::escTakesEveryMarkAway() {
    Sheet s = open("btb");
    auto* field = child<ui::EditField>(s.window, "s1answer1");
    field->setText("G");
    s.checker->check(s.window);
    // "G" is the right answer for this place on the first sheet.
    QVERIFY(field->accessibleDescription().startsWith("Right"));
    auto* layer = s.window->findChild<QWidget*>(QStringLiteral("answerMarks"));
    QVERIFY(layer && layer->isVisible());
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    field->setFocus();
    // Esc hides the marks layer and clears the description of every place, yet leaves the typed
    // text and closes the summary.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!layer->isVisible());
    QVERIFY(field->accessibleDescription().isEmpty());
    QVERIFY(widget(s.window, "s1answer2")->accessibleDescription().isEmpty());
    QCOMPARE(field->text(), QStringLiteral("G"));
    QVERIFY(!s.checker->summary(s.window)->isVisible());
}

void TestChecking::eachSheetKeepsItsMarks() {
    Sheet s = open("sbbs");
    auto* sheets = child<ui::Notebook>(s.window, "Sheets");
    // This answer is checked on sheet 1, before sheet 2 is shown.
    child<ui::EditField>(s.window, "s1answer1")->setText("2");  // a half note in 3/4
    s.checker->check(s.window);
    sheets->select(1);
    child<ui::EditField>(s.window, "s2answer1")->setText("3");  // a half note in 2/2 gets 1
    const auto second = s.checker->check(s.window);
    QCOMPARE(second.right, 0);
    sheets->select(0);
    // Checking sheet 2 did not wipe sheet 1's marks, and sheet 2's marks remain even while its tab
    // is hidden. Switching back shows sheet 1 again.
    QVERIFY(widget(s.window, "s1answer1")->accessibleDescription().startsWith("Right: In 3/4"));
    QVERIFY(widget(s.window, "s2answer1")->accessibleDescription().startsWith("Wrong: In 2/2 a half note gets one beat."));
    QCOMPARE(shownSheet(s.window), 1);
}

void TestChecking::f8GoesToThePlacesToLookAt() {
    Sheet s = open("mcmc");
    const auto places = workpages::answerPlacesOf("mcmc");
    // Every place is answered right, then one is made wrong and one empty, leaving two places to
    // look at.
    for (const auto& p : places) answer(s.window, p, true);
    child<ui::EditField>(s.window, "answerLeft3")->setText("Ab C E");
    child<ui::EditField>(s.window, "answerRight2")->clear();
    s.checker->check(s.window);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    widget(s.window, "answerLeft1")->setFocus();
    // F8 moves to the next place that is not right, wrapping at the end: answerLeft1 → answerLeft3
    // → answerRight2 → answerLeft3. Shift+F8 steps backwards, back to answerRight2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("answerLeft3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("answerRight2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("answerLeft3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("answerRight2"));
}

// In German the checker reads German names (Fis, H) and says its verdicts,
// counts and sentences in German.
void TestChecking::summaryInTheLearnersLanguage() {
    // Switches the whole program to German. The scope guard puts English back even when a check
    // below ends the test early.
    QVERIFY(language::apply(naming::Language::German));
    const auto english = qScopeGuard([] { language::apply(naming::Language::English); });
    Sheet s = open("nsawp");
    // The alto is entered in German note names. It is the only right place of four, and the other
    // three become the summary's rows.
    child<ui::EditField>(s.window, "altoAnswer")->setText("E Fis E E A");
    child<ui::EditField>(s.window, "bassAnswer")->setText("D H H F F A C");
    const auto result = s.checker->check(s.window);
    QCOMPARE(result.right, 1);
    QWidget* summary = s.checker->summary(s.window);
    QVERIFY(summary && summary->isVisible());
    QCOMPARE(summary->windowTitle(), QStringLiteral("Deine Antworten"));
    QCOMPARE(summary->findChild<QLabel*>(QStringLiteral("answersCount"))->text(), QStringLiteral("1 von 4 richtig"));
    QCOMPARE(widget(s.window, "altoAnswer")->accessibleDescription(), QStringLiteral("Richtig: Der Alt lautet E Fis E E A."));
    auto* list = summary->findChild<QListWidget*>(QStringLiteral("answersList"));
    QCOMPARE(list->count(), 3);
    QVERIFY2(list->item(0)->text().contains("Nicht beantwortet: Hier steht noch nichts."), qPrintable(list->item(0)->text()));
    QVERIFY2(list->item(2)->text().contains("Falsch: Der Bass hat 8 Noten: D H H F F A C C."), qPrintable(list->item(2)->text()));
    // Closing the window also takes its summary away before the next test.
    s.window->close();
}

void TestChecking::summaryListsWhatToLookAt() {
    Sheet s = open("nsawp");
    child<ui::EditField>(s.window, "altoAnswer")->setText("E F# E E A");
    child<ui::EditField>(s.window, "bassAnswer")->setText("D B B F F A C");
    s.checker->check(s.window);
    QWidget* summary = s.checker->summary(s.window);
    QVERIFY(summary && summary->isVisible());
    QCOMPARE(summary->windowTitle(), QStringLiteral("Your answers"));
    // The summary is not modal, so the learner can keep working on the sheet while it is open.
    QVERIFY(!summary->isModal());
    QCOMPARE(summary->findChild<QLabel*>(QStringLiteral("answersCount"))->text(), QStringLiteral("1 of 4 right"));
    QVERIFY(summary->accessibleDescription().contains("1 of 4 right"));
    auto* list = summary->findChild<QListWidget*>(QStringLiteral("answersList"));
    // The list holds one row for each place that is not right: here one unanswered, one unanswered
    // and one wrong, with the tenor question first.
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(0)->text().startsWith("What are the tenor notes?"));
    QVERIFY(list->item(0)->text().contains("Not answered"));
    QVERIFY2(list->item(2)->text().contains("Wrong: The bass part has 8 notes: D B B F F A C C."), qPrintable(list->item(2)->text()));
    // choosing a row goes to its place
    emit list->itemActivated(list->item(2));
    QTRY_COMPARE(QApplication::focusWidget(), widget(s.window, "bassAnswer"));
    // closing the worksheet takes its summary with it
    s.window->close();
    QVERIFY(!summary->isVisible());
}

// --------------------------------------------------------------------- pictures

void TestChecking::pageUnchangedAfterEsc_data() {
    QTest::addColumn<QByteArray>("instance");
    // Each row picks a worksheet and a sheet counted from 1.
    QTest::addColumn<int>("sheet");
    QTest::newRow("Beat, sheet 2") << QByteArray("sbbs") << 2;
    QTest::newRow("Keyboard, sheet 2") << QByteArray("kw") << 2;
    QTest::newRow("Major chords") << QByteArray("mcmc") << 1;
    QTest::newRow("Chord Workpage") << QByteArray("ChordWorkpage") << 1;
    QTest::newRow("Scale, sheet 1") << QByteArray("ssc") << 1;
    QTest::newRow("Notes and Staff") << QByteArray("nsawp") << 1;
}

// Some answers typed, the picture taken; checked, the marks show; after Esc
// every pixel is as before.
void TestChecking::pageUnchangedAfterEsc() {
    QFETCH(QByteArray, instance);
    QFETCH(int, sheet);
    Sheet s = open(instance);
    if (auto* sheets = s.window->findChild<ui::Notebook*>(QStringLiteral("Sheets"))) sheets->select(sheet - 1);
    const auto places = workpages::answerPlacesOf(instance.toStdString());
    int n = 0;
    // Every other place on the sheet is answered (the 1st, 3rd, 5th and so on), alternating right
    // and wrong. After the increment, n is 1 for the first place (right), 3 for the third (wrong)
    // and 5 for the fifth (right). The sheet thus holds right, wrong and unanswered places.
    for (const auto& p : places)
        if (p.sheet == sheet && n++ % 2 == 0) answer(s.window, p, n % 4 == 1);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    // Focus may be null; key clicks then go to the window itself.
    QWidget* focus = QApplication::focusWidget();
    const QImage before = picture(s.window);
    // taken at the scale this run asks for (1, or 2 for test_checking_x2)
    QCOMPARE(before.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());

    QTest::keyClick(focus ? focus : s.window, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(s.checker->summary(s.window)->isVisible());
    // The check shows the summary, so the worksheet is activated again and its old focus restored.
    // Otherwise the focus frame alone would make the pictures differ.
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    if (focus) focus->setFocus();
    const QImage marked = picture(s.window);
    QVERIFY2(marked != before, "the marks show");
    // LYRABEL_PICTURES=DIR keeps the checked pictures, to look at.
    if (const QString dir = qEnvironmentVariable("LYRABEL_PICTURES"); !dir.isEmpty())
        marked.save(dir + "/checked-" + QTest::currentDataTag() + ".png");

    QTest::keyClick(focus ? focus : s.window, Qt::Key_Escape);
    const QImage after = picture(s.window);
    // The size is compared first, so a window that resized fails plainly instead of as a pixel
    // mismatch.
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "every pixel as before the check");
}

// Print captures what shows: a teacher's marked copy; after Esc the plain sheet.
void TestChecking::printedPictureHasTheMarks() {
    Sheet s = open("kw");
    child<ui::EditField>(s.window, "s1-upper-D")->setText("D");
    // captureClient is the picture printing takes. It shows the marks while they are up and the
    // plain sheet once they are cleared.
    const QImage plain = ui::captureClient(s.window);
    s.checker->check(s.window);
    const QImage marked = ui::captureClient(s.window);
    QCOMPARE(marked.size(), plain.size());
    QVERIFY(marked != plain);
    // the tick beside the right box is green: some pixel there is more green than red and blue
    auto* box = child<ui::EditField>(s.window, "s1-upper-D");
    // This is the corner two pixels past the box's right edge, moved one pixel in. A 13×13 square
    // from there is searched for the tick.
    const QPoint right = box->mapTo(s.window, QPoint(box->width() + 2, 0)) + QPoint(1, 1);
    bool green = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const QColor c = marked.pixelColor(right + QPoint(x, y));
            green = green || (c.green() > 100 && c.red() < 80 && c.blue() < 80);
        }
    QVERIFY(green);
    // clear() does what Esc does: the printed picture matches the unchecked one pixel for pixel.
    s.checker->clear(s.window);
    QVERIFY(ui::captureClient(s.window) == plain);
}

// -------------------------------------------------------------------- bad input

void TestChecking::badInputLeftAsTyped_data() {
    QTest::addColumn<QString>("typed");
    // 10 Mi characters pasted into one field.
    QTest::newRow("10 MiB paste") << QString(10 * 1024 * 1024, QLatin1Char('E'));
    QTest::newRow("right to left") << QStringLiteral("\u05D3\u05E4\u05D0 \u202E D F# A");
    QTest::newRow("control characters") << QStringLiteral("D\u0001\u0008F#\u001BA");
    QTest::newRow("emoji") << QStringLiteral("D \U0001F3B5 F# A");
}

void TestChecking::badInputLeftAsTyped() {
    QFETCH(QString, typed);
    Sheet s = open("mcmc");
    auto* field = child<ui::EditField>(s.window, "answerLeft1");
    field->setText(typed);
    const auto result = s.checker->check(s.window);
    // Any of these inputs is judged wrong, left exactly as typed, and described as "Wrong: This is
    // not".
    QCOMPARE(result.right, 0);
    QVERIFY(field->text() == typed);
    QVERIFY2(field->accessibleDescription().startsWith("Wrong: This is not"), qPrintable(field->accessibleDescription()));
}

// On a screen too small for it a window scrolls its content: marks made before
// a scroll must still stand beside every place the learner scrolls to.
void TestChecking::marksFollowAWindowThatScrolls() {
    // A QSKIP inside the loop ends the whole test, so the first window that fits its screen skips
    // the rest.
    for (const QByteArray instance : {"mcmc", "sbbs"}) {
        Sheet s = open(instance);
        // Whether the design fits, from the design and the screen alone: a
        // window too large for its screen must scroll. test_checking_small
        // runs on a screen too small for every window, and says so.
        const QRect available = s.window->screen()->availableGeometry();
        const QSize design = s.window->designClientSize();
        // The window's frame counts against the available area. A design exactly as large as the
        // screen less the frame fits and does not scroll.
        if (available.width() >= design.width() + ui::frameWidth && available.height() >= design.height() + ui::frameHeight) {
            // When the run says the screen is small, a fitting window is a failure rather than a
            // skip.
            QVERIFY2(qEnvironmentVariable("LYRABEL_EXPECT_SCROLLING") != QLatin1String("1"),
                     "the screen was to be too small for the window");
            QSKIP("the window fits this screen; run with a small screen");
        }
        QVERIFY2(s.window->scrolls(), qPrintable(QStringLiteral("%1 is larger than the screen but does not scroll").arg(instance)));
        s.checker->check(s.window);
        auto* layer = s.window->findChild<QWidget*>(QStringLiteral("answerMarks"));
        QVERIFY(layer && layer->isVisible());
        // Scrolling to the far corner moves every place away from where it was marked.
        s.window->horizontalScrollBar()->setValue(s.window->horizontalScrollBar()->maximum());
        s.window->verticalScrollBar()->setValue(s.window->verticalScrollBar()->maximum());
        int seen = 0;
        for (const workpages::AnswerPlace& p : workpages::answerPlacesOf(s.window->instance())) {
            // Only places on the shown sheet carry marks to compare.
            if (p.sheet != shownSheet(s.window)) continue;
            QWidget* w = widget(s.window, p.elements.front());
            const QRect at(w->mapTo(s.window, QPoint(0, 0)), w->size());
            // Only places fully inside the viewport after the scroll are checked.
            if (!s.window->viewport().contains(at)) continue;
            ++seen;
            const QRect cover(layer->mapTo(s.window, QPoint(0, 0)), layer->size());
            // The marks layer must still cover each visible place in window coordinates, which
            // shows it moved with the content.
            QVERIFY2(cover.contains(at), qPrintable(QStringLiteral("%1: %2 lies outside the marks").arg(instance, QString::fromStdString(p.elements.front()))));
        }
        // At least one place must be visible, or the check above tested nothing.
        QVERIFY(seen > 0);
    }
}

LYRABEL_TEST_MAIN(TestChecking)
#include "test_checking.moc"
