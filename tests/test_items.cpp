// Corvalle Lyrabel — the items answer places ask and their names in the
// book's terms: a table of names, and every place of every worksheet (the
// book's sheets and practice sheets) giving items that agree with the rules.
#include "diagrams/items.h"
#include "workpages/answerplaces.h"
#include "workpages/practice.h"

#include "owndata.h"

#include <QtTest>

#include <set>

using answers::Question;
using music::ChordKind;
using music::Clef;
using music::NoteValue;

namespace {

// Window names that everyPlaceAsksNamedItems walks in order; each is the instance passed to
// familyOf, answerPlacesOf, practiceSheet and itemsOf.
const char* const worksheets[] = {"sbbs", "btb", "bsb", "kw", "mcmc", "minorcw", "sthcw",
                                  "msthcw", "misthcw", "nsawp", "ChordWorkpage", "ssc"};

}  // namespace

// The Q_OBJECT class is declared in this .cpp, so the test_items.moc include at the end is needed
// for its slots to be found and run.
class TestItems : public QObject {
    Q_OBJECT
private slots:
    // Fills the table that names reads row by row through QFETCH; the column names must match the
    // QFETCH names exactly.
    void names_data();
    void names();
    void everyPlaceAsksNamedItems();
    void staffItemsAgreeWithTheRules();
};

void TestItems::names_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("treble space 1") << "btb" << Question(answers::StaffLetter{Clef::Treble, 1}) << "treble:1"
                                    << "F in space 1 of the treble staff";
    QTest::newRow("treble line 5") << "btb" << Question(answers::StaffLetter{Clef::Treble, 8}) << "treble:8"
                                   << "F on line 5 of the treble staff";
    QTest::newRow("bass line 1") << "bsb" << Question(answers::StaffLetter{Clef::Bass, 0}) << "bass:0"
                                 << "G on line 1 of the bass staff";
    QTest::newRow("bass space 4") << "bsb" << Question(answers::StaffLetter{Clef::Bass, 7}) << "bass:7"
                                  << "G in space 4 of the bass staff";
    // A white key has an empty second field, while the black key carries its sharp spelling, yet
    // its expected name gives both the sharp and the flat spelling.
    QTest::newRow("white key") << "kw" << Question(answers::KeyName{4, ""}) << "key:4" << "the white key E";
    QTest::newRow("black key") << "kw" << Question(answers::KeyName{3, "D#"}) << "key:3"
                               << "the black key D\u266F or E\u266D";
    QTest::newRow("E flat major") << "mcmc" << Question(answers::ChordKeys{"Eb", ChordKind::Major})
                                  << "chord:Eb:major" << "the E\u266D major chord";
    QTest::newRow("F sharp minor") << "minorcw" << Question(answers::ChordKeys{"F#", ChordKind::Minor})
                                   << "chord:F#:minor" << "the F\u266F minor chord";
    QTest::newRow("G seventh") << "sthcw" << Question(answers::ChordKeys{"G", ChordKind::Seventh})
                               << "chord:G:seventh" << "the G seventh chord";
    QTest::newRow("A flat major seventh") << "msthcw" << Question(answers::ChordKeys{"Ab", ChordKind::MajorSeventh})
                                          << "chord:Ab:major-seventh" << "the A\u266D major seventh chord";
    QTest::newRow("D minor seventh") << "misthcw" << Question(answers::ChordKeys{"D", ChordKind::MinorSeventh})
                                     << "chord:D:minor-seventh" << "the D minor seventh chord";
    QTest::newRow("scale") << "ssc" << Question(answers::ScaleTicks{"Bb", {}}) << "scale:Bb"
                           << "the B\u266D major scale";
    QTest::newRow("quarter in 3/4") << "sbbs" << Question(answers::Beats{NoteValue::Quarter, 3, 4}) << "quarter:3/4"
                                    << "the quarter note in 3/4 time";
    QTest::newRow("eighth in 6/8") << "sbbs" << Question(answers::Beats{NoteValue::Eighth, 6, 8}) << "eighth:6/8"
                                   << "the eighth note in 6/8 time";
    // The true flag on the voice note adds "#" to the key and a sharp sign to the letter; the
    // voice name "alto" does not appear in either.
    QTest::newRow("voice note with a sharp")
        << "nsawp" << Question(answers::VoiceNotes{"alto", {{Clef::Treble, 1, true}}}) << "treble:1#"
        << "F\u266F in space 1 of the treble staff";
    QTest::newRow("chord workpage chord")
        << "ChordWorkpage"
        << Question(answers::ChordNames{{{{Clef::Treble, 0}, {Clef::Treble, 2}, {Clef::Treble, 4}}}})
        << "chord:E:minor" << "the E minor chord";
}

void TestItems::names()
{
    QFETCH(QString, instance);
    QFETCH(Question, question);
    QFETCH(QString, key);
    QFETCH(QString, name);
    // Each row's question must yield exactly one item, so front() below always has an item to
    // read.
    const std::vector<items::Item> asked = items::itemsOf(instance.toStdString(), question);
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(asked.front().family),
             QString::fromLatin1(items::familyOf(instance.toStdString()).data()));
    QCOMPARE(QString::fromStdString(asked.front().key), key);
    QCOMPARE(QString::fromStdString(items::englishName(asked.front())), name);
}

void TestItems::everyPlaceAsksNamedItems()
{
    // The book's sheets and a practice sheet of every sheet: every place asks
    // at least one item of its window's family, and every item has a name.
    for (const char* w : worksheets) {
        QVERIFY2(!items::familyOf(w).empty(), w);
        QVERIFY(*items::familyTitle(items::familyOf(w)) != '\0');
        // Starts from the book's own places, then appends those of practice sheets 1 to 6; a sheet
        // number that gives no practice sheet is skipped. The seeds 1001 to 1006 are fixed, so
        // every run checks the same places.
        workpages::AnswerPlaces places = workpages::answerPlacesOf(w);
        for (int sheet = 1; sheet <= 6; ++sheet)
            if (const auto made = workpages::practiceSheet(w, sheet, 1000 + std::uint64_t(sheet)))
                places.insert(places.end(), made->places.begin(), made->places.end());
        QVERIFY2(!places.empty(), w);
        std::set<std::string> distinct;
        for (const workpages::AnswerPlace& p : places) {
            const std::vector<items::Item> asked = items::itemsOf(w, p.question);
            // Every place must ask at least one item; the failure message names the window and the
            // place's first element.
            QVERIFY2(!asked.empty(), (std::string(w) + " " + p.elements.front()).c_str());
            for (const items::Item& i : asked) {
                QCOMPARE(i.family, std::string(items::familyOf(w)));
                // Keys hold no spaces, as in "chord:Ab:major-seventh" or "quarter:3/4".
                QVERIFY2(i.key.find(' ') == std::string::npos, i.key.c_str());
                const std::string name = items::englishName(i);
                // Any name containing "no longer" or a '%' character fails the test.
                QVERIFY2(name.find("no longer") == std::string::npos && name.find('%') == std::string::npos,
                         (i.key + ": " + name).c_str());
                // The set only feeds the log line, so a key asked by several places is counted
                // once there.
                distinct.insert(i.key);
            }
        }
        qInfo("%s: %zu places, %zu distinct items", w, places.size(), distinct.size());
    }
    // LessonBook is not a worksheet: it has an empty family and no items, even for a well-formed
    // KeyName question.
    QVERIFY(items::familyOf("LessonBook").empty());
    QVERIFY(items::itemsOf("LessonBook", answers::KeyName{1, ""}).empty());
}

void TestItems::staffItemsAgreeWithTheRules()
{
    // Every staff place's name carries the letter the rules give it, counted
    // from the bottom line: lines at even positions, spaces at odd ones.
    for (const Clef clef : {Clef::Treble, Clef::Bass})
        for (int position = 0; position <= 8; ++position) {
            const auto asked = items::itemsOf(clef == Clef::Treble ? "btb" : "bsb",
                                              answers::StaffLetter{clef, position});
            // at(0) throws rather than reading past the end if a position yields no item.
            const std::string name = items::englishName(asked.at(0));
            QCOMPARE(name.front(), music::staffLetter(clef, position));
            const std::string where = position % 2 == 0 ? " on line " + std::to_string(position / 2 + 1)
                                                        : " in space " + std::to_string((position + 1) / 2);
            QVERIFY2(name.find(where) != std::string::npos, name.c_str());
            QVERIFY(name.find(clef == Clef::Treble ? "treble" : "bass") != std::string::npos);
        }
}

// The main comes from a macro in owndata.h; the name says it runs without a GUI, as QImage needs
// none.
LYRABEL_GUILESS_TEST_MAIN(TestItems)
#include "test_items.moc"
