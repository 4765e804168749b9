// Corvalle Lyrabel — the standard page keys: Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp on every kind of notebook, and the Welcome
// page's key for "Click Here for A Reason to Sing".
#include "support.h"

#include "app/windowset.h"

using namespace ui;

class TestKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<app::WindowSet> set;

private slots:
    // One window set serves every test function and data row, so page and focus state carry over;
    // each row therefore selects its own start page and focus before it sends a key.
    void initTestCase() { set = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete); }
    void cleanupTestCase() { set.reset(); }

    void pageKeys_data()
    {
        QTest::addColumn<QByteArray>("instance");
        // For "AnswerKey" the notebook is found on the window's first sheet, not by object name.
        QTest::addColumn<QString>("notebook");   // objectName, found on sheet `sheet` when "AnswerKey"
        QTest::addColumn<QString>("focus");      // element holding the focus; empty: the notebook's tab strip
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");       // selected page afterwards
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        //                       instance              notebook        focus          start key               mods       page
        QTest::newRow("book Ctrl+Tab")        << QByteArray("LessonBook") << "LessonTabs" << "" << 0 << int(Qt::Key_Tab) << ctrl << 1;
        // The rows imply fourteen lesson pages: from page 0, Ctrl+Shift+Tab wraps back to index
        // 13, and Ctrl+PgDn from 13 wraps to 0.
        QTest::newRow("book Ctrl+Shift+Tab wraps") << QByteArray("LessonBook") << "LessonTabs" << "" << 0 << int(Qt::Key_Backtab) << ctrlShift << 13;
        QTest::newRow("book Ctrl+PgDn wraps") << QByteArray("LessonBook") << "LessonTabs" << "" << 13 << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("book Ctrl+PgUp")       << QByteArray("LessonBook") << "LessonTabs" << "" << 2 << int(Qt::Key_PageUp) << ctrl << 1;
        QTest::newRow("book from a page's text") << QByteArray("LessonBook") << "LessonTabs" << "rulesBox" << 12 << int(Qt::Key_Tab) << ctrl << 13;
        QTest::newRow("book from a page button") << QByteArray("LessonBook") << "LessonTabs" << "BitBtn25" << 2 << int(Qt::Key_PageUp) << ctrl << 1;
        QTest::newRow("sheets from a field")  << QByteArray("btb") << "Sheets" << "s1answer1" << 0 << int(Qt::Key_Tab) << ctrl << 1;
        // Backing up from sheet 0 lands on sheet 2, so "btb" has three sheets; "kw" wraps from 4
        // to 0, so it has five.
        QTest::newRow("sheets from Print")    << QByteArray("btb") << "Sheets" << "BitBtn1" << 0 << int(Qt::Key_Backtab) << ctrlShift << 2;
        QTest::newRow("five sheets wrap")     << QByteArray("kw") << "Sheets" << "" << 4 << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("scale sheets back")    << QByteArray("ssc") << "Sheets" << "" << 1 << int(Qt::Key_PageUp) << ctrl << 0;
        QTest::newRow("answer key on a sheet") << QByteArray("sbbs") << "AnswerKey" << "" << 0 << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("answer key wraps")     << QByteArray("mcmc") << "AnswerKey" << "" << 1 << int(Qt::Key_PageDown) << ctrl << 0;
        // From this field beside the answer key, Ctrl+Tab is expected to leave the answer key on
        // page 0.
        QTest::newRow("field beside a key")   << QByteArray("mcmc") << "AnswerKey" << "answerLeft1" << 0 << int(Qt::Key_Tab) << ctrl << 0;
        // With no modifier, Tab only moves focus and the selected sheet stays 2.
        QTest::newRow("plain Tab moves focus only") << QByteArray("kw") << "Sheets" << "" << 2 << int(Qt::Key_Tab) << 0 << 2;
    }

    void pageKeys()
    {
        QFETCH(QByteArray, instance);
        QFETCH(QString, notebook);
        QFETCH(QString, focus);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        PageWindow* w = set->window(instance.toStdString());
        w->showWindow();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // In a window that has a Sheets notebook, the answer key is taken from sheet 0; in any
        // other case the notebook is looked up by object name.
        Notebook* nb = notebook == QLatin1String("AnswerKey") && w->element<Notebook>(QStringLiteral("Sheets"))
                           ? testing::keyOnSheet(w, 0)
                           : testing::child<Notebook>(w, notebook);
        QVERIFY(nb);
        // Sheet 0 must be showing for the answer key taken from it, so the Sheets notebook is
        // reset whenever another notebook is under test.
        if (auto* sheets = w->element<Notebook>(QStringLiteral("Sheets")); sheets && nb != sheets)
            sheets->select(0);
        nb->select(start);
        QWidget* target = focus.isEmpty() ? nb->strip() : testing::child<QWidget>(w, focus);
        QVERIFY(target);
        // In the lesson book, selecting the start page must not have been undone, so the named
        // focus element sits on the page the keys leave from.
        if (auto* book = qobject_cast<Notebook*>(w->element<Notebook>(QStringLiteral("LessonTabs"))); book && !focus.isEmpty())
            QCOMPARE(book->currentIndex(), start);  // the focus element lies on the start page
        target->setFocus(Qt::OtherFocusReason);
        // The key is sent only once the target truly holds focus, so the result reflects that
        // element's handling and not whatever widget held focus earlier.
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(nb->currentIndex(), expected);
    }

    // Alt+R presses "Click Here for A Reason to Sing" while the Welcome page shows, and only then.
    void reasonToSing()
    {
        PageWindow* book = set->lessonBook();
        book->showWindow();
        QApplication::setActiveWindow(book);
        QVERIFY(QTest::qWaitForWindowActive(book));
        auto* tabs = testing::child<Notebook>(book, QStringLiteral("LessonTabs"));
        QWidget* verses = testing::child<QWidget>(book, QStringLiteral("ve2"));
        // Page 1 is not the Welcome page, so Alt+R must leave the verses widget hidden.
        tabs->select(1);
        tabs->strip()->setFocus();
        QTest::keyClick(tabs->strip(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(verses->isHidden());
        tabs->select(0);
        QTest::keyClick(tabs->strip(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(!verses->isHidden());
        // Hiding the verses again restores the shared window's state for any later test.
        book->hideElement(QStringLiteral("ve2"));
        // The Tab order of the Welcome page stays as designed: the panel takes no focus.
        QCOMPARE(testing::child<QWidget>(book, QStringLiteral("Panel1"))->focusPolicy(), Qt::NoFocus);
    }
};

LYRABEL_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
