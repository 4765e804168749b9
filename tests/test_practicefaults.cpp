// Corvalle Lyrabel — a practice generator that gives up is told, never fatal,
// on every path that draws practice sheets: Ctrl+N and a restored sheet on
// screen (one error box, the sheet as it was), Ctrl+P's "New practice sets"
// (one error box, nothing previewed or printed) and --print-worksheets
// --practice (exit 1 and a clear message, no file and no job begun). The
// generators are made to fail through practice.h's test hook, on every sheet
// or after some sheets were drawn.
//
// Run as `test_practicefaults --failing-booklet FAIL_AFTER [--pdf FILE |
// --printer NAME]`, the program prints two practice sets as
// `--print-worksheets --practice 2 --seed 7` does, with every sheet after the
// first FAIL_AFTER failing to be drawn.
#include "support.h"
#include "practicesupport.h"

#include "app/printworksheets.h"
#include "diagrams/practice/tries.h"
#include "learner/workfile.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "ui/print/printpreview.h"
#include "ui/widgets/textbox.h"
#include "ui/window/engine.h"
#include "ui/window/errorbox.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/fields.h"
#include "workpages/practice.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

namespace {

using testing::Program;
using testing::picture;
using testing::showSheet;
using testing::start;

const char* const givenUp = "no sheet met its rules in 200 tries";

// Every practice sheet after the first `drawn` fails as a generator that gives up.
void failAfter(int drawn)
{
    auto count = std::make_shared<int>(0);
    workpages::setMakerHookForTests(
        [count, drawn](workpages::Maker family, std::string_view instance, int sheet, std::uint64_t seed) {
            if (++*count > drawn)
                throw practice::CannotGenerate(givenUp);
            return family(instance, sheet, seed);
        });
}

// Error boxes said, in order; none is shown.
struct Told {
    QStringList said;
    Told() { ui::setErrorWatcher([this](const QString& text) { said << text; }, false); }
    ~Told()
    {
        ui::setErrorWatcher(nullptr, true);
        workpages::setMakerHookForTests({});
    }
};

ui::EditField* field(ui::PageWindow* w, const char* name)
{
    return w->findChild<ui::EditField*>(QString::fromLatin1(name));
}

// What the learner sees of a window and what the rooms know of it.
struct Seen {
    QImage picture;
    QString dump, title, typed;
    std::optional<std::uint64_t> seed;
    std::size_t places = 0;
    bool operator==(const Seen&) const = default;
};
Seen look(const Program& p, ui::PageWindow* w, int sheet)
{
    QString typed;
    for (ui::EditField* f : w->findChildren<ui::EditField*>())
        typed += f->objectName() + u'=' + f->text() + u';';
    for (ui::TickBox* b : w->findChildren<ui::TickBox*>())
        typed += b->objectName() + (b->isChecked() ? QStringLiteral("=ticked;") : QStringLiteral(";"));
    return {picture(w), ui::dumpElements(w), w->windowTitle(), typed, p.practice->seedOf(w, sheet),
            p.checker->placesOf(w).size()};
}

// The program's booklet run, in a process of its own, as the test's main runs it.
struct Ran {
    int exitCode = -1;
    QString err;
};
Ran failingBooklet(int failAfter, const QStringList& output, const QStringList& env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(),
            QStringList{QStringLiteral("--failing-booklet"), QString::number(failAfter)} + output);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

class TestPracticeFaults : public QObject {
    Q_OBJECT
private slots:
    void ctrlNLeavesTheSheetAsItWas_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("practiceShows");  // a practice sheet shows already
        for (const char* w : {"btb", "sbbs", "kw", "mcmc", "nsawp", "ChordWorkpage", "ssc"}) {
            QTest::addRow("%s, the book's sheet", w) << QString(w) << false;
            QTest::addRow("%s, a practice sheet", w) << QString(w) << true;
        }
    }
    void ctrlNLeavesTheSheetAsItWas()
    {
        QFETCH(QString, instance);
        QFETCH(bool, practiceShows);
        Told told;
        Program p = start();
        ui::PageWindow* w = p.set->window(instance.toStdString());
        w->showWindow();
        w->complete();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const int sheet = practising::shownSheet(w);
        if (practiceShows)
            QVERIFY(p.practice->newSheet(w, 5));
        // Something typed or ticked on the sheet, and the focus there.
        QWidget* typing = nullptr;
        for (ui::EditField* f : w->findChildren<ui::EditField*>())
            if (!typing && f->isVisibleTo(w))
                f->setText(QStringLiteral("typed")), typing = f;
        for (ui::TickBox* b : w->findChildren<ui::TickBox*>())
            if (!typing && b->isVisibleTo(w))
                b->setChecked(true), typing = b;
        QVERIFY(typing);
        typing->setFocus();
        const Seen before = look(p, w, sheet);

        failAfter(0);
        QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(told.said.size(), 1);
        QVERIFY2(told.said.front().startsWith(QStringLiteral("No practice sheet could be made")), qPrintable(told.said.front()));
        QVERIFY2(told.said.front().contains(QString::fromLatin1(givenUp)), qPrintable(told.said.front()));
        QVERIFY(look(p, w, sheet) == before);
        // The menu entry says it the same way, once.
        for (QAction* a : w->pageMenu()->actions())
            if (a->text() == QStringLiteral("New practice sheet"))
                a->trigger();
        QCOMPARE(told.said.size(), 2);
        QVERIFY(look(p, w, sheet) == before);

        // With the generators back, Ctrl+N works again.
        workpages::setMakerHookForTests({});
        QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(told.said.size(), 2);
        QVERIFY(p.practice->seedOf(w, sheet).has_value());
        QVERIFY(p.practice->seedOf(w, sheet) != before.seed);
    }

    // A kept practice sheet whose generator gives up at the next start: one
    // box, the book's sheet with its typing, and the file forgets the
    // practice sheet, so that the next start says nothing.
    void restoredSheetLeavesTheBooksSheet()
    {
        QFile::remove(learner::workFilePath());
        QStringList bookKey;
        {
            Program guest = start();
            ui::PageWindow* w = guest.set->window("btb");
            w->complete();
            bookKey = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"))->page(1)->findChild<ui::TextBox*>()->text().split(u'\n');
        }
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window("btb");
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            showSheet(w, 2);
            field(w, "s2answer1")->setText(QStringLiteral("book"));
            QVERIFY(p.practice->newSheet(w, 11));
            field(w, "s2answer3")->setText(QStringLiteral("practice"));
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        {
            Told told;
            failAfter(0);
            Program p = start(false);
            ui::PageWindow* w = p.set->window("btb");
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            QTRY_COMPARE(told.said.size(), 1);
            QTest::qWait(50);
            QCOMPARE(told.said.size(), 1);
            QCOMPARE(told.said.front(),
                     QStringLiteral("The practice sheet kept for Treble Workpages, sheet 2, could not be brought back: "
                                    "it could not be drawn (%1). The book's sheet shows in its place; what was typed "
                                    "on the practice sheet is not kept.").arg(givenUp));
            showSheet(w, 2);
            QVERIFY(!p.practice->seedOf(w, 2));
            QCOMPARE(field(w, "s2answer1")->text(), QStringLiteral("book"));
            QCOMPARE(field(w, "s2answer3")->text(), QString());
            QCOMPARE(w->findChild<ui::Notebook*>(QStringLiteral("Sheets"))->page(1)->findChild<ui::TextBox*>()->text().split(u'\n'),
                     bookKey);
            QVERIFY(!w->windowTitle().contains(QStringLiteral("practice")));
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        const learner::ReadResult kept = learner::readWorkFile(learner::workFilePath(), {"btb"});
        QCOMPARE(kept.work.windows.value(QStringLiteral("btb")).practice.size(), 0);
        QCOMPARE(kept.work.windows.value(QStringLiteral("btb")).fields.value(QStringLiteral("s2answer1")), QStringLiteral("book"));
        {
            Told told;
            Program p = start(false);
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            QTest::qWait(50);
            QCOMPARE(told.said, QStringList());
        }
        QFile::remove(learner::workFilePath());
    }

    void previewSaysSoAndPrintsNothing_data()
    {
        QTest::addColumn<int>("failAfter");
        QTest::newRow("every sheet fails") << 0;
        QTest::newRow("the second set fails") << 30;  // 24 sheets a set
    }
    void previewSaysSoAndPrintsNothing()
    {
        QFETCH(int, failAfter);
        Told told;
        Program p = start();
        ui::PageWindow* w = p.set->window("btb");
        w->showWindow();
        w->complete();
        field(w, "s1answer1")->setText(QStringLiteral("kept"));
        const QImage before = picture(w);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sets.pdf"));
        int previewed = -1, toldWhenPreviewed = -1;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QPrintPreviewDialog* dialog = nullptr;
            QTRY_VERIFY(dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()));
            seen = true;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            auto* which = dialog->findChild<QComboBox*>(QStringLiteral("printWhich"));
            auto* sets = dialog->findChild<QSpinBox*>(QStringLiteral("printSets"));
            auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("printSeed"));
            QVERIFY(preview && which && sets && seed);
            which->setCurrentIndex(1);  // every sheet of the book: no generator draws them
            QTRY_COMPARE(preview->pageCount(), 24);
            ::failAfter(failAfter);
            seed->setText(QStringLiteral("42"));
            sets->setValue(2);
            which->setCurrentIndex(2);
            QTRY_VERIFY(!told.said.isEmpty());
            QTest::qWait(50);
            previewed = preview->pageCount();
            toldWhenPreviewed = int(told.said.size());
            // Printing from the preview (its Print button, once a printer is
            // chosen) paints for the printer: here a PDF file.
            ::failAfter(failAfter);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            preview->print();
            dialog->reject();
        });
        ui::openPrintPreview(w, p.set->worksheetsInBookOrder());
        QTRY_VERIFY(seen);
        QCOMPARE(toldWhenPreviewed, 1);
        QCOMPARE(previewed, 1);  // one empty page, not the 24 shown before
        QCOMPARE(told.said.size(), 2);
        for (const QString& said : told.said) {
            QVERIFY2(said.startsWith(QStringLiteral("The practice sets could not be drawn (%1)").arg(givenUp)), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("neither shown nor printed")), qPrintable(said));
        }
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QVERIFY(picture(w) == before);
        QCOMPARE(field(w, "s1answer1")->text(), QStringLiteral("kept"));
    }

    void commandLineExitsWithNothingWritten_data()
    {
        QTest::addColumn<int>("failAfter");
        QTest::addColumn<bool>("fileThere");  // a file of that name exists already
        QTest::newRow("every sheet fails") << 0 << false;
        QTest::newRow("the second set fails") << 30 << false;
        QTest::newRow("the second set fails, over an older file") << 30 << true;
    }
    void commandLineExitsWithNothingWritten()
    {
        QFETCH(int, failAfter);
        QFETCH(bool, fileThere);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sets.pdf"));
        if (fileThere) {
            QFile older(pdf);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older booklet");
        }
        const Ran ran = failingBooklet(failAfter, {QStringLiteral("--pdf"), pdf});
        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.contains(QStringLiteral("corvalle-lyrabel: the practice sets could not be drawn (%1); %2 was not written")
                                      .arg(givenUp, pdf)),
                 qPrintable(ran.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 fileThere ? QStringList{QStringLiteral("sets.pdf")} : QStringList());
        if (fileThere) {
            QFile older(pdf);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("an older booklet"));
        }
    }

    // On a printer: the run stops before the job begins. Where test.sh set up
    // a real default printer (cups-pdf), no page reaches it either.
    void commandLineSendsNoJob()
    {
        const QString outDir = qEnvironmentVariable("LYRABEL_CUPS_PDF_DIR");
        const bool printer = !QPrinterInfo::defaultPrinter().isNull() && !outDir.isEmpty();
        const QStringList before = printer ? QDir(outDir).entryList({"*.pdf"}, QDir::Files) : QStringList();
        const Ran ran = failingBooklet(30, {}, printer ? QStringList() : QStringList{"CUPS_SERVER=/nonexistent/cups.sock"});
        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.contains(QStringLiteral("the practice sets could not be drawn (%1); nothing was printed").arg(givenUp)),
                 qPrintable(ran.err));
        if (!printer)
            QSKIP("no CUPS default printer here to see that no job reaches it (test.sh sets one up when run as root)");
        QTest::qWait(3000);  // cups-pdf writes a job's file within a second of its end
        QCOMPARE(QDir(outDir).entryList({"*.pdf"}, QDir::Files), before);
    }
};

int main(int argc, char* argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--failing-booklet") == 0) {
        testing::useOwnDataFolder();
        failAfter(std::atoi(argv[2]));
        app::BookletRequest request;
        request.wanted = true;
        request.practiceSets = 2;
        request.seed = 7;
        for (int i = 3; i + 1 < argc; i += 2) {
            if (std::strcmp(argv[i], "--pdf") == 0)
                request.pdf = QString::fromLocal8Bit(argv[i + 1]);
            else if (std::strcmp(argv[i], "--printer") == 0)
                request.printer = QString::fromLocal8Bit(argv[i + 1]);
        }
        int programArgc = 1;
        return app::runBooklet(request, programArgc, argv);
    }
    return testing::runWidgetTests<TestPracticeFaults>(argc, argv);
}

#include "test_practicefaults.moc"
