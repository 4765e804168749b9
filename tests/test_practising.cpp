// Corvalle Lyrabel — practice sheets in the running windows: Ctrl+N's sheet
// shows the generated content, the checker asks its questions, the title
// says practice, and Ctrl+Shift+N brings the book's sheet back pixel for
// pixel with the learner's typing.
#include "support.h"
#include "practicesupport.h"

#include "app/capabilities.h"
#include "checking/checking.h"
#include "learner/workfile.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "practising/practising.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/textbox.h"
#include "ui/window/engine.h"
#include "ui/window/errorbox.h"
#include "ui/print/printpreview.h"
#include "workpages/practice.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QTimer>
#include <QMenu>
#include <QPainter>

#include <memory>

namespace {

using testing::Program;
using testing::picture;
using testing::showSheet;
using testing::start;

ui::EditField* field(ui::PageWindow* w, const std::string& name)
{
    return w->findChild<ui::EditField*>(QString::fromStdString(name));
}

// A sheet's key is the first read-only text box found on that sheet's page of the "Sheets"
// notebook, split into one entry per line; the sheet number counts from 1 and the notebook's pages
// from 0, and a page without such a box gives an empty list.
QStringList keyLinesOn(ui::PageWindow* w, int sheet)
{
    auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
    for (ui::TextBox* t : nb->page(sheet - 1)->findChildren<ui::TextBox*>())
        if (t->isReadOnly())
            return t->text().split(u'\n');
    return {};
}

// Every text value under `v` that is not empty (names of fields are keys, not values).
void textsIn(const QJsonValue& v, QStringList& texts)
{
    // Only string values are collected, never object keys, so {"fields": {"s2answer1": "book"},
    // "seed": 12} yields just "book"; numbers, booleans and empty strings add nothing.
    if (v.isString() && !v.toString().isEmpty())
        texts << v.toString();
    else if (v.isObject())
        for (const QJsonValue& child : v.toObject())
            textsIn(child, texts);
    else if (v.isArray())
        for (const QJsonValue& child : v.toArray())
            textsIn(child, texts);
}

// Matches the page menu's action text exactly and returns null when no entry has it, so a renamed
// entry fails the caller's check rather than matching something else.
QAction* menuEntry(ui::PageWindow* w, const QString& text)
{
    for (QAction* a : w->pageMenu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

}  // namespace

// Each slot starts its own Program; the slots that keep work remove the work file before and
// after, so no run reads a file left by another.
class TestPractising : public QObject {
    Q_OBJECT
private slots:
    // Three windows times three sheets; the seed is 1000 + 17 × sheet, so sheets 1, 2 and 3 draw
    // from 1017, 1034 and 1051.
    void newSheetAndBack_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<quint64>("seed");
        for (const char* w : {"btb", "bsb", "sbbs"})
            for (int sheet = 1; sheet <= 3; ++sheet)
                QTest::addRow("%s sheet %d", w, sheet) << QString(w) << sheet << quint64(1000 + sheet * 17);
    }
    void newSheetAndBack()
    {
        QFETCH(QString, instance);
        QFETCH(int, sheet);
        QFETCH(quint64, seed);
        Program p = start();
        QVERIFY(p.practice && p.checker);
        ui::PageWindow* w = p.set->window(instance.toStdString());
        w->showWindow();
        w->complete();
        showSheet(w, sheet);
        // For sheet 2 this gives "s2answer", so the book's typing goes into s2answer1 and
        // s2answer2 of the shown sheet.
        const std::string prefix = "s" + std::to_string(sheet) + "answer";
        field(w, prefix + "1")->setText(QStringLiteral("typed on the book"));
        field(w, prefix + "2")->setText(QStringLiteral("G"));
        const QString title = w->windowTitle();
        const QImage book = picture(w);
        const QString bookDump = ui::dumpElements(w);
        // Taken before the practice sheet so that, after going back, the checker's questions can
        // be compared one by one with the book's.
        const workpages::AnswerPlaces bookPlaces = p.checker->placesOf(w);

        // A practice sheet: the generated content, the places it asks, an empty sheet.
        QVERIFY(p.practice->newSheet(w, seed));
        QCOMPARE(w->windowTitle(), title + QStringLiteral(" \u2014 practice"));
        // Drawn again here from the same window, sheet and seed; the comparisons below hold only
        // because drawing is repeatable, giving the same sheet that newSheet put in the window.
        const workpages::PracticeSheet made = *workpages::practiceSheet(instance.toStdString(), sheet, seed);
        const ui::Elements& madeSheet = workpages::sheetElementsOf(made.window, sheet);
        // The expected key is every line of every text box on every page of the generated sheet's
        // notebooks, in element order.
        QStringList wantKey;
        for (const ui::Element& e : madeSheet)
            if (e.kind == ui::Kind::Notebook)
                for (const ui::Element& pg : e.children)
                    for (const ui::Element& c : pg.children)
                        if (c.kind == ui::Kind::TextBox)
                            for (const std::string& l : c.lines)
                                wantKey << QString::fromStdString(l);
        QCOMPARE(keyLinesOn(w, sheet), wantKey);
        // The practice sheet does not carry over what was typed on the book's sheet.
        QCOMPARE(field(w, prefix + "1")->text(), QString());
        // Each edit field the generated sheet describes must exist in the live window with exactly
        // the element's box as its geometry and the element's spoken text as its accessible name.
        for (const ui::Element& e : madeSheet)
            if (e.kind == ui::Kind::Edit) {
                ui::EditField* f = field(w, e.name);
                QVERIFY(f);
                QCOMPARE(f->geometry(), QRect(e.box.x, e.box.y, e.box.w, e.box.h));
                QCOMPARE(f->accessibleName().toStdString(), e.spoken());
            }
        QVERIFY(picture(w) != book);
        auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
        // sheet % 3 is the page index of another sheet (sheet 1 gives index 1, sheet 3 gives index
        // 0), so only the shown page is named as practice.
        QVERIFY(nb->page(sheet - 1)->accessibleName().contains(QStringLiteral("practice")));
        QVERIFY(!nb->page(sheet % 3)->accessibleName().contains(QStringLiteral("practice")));

        // The checker asks the new questions: the key's own answers are all right.
        int asked = 0;
        for (const workpages::AnswerPlace& place : p.checker->placesOf(w))
            if (place.sheet == sheet) {
                // These windows' practice places are fields, so the first element's name is the
                // field that takes the rule's answer.
                field(w, place.elements[0])->setText(QString::fromStdString(answers::rightAnswer(place.question)));
                ++asked;
            }
        QCOMPARE(asked, int(made.places.size()));
        const checking::Checking::Result result = p.checker->check(w);
        QCOMPARE(result.total, asked);
        QCOMPARE(result.right, asked);
        // Clears what the check marked, so the pictures compared later show no marks.
        p.checker->clear(w);

        // Another sheet shows: the title is the designed one; back on this one it says practice again.
        showSheet(w, sheet % 3 + 1);
        QCOMPARE(w->windowTitle(), title);
        showSheet(w, sheet);
        QVERIFY(w->windowTitle().endsWith(QStringLiteral("practice")));

        // Back to the book's sheet: every pixel, every element and the typing as before.
        QAction* back = menuEntry(w, QStringLiteral("Back to the book's sheet"));
        QVERIFY(back);
        back->trigger();
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(field(w, prefix + "1")->text(), QStringLiteral("typed on the book"));
        QCOMPARE(field(w, prefix + "2")->text(), QStringLiteral("G"));
        QCOMPARE(ui::dumpElements(w), bookDump);
        QVERIFY(picture(w) == book);
        // After going back the checker asks the book's questions again, place for place, not the
        // practice sheet's.
        QCOMPARE(p.checker->placesOf(w).size(), bookPlaces.size());
        for (std::size_t i = 0; i < bookPlaces.size(); ++i)
            QCOMPARE(answers::rightAnswer(p.checker->placesOf(w)[i].question), answers::rightAnswer(bookPlaces[i].question));
        // backToBook returns false when the shown sheet has no practice sheet to undo.
        QVERIFY(!p.practice->backToBook(w));  // the book's sheet shows already
    }

    void keptWorkDrawsThePracticeSheetAgain()
    {
        QFile::remove(learner::workFilePath());
        const std::uint64_t seed = 987654321;
        QStringList practiceKey;
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window("btb");
            w->showWindow();
            // Restoring before the sheet is shown and typed on, so the typing below is what gets
            // saved.
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            showSheet(w, 2);
            field(w, "s2answer1")->setText(QStringLiteral("book"));
            // Sheet 1 is typed on but never practised; its typing must come back untouched.
            field(w, "s1answer1")->setText(QStringLiteral("sheet one"));
            QVERIFY(p.practice->newSheet(w, seed));
            field(w, "s2answer3")->setText(QStringLiteral("practice"));
            practiceKey = keyLinesOn(w, 2);
            // Saved while the practice sheet still shows, so the file has to record it.
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        // The file holds the seed, not the drawn sheet: the sheet's entry is
        // its seed, its generator's version and its typing, and the only
        // texts in the file are the ones typed.
        QFile file(learner::workFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // Practice entries sit under the window's name and the sheet number written as a string
        // key.
        const QJsonObject entry = root["windows"]["btb"]["practice"]["2"].toObject();
        // QJsonObject::keys comes back sorted, hence this alphabetical order.
        QCOMPARE(entry.keys(), (QStringList{"fields", "generator", "seed", "ticks"}));
        // JSON numbers are read as doubles; 987654321 is held exactly, so the comparison is exact.
        QCOMPARE(entry["seed"].toDouble(), double(seed));
        QCOMPARE(entry["generator"].toInt(), workpages::generatorVersion("btb"));
        // Only the practised sheet has an entry; sheet 1 has none.
        QCOMPARE(root["windows"]["btb"]["practice"].toObject().keys(), QStringList{"2"});
        QStringList texts, designed;
        textsIn(root["windows"], texts);
        {
            // A fresh program with every worksheet completed supplies the designed answers, the
            // only texts besides the typed ones the file may hold.
            Program guest = start();
            for (ui::PageWindow* w : guest.set->worksheetsInBookOrder()) {
                w->complete();
                for (ui::EditField* f : w->findChildren<ui::EditField*>())
                    designed << f->text();  // the worked examples' answers
            }
        }
        // "book" appears once, as the book's typing kept aside, and "practice" once, under the
        // practice entry; neither is duplicated.
        for (const QString& typed : {"book", "practice", "sheet one"})
            QCOMPARE(texts.count(typed), 1);
        // Any other text would have to be a designed answer, so none of the drawn key lines can be
        // in the file.
        for (const QString& text : texts)
            QVERIFY2(designed.contains(text) || QStringList({"book", "practice", "sheet one"}).contains(text),
                     qPrintable(text + " is in the file, but was never typed"));
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window("btb");
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            showSheet(w, 2);
            QCOMPARE(p.practice->seedOf(w, 2), std::optional<std::uint64_t>(seed));
            QCOMPARE(keyLinesOn(w, 2), practiceKey);
            QCOMPARE(field(w, "s2answer3")->text(), QStringLiteral("practice"));
            // The book's typing of s2answer1 is not shown on the redrawn practice sheet; it
            // returns only with backToBook below.
            QCOMPARE(field(w, "s2answer1")->text(), QString());
            QCOMPARE(field(w, "s1answer1")->text(), QStringLiteral("sheet one"));
            QVERIFY(w->windowTitle().endsWith(QStringLiteral("practice")));
            QVERIFY(p.practice->backToBook(w));
            QCOMPARE(field(w, "s2answer1")->text(), QStringLiteral("book"));
            QCOMPARE(field(w, "s2answer3")->text(), QString());
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        // Back on the book's sheet, the file keeps no practice sheet.
        QFile again(learner::workFilePath());
        QVERIFY(again.open(QIODevice::ReadOnly));
        // Searching the raw bytes for the quoted key covers every window and sheet at once.
        QVERIFY(!again.readAll().contains("\"seed\""));
        QFile::remove(learner::workFilePath());
    }

    void practiceInTheFile_data()
    {
        // Each row is the value of btb's "practice" object; kept counts the entries read and
        // skipped those dropped, while the file as a whole still reads.
        QTest::addColumn<QByteArray>("practice");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("skipped");
        QTest::newRow("a seed and typing") << QByteArray(R"({"2": {"seed": 12, "fields": {"s2answer1": "C"}}})") << 1 << 0;
        // 9007199254740991 is 2^53 − 1, the largest integer a double holds exactly; larger,
        // negative, fractional or text seeds are skipped.
        QTest::newRow("the largest seed") << QByteArray(R"({"1": {"seed": 9007199254740991}})") << 1 << 0;
        QTest::newRow("past the largest seed") << QByteArray(R"({"1": {"seed": 9007199254740993}})") << 0 << 1;
        QTest::newRow("negative seed") << QByteArray(R"({"1": {"seed": -1}})") << 0 << 1;
        QTest::newRow("fraction") << QByteArray(R"({"1": {"seed": 1.5}})") << 0 << 1;
        QTest::newRow("seed as text") << QByteArray(R"({"1": {"seed": "12"}})") << 0 << 1;
        // Sheet keys must be numbers from 1 up.
        QTest::newRow("sheet 0") << QByteArray(R"({"0": {"seed": 12}})") << 0 << 1;
        QTest::newRow("sheet not a number") << QByteArray(R"({"two": {"seed": 12}})") << 0 << 1;
        // A practice value that is not an object counts as a single skip.
        QTest::newRow("not an object") << QByteArray(R"([1, 2])") << 0 << 1;
        QTest::newRow("a generator's version") << QByteArray(R"({"1": {"seed": 12, "generator": 3}})") << 1 << 0;
        // A given generator must be a whole number of at least 1.
        QTest::newRow("generator 0") << QByteArray(R"({"1": {"seed": 12, "generator": 0}})") << 0 << 1;
        QTest::newRow("generator as text") << QByteArray(R"({"1": {"seed": 12, "generator": "1"}})") << 0 << 1;
        QTest::newRow("generator a fraction") << QByteArray(R"({"1": {"seed": 12, "generator": 1.5}})") << 0 << 1;
    }
    void practiceInTheFile()
    {
        QFETCH(QByteArray, practice);
        QFETCH(int, kept);
        QFETCH(int, skipped);
        // Wraps the row in the smallest document the reader accepts: application, version and one
        // window.
        const QByteArray file = R"({"application": "corvalle-lyrabel", "version": 1, "windows": {"btb": {"practice": )" +
                                practice + "}}}";
        const learner::ReadResult r = learner::fromJson(file, {QStringLiteral("btb")});
        QCOMPARE(int(r.status), int(learner::ReadResult::Status::Read));
        QCOMPARE(int(r.work.windows.value(QStringLiteral("btb")).practice.size()), kept);
        QCOMPARE(r.skipped, skipped);
        // What is read is written back the same.
        const learner::ReadResult again = learner::fromJson(learner::toJson(r.work), {QStringLiteral("btb")});
        QVERIFY(again.work == r.work);
    }

    // Files from before the version was kept: their sheets were drawn by the first generators.
    void practiceWithoutAGeneratorIsTheFirstVersions()
    {
        // Sheet 2 has no generator and sheet 3 has version 4.
        const QByteArray file = R"({"application": "corvalle-lyrabel", "version": 1, "windows": {"btb": {"practice": )"
                                R"({"2": {"seed": 12}, "3": {"seed": 13, "generator": 4}}}}})";
        const learner::ReadResult r = learner::fromJson(file, {QStringLiteral("btb")});
        QCOMPARE(r.skipped, 0);
        // A missing generator is read as version 1.
        QCOMPARE(r.work.windows.value(QStringLiteral("btb")).practice.value(2).generator, 1);
        QCOMPARE(r.work.windows.value(QStringLiteral("btb")).practice.value(3).generator, 4);
    }

    // A sheet kept by another version of its generator is not drawn under the
    // answers typed on it: the book's sheet shows with the book's typing, the
    // learner is told once (one box for every such sheet), and the file
    // forgets it. A sheet of this version, or of a file from before versions
    // were kept, is drawn again.
    void sheetOfAnotherGeneratorIsNotDrawnAgain_data()
    {
        // A fragment spliced in right after the seed, or nothing at all.
        QTest::addColumn<QByteArray>("generator");  // as the file has it
        QTest::addColumn<bool>("drawn");
        const int now = workpages::generatorVersion("btb");
        // Both windows share one version, so one fragment fits both entries in the file.
        QCOMPARE(workpages::generatorVersion("sbbs"), now);
        QTest::newRow("a later version") << QByteArray(", \"generator\": " + QByteArray::number(now + 1)) << false;
        // The earlier version is only tried when it would be at least 1; version 0 is skipped on
        // reading.
        if (now > 1)
            QTest::newRow("an earlier version") << QByteArray(", \"generator\": " + QByteArray::number(now - 1)) << false;
        QTest::newRow("this version") << QByteArray(", \"generator\": " + QByteArray::number(now)) << true;
        // A missing version reads as 1, so such a sheet is drawn only while the generator is at
        // version 1.
        QTest::newRow("no version (an older file)") << QByteArray() << (now == 1);
    }
    void sheetOfAnotherGeneratorIsNotDrawnAgain()
    {
        QFETCH(QByteArray, generator);
        QFETCH(bool, drawn);
        QStringList bookKey, practiceKey;
        {
            // A separate program draws seed 77 on sheet 2 to learn both keys the restored window
            // may show.
            Program guest = start();
            ui::PageWindow* w = guest.set->window("btb");
            w->complete();
            showSheet(w, 2);
            bookKey = keyLinesOn(w, 2);
            QVERIFY(guest.practice->newSheet(w, 77));
            practiceKey = keyLinesOn(w, 2);
            QVERIFY(practiceKey != bookKey);
        }
        // The work file's directory may not exist yet in a clean run.
        QDir().mkpath(QFileInfo(learner::workFilePath()).path());
        QFile file(learner::workFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // btb has book typing on sheets 1 and 2, the Sheets tab at index 1 (sheet 2), and a
        // practice sheet 2 from seed 77 with its own typing; sbbs has a practice sheet 1 from seed
        // 78.
        file.write(R"({"application": "corvalle-lyrabel", "version": 1, "windows": {)"
                   R"("btb": {"fields": {"s2answer1": "book", "s1answer1": "sheet one"}, "tabs": {"Sheets": 1},)"
                   R"( "practice": {"2": {"seed": 77)" + generator + R"(, "fields": {"s2answer3": "practice"}}}},)"
                   R"("sbbs": {"practice": {"1": {"seed": 78)" + generator + R"(}}}}})");
        file.close();
        QStringList said;
        // Messages go into `said` rather than being shown; the call at the end of the slot removes
        // the watcher.
        ui::setErrorWatcher([&](const QString& text) { said << text; }, false);
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window("btb");
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            // Lets pending events run, so any message raised while restoring has reached `said`
            // before the checks.
            QTest::qWait(50);
            // The saved tab shows sheet 2 whether or not its practice sheet is drawn.
            QCOMPARE(practising::shownSheet(w), 2);
            if (drawn) {
                QCOMPARE(said, QStringList());
                QCOMPARE(p.practice->seedOf(w, 2), std::optional<std::uint64_t>(77));
                QCOMPARE(keyLinesOn(w, 2), practiceKey);
                QCOMPARE(field(w, "s2answer3")->text(), QStringLiteral("practice"));
                QCOMPARE(field(w, "s2answer1")->text(), QString());
                QCOMPARE(p.practice->seedOf(p.set->window("sbbs"), 1), std::optional<std::uint64_t>(78));
            } else {
                // Both windows' sheets are named in one message, not one message each.
                QCOMPARE(said.size(), 1);
                QVERIFY2(said.front().startsWith(QStringLiteral("These practice sheets could not be brought back")),
                         qPrintable(said.front()));
                QVERIFY2(said.front().contains(QStringLiteral("Treble Workpages, sheet 2: it was drawn by another version of the program")),
                         qPrintable(said.front()));
                QVERIFY2(said.front().contains(QStringLiteral("Beat Workpages, sheet 1: it was drawn by another version of the program")),
                         qPrintable(said.front()));
                QVERIFY(!p.practice->seedOf(w, 2));
                QVERIFY(!p.practice->seedOf(p.set->window("sbbs"), 1));
                QCOMPARE(keyLinesOn(w, 2), bookKey);
                QCOMPARE(field(w, "s2answer1")->text(), QStringLiteral("book"));
                QCOMPARE(field(w, "s2answer3")->text(), QString());
                QVERIFY(!w->windowTitle().contains(QStringLiteral("practice")));
            }
            // Sheet 1 is untouched in both cases.
            QCOMPARE(field(w, "s1answer1")->text(), QStringLiteral("sheet one"));
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        ui::setErrorWatcher(nullptr, true);
        // Read back after saving: a sheet that was not drawn is forgotten, a drawn one keeps the
        // current version, and the book's typing stays either way.
        const learner::ReadResult kept = learner::readWorkFile(learner::workFilePath(), {"btb", "sbbs"});
        const learner::WindowWork btb = kept.work.windows.value(QStringLiteral("btb"));
        QCOMPARE(btb.practice.size(), drawn ? 1 : 0);
        QCOMPARE(kept.work.windows.value(QStringLiteral("sbbs")).practice.size(), drawn ? 1 : 0);
        QCOMPARE(btb.fields.value(QStringLiteral("s2answer1")), QStringLiteral("book"));
        QCOMPARE(btb.fields.value(QStringLiteral("s1answer1")), QStringLiteral("sheet one"));
        if (drawn)
            QCOMPARE(btb.practice.value(2).generator, workpages::generatorVersion("btb"));
        QFile::remove(learner::workFilePath());
    }

    void twoPracticeSheetsAtOnce()
    {
        Program p = start();
        ui::PageWindow* w = p.set->window("sbbs");
        w->showWindow();
        w->complete();
        // Taken with no practice sheet anywhere, for the final comparison.
        const QImage book = picture(w);
        showSheet(w, 1);
        QVERIFY(p.practice->newSheet(w, 5));
        const QStringList first = keyLinesOn(w, 1);
        const QImage firstPicture = picture(w);
        showSheet(w, 3);
        // A practice sheet on sheet 3 must leave sheet 1's practice sheet in place.
        QVERIFY(p.practice->newSheet(w, 6));
        // Sheet 1 still shows its own practice sheet, not the book's.
        showSheet(w, 1);
        QCOMPARE(keyLinesOn(w, 1), first);
        QVERIFY(picture(w) == firstPicture);
        QCOMPARE(p.practice->seedOf(w, 1), std::optional<std::uint64_t>(5));
        // Both back: the book's window exactly.
        QVERIFY(p.practice->backToBook(w));
        showSheet(w, 3);
        QVERIFY(p.practice->backToBook(w));
        showSheet(w, 1);
        QVERIFY(picture(w) == book);
    }

    void previewPrintsNewSets()
    {
        Program p = start();
        ui::PageWindow* w = p.set->window("btb");
        w->showWindow();
        w->complete();
        field(w, "s1answer1")->setText(QStringLiteral("kept"));
        const QImage before = picture(w);
        int pages = -1, book = -1;
        bool seen = false;
        // The timer fires once an event loop runs, letting the callback find and drive the modal
        // preview while openPrintPreview shows it.
        QTimer::singleShot(0, [&] {
            QPrintPreviewDialog* dialog = nullptr;
            QTRY_VERIFY(dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()));
            seen = true;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            auto* which = dialog->findChild<QComboBox*>(QStringLiteral("printWhich"));
            auto* sets = dialog->findChild<QSpinBox*>(QStringLiteral("printSets"));
            auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("printSeed"));
            QVERIFY(which && sets && seed);
            // Three print choices; index 1 previews the book's pages and index 2 the drawn sets,
            // using the seed and set count typed just before.
            QCOMPARE(which->count(), 3);
            which->setCurrentIndex(1);
            QTRY_VERIFY(preview->pageCount() > 1);
            book = preview->pageCount();
            seed->setText(QStringLiteral("42"));
            sets->setValue(2);
            which->setCurrentIndex(2);
            QTRY_VERIFY(preview->pageCount() > book);
            pages = preview->pageCount();
            dialog->reject();
        });
        ui::openPrintPreview(w, p.set->worksheetsInBookOrder());
        QTRY_VERIFY(seen);
        // The book previews as 24 pages and two drawn sets as 48, 24 pages per set.
        QCOMPARE(book, 24);
        QCOMPARE(pages, 48);
        // The learner's window is untouched: the sets were drawn in windows of their own.
        QVERIFY(picture(w) == before);
        QCOMPARE(field(w, "s1answer1")->text(), QStringLiteral("kept"));
        // The sets never gave the learner's sheet a seed.
        QVERIFY(!p.practice->seedOf(w, 1));
    }

    void menuOffersBothEntries()
    {
        Program p = start();
        ui::PageWindow* w = p.set->window("btb");
        w->showWindow();
        QAction* fresh = menuEntry(w, QStringLiteral("New practice sheet"));
        QAction* back = menuEntry(w, QStringLiteral("Back to the book's sheet"));
        QVERIFY(fresh && back);
        QCOMPARE(fresh->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(back->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
        // No seed is passed here, so the program chooses one.
        fresh->trigger();
        QVERIFY(p.practice->seedOf(w, 1).has_value());
        // Two new sheets in a row come from different seeds and show different keys.
        const std::uint64_t firstSeed = *p.practice->seedOf(w, 1);
        const QStringList first = keyLinesOn(w, 1);
        fresh->trigger();
        QVERIFY(*p.practice->seedOf(w, 1) != firstSeed);
        QVERIFY(keyLinesOn(w, 1) != first);
        // The keys themselves, typed in a field of the active window.
        QVERIFY(p.practice->backToBook(w));
        QVERIFY(!p.practice->seedOf(w, 1));
        // The shortcut only reaches the window once it is active, so the key presses below wait
        // for that.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ui::EditField* typing = field(w, "s1answer2");
        typing->setFocus();
        // The shortcut takes the key, so the focused field stays empty.
        QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(p.practice->seedOf(w, 1).has_value());
        QCOMPARE(typing->text(), QString());  // the key typed nothing
        QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!p.practice->seedOf(w, 1));
        // The Progress report names the worksheet as designed while a practice sheet shows.
        QVERIFY(p.practice->newSheet(w, 3));
        // The report is read while a practice sheet shows on sheet 1.
        const QString report = p.set->lessonBook()->findChild<learner::WorkKeeper*>()->progressReport();
        QVERIFY(report.contains(QStringLiteral("Treble Workpages")));
        QVERIFY(!report.contains(QStringLiteral("practice")));
        // Windows without generators yet get no entries.
        for (ui::PageWindow* other : p.set->worksheetsInBookOrder())
            if (!workpages::hasPractice(other->instance()))
                QVERIFY(!menuEntry(other, QStringLiteral("New practice sheet")));
    }
};

LYRABEL_TEST_MAIN(TestPractising)
#include "test_practising.moc"
