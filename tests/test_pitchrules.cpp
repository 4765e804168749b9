// Corvalle Lyrabel — what the book plays, as pitches and times, checked
// against note names worked out by hand and against the music rules.
#include "owndata.h"

#include "diagrams/pitchrules.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace music;

// Registers the enum and vector types with Qt's meta-type system so QTest::addColumn and QFETCH
// can carry them as table columns; std::vector<int> is used by the rhythm table's onset and length
// columns.
Q_DECLARE_METATYPE(music::ChordKind)
Q_DECLARE_METATYPE(music::Clef)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A pitch from a written name with its octave, "C4" = 60, "F#5", "Bb3":
// written out independently of the rules under test.
int pitchOf(const QString& name)
{
    // Each letter sits at its semitone from C, with blanks in the black-key places: C 0, D 2, E 4,
    // F 5, G 7, A 9, B 11. A name must start with an upper-case letter, may have one # or b, and
    // then gives its octave number.
    static const QString letters = QStringLiteral("C D EF G A B");
    int pitch = letters.indexOf(name[0]);
    int i = 1;
    // A single sharp or flat moves the letter one semitone, and the text after it is read as the
    // octave.
    if (name[i] == u'#') { ++pitch; ++i; }
    else if (name[i] == u'b') { --pitch; ++i; }
    // Octave 4 starts at 60. So "C4" is 0 + 12 × 5 = 60, "F#5" is 6 + 72 = 78 and "Bb3" is 10 + 48
    // = 58.
    return pitch + 12 * (name.mid(i).toInt() + 1);
}

// Turns a blank-separated list of names into pitches. Empty parts are skipped, so an empty string
// gives an empty vector, which the tables use to mean "no pitches".
std::vector<int> pitchesOf(const QString& names)
{
    std::vector<int> out;
    for (const QString& n : names.split(u' ', Qt::SkipEmptyParts)) out.push_back(pitchOf(n));
    return out;
}

}  // namespace

// Each _data slot fills a table, and QtTest runs the slot of the same name once per row, reading
// the columns back with QFETCH.
class TestPitchRules : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void staffNotes_data();
    void staffNotes();
    void staffNotesAgreeWithStaffLetters();
    void typedChords_data();
    void typedChords();
    void endlessTextStaysShort();
    void rightChordsAgreeWithChordRules();
    void rightChords_data();
    void rightChords();
    void scales_data();
    void scales();
    void brokenChordTiming();
    void rhythms_data();
    void rhythms();
};

// The index counts semitones up from the first key, and that key lies in the octave from middle C.
// F# is 66, and 66 + 6 = 72 is C5; C + 23 = 83 is B5.
void TestPitchRules::keys_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("sounds");
    QTest::newRow("C first key")          << "C"  << 0  << "C4";
    QTest::newRow("two octaves from C")   << "C"  << 23 << "B5";
    QTest::newRow("three octaves from C") << "C"  << 35 << "B6";
    QTest::newRow("from F# first")        << "F#" << 0  << "F#4";
    QTest::newRow("from F# past B")       << "F#" << 6  << "C5";
    QTest::newRow("from B")               << "B"  << 1  << "C5";
    QTest::newRow("from Db")              << "Db" << 2  << "Eb4";
}

void TestPitchRules::keys()
{
    QFETCH(QString, first);
    QFETCH(int, index);
    QFETCH(QString, sounds);
    // keyNumber's result is dereferenced without a check, so every row's first key must be a name
    // it accepts.
    QCOMPARE(keyPitch(*keyNumber(first.toStdString()), index), pitchOf(sounds));
}

// Positions count lines and spaces from the bottom line (0) to the top line (8). Negative
// positions and positions above 8 reach ledger notes, and sharp raises the note one semitone.
void TestPitchRules::staffNotes_data()
{
    QTest::addColumn<music::Clef>("clef");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<QString>("sounds");
    QTest::newRow("treble bottom line")  << Clef::Treble << 0  << false << "E4";
    QTest::newRow("treble top line")     << Clef::Treble << 8  << false << "F5";
    QTest::newRow("treble third space")  << Clef::Treble << 5  << false << "C5";
    QTest::newRow("middle C below")      << Clef::Treble << -2 << false << "C4";
    QTest::newRow("treble A above")      << Clef::Treble << 10 << false << "A5";
    QTest::newRow("treble F sharp")      << Clef::Treble << 1  << true  << "F#4";
    // The bass staff's bottom line is G2. Position 3 counts G, A, B, C, so it sounds C3, or C#3
    // with the sharp.
    QTest::newRow("bass bottom line")    << Clef::Bass   << 0  << false << "G2";
    QTest::newRow("bass top line")       << Clef::Bass   << 8  << false << "A3";
    QTest::newRow("middle C above bass") << Clef::Bass   << 10 << false << "C4";
    QTest::newRow("bass below")          << Clef::Bass   << -1 << false << "F2";
    QTest::newRow("bass C sharp")        << Clef::Bass   << 3  << true  << "C#3";
}

void TestPitchRules::staffNotes()
{
    QFETCH(music::Clef, clef);
    QFETCH(int, position);
    QFETCH(bool, sharp);
    QFETCH(QString, sounds);
    QCOMPARE(staffPitch(clef, position, sharp), pitchOf(sounds));
}

void TestPitchRules::staffNotesAgreeWithStaffLetters()
{
    // Every line and space sounds the letter the lessons name it by, rising
    // a step at a time.
    static const QString letters = QStringLiteral("C D EF G A B");
    for (Clef clef : {Clef::Treble, Clef::Bass})
        for (int p = 0; p <= 8; ++p) {
            const int pitch = staffPitch(clef, p);
            // A natural note lands on a letter in letters, not on a blank. So this comparison also
            // fails if a plain line or space sounds a black key.
            QCOMPARE(letters[pitch % 12], QChar(staffLetter(clef, p)));
            // Neighbouring places must differ by a half or whole step: more than 0 and at most 2
            // semitones.
            if (p > 0) QVERIFY(pitch > staffPitch(clef, p - 1) && pitch - staffPitch(clef, p - 1) <= 2);
            // The two-argument call gives the plain note, so the sharpened one must be exactly one
            // semitone above it.
            QCOMPARE(staffPitch(clef, p, true), pitch + 1);
        }
}

// These rows pin down namedPitches. The first name sounds in the octave from middle C, and each
// later name sounds the next pitch above the one before, so "C C" climbs to C5 and B is followed
// by D#5. Music signs, commas, extra blanks and lower case are accepted. A name it cannot read is
// dropped while the others are kept.
void TestPitchRules::typedChords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sounds");
    QTest::newRow("C major")            << "C E G"          << "C4 E4 G4";
    QTest::newRow("first name high")    << "B D# F#"        << "B4 D#5 F#5";
    QTest::newRow("flats")              << "Bb D F"         << "Bb4 D5 F5";
    QTest::newRow("music signs")        << "F\u266F A\u266F C\u266F" << "F#4 A#4 C#5";
    QTest::newRow("flat sign")          << "E\u266D G B\u266D" << "Eb4 G4 Bb4";
    QTest::newRow("seventh")            << "D F# A C"       << "D4 F#4 A4 C5";
    QTest::newRow("same name twice")    << "C C"            << "C4 C5";
    QTest::newRow("commas, blanks")     << "  D,F#,  A "    << "D4 F#4 A4";
    QTest::newRow("lower case")         << "c e g"          << "C4 E4 G4";
    // Cb has B's pitch class, and as a first name it sounds B4 rather than B3.
    QTest::newRow("Cb is B")            << "Cb"             << "B4";
    QTest::newRow("no key: H")          << "H"              << "";
    QTest::newRow("double sharp skipped") << "D F## A"      << "D4 A4";
    QTest::newRow("hello")              << "hello"          << "";
    QTest::newRow("empty")              << ""               << "";
    QTest::newRow("glued names")        << "CEG"            << "";
}

void TestPitchRules::typedChords()
{
    QFETCH(QString, typed);
    QFETCH(QString, sounds);
    QCOMPARE(namedPitches(typed.toStdString()), pitchesOf(sounds));
}

void TestPitchRules::endlessTextStaysShort()
{
    // A 10 MiB paste of names climbs to MIDI's top note and stops there.
    std::string paste;
    while (paste.size() < 10u * 1024 * 1024) paste += "C E G ";
    const std::vector<int> pitches = namedPitches(paste);
    QVERIFY(!pitches.empty());
    // Each name climbs above the last, three names to an octave, so reaching the top takes far
    // fewer than 60 pitches. A result anywhere near the paste's length would mean the climb never
    // stopped.
    QVERIFY(pitches.size() < 60);
    QCOMPARE(pitches.front(), 60);
    for (int p : pitches) QVERIFY(p <= highestPitch);
    // The last pitch must lie within an octave of the top, which shows the climb ran until no
    // further name fit rather than stopping early.
    QVERIFY(pitches.back() > highestPitch - 12);
}

void TestPitchRules::rightChordsAgreeWithChordRules()
{
    // For every start key and kind: the keys of the chord rule, rising,
    // starting in the octave from middle C.
    for (ChordKind kind : allChordKinds)
        for (int root = 0; root < 12; ++root) {
            const std::vector<int> pitches = chordPitches(root, kind);
            const std::vector<int> keys = buildChord(root, kind);
            // The sizes must match before the loop below indexes both vectors.
            QCOMPARE(pitches.size(), keys.size());
            // 60 to 71 is C4 through B4, the octave from middle C.
            QVERIFY(pitches.front() >= 60 && pitches.front() <= 71);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                QCOMPARE(pitches[i] % 12, keys[i]);
                // Each chord tone lies above the previous one and less than an octave above it.
                if (i > 0) QVERIFY(pitches[i] > pitches[i - 1] && pitches[i] - pitches[i - 1] < 12);
            }
            // The chord typed as the rule names it sounds the same.
            std::string typed;
            // sharpName spells each key. The blank left after the last name must be ignored by
            // namedPitches.
            for (int k : keys) typed += sharpName(k) + " ";
            QCOMPARE(namedPitches(typed), pitches);
        }
}

void TestPitchRules::rightChords_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<music::ChordKind>("kind");
    QTest::addColumn<QString>("sounds");
    QTest::newRow("C major")     << "C"  << ChordKind::Major        << "C4 E4 G4";
    QTest::newRow("A minor")     << "A"  << ChordKind::Minor        << "A4 C5 E5";
    // The seventh is written E5; pitchOf gives 76, the same number Fb5 would give.
    QTest::newRow("Gb 7th")      << "Gb" << ChordKind::Seventh      << "Gb4 Bb4 Db5 E5";
    QTest::newRow("D major 7th") << "D"  << ChordKind::MajorSeventh << "D4 F#4 A4 C#5";
    QTest::newRow("B minor 7th") << "B"  << ChordKind::MinorSeventh << "B4 D5 F#5 A5";
}

void TestPitchRules::rightChords()
{
    QFETCH(QString, root);
    QFETCH(music::ChordKind, kind);
    QFETCH(QString, sounds);
    QCOMPARE(chordPitches(*keyNumber(root.toStdString()), kind), pitchesOf(sounds));
}

// Each scale runs from the root in octave 4 up to the root an octave higher, eight notes in all.
// Any spelling that gives the right number will do, so F#'s seventh degree is written F5.
void TestPitchRules::scales_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("sounds");
    QTest::newRow("C")  << "C"  << "C4 D4 E4 F4 G4 A4 B4 C5";
    QTest::newRow("F#") << "F#" << "F#4 G#4 A#4 B4 C#5 D#5 F5 F#5";
    QTest::newRow("B")  << "B"  << "B4 C#5 D#5 E5 F#5 G#5 A#5 B5";
    QTest::newRow("Eb") << "Eb" << "Eb4 F4 G4 Ab4 Bb4 C5 D5 Eb5";
}

void TestPitchRules::scales()
{
    QFETCH(QString, root);
    QFETCH(QString, sounds);
    const std::vector<int> pitches = scalePitches(*keyNumber(root.toStdString()));
    QCOMPARE(pitches, pitchesOf(sounds));
    // Cross-check: the scale rule's keys, in order.
    const std::vector<int> keys = majorScale(*keyNumber(root.toStdString()));
    // Runs over majorScale's length, comparing each pitch's class with the rule's key at the same
    // place.
    for (std::size_t i = 0; i < keys.size(); ++i) QCOMPARE(pitches[i] % 12, keys[i]);
}

void TestPitchRules::brokenChordTiming()
{
    // Each note is played alone for 400 ms, one after another, and then all notes sound together
    // for 1500 ms from the end of that run. Three notes start at 0, 400 and 800 and sound together
    // from 3 × 400 = 1200.
    const std::vector<TimedNote> notes = brokenThenTogether({60, 64, 67});
    const std::vector<TimedNote> expected{
        {60, 0, 400}, {64, 400, 400}, {67, 800, 400}, {60, 1200, 1500}, {64, 1200, 1500}, {67, 1200, 1500}};
    // Each TimedNote below is written as pitch, start in ms and length in ms.
    QCOMPARE(notes, expected);
    // oneByOne is the broken run alone, without the final chord.
    QCOMPARE(oneByOne({62, 66}), (std::vector<TimedNote>{{62, 0, 400}, {66, 400, 400}}));
    // An empty chord gives no notes at all, not even a chord at time 0.
    QVERIFY(brokenThenTogether({}).empty());
}

// Declared at namespace scope before rhythms_data, so a vector of Beat can be a table column.
Q_DECLARE_METATYPE(std::vector<music::Beat>)

void TestPitchRules::rhythms_data()
{
    using V = NoteValue;
    QTest::addColumn<std::vector<music::Beat>>("beats");
    QTest::addColumn<std::vector<int>>("onsets");    // of the notes, ms
    QTest::addColumn<std::vector<int>>("lengths");
    QTest::addColumn<int>("total");
    // A quarter lasts 1000 ms in these rows, so an eighth is 500, a half 2000, a sixteenth 250 and
    // a whole 4000.
    QTest::newRow("one quarter") << std::vector<Beat>{{V::Quarter}} << std::vector<int>{0} << std::vector<int>{1000} << 1000;
    QTest::newRow("two eighths, a half")
        << std::vector<Beat>{{V::Eighth}, {V::Eighth}, {V::Half}} << std::vector<int>{0, 500, 1000}
        << std::vector<int>{500, 500, 2000} << 3000;
    // A Beat is written as the value, then true for a rest. A rest moves time on by its length but
    // adds no note, so the third quarter starts at 2000.
    QTest::newRow("rest is silence")
        << std::vector<Beat>{{V::Quarter}, {V::Quarter, true}, {V::Quarter}} << std::vector<int>{0, 2000}
        << std::vector<int>{1000, 1000} << 3000;
    // The third field marks a dot. The dotted half lasts 3000, and four sixteenths of 250 each
    // bring the total to 3000 + 4 × 250 = 4000.
    QTest::newRow("dotted half, sixteenths")
        << std::vector<Beat>{{V::Half, false, true}, {V::Sixteenth}, {V::Sixteenth}, {V::Sixteenth}, {V::Sixteenth}}
        << std::vector<int>{0, 3000, 3250, 3500, 3750} << std::vector<int>{3000, 250, 250, 250, 250} << 4000;
    // A whole rest alone gives no notes but still lasts 4000 ms.
    QTest::newRow("whole rest") << std::vector<Beat>{{V::Whole, true}} << std::vector<int>{} << std::vector<int>{} << 4000;
}

void TestPitchRules::rhythms()
{
    QFETCH(std::vector<music::Beat>, beats);
    QFETCH(std::vector<int>, onsets);
    QFETCH(std::vector<int>, lengths);
    QFETCH(int, total);
    // Every note takes the pitch passed to rhythm, which is 72 here.
    const Rhythm r = rhythm(beats, 72);
    QCOMPARE(r.notes.size(), onsets.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        QCOMPARE(r.notes[i].startMs, onsets[i]);
        QCOMPARE(r.notes[i].lengthMs, lengths[i]);
        QCOMPARE(r.notes[i].pitch, 72);
    }
    QCOMPARE(r.totalMs, total);
    // One click a beat, a quarter note each.
    QCOMPARE(int(r.clicks.size()), (total + 999) / 1000);
    for (std::size_t i = 0; i < r.clicks.size(); ++i) QCOMPARE(r.clicks[i], int(i) * 1000);
}

LYRABEL_APPLESS_TEST_MAIN(TestPitchRules)
#include "test_pitchrules.moc"
