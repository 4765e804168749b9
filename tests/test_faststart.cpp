// Corvalle Lyrabel — the program's own start: the lesson book builds its first
// page alone; every other page and each worksheet waits for its first
// showing, and is then built on the spot and works in full.
#include "support.h"

#include "app/windowset.h"
#include "ui/window/pagewindow.h"
#include "ui/widgets/widgets.h"


using namespace ui;

class FastStartTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAndWorksheetsWaitForTheirFirstShowing();
    void pagesAndPanelsReachedEarlyWorkInFull();
    void worksheetShownEarlyIsBuiltOnTheSpot();
};

namespace {

int widgetCount(QWidget* w)
{
    return static_cast<int>(w->findChildren<QWidget*>().size());
}

Notebook* tabsOf(PageWindow* book)
{
    // Found without element(), which would complete the window.
    return book->findChild<Notebook*>(QStringLiteral("LessonTabs"));
}

}  // namespace

void FastStartTest::pagesAndWorksheetsWaitForTheirFirstShowing()
{
    app::WindowSet complete;
    app::WindowSet fast(app::WindowSet::Start::AsNeeded);
    QVERIFY(widgetCount(fast.lessonBook()) < widgetCount(complete.lessonBook()));
    QVERIFY(!fast.window("mcmc")->isBuilt());
    PageWindow* book = fast.lessonBook();
    book->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(book));
    // After the first paint the other lesson pages and the worksheets stay
    // unbuilt while nothing shows or reads them ...
    QTest::qWait(100);
    const int first = widgetCount(book);
    QVERIFY(first < widgetCount(complete.lessonBook()));
    for (PageWindow* w : fast.worksheetsInBookOrder())
        QVERIFY2(!w->isBuilt(), w->instance().c_str());
    // ... each lesson page is built as it is selected ...
    Notebook* tabs = tabsOf(book);
    for (int page = 1; page < tabs->pageCount(); ++page) {
        const int before = widgetCount(book);
        tabs->select(page);
        QVERIFY2(widgetCount(book) > before, qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }
    book->complete();  // the hidden panels too
    QCOMPARE(widgetCount(book), widgetCount(complete.lessonBook()));
    // ... and each worksheet is built whole on its first showing.
    for (std::size_t i = 1; i < fast.windows().size(); ++i) {
        PageWindow* w = fast.windows()[i].get();
        w->showWindow();
        QVERIFY2(w->isComplete(), w->instance().c_str());
        QCOMPARE(widgetCount(w), widgetCount(complete.windows()[i].get()));
        w->hide();
    }
}

void FastStartTest::pagesAndPanelsReachedEarlyWorkInFull()
{
    app::WindowSet fast(app::WindowSet::Start::AsNeeded);
    PageWindow* book = fast.lessonBook();
    // The verses, opened before anything else was built: shown with their OK button.
    auto* panel1 = book->findChild<Canvas*>(QStringLiteral("Panel1"));
    QVERIFY(panel1);
    QVERIFY(!book->findChild<QPushButton*>(QStringLiteral("BitBtn34")));
    book->runAction("Panel1Click");
    auto* ok = book->findChild<QPushButton*>(QStringLiteral("BitBtn34"));
    QVERIFY(ok);
    // A page selected early gets its elements, and Tab reaches them.
    Notebook* tabs = tabsOf(book);
    tabs->select(7);  // Major
    auto* workpages = book->findChild<QPushButton*>(QStringLiteral("BitBtn28"));
    QVERIFY(workpages);
    book->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(book));
    QVERIFY(book->findChild<QWidget*>(QStringLiteral("ve2"))->isVisible());
    tabs->strip()->setFocus();
    bool reached = false;
    for (int i = 0; i < 6 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == workpages;
    }
    QVERIFY(reached);
    // Enter on the tab strip presses the verses' OK button, built late as it was.
    tabs->strip()->setFocus();
    QTest::keyClick(tabs->strip(), Qt::Key_Return);
    QVERIFY(book->findChild<QWidget*>(QStringLiteral("ve2"))->isHidden());
}

void FastStartTest::worksheetShownEarlyIsBuiltOnTheSpot()
{
    app::WindowSet fast(app::WindowSet::Start::AsNeeded);
    PageWindow* sheet = fast.window("mcmc");
    QVERIFY(!sheet->isBuilt());
    fast.lessonBook()->runAction("BitBtn28Click");
    QVERIFY(sheet->isVisible());
    auto* first = sheet->element<ui::EditField>(QStringLiteral("answerLeft1"));
    QVERIFY(first);
    QTest::keyClicks(first, "D F# A");
    QCOMPARE(first->text(), QStringLiteral("D F# A"));
}

LYRABEL_TEST_MAIN(FastStartTest)
#include "test_faststart.moc"
