// Corvalle Lyrabel — the practice sheets' content, over many seeds, checked
// against the sheets' rules and the music rules: keys on their keyboards and
// each sheet's easy-to-hard share of names and boxes, chords of the five kinds
// with every key named as the chord rule counts it, notes on the five lines and
// four spaces, scales that fit their keyboard; the same seed gives the same
// content, and a rule that cannot be met is reported, not looped on.
//
// Sections: seeds · bounded tries · Keyboard · chord worksheets · Notes and
//           Staff · Chord Workpage · Scale
#include "owndata.h"

#include "diagrams/answers.h"
#include "diagrams/keyboard.h"
#include "diagrams/musicrules.h"
#include "diagrams/practice/chordsheets.h"
#include "diagrams/practice/chordworkpage.h"
#include "diagrams/practice/keyboardsheets.h"
#include "diagrams/practice/notesandstaff.h"
#include "diagrams/practice/scalesheets.h"
#include "diagrams/practice/tries.h"

#include <QtTest>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using music::ChordKind;
using music::Clef;

namespace {

// ---------------------------------------------------------------------- seeds

// Seeds 0..999, then the ends of the range a user can type and of the type.
std::vector<std::uint64_t> seeds()
{
    // Gives 1004 seeds: 0 to 999, then (1 << 53) - 1 = 9007199254740991, the all-ones 64-bit
    // value, the value with only the top bit set, and 123456789.
    std::vector<std::uint64_t> all;
    for (std::uint64_t s = 0; s < 1000; ++s) all.push_back(s);
    all.insert(all.end(), {(std::uint64_t{1} << 53) - 1, 0xFFFFFFFFFFFFFFFFull, 0x8000000000000000ull, 123456789ull});
    return all;
}

// Returns one half-step count per neighbouring pair, as music::halfStepsUp counts them, so n keys
// give n - 1 counts and an empty or one-key list gives none.
std::vector<int> steps(const std::vector<int>& keys)
{
    std::vector<int> out;
    for (std::size_t i = 1; i < keys.size(); ++i) out.push_back(music::halfStepsUp(keys[i - 1], keys[i]));
    return out;
}

// Half steps between neighbouring keys of each chord the book teaches.
std::vector<int> taughtSteps(ChordKind kind)
{
    // A major chord is a step of 4 then a step of 3. The seventh kinds add a third step: a major
    // seventh is 4 + 3 + 4 = 11 half steps from root to top.
    switch (kind) {
    case ChordKind::Major: return {4, 3};
    case ChordKind::Minor: return {3, 4};
    case ChordKind::Seventh: return {4, 3, 3};
    case ChordKind::MajorSeventh: return {4, 3, 4};
    case ChordKind::MinorSeventh: return {3, 4, 3};
    }
    return {};
}

// Writes the upper keyboard, then the lower, as "index:" followed by each item's name, with "?"
// when asked and a comma after each, and "|" after each keyboard. The text is compared for
// sameness across runs and gathered in a set to count distinct sheets.
std::string text(const practice::KeyboardSheet& s)
{
    std::ostringstream out;
    for (const auto* k : {&s.upper, &s.lower}) {
        for (const auto& key : k->keys) {
            out << key.index << ':';
            for (const auto& i : key.items) out << i.name << (i.asked ? "?" : "") << ',';
        }
        out << '|';
    }
    return out.str();
}

std::string text(const practice::NotesAndStaffSheet& s)
{
    std::ostringstream out;
    // Writes each chord of excerpt A, then excerpt B, as its four voice positions and its sharp
    // voice as a number, with 9 standing for no sharp.
    for (const auto* e : {&s.excerptA, &s.excerptB})
        for (const auto& c : *e)
            out << c.soprano << c.alto << c.tenor << c.bass << (c.sharp ? static_cast<int>(*c.sharp) : 9) << ' ';
    return out.str();
}

std::string text(const std::vector<practice::WrittenChord>& chords)
{
    std::ostringstream out;
    for (const auto& c : chords) {
        // Writes each note as clef number, position and sharp flag, then the chord's root and
        // kind, with a space between chords.
        for (const auto& n : c.notes) out << static_cast<int>(n.clef) << n.position << n.sharp << ',';
        out << c.root << static_cast<int>(c.kind) << ' ';
    }
    return out.str();
}

}  // namespace

class TestPracticeRules : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- bounded tries

    void anImpossibleRuleIsReportedAfterItsTries()
    {
        // This generator never fits, so firstThatFits must call it exactly 250 times and then
        // throw CannotGenerate with "thing" in its message.
        int tries = 0;
        bool thrown = false;
        try {
            practice::firstThatFits(250, "thing", [&]() -> std::optional<int> { ++tries; return std::nullopt; });
        } catch (const practice::CannotGenerate& e) {
            thrown = true;
            QVERIFY(std::string(e.what()).find("thing") != std::string::npos);
        }
        QVERIFY(thrown);
        QCOMPARE(tries, 250);
        int calls = 0;
        // This generator fits on its third call, so the fitted value 7 is returned and no fourth
        // call is made.
        QCOMPARE(practice::firstThatFits(10, "thing", [&]() -> std::optional<int> { return ++calls == 3 ? std::optional<int>(7) : std::nullopt; }), 7);
        QCOMPARE(calls, 3);
    }

    // ------------------------------------------------------------------ Keyboard

    void keyboardSheetsKeepTheirRules_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<bool>("lower");
        // The design's easy-to-hard table, per keyboard:
        // white keys given / asked, black keys both given / one given / both asked.
        QTest::addColumn<QList<int>>("share");
        // The five columns add up to the keys used on that keyboard. Row "2 upper" has 7 white
        // keys (4 given, 3 asked) and 5 black keys (2 with both names given, 2 with one, 1 with
        // both asked).
        QTest::newRow("1 upper") << 1 << false << QList<int>{4, 3, 5, 0, 0};
        QTest::newRow("1 lower") << 1 << true << QList<int>{1, 6, 5, 0, 0};
        QTest::newRow("2 upper") << 2 << false << QList<int>{4, 3, 2, 2, 1};
        QTest::newRow("2 lower") << 2 << true << QList<int>{1, 6, 1, 4, 0};
        QTest::newRow("3 upper") << 3 << false << QList<int>{0, 7, 0, 0, 0};
        QTest::newRow("3 lower") << 3 << true << QList<int>{0, 7, 0, 0, 0};
        QTest::newRow("4 upper") << 4 << false << QList<int>{0, 0, 0, 0, 3};
        QTest::newRow("4 lower") << 4 << true << QList<int>{0, 0, 0, 0, 3};
        QTest::newRow("5 upper") << 5 << false << QList<int>{0, 7, 0, 0, 5};
        QTest::newRow("5 lower") << 5 << true << QList<int>{0, 8, 0, 0, 5};
    }

    void keyboardSheetsKeepTheirRules()
    {
        QFETCH(int, sheet);
        QFETCH(bool, lower);
        QFETCH(QList<int>, share);
        // The keys the sheet draws, from the drawn keyboard itself.
        const diagrams::Keyboard drawn(diagrams::keyboardWorkpageSheet(sheet, lower));
        const practice::KeyboardExtent extent = practice::keyboardExtent(sheet, lower);
        QCOMPARE(extent.count, static_cast<int>(drawn.keys().size()));
        QCOMPARE(extent.firstKey, drawn.at(0).number);

        std::set<std::string> different;
        for (const std::uint64_t seed : seeds()) {
            const practice::KeyboardSheet s = practice::keyboardSheet(sheet, seed);
            // The same seed must give the same text, and `different` gathers each distinct sheet
            // over all seeds.
            QCOMPARE(text(s), text(practice::keyboardSheet(sheet, seed)));
            different.insert(text(s));
            QList<int> counted{0, 0, 0, 0, 0};
            int previous = -1;
            for (const practice::KeyContent& key : (lower ? s.lower : s.upper).keys) {
                // Indexes must rise strictly and stay within the drawn keys, so no key appears
                // twice.
                QVERIFY2(key.index > previous && key.index < static_cast<int>(drawn.keys().size()), "a key off the keyboard");
                previous = key.index;
                const diagrams::Key& k = drawn.at(key.index);
                int asked = 0;
                std::string shown;
                for (const practice::KeyItem& item : key.items) {
                    // Asked and shown names alike must name the key's own number, so a black key's
                    // two names are two spellings of one key.
                    QCOMPARE(music::keyNumber(item.name), std::optional<int>(k.number));  // every name names its key
                    if (item.asked) ++asked;
                    else shown = item.name;
                }
                // A white key carries one name and counts in column 0 (given) or 1 (asked). A
                // black key carries two different names and counts in column 2, 3 or 4 for 0, 1 or
                // 2 names asked.
                if (!k.black) {
                    QCOMPARE(key.items.size(), std::size_t{1});
                    ++counted[asked ? 1 : 0];
                    continue;
                }
                QCOMPARE(key.items.size(), std::size_t{2});
                QVERIFY2(key.items[0].name != key.items[1].name, "a black key shows or asks one name twice");
                ++counted[asked == 0 ? 2 : asked == 1 ? 3 : 4];
                // A box beside a shown name asks the other name: the rule's answer.
                for (const practice::KeyItem& item : key.items)
                    if (item.asked && asked == 1)
                        QCOMPARE(item.name, answers::rightAnswer(answers::KeyName{k.number, shown}));
            }
            QCOMPARE(counted, share);
        }
        // Sheets that give something choose what to give; sheets asking every key have one form.
        const bool chooses = share[0] + share[2] + share[3] > 0 || (share[4] > 0 && share[4] < 5);
        if (chooses) QVERIFY2(different.size() > 20, "the seed hardly changes the sheet");
        else QCOMPARE(different.size(), std::size_t{1});
    }

    // -------------------------------------------------------------- chord worksheets

    void chordQuestionsAskEveryKeyAndTheRulesAnswerThem()
    {
        std::set<std::string> different;
        for (const std::uint64_t seed : seeds()) {
            const practice::ChordQuestions q = practice::chordQuestions(seed);
            const practice::ChordQuestions again = practice::chordQuestions(seed);
            // The same seed must give both columns again, in the same order.
            QVERIFY(q.left == again.left && q.right == again.right);
            std::set<int> all;
            for (const auto* column : {&q.left, &q.right}) {
                std::set<int> inColumn;
                for (const std::string& name : *column) {
                    const auto key = music::keyNumber(name);
                    QVERIFY2(key.has_value(), name.c_str());
                    // A name is a letter, optionally followed by a second character that must be #
                    // or b.
                    QVERIFY2(name.size() == 1 || name[1] == '#' || name[1] == 'b', name.c_str());
                    // insert(...).second is false for a key already in the column, which catches a
                    // repeat.
                    QVERIFY2(inColumn.insert(*key).second, "a key asked twice in one column");
                    all.insert(*key);
                    // The key each window shows is its chord's keys, counted in half steps.
                    for (const ChordKind kind : music::allChordKinds) {
                        const std::string answer = answers::rightAnswer(answers::ChordKeys{name, kind});
                        // rfind(..., 0) == 0 is a prefix test: the answer must begin with the
                        // asked key's name and a space.
                        QVERIFY(answer.rfind(name + " ", 0) == 0);
                        const auto keys = music::parseKeys(answer);
                        QVERIFY2(keys.has_value(), answer.c_str());
                        QCOMPARE(keys->front(), *key);
                        // The keys parsed from the rule's answer must step by the taught
                        // intervals, and judging that same answer must give Right.
                        QCOMPARE(steps(*keys), taughtSteps(kind));
                        QCOMPARE(answers::judge(answers::ChordKeys{name, kind}, answer).verdict, answers::Verdict::Right);
                    }
                }
                QCOMPARE(inColumn.size(), std::size_t{practice::chordRows});
            }
            // Each column must hold chordRows distinct keys, and the two columns together must
            // cover all 12 keys.
            QCOMPARE(all.size(), std::size_t{12});
            std::string both;
            for (const auto* column : {&q.left, &q.right})
                for (const std::string& name : *column) both += name + ",";
            different.insert(both);
        }
        // Over 990 of the 1004 seeds must give a different pair of columns.
        QVERIFY(different.size() > 990);
    }

    // -------------------------------------------------------------- Notes and Staff

    void notesAndStaffChordsStandOnTheStaffsAndMakeChords()
    {
        using practice::Voice;
        std::set<std::string> different;
        for (const std::uint64_t seed : seeds()) {
            const practice::NotesAndStaffSheet s = practice::notesAndStaffSheet(seed);
            QCOMPARE(text(s), text(practice::notesAndStaffSheet(seed)));
            different.insert(text(s));
            // Excerpt A always has 5 chords and excerpt B 9.
            QCOMPARE(s.excerptA.size(), std::size_t{5});
            QCOMPARE(s.excerptB.size(), std::size_t{9});
            int sharpsA = 0;
            for (const auto* excerpt : {&s.excerptA, &s.excerptB})
                for (std::size_t i = 0; i < excerpt->size(); ++i) {
                    const practice::FourVoices& c = (*excerpt)[i];
                    for (const int p : {c.soprano, c.alto, c.tenor, c.bass})
                        QVERIFY2(p >= 0 && p <= 8, "a note off the five lines and four spaces");
                    // The pair on a staff shares a stem a third apart, the upper voice above.
                    QCOMPARE(c.soprano - c.alto, 2);
                    QCOMPARE(c.tenor - c.bass, 2);
                    // Sharps may occur only in excerpt A and only on alto or bass, and each sheet
                    // has exactly one, which is checked after the loop.
                    if (c.sharp) {
                        QVERIFY2(excerpt == &s.excerptA, "a sharp in excerpt B");
                        QVERIFY2(*c.sharp == Voice::Alto || *c.sharp == Voice::Bass, "a sharp on an upper voice");
                        ++sharpsA;
                    }
                    std::vector<std::string> names;
                    for (const Voice v : {Voice::Soprano, Voice::Alto, Voice::Tenor, Voice::Bass}) {
                        const std::string name = practice::voiceName(c, v);
                        QVERIFY2(music::keyNumber(name).has_value(), name.c_str());  // no E# or B#
                        names.push_back(name);
                    }
                    // The four voice names must be recognised by findChord as one of the chord
                    // kinds.
                    const music::ChordFinding found = music::findChord(names);
                    QVERIFY2(found.kind.has_value(), "four voices that make none of the five chords");
                    // Where the bass pair's stem hangs down, it starts on the staff's upper half.
                    if (excerpt == &s.excerptB && (i == 0 || i == 3 || i == 4)) QVERIFY(c.tenor >= 6);
                }
            QCOMPARE(sharpsA, 1);
            // Each voice read out is its staff letters in order, as the checker reads it.
            std::vector<answers::WrittenNote> tenor;
            std::string letters;
            for (const practice::FourVoices& c : s.excerptA) {
                tenor.push_back({Clef::Bass, c.tenor, c.sharp == Voice::Tenor});
                letters += (letters.empty() ? "" : " ") + practice::voiceName(c, Voice::Tenor);
            }
            QCOMPARE(answers::rightAnswer(answers::VoiceNotes{"tenor", tenor}), letters);
        }
        QVERIFY(different.size() > 990);
    }

    // -------------------------------------------------------------- Chord Workpage

    void chordWorkpageChordsAreTaughtChordsOnTheStaffs()
    {
        std::set<std::string> different;
        std::set<int> kindsSeen;
        for (const std::uint64_t seed : seeds()) {
            const auto chords = practice::chordWorkpageChords(seed);
            QCOMPARE(text(chords), text(practice::chordWorkpageChords(seed)));
            different.insert(text(chords));
            // Every seed must give exactly chordWorkpageNewChords chords, and the same ones again
            // for the same seed.
            QCOMPARE(static_cast<int>(chords.size()), practice::chordWorkpageNewChords);
            std::set<std::pair<int, int>> named;
            for (const practice::WrittenChord& c : chords) {
                // A root and kind pair may appear only once per sheet, and root 4 with Minor never
                // appears.
                QVERIFY2(named.insert({c.root, static_cast<int>(c.kind)}).second, "two chords alike");
                QVERIFY2(!(c.root == 4 && c.kind == ChordKind::Minor), "the worked example asked again");
                int treble = 0, bass = 0;
                std::vector<std::string> names;
                std::vector<answers::WrittenNote> notes;
                for (std::size_t i = 0; i < c.notes.size(); ++i) {
                    const practice::StaffNote& n = c.notes[i];
                    QVERIFY2(n.position >= 0 && n.position <= 8, "a head off the five lines and four spaces");
                    (n.clef == Clef::Treble ? treble : bass)++;
                    // Every earlier head on the same clef must sit at least 2 positions higher.
                    // Heads are therefore listed from top to bottom, and no two on one staff are
                    // on neighbouring positions.
                    for (std::size_t j = 0; j < i; ++j)
                        if (c.notes[j].clef == n.clef) QVERIFY2(c.notes[j].position - n.position >= 2, "heads touch, or out of order");
                    // Once a bass-clef note appears, every later note must be bass clef.
                    if (i > 0 && c.notes[i - 1].clef == Clef::Bass) QCOMPARE(n.clef, Clef::Bass);  // treble first
                    notes.push_back({n.clef, n.position, n.sharp});
                    names.push_back(answers::noteName(notes.back()));
                }
                // Each chord has exactly two treble heads and one or two bass heads, so 3 or 4
                // notes in all.
                QCOMPARE(treble, 2);
                QVERIFY(bass == 1 || bass == 2);
                // Every key of the chord is written, and the Chords page's method names it.
                std::set<int> keys;
                // A set drops repeated keys. With four heads over a three-key chord, one key is
                // written twice and the set still equals buildChord's keys.
                for (const std::string& name : names) keys.insert(*music::keyNumber(name));
                const std::vector<int> built = music::buildChord(c.root, c.kind);
                QCOMPARE(keys, std::set<int>(built.begin(), built.end()));
                QCOMPARE(steps(built), taughtSteps(c.kind));
                // The names must lead findChord back to the chord's own root and kind, and the
                // chord-names answer must not be "none".
                const music::ChordFinding found = music::findChord(names);
                QCOMPARE(found.root, std::optional<int>(c.root));
                QVERIFY(found.kind == c.kind);
                kindsSeen.insert(static_cast<int>(c.kind));
                QVERIFY(answers::rightAnswer(answers::ChordNames{{notes}}) != "none");
            }
        }
        // Across all seeds, each of the five chord kinds must appear at least once.
        QCOMPARE(kindsSeen.size(), std::size_t{5});
        QVERIFY(different.size() > 990);
    }

    // ----------------------------------------------------------------------- Scale

    void scaleStartsFitTheirKeyboard()
    {
        const diagrams::Keyboard row(diagrams::scaleWorkpageRow(0));
        // Row 0 of the Scale workpage must draw exactly scaleKeyboardKeys keys, the count the
        // generator plans for.
        QCOMPARE(static_cast<int>(row.keys().size()), practice::scaleKeyboardKeys);
        std::set<std::string> different;
        for (const std::uint64_t seed : seeds()) {
            const practice::ScaleSheet s = practice::scaleSheet(seed);
            QVERIFY(s.startingKeys == practice::scaleSheet(seed).startingKeys);
            std::set<int> starts;
            std::string all;
            for (const std::string& name : s.startingKeys) {
                all += name + ",";
                const auto key = music::keyNumber(name);
                QVERIFY2(key.has_value(), name.c_str());
                // No starting key may appear twice on one sheet.
                QVERIFY2(starts.insert(*key).second, "one starting key twice on a sheet");
                // The keys to tick, by the scale rule, on the drawn keyboard.
                answers::ScaleTicks q{name, {}};
                // Giving every drawn key as a box makes the returned ticks indexes into the row.
                for (const diagrams::Key& k : row.keys()) q.boxKeys.push_back(k.number);
                const std::vector<int> ticks = answers::rightTicks(q);
                QCOMPARE(ticks.size(), std::size_t{8});
                QCOMPARE(row.at(ticks.front()).number, *key);
                QCOMPARE(row.at(ticks.back()).number, *key);  // ends on the same letter an octave up
                QVERIFY(ticks.back() < practice::scaleKeyboardKeys);
                std::vector<int> gaps;
                for (std::size_t i = 1; i < ticks.size(); ++i) gaps.push_back(ticks[i] - ticks[i - 1]);
                // The gaps 2, 2, 1, 2, 2, 2, 1 add up to 12, so the last tick lies 12 indexes
                // after the first. Since it must stay below scaleKeyboardKeys, the first tick can
                // be at most scaleKeyboardKeys - 13.
                QCOMPARE(gaps, (std::vector<int>{2, 2, 1, 2, 2, 2, 1}));
                // scaleSpan must give, from the key alone, the same first and last index that the
                // scale rule ticks.
                const practice::ScaleSpan span = practice::scaleSpan(*key);
                QCOMPARE(span.first, ticks.front());
                QCOMPARE(span.last, ticks.back());
            }
            different.insert(all);
        }
        // Over 500 of the 1004 seeds must give a different list of starting keys.
        QVERIFY(different.size() > 500);
    }
};

LYRABEL_GUILESS_TEST_MAIN(TestPracticeRules)
#include "test_practicerules.moc"
