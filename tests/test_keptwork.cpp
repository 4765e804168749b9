// Corvalle Lyrabel — the worksheets kept between runs: every window's state
// saved and restored, restoring that shows nothing, a guest run, starting a
// sheet over and its undo, and the Progress report.
#include "support.h"

#include "app/capabilities.h"
#include "app/windowset.h"
#include "checking/checking.h"
#include "diagrams/answers.h"
#include "diagrams/items.h"
#include "ui/window/errorbox.h"
#include "learner/progresswindow.h"
#include "learner/windowwork.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "sound/sound.h"
#include "ui/print/sheetjob.h"
#include "ui/window/pagewindow.h"
#include "ui/widgets/widgets.h"
#include "workpages/answerplaces.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

using namespace learner;

namespace {

// Collects the instance name of each worksheet into a set, dropping book order; the result is the
// list of window names the store and fromJson are given.
QSet<QString> worksheetNames(const app::WindowSet& set)
{
    QSet<QString> names;
    for (ui::PageWindow* w : set.worksheetsInBookOrder())
        names.insert(QString::fromStdString(w->instance()));
    return names;
}

// A window set with the kept work attached, as the program has it.
struct Run {
    // Builds every window up front with Start::Complete, unlike the AsNeeded start that the
    // attachCapabilities tests use; it is declared first so that worksheetNames(set) in the
    // constructor sees it.
    app::WindowSet set{app::WindowSet::Start::Complete};
    // Owned here but handed to the keeper only as a raw pointer, so it has to outlive the keeper.
    std::unique_ptr<WorkStore> store;
    std::unique_ptr<WorkKeeper> keeper;
    // The store loads its file before the keeper is made, so the keeper starts from what is
    // already kept; an empty path makes a guest run, as guestRun shows.
    explicit Run(const QString& path)
    {
        store = std::make_unique<WorkStore>(path, worksheetNames(set));
        store->load();
        keeper = std::make_unique<WorkKeeper>(store.get(), set.lessonBook(), set.worksheetsInBookOrder());
        // Answers every start-over question yes, so startOver goes ahead without a dialog unless a
        // test installs its own confirm.
        keeper->setConfirm([](QWidget*) { return true; });
    }
    // The keeper is reset before the store because it points into it; resetting the store is what
    // writes the file, so a Run going out of scope is how the tests save.
    ~Run()
    {
        keeper.reset();
        store.reset();  // saves
    }
    ui::PageWindow* window(const QString& name) { return set.window(name.toStdString()); }
};

// Fills every field, ticks every other box and selects the last page of
// every notebook: a state unlike the starting one in every value.
WindowWork fillEverything(ui::PageWindow* w)
{
    // One pass over the keyed widgets; the same Keyed is read back at the end, so what is returned
    // is what the widgets now hold.
    const Keyed keyed = keyedWidgets(w);
    // A single counter runs through fields and then ticks, so the tick pattern continues from the
    // field count: with three fields n reaches 3, and the first tick gets 3 % 2 == 0, which is
    // false, and the next one true.
    int n = 0;
    for (const auto& [key, field] : keyed.fields)
        field->setText(QStringLiteral("%1 %2 ü♯ %3").arg(QString::fromStdString(w->instance()), key).arg(n++));
    for (const auto& [key, tick] : keyed.ticks)
        tick->setChecked(n++ % 2 == 0);
    for (const auto& [key, nb] : keyed.notebooks)
        nb->select(nb->pageCount() - 1);
    return workOf(keyed);
}

}  // namespace

// Each slot with a _data partner runs once per row of its table; the others run once.
class TestKeptWork : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void keysAreUnique();
    void guestRun();
    void startOver_data();
    void startOver();
    void undoEndsWithTheNextChange();
    void pageMenuOffersStartingOver_data();
    void pageMenuOffersStartingOver();
    void progress();
    void asTheProgramStarts_data();
    void asTheProgramStarts();
    void readBeforeItIsShown_data();
    void readBeforeItIsShown();
    void muteIsKept();
    void checksRememberTheirItems();
};

void TestKeptWork::roundTrip_data()
{
    QTest::addColumn<QString>("window");
    // Every instance except the lesson book, which holds no worksheet to keep; the string_view is
    // not null-terminated, so the row name goes through std::string and the value through fromUtf8
    // with an explicit size.
    for (std::string_view name : app::instanceNames())
        if (name != "LessonBook")
            QTest::newRow(std::string(name).c_str()) << QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void TestKeptWork::roundTrip()
{
    QFETCH(QString, window);
    QTemporaryDir dir;
    // The file sits in a subdirectory the temporary directory does not have yet, so saving has to
    // create it.
    const QString path = dir.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    WindowWork filled, start;
    {
        // The first run lives only in this block; its destruction saves the filled work and the
        // mute for the second run to read.
        Run first(path);
        first.keeper->restoreAll();
        start = workOf(keyedWidgets(first.window(window)));
        filled = fillEverything(first.window(window));
        // Guards against a vacuous test: the filled state must differ from the start, and the
        // window must hold at least one field or tick.
        QVERIFY(!(filled == start));
        QVERIFY(!filled.fields.isEmpty() || !filled.ticks.isEmpty());
        first.store->setMuted(true);
    }
    Run second(path);
    ui::PageWindow* w = second.window(window);
    // Opening a run restores nothing by itself; each window waits until it is first shown or until
    // restoreAll.
    QVERIFY(!second.keeper->isRestored(w));
    // Restored when first shown, before it shows, and centred as any first showing.
    w->showWindow();
    QVERIFY(second.keeper->isRestored(w));
    QVERIFY(workOf(keyedWidgets(w)) == filled);
    QCOMPARE(second.store->muted(), true);
    // A set with no kept work attached, shown the ordinary way, supplies the geometry any first
    // showing gets, to compare with the restored window.
    app::WindowSet plain;
    ui::PageWindow* twin = plain.window(window.toStdString());
    twin->showWindow();
    QCOMPARE(w->geometry(), twin->geometry());
    twin->hide();
    // Restoring the others shows none of them; the lesson book stays on Welcome.
    second.keeper->restoreAll();
    for (ui::PageWindow* other : second.set.worksheetsInBookOrder())
        if (other != w) {
            QVERIFY(!other->isVisible());
            QVERIFY(!other->hasBeenShown());
        }
    // Index 0 of the lesson book's tabs is its first page; restoring must not switch it.
    QCOMPARE(second.set.lessonBook()->element<ui::Notebook>(QStringLiteral("LessonTabs"))->currentIndex(), 0);
    w->hide();
}

void TestKeptWork::keysAreUnique()
{
    // Every widget holding work has a key of its own, and the same keys in every run.
    app::WindowSet a, b;
    for (ui::PageWindow* w : a.worksheetsInBookOrder()) {
        const Keyed ka = keyedWidgets(w), kb = keyedWidgets(b.window(w->instance()));
        const WindowShape shape = shapeOf(ka);
        // The shape holds one entry per key, so equal counts mean no two widgets share a key.
        QCOMPARE(qsizetype(shape.fields.size()), qsizetype(ka.fields.size()));
        QCOMPARE(qsizetype(shape.ticks.size()), qsizetype(ka.ticks.size()));
        QCOMPARE(qsizetype(shape.tabs.size()), qsizetype(ka.notebooks.size()));
        // Notebook tabs are only counted, while field and tick keys must match exactly between the
        // two sets.
        QVERIFY(shapeOf(kb).fields == shape.fields && shapeOf(kb).ticks == shape.ticks);
        QVERIFY(!ka.fields.empty() || !ka.ticks.empty());
    }
}

void TestKeptWork::guestRun()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    {
        Run kept(path);
        kept.keeper->restoreAll();
        // Only mcmc is filled; each of its fields now contains the text mcmc, which the guest
        // check below relies on.
        fillEverything(kept.window(QStringLiteral("mcmc")));
    }
    // Reads the bytes the kept run left, to compare after the guest run; the file must exist and
    // hold something.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QVERIFY(!before.isEmpty());
    {
        // A guest: starts empty whatever is kept, and writes nothing.
        Run guest{QString()};
        guest.keeper->restoreAll();
        ui::PageWindow* mcmc = guest.window(QStringLiteral("mcmc"));
        const Keyed keyed = keyedWidgets(mcmc);
        for (const auto& [key, field] : keyed.fields)
            QVERIFY2(!field->text().contains(QStringLiteral("mcmc")), qPrintable(key));
        keyed.fields.front().second->setText(QStringLiteral("guest"));
        // Forces a save that a guest must ignore, on top of the save the destructor attempts.
        guest.store->saveNow();
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The kept file must be byte for byte what it was before the guest, and the directory must
    // hold no other file, such as a temporary or second copy.
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("corvalle-lyrabel"))).entryList(QDir::Files),
             QStringList{QStringLiteral("work.json")});
}

void TestKeptWork::startOver_data()
{
    QTest::addColumn<QString>("window");
    // whole picks the entire worksheet over the current sheet; agreed is the confirm's answer, and
    // the last row says no.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("agreed");
    QTest::newRow("sheet of three") << "sbbs" << false << true;
    QTest::newRow("worksheet of three") << "sbbs" << true << true;
    QTest::newRow("sheet of six, ticks") << "ssc" << false << true;
    QTest::newRow("one-sheet window") << "mcmc" << false << true;
    QTest::newRow("prefilled fields") << "ChordWorkpage" << true << true;
    QTest::newRow("said no") << "sbbs" << true << false;
}

void TestKeptWork::startOver()
{
    QFETCH(QString, window);
    QFETCH(bool, whole);
    QFETCH(bool, agreed);
    QTemporaryDir dir;
    Run run(dir.filePath(QStringLiteral("work.json")));
    ui::PageWindow* w = run.window(window);
    run.keeper->restoreAll();
    const WindowWork start = workOf(keyedWidgets(w));
    fillEverything(w);
    // Null for a window with one sheet, as the "one-sheet window" row has; then the current sheet
    // is 1, otherwise sheet 2 is selected at tab index 1.
    ui::Notebook* sheets = sheetNotebook(w);
    const int sheet = sheets ? 2 : 1;
    if (sheets)
        sheets->select(sheet - 1);
    // Read after the sheet is selected, so the filled state includes the Sheets tab.
    const WindowWork filled = workOf(keyedWidgets(w));
    // One check of the current sheet, scored 1 of 2, which starting over must leave in place.
    run.store->recordCheck(window, sheet, 1, 2);
    QString asked;
    // The confirm notes the question text and agrees only when asked about this window and the row
    // agrees.
    run.keeper->setConfirm([&](QWidget* on) {
        asked = QString::fromUtf8(WorkKeeper::startOverQuestion);
        return on == w && agreed;
    });
    // startOver returns the confirm's answer; when refused, every value below must still equal its
    // filled value.
    QCOMPARE(run.keeper->startOver(w, whole), agreed);
    QCOMPARE(asked, QStringLiteral("Start over? Everything typed on this sheet will be cleared."));

    // Each value: back to the start where it was cleared, as filled elsewhere.
    const Keyed keyed = keyedWidgets(w);
    const WindowWork now = workOf(keyed);
    // A widget goes back to its starting value only when the start over went ahead and either
    // covered the whole worksheet or the widget sits on the current sheet; e.g. for "sheet of
    // three", fields on sheets 1 and 3 keep their filled text.
    auto cleared = [&](QWidget* widget) { return agreed && (whole || sheetOf(w, widget) == sheet); };
    for (const auto& [key, field] : keyed.fields)
        QCOMPARE(now.fields[key], cleared(field) ? start.fields[key] : filled.fields[key]);
    for (const auto& [key, tick] : keyed.ticks)
        QCOMPARE(now.ticks[key], cleared(tick) ? start.ticks[key] : filled.ticks[key]);
    for (const auto& [key, nb] : keyed.notebooks)
        if (key != QLatin1String("Sheets"))
            QCOMPARE(now.tabs[key], cleared(nb) ? start.tabs[key] : filled.tabs[key]);
    // What the store keeps is what shows; the score stays.
    QVERIFY(run.store->work().windows[window] == now);
    QCOMPARE(run.store->work().checks.size(), std::size_t(1));
    if (!agreed)
        return;
    // The next check of the sheet counts as a first one again.
    run.store->recordCheck(window, sheet, 2, 2);
    QCOMPARE(run.store->work().checks.back().first, true);
    // Removes that extra check again; work() gives access the test can change.
    run.store->work().checks.pop_back();

    // Ctrl+Z, wherever the focus is in the window, brings it all back.
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Focus goes to the last field, or to the first tick when the window has no fields, so the
    // undo is sent from inside a widget rather than from the window.
    QWidget* focus = keyed.fields.empty() ? static_cast<QWidget*>(keyed.ticks.front().second)
                                          : keyed.fields.back().second;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    // Both the widgets and the store return to the filled state, including the cleared sheet.
    QVERIFY(workOf(keyed) == filled);
    QVERIFY(run.store->work().windows[window] == filled);
    w->hide();
}

void TestKeptWork::undoEndsWithTheNextChange()
{
    QTemporaryDir dir;
    Run run(dir.filePath(QStringLiteral("work.json")));
    ui::PageWindow* w = run.window(QStringLiteral("mcmc"));
    run.keeper->restoreAll();
    fillEverything(w);
    // mcmc has one sheet, so clearing the current sheet clears all of it; the field below starts
    // empty.
    QVERIFY(run.keeper->startOver(w, false));
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* field = keyedWidgets(w).fields.front().second;
    field->setFocus();
    // Any edit after a start over ends its undo.
    QTest::keyClicks(field, QStringLiteral("x"));
    // Ctrl+Z is the field's own again: it takes back the letter, not the start over.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // The field's own undo removes only the typed letter, leaving the empty text the start over
    // produced rather than the filled text.
    QCOMPARE(field->text(), QString());
    // undoStartOver reports false once the start-over undo has lapsed.
    QVERIFY(!run.keeper->undoStartOver(w));
    w->hide();
}

void TestKeptWork::pageMenuOffersStartingOver_data()
{
    // The menu entry's text and the whole flag startOver is expected to receive for it.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("whole");
    QTest::newRow("sheet") << "Start this sheet over" << false;
    QTest::newRow("worksheet") << "Start this worksheet over" << true;
}

void TestKeptWork::pageMenuOffersStartingOver()
{
    QFETCH(QString, entry);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    Run run(dir.filePath(QStringLiteral("work.json")));
    run.keeper->restoreAll();
    // Every worksheet's page menu holds exactly these two entries, in this order.
    for (ui::PageWindow* w : run.set.worksheetsInBookOrder()) {
        QStringList entries;
        for (QAction* a : w->pageMenu()->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("Start this sheet over"), QStringLiteral("Start this worksheet over")}));
    }
    // The entry asks, on its own window, and clears what it says.
    ui::PageWindow* sbbs = run.window(QStringLiteral("sbbs"));
    fillEverything(sbbs);
    // Tab index 0, so the current sheet is sheet 1 when the entry fires.
    sheetNotebook(sbbs)->select(0);
    QWidget* asked = nullptr;
    // Records which window the question was asked on and agrees.
    run.keeper->setConfirm([&](QWidget* on) { asked = on; return true; });
    for (QAction* a : sbbs->pageMenu()->actions())
        if (a->text() == entry)
            a->trigger();
    QCOMPARE(asked, sbbs);
    const Keyed keyed = keyedWidgets(sbbs);
    int sheet1 = 0, others = 0;
    // fillEverything gave every field text, so an empty field here was cleared by the menu entry;
    // counts split sheet 1 from the rest.
    for (const auto& [key, field] : keyed.fields)
        if (!field->text().isEmpty())
            ++(sheetOf(sbbs, field) == 1 ? sheet1 : others);
    QCOMPARE(sheet1, 0);
    // Fields on other sheets are all empty only when the entry covered the whole worksheet.
    QCOMPARE(others == 0, whole);
}

void TestKeptWork::progress()
{
    QTemporaryDir dir;
    Run run(dir.filePath(QStringLiteral("work.json")));
    run.keeper->restoreAll();
    ui::PageWindow* sbbs = run.window(QStringLiteral("sbbs"));
    // One typed value makes one of sbbs's three sheets count as started.
    keyedWidgets(sbbs).fields.front().second->setText(QStringLiteral("4"));
    // Three checks of sheet 1 scored 5, 8 and 6 of 9: 6 is the latest and 8 the best, and the
    // report shows those two but not the first, 5.
    run.store->recordCheck(QStringLiteral("sbbs"), 1, 5, 9);
    run.store->recordCheck(QStringLiteral("sbbs"), 1, 8, 9);
    run.store->recordCheck(QStringLiteral("sbbs"), 1, 6, 9);
    // Items: a quarter note missed, a half note right twice (learned), an eighth right once.
    const auto answer = [](const char* item, bool right) {
        // Only the family and item key and whether the answer was right are set here; the family
        // matches the items lookup below.
        return ItemAnswer{{}, {}, 0, QStringLiteral("beats"), QString::fromLatin1(item), right};
    };
    run.store->recordItems(QStringLiteral("sbbs"), 1,
                           {answer("quarter:4/4", false), answer("half:4/4", true), answer("eighth:3/8", true)});
    // A second right answer for the half note; after this its record reads box 3, which the copy
    // check below confirms.
    run.store->recordItems(QStringLiteral("sbbs"), 1, {answer("half:4/4", true)});
    run.keeper->showProgress();
    ProgressWindow* p = run.keeper->progressWindow();
    QVERIFY(p->isVisible());
    QCOMPARE(p->windowTitle(), QStringLiteral("Progress"));
    const QString text = p->findChild<QTextBrowser*>()->toPlainText();
    // Every worksheet is listed, in the book's order.
    qsizetype at = 0;
    for (ui::PageWindow* w : run.set.worksheetsInBookOrder()) {
        const qsizetype found = text.indexOf(w->windowTitle(), at);
        QVERIFY2(found >= at, qPrintable(w->windowTitle()));
        at = found;
    }
    QVERIFY2(text.contains(QStringLiteral("1 of 3 sheets started")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("6 of 9")));  // latest
    QVERIFY(text.contains(QStringLiteral("8 of 9")));  // best
    QVERIFY(!text.contains(QStringLiteral("5 of 9")));
    // What is learned, per family, and what is still to practise, lowest box first.
    const qsizetype items = text.indexOf(QStringLiteral("What is learned"));
    QVERIFY2(items > 0, qPrintable(text));
    const QString learned = text.mid(items);
    // Of three beat items only the half note is learned, hence "1 of 3 items"; still to practise
    // are the quarter note, answered wrong, then the eighth note, right once, in that order.
    QVERIFY2(learned.simplified().contains(QStringLiteral("Beat sheets 1 of 3 items the quarter note in 4/4 time; "
                                             "the eighth note in 3/8 time")),
             qPrintable(learned.simplified()));
    QVERIFY(!learned.contains(QStringLiteral("the half note")));
    // A family whose sheets have no checks yet is listed with its own line.
    QVERIFY(learned.simplified().contains(QStringLiteral("Staff sheets nothing checked yet")));
    // The name is typed in Progress and kept with the work.
    auto* name = p->findChild<QLineEdit*>(QStringLiteral("progressName"));
    QVERIFY(name);
    // Each keystroke reaches the store at once; no save or button is needed.
    QTest::keyClicks(name, QStringLiteral("Ada Lovelace"));
    QCOMPARE(run.store->work().learnerName, QStringLiteral("Ada Lovelace"));
    // "Save for my teacher…" writes name, scores and boxes, never the typing.
    keyedWidgets(sbbs).fields.back().second->setText(QStringLiteral("typed secret"));
    QTemporaryDir teacher;
    QString suggested;
    // Stands in for the file dialog: records the suggested file name, built from the typed name,
    // and returns a path in another temporary directory.
    p->setAskPath([&](const QString& s) {
        suggested = s;
        return teacher.filePath(QStringLiteral("ada.json"));
    });
    p->findChild<QPushButton*>(QStringLiteral("progressSaveForTeacher"))->click();
    QVERIFY2(suggested.endsWith(QStringLiteral("Ada Lovelace progress.json")), qPrintable(suggested));
    QFile copy(teacher.filePath(QStringLiteral("ada.json")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QByteArray copied = copy.readAll();
    QVERIFY(!copied.contains("typed secret"));
    const ReadResult fromCopy = fromJson(copied, worksheetNames(run.set));
    QCOMPARE(fromCopy.work.learnerName, QStringLiteral("Ada Lovelace"));
    // The copy holds sbbs's three checks; the mcmc check comes only after it is written.
    QCOMPARE(fromCopy.work.checks.size(), std::size_t(3));
    QCOMPARE(fromCopy.work.items.value(QStringLiteral("beats")).value(QStringLiteral("half:4/4")).box, 3);

    // A new check shows while the window is open.
    run.store->recordCheck(QStringLiteral("mcmc"), 1, 3, 4);
    QVERIFY(p->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("3 of 4")));

    // The report as a PDF, as the print preview saves it.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("progress.pdf"));
    // Printing to a PDF file, as the preview's save does; the header bytes show a PDF was written.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    p->print(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // Reading the PDF's text needs the external extraction tool, so this part runs only when it is
    // on the path.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        // Compatibility form: the ligatures of the PDF's text ("ﬀ") as plain letters.
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        for (ui::PageWindow* w : run.set.worksheetsInBookOrder())
            QVERIFY2(printed.simplified().contains(w->windowTitle()), qPrintable(w->windowTitle() + u'\n' + printed));
        QVERIFY(printed.contains(QStringLiteral("8 of 9")));
        QVERIFY(printed.simplified().contains(QStringLiteral("the quarter note in 4/4 time")));
    }

    // "Print..." opens the standard print preview, not modal to the pages.
    bool previewed = false;
    // A zero timer fires only once the event loop runs; since previewed is checked straight after
    // the click, it must fire while the preview runs its own loop, where it finds the visible
    // preview by object name and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("progressPreview") && top->isVisible()) {
                previewed = true;
                top->close();
            }
    });
    p->findChild<QPushButton*>(QStringLiteral("progressPrint"))->click();
    QVERIFY(previewed);
    p->close();
}

void TestKeptWork::asTheProgramStarts_data()
{
    // Each row: the file's bytes, whether the run starts fresh, the text of the single message
    // expected, and the value mcmc's first field should hold.
    QTest::addColumn<QByteArray>("file");  // empty: no file
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QString>("said");     // the one message shown; empty: none
    QTest::addColumn<QString>("restored"); // mcmc's first field once restored
    const QByteArray good = R"({"application":"corvalle-lyrabel","version":1,"windows":{"mcmc":{"fields":{"answerLeft1":"C E G"}}}})";
    QTest::newRow("no file") << QByteArray() << false << QString() << QString();
    QTest::newRow("kept work") << good << false << QString() << "C E G";
    QTest::newRow("kept work, --fresh") << good << true << QString() << QString();
    QTest::newRow("not JSON") << QByteArray("{{{") << false << "could not be read" << QString();
    // A version above 1 is refused with its own message rather than being read.
    QTest::newRow("newer version") << QByteArray(R"({"application":"corvalle-lyrabel","version":9})") << false
                                   << "newer version" << QString();
}

void TestKeptWork::asTheProgramStarts()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, fresh);
    QFETCH(QString, said);
    QFETCH(QString, restored);
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The program's data location follows this variable here, so each row gets its own directory,
    // and the old value is put back at the end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString path = data.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    if (!file.isEmpty()) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QStringList shown;
    // Collects each error message the program would show, instead of showing it.
    ui::setErrorWatcher([&](const QString& text) { shown << text; }, false);
    {
        app::WindowSet set(app::WindowSet::Start::AsNeeded);
        // Builds only as needed and joins the kept work through attachCapabilities, as at program
        // start; fresh is the row's flag.
        app::attachCapabilities(set, {fresh});
        set.lessonBook()->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(set.lessonBook()));
        auto* keeper = set.lessonBook()->findChild<WorkKeeper*>();
        QVERIFY(keeper);
        ui::PageWindow* mcmc = set.window("mcmc");
        // Restored once the lesson book has painted, without being shown.
        QTRY_VERIFY(keeper->isRestored(mcmc));
        QVERIFY(!mcmc->isVisible());
        QCOMPARE(keyedWidgets(mcmc).fields.front().second->text(), restored);
        // Gives a late message time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(shown.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty()) {
            QVERIFY2(shown.front().contains(said), qPrintable(shown.front()));
            // A file that cannot be used is moved aside under a name starting work.json.bad-, and
            // the message says where.
            QVERIFY2(shown.front().contains(QStringLiteral("work.json.bad-")), qPrintable(shown.front()));
        }
        // Typed before the set is destroyed; the check below expects it in the file unless the run
        // is fresh.
        keyedWidgets(mcmc).fields.back().second->setText(QStringLiteral("typed"));
    }
    ui::setErrorWatcher(nullptr, true);
    // Kept at the end; a guest leaves the file as it was; a bad file stays beside it.
    if (fresh) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), file);
    } else {
        // Otherwise the run writes a readable file holding the typing, even where the old file was
        // bad.
        const ReadResult after = readWorkFile(path, {QStringLiteral("mcmc")});
        QCOMPARE(after.status, ReadResult::Status::Read);
        QVERIFY(after.work.windows.value(QStringLiteral("mcmc")).fields.values().contains(QStringLiteral("typed")));
    }
    // Exactly one work.json.bad- copy is left, and only in the rows that show a message.
    QCOMPARE(QDir(data.filePath(QStringLiteral("corvalle-lyrabel"))).entryList({QStringLiteral("work.json.bad-*")}).size(),
             said.isEmpty() ? 0 : 1);
    qputenv("XDG_DATA_HOME", oldData);
}

// As the program starts, a worksheet is built when first shown or read:
// whatever reads one before it shows sees the kept work.
void TestKeptWork::readBeforeItIsShown_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("Progress (F9)") << "progress";
    QTest::newRow("checking") << "check";
    QTest::newRow("every sheet printed") << "print";
}

void TestKeptWork::readBeforeItIsShown()
{
    QFETCH(QString, reader);
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // mcmc's first field kept with its right answer.
    std::string right;
    // The place whose elements are exactly answerLeft1 gives the question, and so the right
    // answer, that the kept file will hold.
    for (const workpages::AnswerPlace& place : workpages::answerPlacesOf("mcmc"))
        if (place.elements == std::vector<std::string>{"answerLeft1"})
            right = answers::rightAnswer(place.question);
    QVERIFY(!right.empty());
    const QString path = data.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The kept file holds only that one field's answer, so anything that reads mcmc and sees it
    // must have restored it.
    f.write(R"({"application":"corvalle-lyrabel","version":1,"windows":{"mcmc":{"fields":{"answerLeft1":")" +
            QByteArray::fromStdString(right) + R"("}}}})");
    f.close();
    {
        app::WindowSet set(app::WindowSet::Start::AsNeeded);
        app::attachCapabilities(set, {false});
        set.lessonBook()->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(set.lessonBook()));
        auto* store = set.lessonBook()->findChild<WorkStore*>();
        // Reading the kept work runs after the lesson book shows, so the test polls until it is
        // loaded.
        QTRY_VERIFY(store->isLoaded());
        ui::PageWindow* mcmc = set.window("mcmc");
        // mcmc is not built yet; each reader below must build and restore it without showing it.
        QVERIFY(!mcmc->isBuilt());
        auto* keeper = set.lessonBook()->findChild<WorkKeeper*>();
        if (reader == QLatin1String("progress")) {
            keeper->showProgress();
            const QString report = keeper->progressReport();
            // In the HTML report, mcmc's escaped title in bold must be followed by a count
            // beginning "1 of", since one answer is filled.
            QVERIFY2(report.contains(QStringLiteral("<b>%1</b><br>1 of").arg(mcmc->windowTitle().toHtmlEscaped())),
                     qPrintable(report));
            keeper->progressWindow()->close();
        } else if (reader == QLatin1String("print")) {
            // As Ctrl+P's "Every sheet of every worksheet" prints them, into a PDF.
            QTemporaryDir out;
            const QString pdf = out.filePath(QStringLiteral("every.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            QPainter painter(&printer);
            // Paints every sheet of every worksheet in book order into one PDF, which builds mcmc
            // along the way.
            ui::paintSheets(printer, painter, ui::everySheet(set.worksheetsInBookOrder()), ui::AnswerKeys::Covered);
            QVERIFY(painter.end());
            if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                QProcess text;
                text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
                // Up to 30 seconds, longer than in progress, for the text of every sheet.
                QVERIFY(text.waitForFinished(30000));
                const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
                QVERIFY2(printed.contains(QString::fromStdString(right)), qPrintable(printed.left(400)));
            }
        } else {
            auto* checker = set.lessonBook()->findChild<checking::Checking*>();
            const checking::Checking::Result result = checker->check(mcmc);
            // Only the restored field is answered, so exactly one of mcmc's places counts as
            // right.
            QVERIFY(result.total > 1);
            QCOMPARE(result.right, 1);
        }
        QVERIFY(!mcmc->isVisible());
        // Looked at without building anything more.
        QCOMPARE(mcmc->findChild<ui::EditField*>(QStringLiteral("answerLeft1"))->text(), QString::fromStdString(right));
    }
    qputenv("XDG_DATA_HOME", oldData);
}

// Ctrl+M's setting, as the program joins sound and kept work: stored when it
// changes, and the next run starts muted (and, once unmuted, unmuted again).
void TestKeptWork::muteIsKept()
{
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString path = data.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    // One run: waits for the kept work to be read, checks the mute it starts
    // with, then sets `mute` as Ctrl+M does.
    const auto run = [](bool startsMuted, bool mute) {
        app::WindowSet set(app::WindowSet::Start::AsNeeded);
        app::attachCapabilities(set, {false});
        set.lessonBook()->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(set.lessonBook()));
        auto* store = set.lessonBook()->findChild<WorkStore*>();
        auto* sound = set.lessonBook()->findChild<sound::Sound*>();
        QVERIFY(store && sound);
        QTRY_VERIFY(store->isLoaded());
        // The run must start with the mute the previous run left, read from the kept work.
        QCOMPARE(sound->muted(), startsMuted);
        sound->setMuted(mute);
        // Changing the sound's mute updates the store at once.
        QCOMPARE(store->muted(), mute);
    };
    // Three runs: mute, then start muted and unmute, then start unmuted, so both directions carry
    // over.
    run(false, true);
    QCOMPARE(readWorkFile(path, {}).work.muted, true);
    run(true, false);
    QCOMPARE(readWorkFile(path, {}).work.muted, false);
    run(false, false);
    qputenv("XDG_DATA_HOME", oldData);
}

// A check as the program joins checker and kept work: each answered place's
// item moves through the boxes; places left empty move nothing.
void TestKeptWork::checksRememberTheirItems()
{
    app::WindowSet set(app::WindowSet::Start::Complete);
    // The fresh flag, as in asTheProgramStarts, keeps anything already stored out of the counts,
    // so the records below start from none.
    app::attachCapabilities(set, {true});
    auto* store = set.lessonBook()->findChild<WorkStore*>();
    auto* checker = set.lessonBook()->findChild<checking::Checking*>();
    QVERIFY(store && checker);
    store->load();
    ui::PageWindow* btb = set.window("btb");
    btb->showWindow();
    // Two places of sheet 1 that ask different staff places.
    const workpages::AnswerPlaces places = checker->placesOf(btb);
    const workpages::AnswerPlace* first = &places.at(0);
    const workpages::AnswerPlace* second = nullptr;
    // The first item asked by the first place; the search below wants a place on sheet 1 whose
    // first item differs.
    const items::Item firstItem = items::itemsOf("btb", first->question).at(0);
    for (const workpages::AnswerPlace& p : places)
        if (p.sheet == 1 && items::itemsOf("btb", p.question).at(0) != firstItem) {
            second = &p;
            break;
        }
    QVERIFY(second);
    const items::Item secondItem = items::itemsOf("btb", second->question).at(0);
    const auto field = [btb](const workpages::AnswerPlace* p) {
        return btb->findChild<ui::EditField*>(QString::fromStdString(p->elements.front()));
    };
    field(first)->setText(QString::fromStdString(answers::rightAnswer(first->question)));
    const QString right = QString::fromStdString(answers::rightAnswer(second->question));
    // A wrong answer for certain: "A" unless the right answer is "A", in which case "B".
    field(second)->setText(right == QStringLiteral("A") ? QStringLiteral("B") : QStringLiteral("A"));
    checker->check(btb);
    // Two checks: the right place's item ends in box 3 with 2 right, and the wrong place's item in
    // box 1 with 2 wrong.
    checker->check(btb);
    const auto staff = store->work().items.value(QStringLiteral("staff"));
    const auto record = [&](const items::Item& i) { return staff.value(QString::fromStdString(i.key)); };
    // The same item may be asked by other places too, left empty here: only these two moved.
    QCOMPARE(staff.size(), 2);
    QCOMPARE(record(firstItem).box, 3);
    QCOMPARE(record(firstItem).right, 2);
    QCOMPARE(record(secondItem).box, 1);
    QCOMPARE(record(secondItem).wrong, 2);
    // Two answered places times two checks gives four answers kept, the last of them from btb's
    // sheet 1.
    QCOMPARE(store->work().answers.size(), std::size_t(4));
    QCOMPARE(store->work().answers.back().window, QStringLiteral("btb"));
    QCOMPARE(store->work().answers.back().sheet, 1);
}

LYRABEL_TEST_MAIN(TestKeptWork)
#include "test_keptwork.moc"
