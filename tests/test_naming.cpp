// Corvalle Lyrabel — the naming systems as tables: every key, letter and chord
// in each language, written out by hand, and typed names read back.
#include "diagrams/naming.h"
#include "diagrams/pitchrules.h"

#include "owndata.h"

#include <QtTest>

#include <string>
#include <vector>

using naming::Language;
using naming::Spelling;
using music::ChordKind;

// std::vector<int> is registered as well, so typedPitches can keep pitch lists in a table column.
Q_DECLARE_METATYPE(naming::Language)
Q_DECLARE_METATYPE(music::ChordKind)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Builds the twelve names for keys 0 to 11 in one spelling and in key order, so the joined list
// can be compared with a single table string.
QStringList names(Language language, Spelling spelling)
{
    QStringList out;
    for (int key = 0; key < 12; ++key)
        out << QString::fromStdString(naming::keyName(language, key, spelling));
    return out;
}

// Formats a read result as "none" when nothing could be read, an empty string for an empty list,
// and otherwise the key numbers joined by spaces. This keeps a failed read apart from a blank one.
QString keyList(const std::optional<std::vector<int>>& keys)
{
    if (!keys) return QStringLiteral("none");
    QStringList out;
    for (int k : *keys) out << QString::number(k);
    return out.join(u' ');
}

}  // namespace

class TestNaming : public QObject {
    Q_OBJECT

private slots:
    void codes()
    {
        // Each language's code must read back as that language. Codes match regardless of case
        // ("DE" is German), but an unknown code, a three-letter code or the empty string gives no
        // language.
        for (Language l : naming::allLanguages) QCOMPARE(naming::languageOfCode(naming::code(l)), l);
        QCOMPARE(naming::languageOfCode("DE"), Language::German);
        QCOMPARE(naming::languageOfCode("it"), std::nullopt);
        QCOMPARE(naming::languageOfCode("deu"), std::nullopt);
        QCOMPARE(naming::languageOfCode(""), std::nullopt);
        QCOMPARE(naming::codeList(), std::string("en, de, fr, es"));
    }

    void keyNames_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("sharps");
        QTest::addColumn<QString>("flats");
        // German uses H for key 11, -is endings for sharps, B for key 10 and the short flats Es
        // and As; French keeps the accent on Ré.
        QTest::newRow("English") << Language::English << "C C# D D# E F F# G G# A A# B"
                                 << "C Db D Eb E F Gb G Ab A Bb B";
        QTest::newRow("German") << Language::German << "C Cis D Dis E F Fis G Gis A Ais H"
                                << "C Des D Es E F Ges G As A B H";
        QTest::newRow("French") << Language::French << "Do Do# Ré Ré# Mi Fa Fa# Sol Sol# La La# Si"
                                << "Do Réb Ré Mib Mi Fa Solb Sol Lab La Sib Si";
        QTest::newRow("Spanish") << Language::Spanish << "Do Do# Re Re# Mi Fa Fa# Sol Sol# La La# Si"
                                 << "Do Reb Re Mib Mi Fa Solb Sol Lab La Sib Si";
    }
    void keyNames()
    {
        QFETCH(Language, language);
        QFETCH(QString, sharps);
        QFETCH(QString, flats);
        QCOMPARE(names(language, Spelling::Sharp).join(u' '), sharps);
        QCOMPARE(names(language, Spelling::Flat).join(u' '), flats);
        // Every name reads back as its own key, and the English names agree with the music rules.
        for (Spelling s : {Spelling::Sharp, Spelling::Flat})
            for (int key = 0; key < 12; ++key) {
                // Every name must read back as its own key. fromEnglish must also turn the music
                // rules' English sharp or flat name into the same name keyName gives, so "Bb"
                // becomes German "B".
                QCOMPARE(naming::readKey(language, naming::keyName(language, key, s)), key);
                const std::string english = s == Spelling::Sharp ? music::sharpName(key) : music::flatName(key);
                QCOMPARE(naming::fromEnglish(language, english), naming::keyName(language, key, s));
            }
    }

    void letters_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("raised");
        // Raised letters add the language's sharp to every letter, including E#, B#, Eis and His,
        // which the key names never use.
        QTest::newRow("English") << Language::English << "C D E F G A B" << "C# D# E# F# G# A# B#";
        QTest::newRow("German") << Language::German << "C D E F G A H" << "Cis Dis Eis Fis Gis Ais His";
        QTest::newRow("French") << Language::French << "Do Ré Mi Fa Sol La Si" << "Do# Ré# Mi# Fa# Sol# La# Si#";
        QTest::newRow("Spanish") << Language::Spanish << "Do Re Mi Fa Sol La Si" << "Do# Re# Mi# Fa# Sol# La# Si#";
    }
    void letters()
    {
        QFETCH(Language, language);
        QFETCH(QString, plain);
        QFETCH(QString, raised);
        QStringList p, r;
        for (char c : std::string("CDEFGAB")) {
            p << QString::fromStdString(naming::letterName(language, c));
            r << QString::fromStdString(naming::letterName(language, c, true));
        }
        QCOMPARE(p.join(u' '), plain);
        QCOMPARE(r.join(u' '), raised);
        // 'H' is not among the seven letters passed in here, and letterName gives an empty string
        // for it even in German.
        QCOMPARE(naming::letterName(language, 'H'), std::string());
    }

    void chords_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("root");
        QTest::addColumn<ChordKind>("kind");
        QTest::addColumn<QString>("name");
        // language                          root kind                      name
        QTest::newRow("en E minor") << Language::English << 4 << ChordKind::Minor << "E minor";
        // Roots are key numbers, for example 9 for A, and English spells out the kind after the
        // root.
        QTest::newRow("en G 7th") << Language::English << 7 << ChordKind::Seventh << "G 7th";
        QTest::newRow("en C# major 7th") << Language::English << 1 << ChordKind::MajorSeventh << "C# major 7th";
        // German writes majors with a capital root and "-Dur" and minors in lower case with
        // "-Moll". Sevenths in German, French and Spanish use short forms such as G7, Cmaj7, Am7
        // and Dom7.
        QTest::newRow("de Cis-Dur") << Language::German << 1 << ChordKind::Major << "Cis-Dur";
        QTest::newRow("de a-Moll") << Language::German << 9 << ChordKind::Minor << "a-Moll";
        QTest::newRow("de h-Moll") << Language::German << 11 << ChordKind::Minor << "h-Moll";
        QTest::newRow("de G7") << Language::German << 7 << ChordKind::Seventh << "G7";
        QTest::newRow("de Cmaj7") << Language::German << 0 << ChordKind::MajorSeventh << "Cmaj7";
        QTest::newRow("de Am7") << Language::German << 9 << ChordKind::MinorSeventh << "Am7";
        QTest::newRow("fr Ré majeur") << Language::French << 2 << ChordKind::Major << "Ré majeur";
        QTest::newRow("fr La mineur") << Language::French << 9 << ChordKind::Minor << "La mineur";
        QTest::newRow("fr Sol7") << Language::French << 7 << ChordKind::Seventh << "Sol7";
        QTest::newRow("es Re mayor") << Language::Spanish << 2 << ChordKind::Major << "Re mayor";
        QTest::newRow("es Mi menor") << Language::Spanish << 4 << ChordKind::Minor << "Mi menor";
        QTest::newRow("es Dom7") << Language::Spanish << 0 << ChordKind::MinorSeventh << "Dom7";
    }
    void chords()
    {
        QFETCH(Language, language);
        QFETCH(int, root);
        QFETCH(ChordKind, kind);
        QFETCH(QString, name);
        // Called without a spelling, chordName uses sharps, as "Cis-Dur" for key 1 shows.
        QCOMPARE(QString::fromStdString(naming::chordName(language, root, kind)), name);
    }

    void germanFlatChords()
    {
        // With Spelling::Flat, key 10 is "B" in German and "Sib" in French, and key 3 in a German
        // minor becomes "es-Moll".
        QCOMPARE(naming::chordName(Language::German, 10, ChordKind::Major, Spelling::Flat), std::string("B-Dur"));
        QCOMPARE(naming::chordName(Language::German, 3, ChordKind::Minor, Spelling::Flat), std::string("es-Moll"));
        QCOMPARE(naming::chordName(Language::French, 10, ChordKind::Major, Spelling::Flat), std::string("Sib majeur"));
    }

    void reading_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys");
        // language                                typed                    keys ("none": not read)
        QTest::newRow("en letters") << Language::English << "D F# A" << "2 6 9";
        // Names may run together without blanks, and case does not matter. A word the language
        // cannot read, such as Do in English or German, turns the whole result into "none".
        QTest::newRow("en run together") << Language::English << "GBEB" << "7 11 4 11";
        QTest::newRow("en no solfège") << Language::English << "Do Mi" << "none";
        // In German, B reads as 10, H as 11 and Hb also as 10, while Eis and E# are refused.
        QTest::newRow("de B is B flat") << Language::German << "B" << "10";
        QTest::newRow("de H") << Language::German << "h" << "11";
        QTest::newRow("de -is -es") << Language::German << "Cis Es As Fis Des Ges Dis Ais Gis" << "1 3 8 6 1 6 3 10 8";
        QTest::newRow("de signs") << Language::German << "C# Eb Hb Bb" << "1 3 10 10";
        QTest::newRow("de hyphens") << Language::German << "cis-e-gis" << "1 4 8";
        QTest::newRow("de run together") << Language::German << "CisEGis" << "1 4 8";
        QTest::newRow("de no Eis") << Language::German << "Eis" << "none";
        QTest::newRow("de no E#") << Language::German << "E#" << "none";
        QTest::newRow("de no solfège") << Language::German << "Do" << "none";
        // French and Spanish accept names with or without accents and in any case, sharps and
        // flats written as words or signs, commas between names, and English letters.
        QTest::newRow("fr accents") << Language::French << "Ré RE re ré" << "2 2 2 2";
        QTest::newRow("fr dièse") << Language::French << "Fa dièse, Do DIESE" << "6 1";
        QTest::newRow("fr bémol") << Language::French << "Si bémol Mi bemol" << "10 3";
        QTest::newRow("fr signs") << Language::French << "Fa# Sib Mi♭ Do♯" << "6 10 3 1";
        QTest::newRow("fr letters") << Language::French << "C E G Bb" << "0 4 7 10";
        QTest::newRow("fr run together") << Language::French << "DoMiSol" << "0 4 7";
        QTest::newRow("fr no Mi#") << Language::French << "Mi#" << "none";
        // "Dodo" reads as Do twice, giving 0 0, because names may run together; "Ut" is not read
        // at all.
        QTest::newRow("fr no word") << Language::French << "Dodo" << "0 0";
        QTest::newRow("fr not a name") << Language::French << "Ut" << "none";
        QTest::newRow("es sostenido") << Language::Spanish << "Fa sostenido, sol" << "6 7";
        QTest::newRow("es bemol") << Language::Spanish << "Si bemol Re bémol" << "10 1";
        QTest::newRow("es accents") << Language::Spanish << "Ré SÍ" << "2 11";
        QTest::newRow("es letters") << Language::Spanish << "A C# E" << "9 1 4";
        // Blanks alone give an empty list, shown as "", not "none".
        QTest::newRow("es blank") << Language::Spanish << "  " << "";
    }
    void reading()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QCOMPARE(keyList(naming::readKeys(language, typed.toStdString())), keys);
    }

    // What the sound of a typed chord plays, word by word, in each language.
    void typedPitches_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::vector<int>>("pitches");
        // The first note lands on 60 plus its key (Do on 60, H on 71), and each later note on the
        // first pitch above the one before. In "Gb A# C# E", C# is 73 rather than 61 and E is 76.
        QTest::newRow("fr Do Mi Sol") << Language::French << "Do Mi Sol" << std::vector<int>{60, 64, 67};
        QTest::newRow("es do, mi, sol") << Language::Spanish << "do, mi, sol" << std::vector<int>{60, 64, 67};
        QTest::newRow("de H Dis Fis") << Language::German << "H Dis Fis" << std::vector<int>{71, 75, 78};
        QTest::newRow("de B D F") << Language::German << "B D F" << std::vector<int>{70, 74, 77};
        // Unlike readKeys, namedPitches skips a word it cannot read. "Ré?" is dropped, so the
        // chord starts on Fa dièse at 66.
        QTest::newRow("fr skips words") << Language::French << "Ré? Fa dièse La" << std::vector<int>{66, 69};
        QTest::newRow("en as before") << Language::English << "Gb A# C# E" << std::vector<int>{66, 70, 73, 76};
    }
    void typedPitches()
    {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(std::vector<int>, pitches);
        QCOMPARE(music::namedPitches(typed.toStdString(), language), pitches);
    }
};

LYRABEL_APPLESS_TEST_MAIN(TestNaming)
#include "test_naming.moc"
