// Corvalle Lyrabel — the rules that answer questions, as tables: typed text →
// verdict and sentence, per kind of answer.
#include "owndata.h"

#include "diagrams/answers.h"

#include <QtTest>

#include <string>

using namespace answers;
using music::ChordKind;
using music::Clef;
using music::NoteValue;

// Registers Verdict with Qt's meta-type system, so the tables below can hold it in a
// QTest::addColumn<Verdict> column and QFETCH can read it back.
Q_DECLARE_METATYPE(answers::Verdict)

namespace {

// One-letter names keep the verdict column of each table narrow, so the rows stay aligned; N
// stands for NotAnswered.
constexpr Verdict R = Verdict::Right, W = Verdict::Wrong, N = Verdict::NotAnswered;

// Verdict and sentence of one row; the sentence must contain `part`.
void expect(const Judgement& j, Verdict verdict, const QString& part) {
    QCOMPARE(j.verdict, verdict);
    // Only the verdict must match exactly. The sentence passes if it merely contains `part`, so a
    // row can give a short piece such as "gets 2." instead of the whole sentence. The failure
    // message quotes both texts.
    QVERIFY2(QString::fromStdString(j.sentence).contains(part),
             qPrintable(QStringLiteral("sentence \"%1\" lacks \"%2\"").arg(QString::fromStdString(j.sentence), part)));
}

// Positions count up the staff from the bottom line: even numbers are lines and odd numbers are
// spaces. Traced from the staff-letter rows: treble 2 is the second line (G), treble 1 the first
// space (F), treble 8 the fifth line (F), and bass 5 the third space (E). The sharp flag defaults
// to false.
WrittenNote t(int position, bool sharp = false) { return {Clef::Treble, position, sharp}; }
WrittenNote b(int position, bool sharp = false) { return {Clef::Bass, position, sharp}; }

// The Chord Workpage's chord 1 (G E on the treble, B G on the bass) and chord 2 (D A / A C).
const std::vector<std::vector<WrittenNote>> twoChords{{t(2), t(0), b(2), b(0)}, {t(6), t(3), b(8), b(3)}};

// Every question the rules can ask of one note value, staff position, key or chord.
const std::vector<Question>& everyQuestion() {
    // The list is built once, by a lambda run for a function-local static. The data function and
    // the test function both index it, so row index i means the same question in both only because
    // this order never changes.
    static const std::vector<Question> all = [] {
        std::vector<Question> q;
        // Five note values against bottoms 2, 4 and 8 give 15 Beats questions. The top is fixed at
        // 3 here, even with bottom 2, unlike beats(), which runs bottom 2 in 2/2.
        for (NoteValue v : {NoteValue::Whole, NoteValue::Half, NoteValue::Quarter, NoteValue::Eighth, NoteValue::Sixteenth})
            for (int bottom : {2, 4, 8}) q.push_back(Beats{v, 3, bottom});
        // Nine positions, from the bottom line (0) to the fifth line (8), on each clef give 18
        // StaffLetter questions.
        for (int p = 0; p <= 8; ++p) {
            q.push_back(StaffLetter{Clef::Treble, p});
            q.push_back(StaffLetter{Clef::Bass, p});
        }
        // Keys count half steps up from C, as the key-name rows show (1 is C#/Db, 2 is D, 10 is
        // A#/Bb).
        for (int k = 0; k < 12; ++k) {
            q.push_back(KeyName{k, ""});
            // A black key also gets two questions that show one of its names. By the key-name
            // rows, the box then takes only the other name.
            if (music::isBlack(k)) {
                q.push_back(KeyName{k, music::sharpName(k)});
                q.push_back(KeyName{k, music::flatName(k)});
            }
            // Every chord kind gets a question on the sharp spelling of each start key. Black keys
            // also get one on the flat spelling, so chords named from Db or Ab are covered.
            for (ChordKind kind : music::allChordKinds) {
                q.push_back(ChordKeys{music::sharpName(k), kind});
                if (music::isBlack(k)) q.push_back(ChordKeys{music::flatName(k), kind});
            }
        }
        // The two Chord Workpage questions close the list; both are asked over the same two
        // chords.
        q.push_back(ChordNames{twoChords});
        q.push_back(ChordNotes{twoChords});
        return q;
    }();
    return all;
}

}  // namespace

// Each slot with a _data partner is table-driven: QtTest runs the slot once per row that the _data
// function adds, and the slot fetches that row's columns.
class TestAnswers : public QObject {
    Q_OBJECT

private slots:
    void beats_data();
    void beats();
    void staffLetters_data();
    void staffLetters();
    void keyNames_data();
    void keyNames();
    void chordKeys_data();
    void chordKeys();
    void voices_data();
    void voices();
    void chordWorkpage_data();
    void chordWorkpage();
    void scales_data();
    void scales();
    void rightSentencesNeverSayWrong_data();
    void rightSentencesNeverSayWrong();
    void badInputIsWrongNotAltered_data();
    void badInputIsWrongNotAltered();
};

// ----------------------------------------------------------------------- beats

void TestAnswers::beats_data() {
    // The note value is stored as an int because NoteValue has no registered meta-type here.
    // beats() casts it back with NoteValue(value).
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    const int half = int(NoteValue::Half), quarter = int(NoteValue::Quarter), eighth = int(NoteValue::Eighth),
              sixteenth = int(NoteValue::Sixteenth), whole = int(NoteValue::Whole);
    //                                         value      bottom typed          verdict sentence
    QTest::newRow("digits")           << half      << 4 << "2"           << R << "In 3/4 a quarter note gets one beat, so a half note gets 2.";
    QTest::newRow("word")             << half      << 4 << "two"         << R << "gets 2.";
    QTest::newRow("word, capital")    << whole     << 4 << " Four "      << R << "gets 4.";
    QTest::newRow("fraction")         << eighth    << 4 << "1/2"         << R << "an eighth note gets 1/2.";
    QTest::newRow("fraction sign")    << eighth    << 4 << "\u00BD"      << R << "gets 1/2.";
    QTest::newRow("fraction spaced")  << eighth    << 4 << "1 / 2"       << R << "gets 1/2.";
    QTest::newRow("fraction word")    << eighth    << 4 << "a half"      << R << "gets 1/2.";
    QTest::newRow("unreduced")        << eighth    << 4 << "2/4"         << R << "gets 1/2.";
    QTest::newRow("decimal")          << eighth    << 4 << "0.5"         << R << "gets 1/2.";
    QTest::newRow("quarter sign")     << sixteenth << 4 << "\u00BC"      << R << "gets 1/4.";
    // In 3/8 the eighth note takes the beat, so a quarter note is worth 2 beats. Typing 3, the
    // quarter's count in 3/4, must be judged wrong.
    QTest::newRow("3/8, quarter")     << quarter   << 8 << "3"           << W << "In 3/8 an eighth note gets one beat, so a quarter note gets 2.";
    QTest::newRow("3/8, quarter ok")  << quarter   << 8 << "2"           << R << "so a quarter note gets 2.";
    QTest::newRow("2/2, half")        << half      << 2 << "1"           << R << "In 2/2 a half note gets one beat.";
    QTest::newRow("2/2, 16th")        << sixteenth << 2 << "1/8"         << R << "gets 1/8.";
    QTest::newRow("2/2, 16th wrong")  << sixteenth << 2 << "1/4"         << W << "a sixteenth note gets 1/8.";
    // Typing 2 for an eighth note in 3/4 is the reciprocal of the right 1/2. It must be wrong, and
    // the sentence must give 1/2.
    QTest::newRow("inverted")         << eighth    << 4 << "2"           << W << "gets 1/2.";
    QTest::newRow("empty")            << half      << 4 << ""            << N << "Nothing";
    QTest::newRow("whitespace")       << half      << 4 << "  \t "       << N << "Nothing";
    QTest::newRow("letters")          << half      << 4 << "G"           << W << "not a number of beats";
    // A zero denominator must come back as "not a number of beats", not as a failure of the
    // arithmetic.
    QTest::newRow("divide by zero")   << half      << 4 << "1/0"         << W << "not a number of beats";
    // Two numbers are rejected even when each one alone would be right.
    QTest::newRow("two numbers")      << half      << 4 << "2 2"         << W << "not a number of beats";
}

void TestAnswers::beats() {
    QFETCH(int, value);
    QFETCH(int, bottom);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    // The top number is not a column of the table. Bottom 2 runs in 2/2 and any other bottom runs
    // in 3/bottom, which matches the sentences "In 2/2", "In 3/4" and "In 3/8".
    const int top = bottom == 2 ? 2 : 3;
    expect(judge(Beats{NoteValue(value), top, bottom}, typed.toStdString()), verdict, sentence);
}

// -------------------------------------------------------------- staff letters

void TestAnswers::staffLetters_data() {
    QTest::addColumn<bool>("treble");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    //                                  treble position typed   verdict sentence
    QTest::newRow("treble line 2")  << true  << 2 << "G"   << R << "This note sits on the second line of the treble staff: G.";
    // Lower case and surrounding blanks (next row) are accepted as the same letter.
    QTest::newRow("lower case")     << true  << 2 << "g"   << R << ": G.";
    QTest::newRow("spaces round")   << true  << 2 << " g " << R << ": G.";
    QTest::newRow("treble wrong")   << true  << 2 << "E"   << W << "This note sits on the second line of the treble staff: G.";
    QTest::newRow("bass line 2")    << false << 2 << "B"   << R << "on the second line of the bass staff: B.";
    // Typing G, the letter that position 2 has on the treble staff, is wrong on the bass staff;
    // the sentence gives B.
    QTest::newRow("bass as treble") << false << 2 << "G"   << W << "bass staff: B.";
    QTest::newRow("bass space 3")   << false << 5 << "E"   << R << "in the third space of the bass staff: E.";
    QTest::newRow("treble top")     << true  << 8 << "F"   << R << "fifth line of the treble staff: F.";
    QTest::newRow("not a letter")   << true  << 1 << "H"   << W << "not a letter from A to G";
    // Extra letters make the answer wrong even when the first one, F, is right. A sharp (next row)
    // does the same.
    QTest::newRow("two letters")    << true  << 1 << "FA"  << W << "first space of the treble staff: F.";
    QTest::newRow("with a sharp")   << true  << 1 << "F#"  << W << ": F.";
    QTest::newRow("empty")          << true  << 1 << ""    << N << "Nothing";
}

void TestAnswers::staffLetters() {
    QFETCH(bool, treble);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    // The bool column picks the clef, so Clef needs no meta-type of its own.
    expect(judge(StaffLetter{treble ? Clef::Treble : Clef::Bass, position}, typed.toStdString()), verdict, sentence);
}

// ------------------------------------------------------------------- key names

void TestAnswers::keyNames_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    //                                       key shown  typed      verdict sentence
    QTest::newRow("white")               << 2 << ""   << "D"       << R << "This white key is D.";
    QTest::newRow("white, lower case")   << 2 << ""   << "d"       << R << "is D.";
    QTest::newRow("white wrong")         << 2 << ""   << "E"       << W << "This white key is D.";
    QTest::newRow("black, sharp")        << 1 << ""   << "C#"      << R << "This black key is C# or Db.";
    QTest::newRow("black, flat")         << 1 << ""   << "Db"      << R << "C# or Db.";
    // Unicode flat and sharp signs are accepted in place of b and #, in either letter case.
    QTest::newRow("black, signs")        << 1 << ""   << "D\u266D" << R << "C# or Db.";
    QTest::newRow("black, sharp sign")   << 1 << ""   << "c\u266F" << R << "C# or Db.";
    QTest::newRow("black, lower flat")   << 1 << ""   << "db"      << R << "C# or Db.";
    QTest::newRow("black, letter only")  << 1 << ""   << "C"       << W << "This black key is C# or Db.";
    // When the key already shows one of its names, only the other name is right; typing the shown
    // name again (next row) is wrong.
    QTest::newRow("shown sharp, flat")   << 1 << "C#" << "Db"      << R << "it shows C#, so the box takes Db.";
    QTest::newRow("shown sharp, sharp")  << 1 << "C#" << "C#"      << W << "it shows C#, so the box takes Db.";
    QTest::newRow("shown flat, sharp")   << 10 << "Bb" << "A#"     << R << "the box takes A#.";
    // A lower-case "bb" is read as B flat, the name already shown, so it is judged wrong rather
    // than rejected as unreadable.
    QTest::newRow("shown flat, flat")    << 10 << "Bb" << "bb"     << W << "the box takes A#.";
    // E# is refused as a key name outright, not taken to mean key 5.
    QTest::newRow("no such key")         << 4 << ""   << "E#"      << W << "not a key name";
    // Both names together are wrong, even though each alone would be right.
    QTest::newRow("two names")           << 1 << ""   << "C# Db"   << W << "Write one key name.";
    QTest::newRow("empty")               << 1 << ""   << ""        << N << "Nothing";
}

void TestAnswers::keyNames() {
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    expect(judge(KeyName{key, shown.toStdString()}, typed.toStdString()), verdict, sentence);
}

// ------------------------------------------------------------------ chord keys

void TestAnswers::chordKeys_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    // Chord kinds travel through the table as ints and are cast back with ChordKind(kind) in
    // chordKeys().
    const int major = int(ChordKind::Major), minor = int(ChordKind::Minor), seventh = int(ChordKind::Seventh),
              minor7 = int(ChordKind::MinorSeventh);
    //                                        first  kind     typed             verdict sentence
    QTest::newRow("as the book")          << "D"  << major  << "D F# A"        << R << "D F# A: 4 half steps, then 3: a major chord on D.";
    QTest::newRow("commas")               << "D"  << major  << "d, f#, a"      << R << "a major chord on D.";
    QTest::newRow("hyphens")              << "D"  << major  << "D-F#-A"        << R << "a major chord on D.";
    QTest::newRow("no blanks")            << "D"  << major  << "DF#A"          << R << "a major chord on D.";
    // Gb is the same key as F#, so the rule compares keys by pitch, not by spelling.
    QTest::newRow("flat name")            << "D"  << major  << "D Gb A"        << R << "a major chord on D.";
    QTest::newRow("signs")                << "D"  << major  << "D F\u266F A"   << R << "a major chord on D.";
    // Keys given out of order are still right, and the sentence restates them upward from the
    // first key.
    QTest::newRow("other order")          << "D"  << major  << "A D F#"        << R << "written from its first key upwards: D F# A";
    // D is key 2 and F is key 5, which is 3 half steps apart. A major chord needs 4, so the
    // sentence names F# (key 6).
    QTest::newRow("third a half low")     << "D"  << major  << "D F A"         << W << "F is 3 half steps above D; a major chord needs 4: F#.";
    QTest::newRow("missing key")          << "D"  << major  << "D F#"          << W << "A major chord has 3 keys: D F# A.";
    QTest::newRow("extra key")            << "D"  << major  << "D F# A C"      << W << "A major chord has 3 keys";
    // F# repeated lies 0 half steps above F#, where 3 are needed, so the sentence names A.
    QTest::newRow("repeated key")         << "D"  << major  << "D F# F#"       << W << "a major chord needs 3: A.";
    // E G# B is a major chord, but it starts on E where the question asks for D, so it is wrong.
    QTest::newRow("wrong start")          << "D"  << major  << "E G# B"        << W << "This chord starts on D: D F# A.";
    QTest::newRow("minor")                << "E"  << minor  << "E G B"         << R << "3 half steps, then 4: a minor chord on E.";
    QTest::newRow("minor as major")       << "E"  << minor  << "E G# B"        << W << "G# is 4 half steps above E; a minor chord needs 3: G.";
    // D# is the same key as Eb, so Ab C D# passes.
    QTest::newRow("flat start")           << "Ab" << major  << "Ab C D#"       << R << "a major chord on Ab.";
    QTest::newRow("flat start, sharps")   << "Ab" << major  << "G# C Eb"       << R << "a major chord on Ab.";
    QTest::newRow("7th")                  << "G"  << seventh << "G B D F"      << R << "4 half steps, then 3, then 3: a 7th chord on G.";
    // F# is 4 half steps above D, but the last step of a 7th chord is 3, which gives F.
    QTest::newRow("7th, last wrong")      << "G"  << seventh << "G B D F#"     << W << "F# is 4 half steps above D; a 7th chord needs 3: F.";
    // F, G#, C, Eb step 3, 4, then 3 half steps: a minor 7th, although G# would usually be spelled
    // Ab.
    QTest::newRow("minor 7th")            << "F"  << minor7 << "F G# C Eb"     << R << "a minor 7th chord on F.";
    // H is not a key name, so the whole list is refused, not judged key by key.
    QTest::newRow("not names")            << "D"  << major  << "D F# H"        << W << "not a list of key names";
    QTest::newRow("empty")                << "D"  << major  << ""              << N << "Nothing";
    QTest::newRow("whitespace")           << "D"  << major  << " \t  "         << N << "Nothing";
}

void TestAnswers::chordKeys() {
    QFETCH(QString, first);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    expect(judge(ChordKeys{first.toStdString(), ChordKind(kind)}, typed.toStdString()), verdict, sentence);
}

// ---------------------------------------------------------------------- voices

void TestAnswers::voices_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    // The alto of the first excerpt: line 1, space 1 with a sharp, line 1, line 1, space 2.
    //                                   typed             verdict sentence
    QTest::newRow("as the key")      << "E F# E E A"    << R << "The alto part reads E F# E E A.";
    QTest::newRow("no blanks")       << "EF#EEA"        << R << "reads E F# E E A.";
    QTest::newRow("flat name")       << "e gb e e a"    << R << "reads E F# E E A.";
    // A missing sharp is reported on the note that lacks it, and the sentence names the sharp.
    QTest::newRow("sharp forgotten") << "E F E E A"     << W << "Note 2 of the alto part sits in the first space of the treble staff, with a sharp: F#.";
    QTest::newRow("last wrong")      << "E F# E E G"    << W << "Note 5 of the alto part sits in the second space of the treble staff: A.";
    QTest::newRow("one short")       << "E F# E E"      << W << "The alto part has 5 notes: E F# E E A.";
    // Order matters for voices: A typed first is reported as note 1, even though every letter is
    // in the part.
    QTest::newRow("other order")     << "A E E F# E"    << W << "Note 1";
    QTest::newRow("garbage")         << "alto notes"    << W << "not a list of note names";
    QTest::newRow("empty")           << ""              << N << "Nothing";
}

void TestAnswers::voices() {
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    const VoiceNotes alto{"alto", {t(0), t(1, true), t(0), t(0), t(3)}};
    expect(judge(alto, typed.toStdString()), verdict, sentence);
    // rightAnswer must spell the part with sharps and single spaces, checked again on each row.
    QCOMPARE(QString::fromStdString(rightAnswer(alto)), QStringLiteral("E F# E E A"));
}

// ------------------------------------------------------------- Chord Workpage

void TestAnswers::chordWorkpage_data() {
    QTest::addColumn<bool>("names");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    //                                             names  typed                       verdict sentence
    QTest::newRow("notes, every letter")       << false << "GEBG, DAAC"              << R << "notes of all 2 chords";
    QTest::newRow("notes, once each")          << false << "G B E; D A C"            << R << "notes of all 2 chords";
    QTest::newRow("notes, the example's way")  << false << "GBEB / CDA"              << R << "notes of all 2 chords";
    QTest::newRow("notes, lower case")         << false << "gbeb, dac"               << R << "notes of all 2 chords";
    QTest::newRow("notes, one chord only")     << false << "GBEB"                    << W << "Chord 2 is not written yet: its notes are D A A C.";
    QTest::newRow("notes, a wrong letter")     << false << "GBEB, DAF"               << W << "Chord 2: the notes on the staffs are D A A C.";
    // With semicolons between chords, commas inside a chord are allowed. Yet "G, E, B" alone (next
    // row) counts as chord 1 only, so chord 2 is reported missing.
    QTest::newRow("notes, commas in a chord")  << false << "G, E, B, G; D, A, C"     << R << "notes of all 2 chords";
    QTest::newRow("notes, one chord by commas") << false << "G, E, B"                << W << "Chord 2 is not written yet";
    // A third chord is refused with a count, not judged chord by chord.
    QTest::newRow("notes, too many chords")    << false << "GBE, DAC, CEG"           << W << "There are 2 chords; this names 3.";
    // Chord 1 (G E B) is E minor, and chord 2 (D A C) is no chord. "none", "no chord" and "not a
    // chord" all name the second.
    QTest::newRow("names, as the example")     << true  << "E Minor, none"           << R << "All 2 chords named";
    QTest::newRow("names, short forms")        << true  << "Em; no chord"            << R << "All 2 chords named";
    QTest::newRow("names, min")                << true  << "e min / not a chord"     << R << "All 2 chords named";
    // A wrong name is answered by spelling the chord out: E G B steps 3, then 4 half steps, which
    // makes it minor.
    QTest::newRow("names, E major")            << true  << "E major, none"           << W << "Chord 1: E G B: 3 half steps, then 4: a minor chord on E.";
    QTest::newRow("names, G major")            << true  << "G major, none"           << W << "a minor chord on E.";
    // Naming chord 2 is wrong because no start key among D, A and C gives the steps of any chord
    // kind.
    QTest::newRow("names, chord 2 named")      << true  << "E minor, D minor"        << W << "Chord 2: D, A, C: no start key gives the steps";
    QTest::newRow("names, one only")           << true  << "E Minor"                 << W << "Chord 2: not named yet.";
    QTest::newRow("names, not a name")         << true  << "E Minor, hello"          << W << "Chord 2: this is not a chord name.";
    QTest::newRow("empty")                     << true  << ""                        << N << "Nothing";
}

void TestAnswers::chordWorkpage() {
    QFETCH(bool, names);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    const Judgement j = names ? judge(ChordNames{twoChords}, typed.toStdString())
                              : judge(ChordNotes{twoChords}, typed.toStdString());
    expect(j, verdict, sentence);
}

// ---------------------------------------------------------------------- scales

void TestAnswers::scales_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("sentence");
    //                                  first  boxes ticked (0 = the first C)             verdict sentence
    QTest::newRow("C")              << "C"  << QList<int>{0, 2, 4, 5, 7, 9, 11, 12}      << R << "The scale of C is C D E F G A B C (W W H W W W H).";
    // The sentence spells the scale with sharp names only, so the seventh degree reads F, not E#.
    QTest::newRow("F#")             << "F#" << QList<int>{6, 8, 10, 11, 13, 15, 17, 18}  << R << "F# G# A# B C# D# F F#";
    QTest::newRow("B")              << "B"  << QList<int>{11, 13, 15, 16, 18, 20, 22, 23} << R << "The scale of B";
    // Sentences number the keys from 1: box 6 (F#) is "key 7", and in the rows below box 5 is key
    // 6 and box 12 is key 13.
    QTest::newRow("D missing F#")   << "D"  << QList<int>{2, 4, 7, 9, 11, 13, 14}        << W << "tick F#, key 7.";
    QTest::newRow("D with F")       << "D"  << QList<int>{2, 4, 5, 6, 7, 9, 11, 13, 14}  << W << "F, key 6, is not in it.";
    QTest::newRow("seven only")     << "C"  << QList<int>{0, 2, 4, 5, 7, 9, 11}          << W << "tick C, key 13.";
    // Seven ticks from the upper C are wrong. The scale must start on the first C (box 0, "key
    // 1").
    QTest::newRow("next octave")    << "C"  << QList<int>{12, 14, 16, 17, 19, 21, 23}    << W << "tick C, key 1.";
    QTest::newRow("nothing")        << "C"  << QList<int>{}                               << N << "No key is ticked";
}

void TestAnswers::scales() {
    QFETCH(QString, first);
    QFETCH(QList<int>, ticked);
    QFETCH(Verdict, verdict);
    QFETCH(QString, sentence);
    // boxKeys maps each of the 24 boxes to its key, so box 13 is key 1 (C#).
    ScaleTicks q{first.toStdString(), {}};
    for (int i = 0; i < 24; ++i) q.boxKeys.push_back(i % 12);
    std::vector<bool> ticks(24, false);
    // Every box starts unticked; only the row's listed boxes are set.
    for (int box : ticked) ticks[static_cast<std::size_t>(box)] = true;
    expect(judgeTicks(q, ticks), verdict, sentence);
}

// ------------------------------------------------- sentences on right answers

// Over every question the rules can ask, the rule's own answer is right, and its
// sentence neither says "wrong" nor names another answer than the rule's.
void TestAnswers::rightSentencesNeverSayWrong_data() {
    QTest::addColumn<int>("index");
    const std::size_t count = everyQuestion().size();
    // A check that the question list has not shrunk to a few entries; 100 is a floor, not the
    // exact count.
    QVERIFY(count > 100);
    for (std::size_t i = 0; i < count; ++i)
        QTest::addRow("%zu: %s", i, rightAnswer(everyQuestion()[i]).c_str()) << static_cast<int>(i);
}

void TestAnswers::rightSentencesNeverSayWrong() {
    QFETCH(int, index);
    const Question& q = everyQuestion()[static_cast<std::size_t>(index)];
    const std::string answer = rightAnswer(q);
    const Judgement j = judge(q, answer);
    QVERIFY2(j.verdict == Verdict::Right, (answer + ": " + j.sentence).c_str());
    QVERIFY(!QString::fromStdString(j.sentence).contains("wrong", Qt::CaseInsensitive));
    // Word boundaries keep words like "note" and "none" from matching "not" and "no".
    QVERIFY(!QString::fromStdString(j.sentence).contains(QRegularExpression("\\bnot\\b|\\bno\\b", QRegularExpression::CaseInsensitiveOption)));
    // The sentence states the rule's answer wherever it names one.
    if (std::holds_alternative<ChordKeys>(q) || std::holds_alternative<StaffLetter>(q))
        QVERIFY2(j.sentence.find(answer) != std::string::npos, j.sentence.c_str());
}

// -------------------------------------------------------------------- bad input

void TestAnswers::badInputIsWrongNotAltered_data() {
    QTest::addColumn<QString>("typed");
    // 10 MiB of the letter D (10,485,760 characters) must still come back Wrong with a sentence.
    QTest::newRow("10 MiB") << QString(10 * 1024 * 1024, QLatin1Char('D'));
    // Right-to-left letters stand where key names would go, with real sharp signs among them.
    QTest::newRow("right to left") << QStringLiteral("\u05D3 \u05E4# \u05D0");
    QTest::newRow("control characters") << QStringLiteral("D\u0001F#\u0007A\u0000");
    QTest::newRow("emoji") << QStringLiteral("D \U0001F3B9 A");
    // Three hundred key names that each read correctly are still too many for any of the questions
    // below.
    QTest::newRow("long valid-looking") << QStringLiteral("D F# A ").repeated(100);
}

void TestAnswers::badInputIsWrongNotAltered() {
    QFETCH(QString, typed);
    const std::string text = typed.toStdString();
    // The copy is taken before judging, so the final comparison catches any change judge makes to
    // the typed text.
    const std::string before = text;
    // One question of each kind except ScaleTicks. Every bad input must be Wrong, never
    // NotAnswered, and must carry a sentence.
    for (const Question& q : std::vector<Question>{ChordKeys{"D", ChordKind::Major}, Beats{NoteValue::Half, 3, 4},
                                                     StaffLetter{Clef::Treble, 2}, KeyName{1, ""},
                                                     VoiceNotes{"alto", {t(0), t(1, true)}}, ChordNames{twoChords},
                                                     ChordNotes{twoChords}}) {
        const Judgement j = judge(q, text);
        QCOMPARE(j.verdict, Verdict::Wrong);
        QVERIFY(!j.sentence.empty());
    }
    QVERIFY(text == before);
}

LYRABEL_APPLESS_TEST_MAIN(TestAnswers)
#include "test_answers.moc"
