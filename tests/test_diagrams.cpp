// Corvalle Lyrabel — keyboard, staff and glyph generators, checked against the
// worked examples and the positions the pages declare.
//
// Sections: keyboard layout · naming and finding keys · exceptions and hand-placed
//           keyboards · key elements · overlays · staffs · glyphs
#include "owndata.h"

#include "diagrams/glyphs.h"
#include "diagrams/keyboard.h"
#include "diagrams/staff.h"

#include <QtTest>

#include <algorithm>
#include <stdexcept>

using namespace diagrams;
using music::Clef;
using music::NoteValue;

// Registering these types with Qt's meta-type system lets them be used as QTest::addColumn types
// and read back with QFETCH. Without the registration the data-driven tests below would not
// compile.
Q_DECLARE_METATYPE(diagrams::KeyboardSpec)
Q_DECLARE_METATYPE(diagrams::Interval)
Q_DECLARE_METATYPE(music::Clef)
Q_DECLARE_METATYPE(music::NoteValue)
Q_DECLARE_METATYPE(ui::Rect)
Q_DECLARE_METATYPE(ui::Colour)
Q_DECLARE_METATYPE(diagrams::BarColouring)
Q_DECLARE_METATYPE(diagrams::Size)

namespace ui {
// QtTest finds this overload by argument-dependent lookup, so a failed QCOMPARE on two rectangles
// prints each as "(x, y) wxh". QTest::toString hands back a heap string that the test framework
// frees.
char* toString(const Rect& r) {
    return QTest::toString(QStringLiteral("(%1, %2) %3x%4").arg(r.x).arg(r.y).arg(r.w).arg(r.h));
}
}  // namespace ui

namespace {

// Joins the key names with single spaces so that a whole keyboard's naming is checked with one
// comparison. A keyboard with no keys gives an empty string.
QString namesOf(const Keyboard& keyboard) {
    QStringList names;
    for (const Key& key : keyboard.keys()) names << QString::fromStdString(key.name);
    return names.join(' ');
}

// "F: 2, 252 · F#: 13, 253 · ..." as a page table writes a hand-placed keyboard.
struct ListedKey { QString name; int x, y; };
// Splits the row on the middle dot, each item on the colon and each place on the comma.
// QStringList::value returns an empty string for a missing part, which toInt turns into 0, so a
// malformed item yields a zeroed entry. Example: " F#: 13, 253 " gives {"F#", 13, 253}.
QList<ListedKey> parseListedKeys(const QString& row) {
    QList<ListedKey> keys;
    for (const QString& item : row.split(QStringLiteral("·"))) {
        const QStringList nameAndPlace = item.split(':');
        const QStringList place = nameAndPlace.value(1).split(',');
        keys.append({nameAndPlace.value(0).trimmed(), place.value(0).trimmed().toInt(), place.value(1).trimmed().toInt()});
    }
    return keys;
}

}  // namespace

// Each private slot is one test function. QtTest first calls a slot's matching _data slot, then
// runs the test once for every row that slot added.
class TestDiagrams : public QObject {
    Q_OBJECT

private slots:
    void ruleLayout_data();
    void ruleLayout();
    void everyKeyboardDeclared_data();
    void everyKeyboardDeclared();
    void firstKeyBlack();

    void namesWrapPastB_data();
    void namesWrapPastB();
    void findKeys();
    void findKeysRefuses();
    void badDeclarations();

    void major7thLeftExceptions();
    void keyboardWorkpageExceptions();
    void handPlaced_data();
    void handPlaced();
    void chordWorkpageKeyboard();

    void keyElements();

    void chordKeyNames_data();
    void chordKeyNames();
    void countingTags_data();
    void countingTags();
    void tickBoxes_data();
    void tickBoxes();

    void barStaff_data();
    void barStaff();
    void barStaffPositions();
    void grandStaffRows_data();
    void grandStaffRows();
    void grandStaffPicture();
    void grandStaffHeads_data();
    void grandStaffHeads();
    void hatchedStaffLines();
    void hatchedStaffHeads_data();
    void hatchedStaffHeads();

    void lessonNotes_data();
    void lessonNotes();
    void restBlocks();
    void restPictures_data();
    void restPictures();
    void timeSignature();
};

// ---------------------------------------------------------- keyboard layout

void TestDiagrams::ruleLayout_data() {
    // Each row gives a rule layout's names and the left edge of every key. Neighbouring keys share
    // one border column, so each left is the previous left plus the previous key's width minus 1.
    // On the Major page left, C at 8 with width 25 puts C# at 32, and C# with width 17 puts D at
    // 48.
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("rightBorder");
    QTest::newRow("Major page left") << majorPageLeft()
        << "C C# D D# E F F# G G# A A# B"
        << QList<int>{8, 32, 48, 72, 88, 112, 136, 152, 176, 192, 216, 232} << 256;
    // Sheet 3 lower starts on the black F#, so the steps begin with the black width: 63 + 33 - 1 =
    // 95 for G, then 95 + 49 - 1 = 143 for G#.
    QTest::newRow("Keyboard workpages sheet 3 lower") << keyboardWorkpageSheet(3, true)
        << "F# G G# A A# B C C# D D# E F"
        << QList<int>{63, 95, 143, 175, 223, 255, 303, 351, 383, 431, 463, 511} << 559;
    // Black-key lefts from the chord workpages' name pairs.
    QTest::newRow("chord workpages") << chordWorkpagesKeyboard()
        << "C C# D D# E F F# G G# A A# B C C# D D# E F F# G G# A A# B"
        << QList<int>{107, 123, 139, 155, 171, 187, 203, 219, 235, 251, 267, 283,
                      299, 315, 331, 347, 363, 379, 395, 411, 427, 443, 459, 475} << 491;
    // Both key colours are 17 px wide here, so every step is 16 px. The last key, at 498, ends at
    // 498 + 17 - 1 = 514.
    QTest::newRow("Scale workpages row 2") << scaleWorkpageRow(2)
        << "C C# D D# E F F# G G# A A# B C C# D D# E F F# G G# A A# B"
        << QList<int>{130, 146, 162, 178, 194, 210, 226, 242, 258, 274, 290, 306,
                      322, 338, 354, 370, 386, 402, 418, 434, 450, 466, 482, 498} << 514;
}

// Builds the keyboard and checks every key against the rule. Its left comes from the table, its
// top from the layout's y, and its size from the layout's white or black size.
void TestDiagrams::ruleLayout() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(QString, names);
    QFETCH(QList<int>, lefts);
    QFETCH(int, rightBorder);
    const Keyboard keyboard(layout);
    QCOMPARE(namesOf(keyboard), names);
    QCOMPARE(int(keyboard.keys().size()), int(lefts.size()));
    for (const Key& key : keyboard.keys()) {
        QCOMPARE(key.rect.x, lefts[key.index]);
        QCOMPARE(key.rect.y, layout.y);  // tops aligned
        const Size size = key.black ? layout.black : layout.white;
        QCOMPARE(key.rect.w, size.w);
        QCOMPARE(key.rect.h, size.h);
        // Rule layouts carry no exceptions, so the drawn rectangle must match the rule rectangle
        // exactly.
        QCOMPARE(key.ruleRect, key.rect);
    }
    const ui::Rect last = keyboard.keys().back().rect;
    // The right border is the last pixel column of the last key. For the Major page left, B at 232
    // with width 25 ends at 232 + 25 - 1 = 256.
    QCOMPARE(last.x + last.w - 1, rightBorder);
}

// Every regular keyboard of the program against its declared parameters:
// origin, first and last key, key count, white and black sizes, and how many
// keys deviate from the layout rule.
void TestDiagrams::everyKeyboardDeclared_data() {
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    QTest::addColumn<Size>("white");
    QTest::addColumn<Size>("black");
    QTest::addColumn<int>("deviating");
    //                                                                         x    y   first  last  keys  white        black     deviating
    QTest::newRow("Keyboard Info")        << keyboardInfoPage()            << 142 <<  52 << "C"  << "B"  << 12 << Size{33, 161} << Size{25,  89} << 0;
    QTest::newRow("Major left")           << majorPageLeft()               <<   8 <<  24 << "C"  << "B"  << 12 << Size{25,  97} << Size{17,  57} << 0;
    QTest::newRow("Major right")          << majorPageRight()              << 352 <<  24 << "C"  << "B"  << 12 << Size{25,  97} << Size{17,  57} << 0;
    QTest::newRow("Minor left")           << minorPageLeft()               <<  16 <<  24 << "C"  << "B"  << 12 << Size{25,  97} << Size{17,  57} << 0;
    QTest::newRow("Minor right")          << minorPageRight()              << 360 <<  24 << "C"  << "B"  << 12 << Size{25,  97} << Size{17,  57} << 0;
    QTest::newRow("7th left")             << seventhPageLeft()             <<   8 <<  32 << "C"  << "B"  << 12 << Size{25, 105} << Size{17,  57} << 0;
    QTest::newRow("7th right")            << seventhPageRight()            << 360 <<  32 << "C"  << "B"  << 12 << Size{25, 105} << Size{17,  57} << 0;
    // Four keys deviate here: G is drawn one pixel left, and D#, G# and A# one pixel higher, as
    // major7thLeftExceptions checks key by key.
    QTest::newRow("Major 7th left")       << major7thPageLeft()            <<  16 <<  24 << "C"  << "B"  << 12 << Size{25,  89} << Size{17,  57} << 4;
    // This keyboard starts on the black C# and runs 15 keys to D#, so its origin x is that black
    // key's left edge.
    QTest::newRow("Major 7th right")      << major7thPageRight()           << 301 <<  26 << "C#" << "D#" << 15 << Size{25,  89} << Size{17,  57} << 0;
    QTest::newRow("Minor 7th left")       << minor7thPageLeft()            <<  16 <<  24 << "C"  << "B"  << 12 << Size{25,  89} << Size{17,  57} << 0;
    QTest::newRow("Minor 7th right")      << minor7thPageRight()           << 283 <<  25 << "C"  << "D#" << 16 << Size{25,  89} << Size{17,  57} << 0;
    QTest::newRow("Scale page upper 1")   << scalePageUpper(0)             <<  26 <<  16 << "C"  << "B"  << 36 << Size{17,  73} << Size{17,  41} << 0;
    QTest::newRow("Scale page upper 2")   << scalePageUpper(1)             <<  26 << 114 << "C"  << "B"  << 36 << Size{17,  73} << Size{17,  41} << 0;
    QTest::newRow("Scale page lower")     << scalePageLower()              << 209 << 245 << "C"  << "B"  << 12 << Size{17,  73} << Size{17,  44} << 0;
    // The single deviating key on sheet 1 upper is C#, drawn one pixel above the rule top.
    QTest::newRow("sheet 1 upper")        << keyboardWorkpageSheet(1, false) <<  56 <<  40 << "C"  << "B"  << 12 << Size{49, 177} << Size{33,  97} << 1;
    QTest::newRow("sheet 1 lower")        << keyboardWorkpageSheet(1, true)  <<  56 << 248 << "C"  << "B"  << 12 << Size{49, 177} << Size{33,  97} << 0;
    QTest::newRow("sheet 2 upper")        << keyboardWorkpageSheet(2, false) <<  48 <<  29 << "C"  << "B"  << 12 << Size{49, 169} << Size{33,  97} << 0;
    QTest::newRow("sheet 2 lower")        << keyboardWorkpageSheet(2, true)  <<  48 << 221 << "C"  << "B"  << 12 << Size{49, 169} << Size{33,  97} << 0;
    QTest::newRow("sheet 3 upper")        << keyboardWorkpageSheet(3, false) <<  63 <<  28 << "C"  << "B"  << 12 << Size{49, 169} << Size{33,  89} << 0;
    QTest::newRow("sheet 3 lower")        << keyboardWorkpageSheet(3, true)  <<  63 << 220 << "F#" << "F"  << 12 << Size{49, 169} << Size{33,  89} << 0;
    QTest::newRow("sheet 4 upper")        << keyboardWorkpageSheet(4, false) <<  74 <<  16 << "C"  << "B"  << 12 << Size{49, 185} << Size{33, 113} << 0;
    // Sheet 4 lower's five deviating keys are its five black keys, each drawn two pixels above the
    // rule top of 218.
    QTest::newRow("sheet 4 lower")        << keyboardWorkpageSheet(4, true)  <<  74 << 218 << "C"  << "B"  << 12 << Size{49, 185} << Size{33, 113} << 5;
    // On sheet 5 the two deviating keys are C# and D#, drawn 113 px tall instead of the declared
    // 105. The same holds for the 13-key lower keyboard, which still has only those two black keys
    // with those names.
    QTest::newRow("sheet 5 upper")        << keyboardWorkpageSheet(5, false) <<  72 <<  21 << "C"  << "B"  << 12 << Size{49, 185} << Size{33, 105} << 2;
    QTest::newRow("sheet 5 lower")        << keyboardWorkpageSheet(5, true)  <<  48 << 213 << "C"  << "C"  << 13 << Size{49, 185} << Size{33, 105} << 2;
    QTest::newRow("chord workpages")      << chordWorkpagesKeyboard()      << 107 <<  27 << "C"  << "B"  << 24 << Size{17,  89} << Size{17,  49} << 0;
    QTest::newRow("Scale workpages row 0") << scaleWorkpageRow(0)          << 130 <<  64 << "C"  << "B"  << 24 << Size{17,  81} << Size{17,  41} << 0;
    QTest::newRow("Scale workpages row 1") << scaleWorkpageRow(1)          << 130 << 168 << "C"  << "B"  << 24 << Size{17,  81} << Size{17,  41} << 0;
    QTest::newRow("Scale workpages row 2") << scaleWorkpageRow(2)          << 130 << 272 << "C"  << "B"  << 24 << Size{17,  81} << Size{17,  41} << 0;
}

void TestDiagrams::everyKeyboardDeclared() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);
    QFETCH(Size, white);
    QFETCH(Size, black);
    QFETCH(int, deviating);
    const Keyboard keyboard(layout);
    QCOMPARE(int(keyboard.keys().size()), count);
    QCOMPARE(QString::fromStdString(keyboard.keys().front().name), first);
    QCOMPARE(QString::fromStdString(keyboard.keys().back().name), last);
    QCOMPARE(keyboard.at(0).ruleRect.x, x);
    // Keeps its own running rule left instead of trusting the keyboard's arithmetic. Each rule
    // rectangle must start at ruleLeft, and the next one starts width - 1 further on, so
    // neighbours share a column.
    int ruleLeft = x, deviations = 0;
    for (const Key& key : keyboard.keys()) {
        const Size size = key.black ? black : white;
        // The expected top comes from the table's y, not from the spec, so a spec whose origin
        // disagrees with the page fails here.
        QCOMPARE(key.ruleRect, (ui::Rect{ruleLeft, y, size.w, size.h}));
        ruleLeft += size.w - 1;
        // A key counts as deviating when an exception has moved or resized its drawn rectangle
        // away from its rule rectangle. The bool adds as 0 or 1.
        deviations += key.rect != key.ruleRect;
    }
    QCOMPARE(deviations, deviating);
}

void TestDiagrams::firstKeyBlack() {
    // The Major 7th page's right keyboard starts on a black key: the next
    // (white) key starts at origin x + black width - 1.
    const Keyboard keyboard(major7thPageRight());
    QCOMPARE(keyboard.at(0).name, std::string("C#"));
    QVERIFY(keyboard.at(0).black);
    QCOMPARE(keyboard.at(0).rect, (ui::Rect{301, 26, 17, 57}));
    QCOMPARE(keyboard.at(1).name, std::string("D"));
    QCOMPARE(keyboard.at(1).rect, (ui::Rect{317, 26, 25, 89}));
}

// --------------------------------------------------- naming and finding keys

void TestDiagrams::namesWrapPastB_data() {
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastName");
    // Thirteen keys from C wrap past B and end on the next C. Sixteen keys from C reach the second
    // octave's D# (12 + 3), and fifteen from C# reach D# as well.
    QTest::newRow("sheet 5 lower ends on C") << keyboardWorkpageSheet(5, true) << 13 << "C";
    QTest::newRow("Minor 7th right ends on D#") << minor7thPageRight() << 16 << "D#";
    QTest::newRow("Major 7th right ends on D#") << major7thPageRight() << 15 << "D#";
    QTest::newRow("example panel B to B") << chordExamplePanelMiddle() << 13 << "B";
    QTest::newRow("Scale page, three octaves") << scalePageUpper(0) << 36 << "B";
}

void TestDiagrams::namesWrapPastB() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(int, count);
    QFETCH(QString, lastName);
    const Keyboard keyboard(layout);
    QCOMPARE(int(keyboard.keys().size()), count);
    QCOMPARE(QString::fromStdString(keyboard.keys().back().name), lastName);
    // Every key is named from the first key, one half step per key.
    for (const Key& key : keyboard.keys())
        QCOMPARE(key.number, music::keyAbove(*music::keyNumber(layout.firstKey), key.index));
}

void TestDiagrams::findKeys() {
    // All Scale page keys are 17 px wide, so keys step by 16 px and octaves by 12 × 16 = 192. The
    // three Cs sit at 26, 218 and 410, and F#, six half steps above C, sits at 26 + 96 = 122.
    const Keyboard scale(scalePageUpper(1));
    QCOMPARE(scale.named("C", 1).rect.x, 26);
    QCOMPARE(scale.named("C", 2).rect.x, 218);
    QCOMPARE(scale.named("C", 3).rect.x, 410);
    QCOMPARE(scale.named("F#", 1).rect.x, 122);
    // A flat name finds the same key as its sharp spelling, so the second Gb is the second F#, at
    // 122 + 192 = 314.
    QCOMPARE(scale.named("Gb", 2).rect.x, 314);
    QCOMPARE(scale.named("F#", 3).rect.x, 506);
    QCOMPARE(scale.named("Gb", 2).index, scale.named("F#", 2).index);

    // Without an occurrence, named returns the leftmost match. Here that is the F# at 122, as the
    // above(…, 12) check below confirms.
    const Key& fSharp = scale.named("F#");
    // A black key carries both spellings, while a white key's sharp and flat names are the same.
    QCOMPARE(fSharp.sharpName, std::string("F#"));
    QCOMPARE(fSharp.flatName, std::string("Gb"));
    QCOMPARE(scale.at(0).sharpName, std::string("C"));
    QCOMPARE(scale.at(0).flatName, std::string("C"));

    // The scale of F# ends on the next F#, 12 rectangles to the right.
    QCOMPARE(scale.above(fSharp, 12).rect.x, 314);
    // above counts half steps, one key per step, so eleven above F# is F.
    QCOMPARE(scale.above(fSharp, 11).name, std::string("F"));

    // The D# minor 7th's last key is the second C# of the Minor 7th page's right keyboard.
    const Keyboard minor7th(minor7thPageRight());
    // D# is index 3 on this keyboard, which starts on C. A minor 7th spans 3 + 4 + 3 = 10 half
    // steps and reaches index 13, the second C#, looked up here by its flat name Db.
    const Key& dSharp = minor7th.named("D#");
    QCOMPARE(minor7th.above(dSharp, 3 + 4 + 3).index, minor7th.named("Db", 2).index);
}

void TestDiagrams::findKeysRefuses() {
    // This is a 12-key keyboard from C to B. It holds only one C, so occurrence 2 is out of range.
    // Occurrence 0 is out of range too, since occurrences count from 1. H is no note name, so it
    // is an invalid argument rather than a missing key.
    const Keyboard keyboard(majorPageLeft());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboard.named("C", 2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboard.named("C", 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, keyboard.named("H"));
    // Valid indices run from 0 to 11 here.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboard.at(12));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboard.at(-1));
    // A is index 9, so three half steps up would be index 12, one past the last key.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboard.above(keyboard.named("A"), 3));
}

void TestDiagrams::badDeclarations() {
    // Each broken declaration must fail when the keyboard is constructed, before any key is drawn.
    KeyboardSpec unknownFirst = majorPageLeft();
    unknownFirst.firstKey = "H";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Keyboard{unknownFirst});
    // Dropping one entry from handTop leaves the hand-placed declaration short of its key count,
    // and the constructor refuses it.
    KeyboardSpec shortList = chordExamplePanelTop();
    shortList.handTop.pop_back();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Keyboard{shortList});
    KeyboardSpec strayException = majorPageLeft();
    // An exception built with 12 as its first field, on this 12-key keyboard, is refused as out of
    // range.
    strayException.exceptions.push_back(KeyException{12, 100, {}, {}});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Keyboard{strayException});
    // Sheet 6 and row 3 lie one past the last sheet and row used in the tests above, and both
    // throw out_of_range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, keyboardWorkpageSheet(6, false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, scaleWorkpageRow(3));
}

// ------------------------------------- exceptions and hand-placed keyboards

void TestDiagrams::major7thLeftExceptions() {
    const Keyboard keyboard(major7thPageLeft());
    // An exception draws G at 159, while its rule left stays 160. Only the drawn rectangle moves.
    const Key& g = keyboard.named("G");
    QCOMPARE(g.rect.x, 159);
    QCOMPARE(g.ruleRect.x, 160);
    QCOMPARE(keyboard.named("G#").rect.x, 184);  // the next key keeps its rule position
    for (const Key& key : keyboard.keys()) {
        // D#, G# and A# are drawn one pixel above the rule top of 24, while every rule rectangle
        // keeps y 24.
        const bool raised = key.name == "D#" || key.name == "G#" || key.name == "A#";
        QCOMPARE(key.rect.y, raised ? 23 : 24);
        QCOMPARE(key.ruleRect.y, 24);
    }
}

void TestDiagrams::keyboardWorkpageExceptions() {
    // On sheet 1 only the upper keyboard raises C# by a pixel. The lower keyboard of the same
    // sheet keeps every top at 248.
    const Keyboard sheet1Upper(keyboardWorkpageSheet(1, false));
    for (const Key& key : sheet1Upper.keys()) QCOMPARE(key.rect.y, key.name == "C#" ? 39 : 40);
    const Keyboard sheet1Lower(keyboardWorkpageSheet(1, true));
    for (const Key& key : sheet1Lower.keys()) QCOMPARE(key.rect.y, 248);

    // On sheet 4 lower every black key is drawn two pixels above the white keys' 218, and both
    // declared heights are kept.
    const Keyboard sheet4Lower(keyboardWorkpageSheet(4, true));
    for (const Key& key : sheet4Lower.keys()) {
        QCOMPARE(key.rect.y, key.black ? 216 : 218);
        QCOMPARE(key.rect.h, key.black ? 113 : 185);
    }

    // Both keyboards of sheet 5 draw C# and D# 113 px tall, while the other black keys keep the
    // declared 105.
    for (bool lower : {false, true}) {
        const Keyboard sheet5(keyboardWorkpageSheet(5, lower));
        for (const Key& key : sheet5.keys()) {
            int height = 185;
            if (key.black) height = (key.name == "C#" || key.name == "D#") ? 113 : 105;
            QCOMPARE(key.rect.h, height);
        }
    }
}

// The 2.1-style declarations against the example panel's own key table.
void TestDiagrams::handPlaced_data() {
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<QString>("listed");
    // Panel A starts on F and ends on E. Its tops wander by a pixel from key to key, which a rule
    // layout with aligned tops cannot produce.
    QTest::newRow("A") << chordExamplePanelTop()
        << "F: 2, 252 · F#: 13, 253 · G: 25, 252 · G#: 36, 252 · A: 48, 251 · A#: 59, 251 · B: 72, 251 · "
           "C: 83, 251 · C#: 95, 252 · D: 107, 251 · D#: 118, 251 · E: 130, 250";
    // Panel B runs 13 keys, from B to the next B.
    QTest::newRow("B") << chordExamplePanelMiddle()
        << "B: 3, 328 · C: 14, 328 · C#: 25, 329 · D: 37, 328 · D#: 48, 328 · E: 60, 327 · F: 71, 327 · "
           "F#: 83, 328 · G: 95, 327 · G#: 107, 328 · A: 119, 327 · A#: 130, 327 · B: 143, 327";
    QTest::newRow("C") << chordExamplePanelBottom()
        << "C: 3, 422 · C#: 15, 423 · D: 27, 422 · D#: 38, 422 · E: 49, 422 · F: 60, 422 · F#: 71, 423 · "
           "G: 83, 422 · G#: 94, 422 · A: 106, 421 · A#: 117, 421 · B: 130, 421";
}

void TestDiagrams::handPlaced() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(QString, listed);
    const Keyboard keyboard(layout);
    // Entries are matched to keys by position, so the listed table must be in keyboard order from
    // left to right.
    const QList<ListedKey> keys = parseListedKeys(listed);
    QCOMPARE(int(keyboard.keys().size()), int(keys.size()));
    for (const Key& key : keyboard.keys()) {
        const ListedKey& expected = keys[key.index];
        QCOMPARE(QString::fromStdString(key.name), expected.name);
        // Hand-placed keys are 12 px wide and 38 px (black) or 64 px (white) tall. Only the left
        // and top come from the table.
        QCOMPARE(key.rect, (ui::Rect{expected.x, expected.y, 12, key.black ? 38 : 64}));
        // A hand-placed keyboard has no rule to deviate from, so its rule rectangle is the drawn
        // one.
        QCOMPARE(key.ruleRect, key.rect);
    }
}

void TestDiagrams::chordWorkpageKeyboard() {
    const Keyboard keyboard(diagrams::chordWorkpageKeyboard());
    // The window's key table, octave by octave.
    const QList<int> lefts{90, 109, 126, 145, 163, 181, 199, 217, 235, 253, 271, 290,
                           307, 326, 343, 361, 378, 394, 413, 432, 451, 469, 487, 506};
    QCOMPARE(int(keyboard.keys().size()), 24);
    for (const Key& key : keyboard.keys()) {
        QCOMPARE(key.rect.x, lefts[key.index]);
        QCOMPARE(key.rect.w, 19);
        // Only index 1, the first C#, and index 23, the last B, sit one pixel higher, at 351.
        const bool firstCSharp = key.index == 1, lastB = key.index == 23;
        QCOMPARE(key.rect.y, (firstCSharp || lastB) ? 351 : 352);
        int height = 49;
        if (!key.black) height = key.index >= 14 ? 90 : 89;  // 90 from the second D on
        QCOMPARE(key.rect.h, height);
    }
}

// ------------------------------------------------------------- key elements

void TestDiagrams::keyElements() {
    const Keyboard keyboard(minor7thPageRight());
    // elements returns one rectangle per key in index order, so elements[i] draws key i.
    const ui::Elements elements = keyboard.elements();
    QCOMPARE(elements.size(), keyboard.keys().size());
    for (const Key& key : keyboard.keys()) {
        const ui::Element& e = elements[key.index];
        // Each rectangle is solid with a 1 px black outline, filled black for black keys and white
        // for white keys.
        QCOMPARE(e.kind, ui::Kind::Shape);
        QCOMPARE(e.form, ui::ShapeForm::Rectangle);
        QCOMPARE(e.box, key.rect);
        QCOMPARE(e.outline, ui::black);
        QCOMPARE(e.outlineWidth, 1);
        QCOMPARE(e.fillStyle, ui::FillStyle::Solid);
        QCOMPARE(e.fill, key.black ? ui::black : ui::white);
    }
    // Exceptions move the drawn rectangle.
    const Keyboard major7th(major7thPageLeft());
    // Element 7 is G, moved one pixel left to 159. Element 8 is G#, which keeps its rule left of
    // 184 but is raised to y 23.
    QCOMPARE(major7th.elements()[7].box, (ui::Rect{159, 24, 25, 89}));
    QCOMPARE(major7th.elements()[8].box, (ui::Rect{184, 23, 17, 57}));
}

// ----------------------------------------------------------------- overlays

// Chord key names as the chord lesson pages list them.
void TestDiagrams::chordKeyNames_data() {
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("blackPx");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("px");
    //                                                 layout                 key  occ px  x    y   font
    QTest::newRow("Major left C")         << majorPageLeft()     << "C"  << 1 << 13 << 16 << 112 << 16;
    // A white key's name sits 8 px right of the key's left and 8 px above its bottom row, in 16 px
    // type. E on the Major page left has left 88 and bottom 24 + 97 - 1 = 120, which gives (96,
    // 112).
    QTest::newRow("Major left E")         << majorPageLeft()     << "E"  << 1 << 13 << 96 << 112 << 16;
    QTest::newRow("Major left G")         << majorPageLeft()     << "G"  << 1 << 13 << 160 << 112 << 16;
    // A black key's name sits at the key's own left, 8 px above its bottom row, in the blackPx
    // size. C# on the Major page right has left 352 + 24 = 376 and bottom 24 + 57 - 1 = 80, which
    // gives (376, 72).
    QTest::newRow("Major right C#")       << majorPageRight()    << "C#" << 1 << 13 << 376 << 72 << 13;
    QTest::newRow("Major right F")        << majorPageRight()    << "F"  << 1 << 13 << 464 << 112 << 16;
    // The flat spelling both finds the key (G#) and becomes the caption.
    QTest::newRow("Major right Ab")       << majorPageRight()    << "Ab" << 1 << 13 << 520 << 72 << 13;
    QTest::newRow("Minor left A")         << minorPageLeft()     << "A"  << 1 << 13 << 208 << 112 << 16;
    QTest::newRow("Minor right F#")       << minorPageRight()    << "F#" << 1 << 13 << 488 << 72 << 13;
    QTest::newRow("7th left G")           << seventhPageLeft()   << "G"  << 1 << 13 << 160 << 128 << 16;
    QTest::newRow("7th left Bb")          << seventhPageLeft()   << "Bb" << 1 << 13 << 216 << 80 << 13;
    QTest::newRow("7th right B")          << seventhPageRight()  << "B"  << 1 << 13 << 592 << 128 << 16;
    QTest::newRow("Major 7th left B")     << major7thPageLeft()  << "B"  << 1 << 13 << 248 << 104 << 16;
    // The label follows the rule rectangle, not the drawn one. G is drawn at 159 but its rule left
    // is 160, and 160 + 8 = 168.
    QTest::newRow("Major 7th left G, rule position") << major7thPageLeft() << "G" << 1 << 13 << 168 << 104 << 16;
    QTest::newRow("Major 7th right D")    << major7thPageRight() << "D"  << 1 << 16 << 325 << 106 << 16;
    // With blackPx 16, black-key names are set in the 16 px size too. F# at 405 with bottom 26 +
    // 57 - 1 = 82 gives (405, 74).
    QTest::newRow("Major 7th right F#")   << major7thPageRight() << "F#" << 1 << 16 << 405 << 74 << 16;
    // Occurrence 2 picks this keyboard's second C#, whose left is 549.
    QTest::newRow("Major 7th right C#")   << major7thPageRight() << "C#" << 2 << 16 << 549 << 74 << 16;
    QTest::newRow("Minor 7th left D#")    << minor7thPageLeft()  << "D#" << 1 << 13 << 80 << 72 << 13;
    QTest::newRow("Minor 7th right C#")   << minor7thPageRight() << "C#" << 2 << 13 << 555 << 73 << 13;
}

void TestDiagrams::chordKeyNames() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(int, blackPx);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, px);
    const Keyboard keyboard(layout);
    // The caption text is passed separately from the key, so the label prints whichever spelling
    // the page uses.
    const ui::Element e = chordKeyName(keyboard.named(key.toStdString(), occurrence), key.toStdString(), blackPx);
    QCOMPARE(e.kind, ui::Kind::Label);
    QCOMPARE(e.box.x, x);
    QCOMPARE(e.box.y, y);
    QCOMPARE(QString::fromStdString(e.caption), key);
    // The label carries its own bold yellow Times New Roman font, while e.colour holds the red
    // background.
    QVERIFY(e.ownFont.has_value());
    QCOMPARE(e.ownFont->family, ui::Family::TimesNewRoman);
    QCOMPARE(e.ownFont->px, px);
    QVERIFY(e.ownFont->bold);
    QCOMPARE(e.ownFont->colour, ui::yellow);
    QCOMPARE(e.colour, std::optional<ui::Colour>(ui::red));
}

void TestDiagrams::countingTags_data() {
    QTest::addColumn<KeyboardSpec>("layout");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<int>("blackOffset");
    QTest::addColumn<int>("whiteOffset");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<ui::Colour>("background");
    //                                         layout               key  count interval            black white  x    y   colour
    QTest::newRow("Major left fuchsia 1") << majorPageLeft()  << "C#" << 1 << Interval::First  << 32 << 56 << 40 << 56 << ui::fuchsia;
    // A tag sits 8 px right of the key's left and whiteOffset or blackOffset below its top. C# on
    // the Major page left is at (32, 24), so its tag is at (40, 24 + 32). E at (88, 24) gives (96,
    // 24 + 56 = 80).
    QTest::newRow("Major left fuchsia 4") << majorPageLeft()  << "E"  << 4 << Interval::First  << 32 << 56 << 96 << 80 << ui::fuchsia;
    QTest::newRow("Major left green 3")   << majorPageLeft()  << "G"  << 3 << Interval::Second << 32 << 56 << 160 << 80 << ui::green;
    // G# on the right keyboard has left 520, so with blackOffset 24 its tag lands at (528, 48).
    QTest::newRow("Major right green 3 on named Ab") << majorPageRight() << "G#" << 3 << Interval::Second << 24 << 56 << 528 << 48 << ui::green;
    // Across these rows the background follows the interval: fuchsia for First, green for Second
    // and blue for Third.
    QTest::newRow("7th left blue 3 on named A#") << seventhPageLeft() << "A#" << 3 << Interval::Third << 24 << 64 << 224 << 56 << ui::blue;
    QTest::newRow("7th left green 3 on G") << seventhPageLeft() << "G" << 3 << Interval::Second << 32 << 64 << 160 << 96 << ui::green;
}

void TestDiagrams::countingTags() {
    QFETCH(KeyboardSpec, layout);
    QFETCH(QString, key);
    QFETCH(int, count);
    QFETCH(Interval, interval);
    QFETCH(int, blackOffset);
    QFETCH(int, whiteOffset);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(ui::Colour, background);
    const Keyboard keyboard(layout);
    // countingTag takes the white offset before the black one, the reverse of the data columns'
    // order.
    const ui::Element e = countingTag(keyboard.named(key.toStdString()), count, interval, whiteOffset, blackOffset);
    QCOMPARE(e.kind, ui::Kind::Label);
    QCOMPARE(e.box.x, x);
    QCOMPARE(e.box.y, y);
    QCOMPARE(e.caption, std::to_string(count));
    QCOMPARE(e.ownFont, std::optional<ui::Font>(ui::tnr(16).bolded().in(ui::white)));
    QCOMPARE(e.colour, std::optional<ui::Colour>(background));
    // Every row also checks that a count of 5 is refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             countingTag(keyboard.named(key.toStdString()), 5, interval, whiteOffset, blackOffset));
}

void TestDiagrams::tickBoxes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    //                                      row  key  occ   x    y
    QTest::newRow("row 0 first C")       << 0 << "C"  << 1 << 130 << 128;
    // Each 17×17 box starts at the key's left and shares the key's bottom row. Row 0's keyboard is
    // at y 64, so a white key (height 81) ends at 144 and its box starts at 128. A black key
    // (height 41) ends at 104 and its box starts at 88.
    QTest::newRow("row 0 first C#")      << 0 << "C#" << 1 << 146 << 88;
    // The second C# of row 1 is index 13, at 130 + 13 × 16 = 338, and its box starts at 168 + 41 -
    // 17 = 192.
    QTest::newRow("row 1 second C#")     << 1 << "C#" << 2 << 338 << 192;
    QTest::newRow("row 2 last B")        << 2 << "B"  << 2 << 498 << 336;
}

void TestDiagrams::tickBoxes() {
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(int, x);
    QFETCH(int, y);
    const Keyboard keyboard(scaleWorkpageRow(row));
    const Key& k = keyboard.named(key.toStdString(), occurrence);
    // Ticks are check elements with an empty caption, coloured like the key they sit on.
    const ui::Element e = tickBox(k);
    QCOMPARE(e.kind, ui::Kind::Check);
    QCOMPARE(e.box, (ui::Rect{x, y, 17, 17}));
    QCOMPARE(e.colour, std::optional<ui::Colour>(k.black ? ui::black : ui::white));
    QVERIFY(e.caption.empty());
}

// ------------------------------------------------------------------- staffs

void TestDiagrams::barStaff_data() {
    QTest::addColumn<BarColouring>("colouring");
    QTest::addColumn<ui::Colour>("fill");
    QTest::addColumn<ui::Colour>("outline");
    // Lesson bars are solid black, while worksheet bars are white inside a fuchsia outline.
    QTest::newRow("lesson") << BarColouring::Lesson << ui::black << ui::black;
    QTest::newRow("worksheet") << BarColouring::Worksheet << ui::white << ui::fuchsia;
}

void TestDiagrams::barStaff() {
    QFETCH(BarColouring, colouring);
    QFETCH(ui::Colour, fill);
    QFETCH(ui::Colour, outline);
    // The arguments are the left, width and top. They give five bars 366 px wide and 9 px tall,
    // whose tops step by 24 from 51, each with a 5 px outline.
    const ui::Elements bars = diagrams::barStaff(142, 366, 51, colouring);
    QCOMPARE(int(bars.size()), 5);
    const int tops[] = {51, 75, 99, 123, 147};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(bars[i].kind, ui::Kind::Shape);
        QCOMPARE(bars[i].form, ui::ShapeForm::Rectangle);
        QCOMPARE(bars[i].box, (ui::Rect{142, tops[i], 366, 9}));
        QCOMPARE(bars[i].outlineWidth, 5);
        QCOMPARE(bars[i].outline, outline);
        QCOMPARE(bars[i].fill, fill);
        QCOMPARE(bars[i].fillStyle, ui::FillStyle::Solid);
    }
}

void TestDiagrams::barStaffPositions() {
    // Top line's centre T + 4, bottom line's T + 100, spaces 12 px from each line.
    QCOMPARE(barStaffY(55, 8), 59);
    // Each position is 12 px above the one below, so barStaffY(T, p) = T + 100 - 12p. Position 7
    // with T = 55 gives 55 + 100 - 84 = 71, and position 1 with T = 266 gives 266 + 100 - 12 =
    // 354.
    QCOMPARE(barStaffY(55, 7), 71);
    QCOMPARE(barStaffY(55, 4), 107);
    QCOMPARE(barStaffY(55, 0), 155);
    QCOMPARE(barStaffY(266, 1), 354);
    // barStaffPosition maps each position's exact y back to that position.
    for (int p = 0; p <= 8; ++p) QCOMPARE(barStaffPosition(55, barStaffY(55, p)), p);
    QCOMPARE(barStaffPosition(55, 59 + 2), 8);       // within 2 px
    QCOMPARE(barStaffPosition(55, 155 - 2.0), 0);
    QCOMPARE(barStaffPosition(55, 59 + 3), -1);      // between a line and a space
    QCOMPARE(barStaffPosition(55, 40), -1);          // above the staff: no ledger lines
    // The optional third argument widens the tolerance, so 3 px below the top line reads as
    // position 8 with 3.0.
    QCOMPARE(barStaffPosition(55, 59 + 3, 3.0), 8);
    // A 17×33 head box whose circle sits on the middle line.
    QCOMPARE(barStaffPosition(55, headCentreY({200, 107 - 16, 17, 33})), 4);
    // Position 9 would lie above the top line, and the function refuses it.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, barStaffY(55, 9));
}

void TestDiagrams::grandStaffRows_data() {
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("offset");
    QTest::newRow("treble 0") << Clef::Treble << 0 << 44.5;  // the lowest gap is 9 px
    // From position 2 upward the treble rows step by 4 px: 35.5, 31.5, 27.5, then 19.5 two
    // positions higher.
    QTest::newRow("treble 1") << Clef::Treble << 1 << 40.0;
    QTest::newRow("treble 2") << Clef::Treble << 2 << 35.5;
    QTest::newRow("treble 3") << Clef::Treble << 3 << 31.5;
    QTest::newRow("treble 4") << Clef::Treble << 4 << 27.5;
    QTest::newRow("treble 6") << Clef::Treble << 6 << 19.5;
    QTest::newRow("treble 7") << Clef::Treble << 7 << 15.5;
    QTest::newRow("treble 8") << Clef::Treble << 8 << 11.5;
    // The bass rows repeat the treble offsets 67 px lower: 44.5 + 67 = 111.5 and 11.5 + 67 = 78.5.
    QTest::newRow("bass 0") << Clef::Bass << 0 << 111.5;
    QTest::newRow("bass 1") << Clef::Bass << 1 << 107.0;
    QTest::newRow("bass 2") << Clef::Bass << 2 << 102.5;
    QTest::newRow("bass 4") << Clef::Bass << 4 << 94.5;
    QTest::newRow("bass 6") << Clef::Bass << 6 << 86.5;
    QTest::newRow("bass 8") << Clef::Bass << 8 << 78.5;
}

void TestDiagrams::grandStaffRows() {
    QFETCH(Clef, clef);
    QFETCH(int, position);
    QFETCH(double, offset);
    // Offsets are measured from the picture's top, so a top of 6 shifts every row by 6.
    // grandStaffPosition must then map the shifted y back to the same position.
    QCOMPARE(grandStaffY(clef, position, 0), offset);
    QCOMPARE(grandStaffY(clef, position, 6), 6 + offset);
    QCOMPARE(grandStaffPosition(clef, 6, 6 + offset), position);
}

void TestDiagrams::grandStaffPicture() {
    // The grand staff is one picture element placed in the given box. The final argument sets its
    // stretch flag.
    const ui::Element cut = grandStaff(GrandStaffVariant::ThreeFour, 21, 275, 105, 117, false);
    QCOMPARE(cut.kind, ui::Kind::Picture);
    QCOMPARE(cut.image, std::string("grandstaff34"));
    QCOMPARE(cut.box, (ui::Rect{21, 275, 105, 117}));
    QVERIFY(!cut.stretch);
    const ui::Element stretched = grandStaff(GrandStaffVariant::ThreeFour, 185, 443, 299, 85, true);
    QVERIFY(stretched.stretch);
    // The plain variant has its own image name, which grandStaffImage returns as well.
    const ui::Element plain = grandStaff(GrandStaffVariant::Plain, 133, 227, 350, 116, false);
    QCOMPARE(plain.image, std::string("grandstaff"));
    QCOMPARE(std::string(grandStaffImage(GrandStaffVariant::Plain)), std::string("grandstaff"));
}

// The example chord of the Chords page's panel, picture at (10, 6).
void TestDiagrams::grandStaffHeads_data() {
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<ui::Rect>("head");
    QTest::addColumn<char>("letter");
    QTest::newRow("treble G") << Clef::Treble << ui::Rect{66, 37, 15, 9} << 'G';
    QTest::newRow("treble E") << Clef::Treble << ui::Rect{69, 46, 10, 10} << 'E';
    QTest::newRow("bass B") << Clef::Bass << ui::Rect{64, 105, 12, 10} << 'B';
    QTest::newRow("bass G") << Clef::Bass << ui::Rect{65, 112, 9, 14} << 'G';
}

void TestDiagrams::grandStaffHeads() {
    QFETCH(Clef, clef);
    QFETCH(ui::Rect, head);
    QFETCH(char, letter);
    // Head boxes differ in size, so each head is read by its centre against the picture's top of
    // 6. A negative position fails the check before it is turned into a letter.
    const int position = grandStaffPosition(clef, 6, headCentreY(head));
    QVERIFY(position >= 0);
    QCOMPARE(music::staffLetter(clef, position), letter);
}

void TestDiagrams::hatchedStaffLines() {
    // The staff box is read as five lines, each given by its first and last pixel row. The
    // treble's bottom line is two rows thick.
    const std::vector<StaffLine> treble = diagrams::hatchedStaffLines(chordWorkpageTrebleStaff);
    const std::vector<StaffLine> trebleExpected{{44, 44}, {51, 51}, {59, 59}, {67, 67}, {75, 76}};
    QVERIFY(treble == trebleExpected);
    const std::vector<StaffLine> bass = diagrams::hatchedStaffLines(chordWorkpageBassStaff);
    const std::vector<StaffLine> bassExpected{{108, 108}, {115, 115}, {123, 123}, {131, 131}, {139, 139}};
    QVERIFY(bass == bassExpected);

    // A position between lines lies at the midpoint of the neighbouring rows. Position 7 is
    // halfway between 44 and 51, at 47.5, and position 0 is the middle of the 2-px line, at 75.5.
    QCOMPARE(hatchedStaffY(chordWorkpageTrebleStaff, 8), 44.0);
    QCOMPARE(hatchedStaffY(chordWorkpageTrebleStaff, 7), 47.5);
    QCOMPARE(hatchedStaffY(chordWorkpageTrebleStaff, 0), 75.5);
    // Bass position 1 is the space between rows 131 and 139, at 135.
    QCOMPARE(hatchedStaffY(chordWorkpageBassStaff, 1), 135.0);
    // A head centred on row 76 or 77 reads as the 2-px bottom line.
    QCOMPARE(hatchedStaffPosition(chordWorkpageTrebleStaff, 76), 0);
    QCOMPARE(hatchedStaffPosition(chordWorkpageTrebleStaff, 77), 0);
    // A box too short for five lines is no staff.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, hatchedStaffY({2, 44, 100, 16}, 0));

    // The staff is drawn as one rectangle with a black outline, filled with a black horizontal
    // hatch.
    const ui::Element e = hatchedStaff(chordWorkpageTrebleStaff);
    QCOMPARE(e.kind, ui::Kind::Shape);
    QCOMPARE(e.box, chordWorkpageTrebleStaff);
    QCOMPARE(e.fillStyle, ui::FillStyle::HorizontalHatch);
    QCOMPARE(e.fill, ui::black);
    QCOMPARE(e.outline, ui::black);
    QCOMPARE(e.outlineWidth, 1);
}

// Every head of the Chord Workpage's seven chords, read on its staff.
void TestDiagrams::hatchedStaffHeads_data() {
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<ui::Rect>("head");
    QTest::addColumn<char>("letter");
    // Each entry gives the chord the head belongs to, its staff, its head box and the letter
    // expected for it.
    struct Head { const char* chord; Clef clef; int x, y, w, h; char letter; };
    static const Head heads[] = {
        // chord  clef           x    y   w   h  letter
        {"1", Clef::Treble,  18,  62, 9, 11, 'G'}, {"1", Clef::Treble,  18,  72, 9, 11, 'E'},
        {"1", Clef::Bass,    19, 126, 9, 11, 'B'}, {"1", Clef::Bass,    19, 135, 9, 11, 'G'},
        {"2", Clef::Treble, 103,  46, 9, 11, 'D'}, {"2", Clef::Treble, 103,  58, 9, 11, 'A'},
        {"2", Clef::Bass,   102, 103, 9, 11, 'A'}, {"2", Clef::Bass,   102, 123, 9, 11, 'C'},
        {"3", Clef::Treble, 191,  50, 9, 11, 'C'}, {"3", Clef::Treble, 191,  59, 9, 11, 'A'},
        {"3", Clef::Bass,   192, 110, 9, 11, 'F'}, {"3", Clef::Bass,   192, 130, 9, 11, 'A'},
        {"4", Clef::Treble, 278,  54, 9, 11, 'B'}, {"4", Clef::Treble, 278,  63, 9, 11, 'G'},
        {"4", Clef::Bass,   280, 118, 9, 11, 'D'}, {"4", Clef::Bass,   280, 127, 9, 11, 'B'},
        {"5", Clef::Treble, 362,  51, 9, 11, 'C'}, {"5", Clef::Treble, 363,  67, 9, 11, 'F'},
        {"5", Clef::Bass,   363, 118, 9, 11, 'D'}, {"5", Clef::Bass,   363, 127, 9, 11, 'B'},
        {"6", Clef::Treble, 461,  43, 9, 11, 'E'}, {"6", Clef::Treble, 461,  60, 10, 8, 'A'},
        {"6", Clef::Bass,   462, 103, 9, 11, 'A'}, {"6", Clef::Bass,   462, 123, 9, 11, 'C'},
        {"7", Clef::Treble, 548,  63, 9, 11, 'G'}, {"7", Clef::Treble, 548,  72, 9, 11, 'E'},
        {"7", Clef::Bass,   546, 127, 9, 11, 'B'},
    };
    // The y goes into each row name, so heads that share chord, staff and letter still get
    // distinct row names.
    for (const Head& h : heads)
        QTest::addRow("chord %s %s %c at %d", h.chord, h.clef == Clef::Treble ? "treble" : "bass", h.letter, h.y)
            << h.clef << ui::Rect{h.x, h.y, h.w, h.h} << h.letter;
}

void TestDiagrams::hatchedStaffHeads() {
    QFETCH(Clef, clef);
    QFETCH(ui::Rect, head);
    QFETCH(char, letter);
    // Treble heads are read on the upper staff box and bass heads on the lower one. A negative
    // position fails before a letter is looked up.
    const ui::Rect staff = clef == Clef::Treble ? chordWorkpageTrebleStaff : chordWorkpageBassStaff;
    const int position = hatchedStaffPosition(staff, headCentreY(head));
    QVERIFY(position >= 0);
    QCOMPARE(music::staffLetter(clef, position), letter);
}

// ------------------------------------------------------------------- glyphs

// The lessons' note chart: each value's elements, head first.
void TestDiagrams::lessonNotes_data() {
    QTest::addColumn<NoteValue>("value");
    QTest::addColumn<int>("hx");
    QTest::addColumn<int>("hy");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QList<ui::Rect>>("parts");  // stem, then flags
    // The stem stands at the head box's right edge, 58 + 24 = 82 for the sixteenth. The
    // sixteenth's two 25×9 flags start at the stem's top and lie 16 px apart.
    QTest::newRow("sixteenth") << NoteValue::Sixteenth << 58 << 164 << true
                               << QList<ui::Rect>{{82, 124, 1, 49}, {82, 124, 25, 9}, {82, 140, 25, 9}};
    QTest::newRow("eighth") << NoteValue::Eighth << 170 << 164 << true
                            << QList<ui::Rect>{{194, 126, 1, 49}, {195, 124, 25, 9}};
    QTest::newRow("quarter") << NoteValue::Quarter << 286 << 164 << true << QList<ui::Rect>{{310, 124, 1, 49}};
    // The half note's stem is 51 px long and starts at 130, lower than the filled notes' stems.
    QTest::newRow("half") << NoteValue::Half << 407 << 165 << false << QList<ui::Rect>{{431, 130, 1, 51}};
    QTest::newRow("whole") << NoteValue::Whole << 521 << 163 << false << QList<ui::Rect>{};
}

void TestDiagrams::lessonNotes() {
    QFETCH(NoteValue, value);
    QFETCH(int, hx);
    QFETCH(int, hy);
    QFETCH(bool, filled);
    QFETCH(QList<ui::Rect>, parts);
    const ui::Elements note = lessonNote(value, hx, hy);
    // The note holds one element for the head plus one per listed part, in the order head, stem,
    // flags.
    QCOMPARE(int(note.size()), 1 + int(parts.size()));

    const ui::Element& head = note[0];
    QCOMPARE(head.kind, ui::Kind::Shape);
    QCOMPARE(head.form, ui::ShapeForm::Circle);
    QCOMPARE(head.box, (ui::Rect{hx, hy, 25, 25}));
    QCOMPARE(head.outline, ui::black);
    QCOMPARE(head.outlineWidth, 1);
    QCOMPARE(head.fillStyle, ui::FillStyle::Solid);  // hollow heads are white, not see-through
    QCOMPARE(head.fill, filled ? ui::black : ui::white);

    for (int i = 0; i < parts.size(); ++i) {
        const ui::Element& e = note[i + 1];
        QCOMPARE(e.kind, ui::Kind::Shape);
        QCOMPARE(e.form, ui::ShapeForm::Rectangle);
        QCOMPARE(e.box, parts[i]);
        QCOMPARE(e.outline, ui::black);
        // Only the flags are checked for a black fill; the stem's fill is not compared.
        if (i > 0) QCOMPARE(e.fill, ui::black);  // flags are black blocks
    }
    // hasStem and flagCount must agree with the drawn parts. The whole note has no parts, so
    // flagCount is clamped to 0 rather than -1.
    QCOMPARE(hasStem(value), !parts.isEmpty());
    QCOMPARE(flagCount(value), std::max(0, int(parts.size()) - 1));
}

void TestDiagrams::restBlocks() {
    // The Beats page: the whole block hangs from its line, the half block stands on its.
    const ui::Elements whole = blockRest(NoteValue::Whole, 517, 493, 91);
    // blockRest returns the block, then its line. The 17×9 whole block starts on the line's row
    // 91, so it hangs below the line.
    QCOMPARE(int(whole.size()), 2);
    QCOMPARE(whole[0].box, (ui::Rect{517, 91, 17, 9}));
    QCOMPARE(whole[0].fill, ui::black);
    QCOMPARE(whole[0].outline, ui::black);
    QCOMPARE(whole[1].box, (ui::Rect{493, 91, 73, 1}));
    QCOMPARE(whole[1].outline, ui::black);

    const ui::Element half = restBlock(NoteValue::Half, 417, 91);
    // The half block is placed so that its bottom row is the line row: 91 - 9 + 1 = 83.
    QCOMPARE(half.box, (ui::Rect{417, 83, 17, 9}));
    QCOMPARE(half.box.y + half.box.h - 1, 91);
    QCOMPARE(restLine(385, 91).box, (ui::Rect{385, 91, 73, 1}));

    // A quarter has no block and is refused.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, restBlock(NoteValue::Quarter, 0, 0));
}

void TestDiagrams::restPictures_data() {
    QTest::addColumn<NoteValue>("value");
    QTest::addColumn<QString>("image");
    QTest::addColumn<ui::Rect>("box");
    // Each rest value has its own picture and fixed box size. Only the position comes from the
    // caller.
    QTest::newRow("quarter") << NoteValue::Quarter << "restis" << ui::Rect{289, 86, 20, 42};
    QTest::newRow("eighth") << NoteValue::Eighth << "restis8" << ui::Rect{173, 75, 25, 49};
    QTest::newRow("sixteenth") << NoteValue::Sixteenth << "restis16" << ui::Rect{71, 72, 29, 55};
}

void TestDiagrams::restPictures() {
    QFETCH(NoteValue, value);
    QFETCH(QString, image);
    QFETCH(ui::Rect, box);
    const ui::Element e = restPicture(value, box.x, box.y);
    QCOMPARE(e.kind, ui::Kind::Picture);
    QCOMPARE(QString::fromStdString(e.image), image);
    // The element's name is the same string as its image.
    QCOMPARE(QString::fromStdString(e.name), image);
    QCOMPARE(e.box, box);
    QVERIFY(!e.stretch);
    // A whole rest has no picture here and is refused; blockRest draws it instead.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, restPicture(NoteValue::Whole, 0, 0));
}

void TestDiagrams::timeSignature() {
    // The numerator label goes at the given point and the denominator 15 px below it, at (300, 5)
    // and (300, 20).
    const ui::Elements labels = timeSignatureLabels(3, 8, 300, 5);
    QCOMPARE(int(labels.size()), 2);
    QCOMPARE(labels[0].caption, std::string("3"));
    QCOMPARE(labels[1].caption, std::string("8"));
    QCOMPARE(labels[0].box.x, 300);
    QCOMPARE(labels[0].box.y, 5);
    QCOMPARE(labels[1].box.x, 300);
    QCOMPARE(labels[1].box.y, 20);
    for (const ui::Element& e : labels) {
        QCOMPARE(e.kind, ui::Kind::Label);
        // Both labels use bold 13 px Arial in the window-text colour, on a fixed background colour
        // given through ui::rgb.
        QCOMPARE(e.ownFont, std::optional<ui::Font>(ui::arial(13).bolded()));
        QCOMPARE(e.ownFont->colour, ui::windowText);
        QCOMPARE(e.colour, std::optional<ui::Colour>(ui::rgb(0xC6E2FF)));
    }
}

LYRABEL_APPLESS_TEST_MAIN(TestDiagrams)
#include "test_diagrams.moc"
