// Corvalle Lyrabel — practice sheets of the Keyboard, chord, Notes and Staff,
// Chord Workpage and Scale worksheets on the real windows: a new sheet takes
// the sheet's place with the window's suffix, every field and box the checker
// asks about is there, the rules' answers typed or ticked are all marked
// right, and the book's sheet comes back pixel for pixel with its typing.
#include "support.h"
#include "practicesupport.h"

#include "app/capabilities.h"
#include "checking/checking.h"
#include "learner/workfile.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "practising/practising.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/fields.h"
#include "ui/window/engine.h"
#include "workpages/practice.h"

#include <QPainter>

#include <memory>

namespace {

using testing::Program;
using testing::picture;
using testing::showSheet;
using testing::start;

// Types (or ticks) the rule's answer into every place of the sheet; how many places.
int answerAll(ui::PageWindow* w, const workpages::AnswerPlaces& places, int sheet)
{
    int count = 0;
    for (const workpages::AnswerPlace& place : places) {
        if (place.sheet != sheet) continue;
        ++count;
        if (const auto* ticks = std::get_if<answers::ScaleTicks>(&place.question)) {
            const std::vector<int> right = answers::rightTicks(*ticks);
            for (std::size_t i = 0; i < place.elements.size(); ++i) {
                auto* box = w->findChild<ui::TickBox*>(QString::fromStdString(place.elements[i]));
                if (!box) return -1;
                box->setChecked(std::find(right.begin(), right.end(), static_cast<int>(i)) != right.end());
            }
            continue;
        }
        auto* field = w->findChild<ui::EditField*>(QString::fromStdString(place.elements[0]));
        if (!field) return -1;
        field->setText(QString::fromStdString(answers::rightAnswer(place.question)));
    }
    return count;
}

// What the sheet's places hold: each field's text, each exercise's ticks.
QStringList answersOn(ui::PageWindow* w, const workpages::AnswerPlaces& places, int sheet)
{
    QStringList out;
    for (const workpages::AnswerPlace& place : places) {
        if (place.sheet != sheet) continue;
        QString held;
        for (const std::string& name : place.elements) {
            if (auto* box = w->findChild<ui::TickBox*>(QString::fromStdString(name))) held += box->isChecked() ? u'x' : u'.';
            else if (auto* field = w->findChild<ui::EditField*>(QString::fromStdString(name))) held += field->text();
            else held += QStringLiteral("<missing %1>").arg(QString::fromStdString(name));
        }
        out << held;
    }
    return out;
}

}  // namespace

class TestPracticeWindows : public QObject {
    Q_OBJECT
private slots:
    void newSheetIsCheckedAndTheBookComesBack_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<quint64>("seed");
        for (int sheet = 1; sheet <= 5; ++sheet) QTest::addRow("kw %d", sheet) << QStringLiteral("kw") << sheet << quint64(40 + sheet);
        for (const char* w : {"mcmc", "minorcw", "sthcw", "msthcw", "misthcw", "nsawp", "ChordWorkpage"})
            QTest::newRow(w) << QString::fromLatin1(w) << 1 << quint64(7);
        for (int sheet = 1; sheet <= 3; ++sheet) QTest::addRow("ssc %d", sheet) << QStringLiteral("ssc") << sheet << quint64(90 + sheet);
    }

    void newSheetIsCheckedAndTheBookComesBack()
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
        const QString title = w->windowTitle();
        // Something typed on the book's sheet, to come back with it.
        QCOMPARE(answerAll(w, p.checker->placesOf(w), sheet) > 0, true);
        const QImage book = picture(w);
        const QString bookDump = ui::dumpElements(w);

        QVERIFY(p.practice->newSheet(w, seed));
        QCOMPARE(w->windowTitle(), title + QStringLiteral(" \u2014 practice"));
        QVERIFY(picture(w) != book);
        const workpages::PracticeSheet made = *workpages::practiceSheet(instance.toStdString(), sheet, seed);
        const workpages::AnswerPlaces now = p.checker->placesOf(w);
        // The checker asks what the practice sheet asks, and marks the rules' answers right.
        int asked = 0;
        for (const workpages::AnswerPlace& place : now)
            if (place.sheet == sheet) {
                QVERIFY(static_cast<std::size_t>(asked) < made.places.size());
                QCOMPARE(answers::rightAnswer(place.question), answers::rightAnswer(made.places[static_cast<std::size_t>(asked)].question));
                ++asked;
            }
        QCOMPARE(static_cast<std::size_t>(asked), made.places.size());
        const checking::Checking::Result before = p.checker->check(w);
        QCOMPARE(before.right < asked, true);  // the practice sheet starts empty
        p.checker->clear(w);
        QCOMPARE(answerAll(w, now, sheet), asked);
        const checking::Checking::Result result = p.checker->check(w);
        QCOMPARE(result.total, asked);
        QCOMPARE(result.right, asked);
        p.checker->clear(w);

        QVERIFY(p.practice->backToBook(w));
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(ui::dumpElements(w), bookDump);
        QVERIFY(picture(w) == book);
        const checking::Checking::Result back = p.checker->check(w);
        QCOMPARE(back.right, back.total);  // the book's sheet with the answers typed on it
        p.checker->clear(w);
    }

    // Kept work draws the practice sheet again from its seed, with what was
    // typed or ticked on it, and the book's sheet with its own.
    void keptWorkBringsThePracticeSheetBack_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        QTest::newRow("kw 2") << QStringLiteral("kw") << 2;
        QTest::newRow("ssc 3") << QStringLiteral("ssc") << 3;
        QTest::newRow("ChordWorkpage") << QStringLiteral("ChordWorkpage") << 1;
        QTest::newRow("nsawp") << QStringLiteral("nsawp") << 1;
    }

    void keptWorkBringsThePracticeSheetBack()
    {
        QFETCH(QString, instance);
        QFETCH(int, sheet);
        QFile::remove(learner::workFilePath());
        const std::uint64_t seed = 4242;
        QStringList book, practice;
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window(instance.toStdString());
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            showSheet(w, sheet);
            QVERIFY(answerAll(w, p.checker->placesOf(w), sheet) > 0);
            book = answersOn(w, p.checker->placesOf(w), sheet);
            QVERIFY(p.practice->newSheet(w, seed));
            QVERIFY(answerAll(w, p.checker->placesOf(w), sheet) > 0);
            practice = answersOn(w, p.checker->placesOf(w), sheet);
            QVERIFY(practice != book);
            p.set->lessonBook()->findChild<learner::WorkStore*>()->saveNow();
        }
        {
            Program p = start(false);
            ui::PageWindow* w = p.set->window(instance.toStdString());
            w->showWindow();
            p.set->lessonBook()->findChild<learner::WorkKeeper*>()->restoreAll();
            showSheet(w, sheet);
            QCOMPARE(p.practice->seedOf(w, sheet), std::optional<std::uint64_t>(seed));
            QCOMPARE(answersOn(w, p.checker->placesOf(w), sheet), practice);
            const checking::Checking::Result result = p.checker->check(w);
            QVERIFY(result.total > 0);
            QCOMPARE(result.right, result.total);
            p.checker->clear(w);
            QVERIFY(p.practice->backToBook(w));
            QCOMPARE(answersOn(w, p.checker->placesOf(w), sheet), book);
        }
        QFile::remove(learner::workFilePath());
    }
};

LYRABEL_TEST_MAIN(TestPracticeWindows)
#include "test_practicewindows.moc"
