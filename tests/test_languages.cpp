// Corvalle Lyrabel — the program in the learner's language: which language is
// chosen, its catalogues loaded, and the checker reading and saying answers
// in it (a table of typed text -> verdict and sentence per language); in
// English the sentences made from messages are the book's own to the byte.
#include "diagrams/answers.h"
#include "language/language.h"

#include "owndata.h"

#include <QtTest>

using naming::Language;
using answers::Verdict;
using music::Clef;
using music::ChordKind;
using music::NoteValue;

// Registering these types with Q_DECLARE_METATYPE lets Language and Question serve as QTest data
// columns. Without it, addColumn<Language> and QFETCH on these types would not compile.
Q_DECLARE_METATYPE(naming::Language)
Q_DECLARE_METATYPE(answers::Question)

namespace {

// A thin wrapper so rows can read said(judge(...)). The words come from language::said for the
// judgement it is given.
QString said(const answers::Judgement& j) { return language::said(j); }

// A three-note voice shared by the checkerSays rows and the English sweep. The third member, true,
// marks a sharp: the middle note is treble position 2 with a sharp. The German row for it expects
// "zweiten Linie … mit Kreuz: Gis".
const answers::VoiceNotes alto{"alto", {{Clef::Treble, 1}, {Clef::Treble, 2, true}, {Clef::Treble, 1}}};  // F G# F

}  // namespace

// Each slot that changes language calls language::apply itself. The cleanup slot returns the
// program to English between tests.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs cleanup after every test function and every data row. So a German row cannot
    // leave German catalogues in place for the next row or for the English sweep, which never
    // calls apply.
    void cleanup() { language::apply(Language::English); }

    // Rows for language::choose. The --language argument outranks the kept setting, which outranks
    // the desktop list. The desktop list is scanned in order, and English is the result when
    // nothing there is recognised.
    void choosing_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<Language>("chosen");
        //                                         --language  kept     desktop's languages                     chosen
        QTest::newRow("German desktop") << "" << "" << QStringList{"de", "de-Latn-DE", "de-DE"} << Language::German;
        // Region and script suffixes such as -FR and -Latn-FR still resolve to the base language.
        QTest::newRow("French desktop") << "" << "" << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << Language::French;
        // An underscore separator is accepted as well as a hyphen.
        QTest::newRow("Spanish, underscore") << "" << "" << QStringList{"es_ES"} << Language::Spanish;
        // The bare C locale names no language, so it gives English.
        QTest::newRow("C locale") << "" << "" << QStringList{"C"} << Language::English;
        // Italian is not offered, so the scan moves to the second entry and picks German. The
        // whole list is searched, not only its head.
        QTest::newRow("Italian, then German") << "" << "" << QStringList{"it-IT", "de-DE"} << Language::German;
        QTest::newRow("only languages we lack") << "" << "" << QStringList{"it", "pt-BR"} << Language::English;
        QTest::newRow("nothing") << "" << "" << QStringList{} << Language::English;
        // Here all three sources are set: fr on the command line beats de kept and es on the
        // desktop.
        QTest::newRow("command line first") << "fr" << "de" << QStringList{"es"} << Language::French;
        QTest::newRow("kept before desktop") << "" << "es" << QStringList{"de"} << Language::Spanish;
        // An unrecognised kept value is skipped and the desktop decides. It does not force
        // English.
        QTest::newRow("unknown kept ignored") << "" << "klingon" << QStringList{"de"} << Language::German;
        // An explicit English setting beats the desktop, so English here is a real choice and not
        // only the fallback.
        QTest::newRow("English kept on a German desktop") << "" << "en" << QStringList{"de"} << Language::English;
    }
    void choosing()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, kept);
        QFETCH(QStringList, desktop);
        QFETCH(Language, chosen);
        // Only the returned Language is compared. No catalogue is applied in this test.
        QCOMPARE(language::choose(commandLine, kept, desktop), chosen);
    }

    // Each row checks three catalogues at once: the program's verdict word, a message in the
    // "answers" context with %1 and %2 placeholders, and Qt's own QPlatformTheme strings.
    void cataloguesLoad_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("cancel");  // Qt's own catalogue: the standard dialogs' buttons
        QTest::newRow("de") << Language::German << "Richtig" << "3 von 5 richtig" << "Abbrechen";
        QTest::newRow("fr") << Language::French << "Juste" << "3 sur 5 justes" << "Annuler";
        QTest::newRow("es") << Language::Spanish << "Correcto" << "3 de 5 correctas" << "Cancelar";
        QTest::newRow("en") << Language::English << "Right" << "3 of 5 right" << "Cancel";
    }
    void cataloguesLoad()
    {
        QFETCH(Language, language);
        QFETCH(QString, right);
        QFETCH(QString, count);
        QFETCH(QString, cancel);
        // apply returns false when loading fails, and QVERIFY then stops the row before any
        // comparison.
        QVERIFY(language::apply(language));
        QCOMPARE(language::current(), language);
        QCOMPARE(language::verdictWord(Verdict::Right), right);
        // The placeholders are filled in order, %1 with 3 and %2 with 5. For example, German gives
        // "3 von 5 richtig" and Spanish gives "3 de 5 correctas".
        QCOMPARE(QCoreApplication::translate("answers", "%1 of %2 right").arg(3).arg(5), count);
        // Passing shows that apply also installed Qt's base translations, not only the program's
        // own.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Applying again replaces the catalogues rather than stacking them.
        QVERIFY(language::apply(Language::English));
        // After a German row, a stacked catalogue would still answer "Richtig" here.
        QCOMPARE(language::verdictWord(Verdict::Right), QStringLiteral("Right"));
    }

    // What the checker says to a typed answer, in each language.
    void checkerSays_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<answers::Question>("question");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        // Key 11 with no name shown. The rows show it is B natural: H in German, Si in French and
        // Spanish.
        const answers::Question h = answers::KeyName{11, ""};
        // A black key labelled C#. The rows expect the other spelling in the box, so the shown
        // name typed back is judged wrong.
        const answers::Question cSharpShown = answers::KeyName{1, "C#"};
        const answers::Question line2 = answers::StaffLetter{Clef::Treble, 2};  // G
        const answers::Question middle = answers::StaffLetter{Clef::Treble, 4};  // B
        const answers::Question dMajor = answers::ChordKeys{"D", ChordKind::Major};
        // A half note in 4/4; the right answer is 2.
        const answers::Question half = answers::Beats{NoteValue::Half, 4, 4};
        const answers::Question voice = alto;
        const Language de = Language::German, fr = Language::French, es = Language::Spanish;
        // German: B is B flat, H is B natural.
        QTest::newRow("de H") << de << h << "H" << "Richtig: Diese weiße Taste ist H.";
        // Lower-case input is accepted; the reply always spells the key capitalised.
        QTest::newRow("de h") << de << h << "h" << "Richtig: Diese weiße Taste ist H.";
        // In German, B is B flat. So B for key 11 is wrong, and the reply explains where B lies.
        QTest::newRow("de B for H") << de << h << "B"
                                    << "Falsch: Diese weiße Taste ist H. B ist die schwarze Taste links neben H.";
        // The same B rule applies on the staff: the middle line of the treble staff is H.
        QTest::newRow("de staff B for H") << de << middle << "B"
                                          << "Falsch: Diese Note steht auf der dritten Linie im Violinschlüssel: H. "
                                             "B ist die schwarze Taste links neben H.";
        QTest::newRow("de Des beside C#") << de << cSharpShown << "Des"
                                          << "Richtig: Diese schwarze Taste ist Cis oder Des; sie zeigt Cis, also gehört Des ins Feld.";
        QTest::newRow("de Cis beside C#") << de << cSharpShown << "cis"
                                          << "Falsch: Diese schwarze Taste ist Cis oder Des; sie zeigt Cis, also gehört Des ins Feld.";
        // The English flat spelling Db is accepted alongside German Des.
        QTest::newRow("de Db beside C#") << de << cSharpShown << "Db"
                                         << "Richtig: Diese schwarze Taste ist Cis oder Des; sie zeigt Cis, also gehört Des ins Feld.";
        QTest::newRow("de D Fis A") << de << dMajor << "D Fis A" << "Richtig: D Fis A: 4 Halbtöne, dann 3: ein Dur-Akkord auf D.";
        QTest::newRow("de D F A") << de << dMajor << "d f a"
                                  << "Falsch: F liegt 3 Halbtöne über D; ein Dur-Akkord braucht 4: Fis.";
        // Solfège syllables are not read in German. The whole answer is rejected as not key names,
        // and the right chord is given.
        QTest::newRow("de Do") << de << dMajor << "Do Fa La"
                               << "Falsch: Das ist keine Liste von Tastennamen. D Fis A: 4 Halbtöne, dann 3: ein Dur-Akkord auf D.";
        QTest::newRow("de beats") << de << half << "2" << "Richtig: Im 4/4-Takt bekommt eine Viertelnote einen Schlag, also zählt eine halbe Note 2.";
        // A lone space counts as blank, which has its own verdict apart from wrong.
        QTest::newRow("de blank") << de << h << " " << "Nicht beantwortet: Hier steht noch nichts.";
        QTest::newRow("de alto") << de << voice << "F Gis F" << "Richtig: Der Alt lautet F Gis F.";
        QTest::newRow("de alto wrong") << de << voice << "F G F"
                                       << "Falsch: Note 2 im Alt steht auf der zweiten Linie im Violinschlüssel, mit Kreuz: Gis.";
        // French: fixed do, accents and sign words optional, English letters too.
        QTest::newRow("fr Si") << fr << h << "Si" << "Juste : Cette touche blanche est Si.";
        // English letters are accepted in French: B is read as Si.
        QTest::newRow("fr B") << fr << h << "B" << "Juste : Cette touche blanche est Si.";
        QTest::newRow("fr Do") << fr << h << "Do" << "Faux : Cette touche blanche est Si.";
        // The sign word "bémol", written out, counts the same as the b suffix.
        QTest::newRow("fr Réb beside C#") << fr << cSharpShown << "Ré bémol"
                                          << "Juste : Cette touche noire est Do# ou Réb ; elle porte Do#, donc la case attend Réb.";
        QTest::newRow("fr Do dièse beside C#") << fr << cSharpShown << "do dièse"
                                               << "Faux : Cette touche noire est Do# ou Réb ; elle porte Do#, donc la case attend Réb.";
        QTest::newRow("fr sol") << fr << line2 << "sol" << "Juste : Cette note est sur la deuxième ligne de la portée en clé de sol : Sol.";
        QTest::newRow("fr G") << fr << line2 << "g" << "Juste : Cette note est sur la deuxième ligne de la portée en clé de sol : Sol.";
        // Missing accents and the written sign word "diese" are accepted. The reply restores "Ré"
        // and "Fa#".
        QTest::newRow("fr re fa diese la") << fr << dMajor << "re fa diese la"
                                           << "Juste : Ré Fa# La : 4 demi-tons, puis 3 : un accord majeur sur Ré.";
        // Two keys for a three-key chord gets a count message instead of an interval one.
        QTest::newRow("fr wrong count") << fr << dMajor << "Ré Fa#"
                                        << "Faux : Un accord majeur a 3 touches : Ré Fa# La.";
        QTest::newRow("fr blank") << fr << h << "" << "Sans réponse : Rien n'est encore écrit ici.";
        // Spanish.
        QTest::newRow("es Si") << es << h << "si" << "Correcto: Esta tecla blanca es Si.";
        QTest::newRow("es Reb beside C#") << es << cSharpShown << "Re bemol"
                                          << "Correcto: Esta tecla negra es Do# o Reb; muestra Do#, así que la casilla lleva Reb.";
        // Commas between names are accepted as separators.
        QTest::newRow("es Re fa sostenido la") << es << dMajor << "Re, Fa sostenido, La"
                                               << "Correcto: Re Fa# La: 4 semitonos, luego 3: un acorde mayor sobre Re.";
        // The right keys in another order still count as Correcto. The reply adds the order from
        // the lowest key up.
        QTest::newRow("es La mi") << es << dMajor << "La Re Fa#"
                                  << "Correcto: Las teclas correctas; escritas desde la primera hacia arriba: Re Fa# La.";
        // A number written as a word, "dos", is not read as a number.
        QTest::newRow("es beats") << es << half << "dos" << "Incorrecto: Esto no es un número de tiempos. "
                                                           "En 4/4, una negra vale un tiempo, así que una blanca vale 2.";
        QTest::newRow("es blank") << es << h << "" << "Sin respuesta: Aquí todavía no hay nada escrito.";
    }
    void checkerSays()
    {
        QFETCH(Language, language);
        QFETCH(answers::Question, question);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        QVERIFY(language::apply(language));
        // French puts a no-break space before a colon; compared with plain spaces.
        QString got = said(answers::judge(question, typed.toStdString(), language));
        // Only the result is normalised. An expected string holding U+00A0 would therefore never
        // match.
        got.replace(QChar(0x00A0), u' ');
        QCOMPARE(got, says);
    }

    void scaleTicksInGerman()
    {
        QVERIFY(language::apply(Language::German));
        // F major over keys from C: F G A Bb C D E F.
        const answers::ScaleTicks q{"F", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5}};
        std::vector<bool> ticked(q.boxKeys.size(), false);
        // rightTicks gives the indices of the boxes that should be ticked. Ticking exactly those
        // gives Richtig.
        for (int box : answers::rightTicks(q)) ticked[static_cast<std::size_t>(box)] = true;
        QCOMPARE(said(answers::judgeTicks(q, ticked, Language::German)),
                 QStringLiteral("Richtig: Die F-Dur-Tonleiter ist F G A B C D E F (G G H G G G H)."));
        // Index 11 is the twelfth box, so the reply counts it as "Taste 12".
        ticked[11] = true;  // H is not in F major
        QCOMPARE(said(answers::judgeTicks(q, ticked, Language::German)),
                 QStringLiteral("Falsch: Die F-Dur-Tonleiter ist F G A B C D E F (G G H G G G H): H, Taste 12, gehört nicht dazu."));
    }

    // In English the messages filled give judge()'s sentences exactly: every
    // key, staff place, chord and beat question with right, wrong and odd answers.
    void englishMessagesAreTheBooksSentences()
    {
        // For each key: an unnamed KeyName, plus sharp- and flat-labelled ones for black keys. For
        // each chord kind: a chord on the sharp name, plus one on the flat name for black keys.
        std::vector<answers::Question> questions;
        for (int key = 0; key < 12; ++key) {
            questions.push_back(answers::KeyName{key, ""});
            if (music::isBlack(key)) {
                questions.push_back(answers::KeyName{key, music::sharpName(key)});
                questions.push_back(answers::KeyName{key, music::flatName(key)});
            }
            for (ChordKind kind : music::allChordKinds) {
                questions.push_back(answers::ChordKeys{music::sharpName(key), kind});
                if (music::isBlack(key)) questions.push_back(answers::ChordKeys{music::flatName(key), kind});
            }
        }
        // Staff positions 0 to 8 in both clefs give 18 questions.
        for (Clef clef : {Clef::Treble, Clef::Bass})
            for (int position = 0; position <= 8; ++position) questions.push_back(answers::StaffLetter{clef, position});
        // Five note values over 4/2, 4/4 and 4/8 give 15 questions.
        for (NoteValue value : {NoteValue::Whole, NoteValue::Half, NoteValue::Quarter, NoteValue::Eighth, NoteValue::Sixteenth})
            for (int bottom : {2, 4, 8}) questions.push_back(answers::Beats{value, 4, bottom});
        questions.push_back(alto);
        questions.push_back(answers::VoiceNotes{"bass", {{Clef::Bass, 0}, {Clef::Bass, 3, true}}});
        // The answers cover empty and blank input, single letters in both cases, chords, a
        // fraction, a number word, nonsense, and a string one character past
        // answers::longestAnswer.
        const std::vector<std::string> typed{"", "  ", "C", "c", "Db", "C#", "D F# A", "Ab C Eb", "G B D F", "F G# F",
                                             "F G F", "F", "1/2", "2", "two", "x", "hello", "E F# G# B", "Bb D F",
                                             std::string(answers::longestAnswer + 1, 'x'), "B", "gbeb", "G# C D#"};
        int compared = 0;
        for (const answers::Question& q : questions)
            for (const std::string& t : typed) {
                // Without a language, judge gives the reference English sentence. With
                // Language::English it also carries the message list that the two later
                // comparisons rebuild.
                const answers::Judgement book = answers::judge(q, t);
                const answers::Judgement made = answers::judge(q, t, Language::English);
                // Every answer must produce at least one message; the typed text is shown if one
                // does not.
                QVERIFY2(!made.messages.empty(), t.c_str());
                QCOMPARE(made.verdict, book.verdict);
                // filled builds the sentence straight from the messages, with no catalogue lookup.
                // It must match the reference byte for byte.
                QCOMPARE(QString::fromStdString(answers::filled(made.messages)), QString::fromStdString(book.sentence));
                // language::sentence renders the same judgement through the translation layer. In
                // English it too must equal the reference.
                QCOMPARE(language::sentence(made), QString::fromStdString(book.sentence));
                ++compared;
            }
        // This lower bound keeps the sweep from quietly shrinking if the question or answer lists
        // lose entries.
        QVERIFY(compared > 3000);
    }
};

LYRABEL_GUILESS_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
