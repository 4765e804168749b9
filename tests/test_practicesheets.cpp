// Corvalle Lyrabel — practice sheets of the Keyboard, chord, Notes and Staff,
// Chord Workpage and Scale worksheets, as laid out, over many seeds: the rest
// of the window stays the book's, the sheet keeps the book's element kinds,
// fields and fonts, what it draws is what was drawn from the seed (names on
// their keys, heads on their lines and spaces), its answer key is the rules'
// answer and fits its box, and the checker marks the rules' answers right.
//
// Sections: helpers · the frame · answers · Keyboard · chord worksheets ·
//           Notes and Staff · Chord Workpage · Scale
#include "support.h"

#include "diagrams/answers.h"
#include "diagrams/keyboard.h"
#include "diagrams/practice/chordsheets.h"
#include "diagrams/practice/chordworkpage.h"
#include "diagrams/practice/keyboardsheets.h"
#include "diagrams/practice/notesandstaff.h"
#include "diagrams/practice/scalesheets.h"
#include "diagrams/staff.h"
#include "ui/paint/fonts.h"
#include "workpages/chordworkpage.h"
#include "workpages/chordworkpages.h"
#include "workpages/keyboardworkpages.h"
#include "workpages/notesandstaffworkpage.h"
#include "workpages/practice.h"
#include "workpages/scaleworkpages.h"

#include <QtTest>

#include <functional>
#include <set>

using namespace ui;

namespace {

// ------------------------------------------------------------------- helpers

constexpr std::uint64_t seedCount = 1000;

std::vector<std::uint64_t> seeds()
{
    std::vector<std::uint64_t> out;
    for (std::uint64_t i = 0; i < seedCount; ++i) out.push_back(i * 104729u + 17u);
    out.push_back(workpages::largestSeed);
    return out;
}

QString dump(const Elements& elements)
{
    QString out;
    for (const Element& e : elements) {
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10|")
                   .arg(int(e.kind)).arg(e.box.x).arg(e.box.y).arg(e.box.w).arg(e.box.h)
                   .arg(e.fill.rgb).arg(QString::fromStdString(e.name)).arg(QString::fromStdString(e.spoken()))
                   .arg(QString::fromStdString(e.caption)).arg(e.ownFont ? e.ownFont->px * 2 + e.ownFont->bold : -1);
        for (const std::string& l : e.lines) out += QString::fromStdString(l) + '/';
        out += '{' + dump(e.children) + '}';
    }
    return out;
}

// A sheet's elements without their places and words: kinds, fonts and colours in order.
QStringList kinds(const Elements& elements, const std::function<bool(const Element&)>& skip = {})
{
    QStringList out;
    for (const Element& e : elements) {
        if (skip && skip(e)) continue;
        const Font f = e.ownFont.value_or(Font{});
        out << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(int(e.kind)).arg(int(f.family)).arg(f.px).arg(f.bold)
                   .arg(f.colour.rgb).arg(e.fill.rgb);
    }
    return out;
}

const Element* named(const Elements& elements, const std::string& name)
{
    for (const Element& e : elements) {
        if (e.name == name) return &e;
        if (const Element* inside = named(e.children, name)) return inside;
    }
    return nullptr;
}

std::vector<const Element*> all(const Elements& elements, Kind kind, const std::string& caption = {})
{
    std::vector<const Element*> out;
    for (const Element& e : elements)
        if (e.kind == kind && (caption.empty() || e.caption == caption)) out.push_back(&e);
    return out;
}

// The window without the replaced sheet: every other sheet and the frame as the book has them.
QString besidesSheet(const WindowDef& w, int sheet)
{
    WindowDef copy = w;
    for (Element& e : copy.elements)
        if (e.kind == Kind::Notebook) e.children.at(static_cast<std::size_t>(sheet - 1)).children.clear();
    if (workpages::sheetCount(w) == 1) return QString::fromStdString(w.title);  // the window is the sheet
    return dump(copy.elements) + QString::fromStdString(w.title);
}

// ------------------------------------------------------------------- answers

// The checker marks each place's rule answer right, and one wrong answer wrong.
void checkPlaces(const workpages::PracticeSheet& made, int sheet)
{
    const Elements& elements = workpages::sheetElementsOf(made.window, sheet);
    QVERIFY(!made.places.empty());
    std::set<std::string> seen;
    for (const workpages::AnswerPlace& p : made.places) {
        QCOMPARE(p.sheet, sheet);
        for (const std::string& name : p.elements) {
            QVERIFY2(named(elements, name), name.c_str());
            QVERIFY2(seen.insert(name).second, "one element in two places");
        }
        if (const auto* ticks = std::get_if<answers::ScaleTicks>(&p.question)) {
            std::vector<bool> ticked(ticks->boxKeys.size(), false);
            for (int box : answers::rightTicks(*ticks)) ticked.at(static_cast<std::size_t>(box)) = true;
            QCOMPARE(answers::judgeTicks(*ticks, ticked).verdict, answers::Verdict::Right);
            ticked.assign(ticked.size(), false);
            QCOMPARE(answers::judgeTicks(*ticks, ticked).verdict == answers::Verdict::Right, false);
            continue;
        }
        const std::string right = answers::rightAnswer(p.question);
        QVERIFY(!right.empty());
        QCOMPARE(answers::judge(p.question, right).verdict, answers::Verdict::Right);
        QCOMPARE(answers::judge(p.question, "X").verdict, answers::Verdict::Wrong);
    }
}

// A worksheet window and how many sheets it has.
struct Worksheet {
    const char* instance;
    int sheets;
};

}  // namespace

class TestPracticeSheets : public QObject {
    Q_OBJECT

private slots:
    // ----------------------------------------------------------------- the frame

    void sheetsKeepTheBooksFrame_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        for (const Worksheet f : {Worksheet{"kw", 5}, Worksheet{"mcmc", 1}, Worksheet{"minorcw", 1}, Worksheet{"sthcw", 1},
                               Worksheet{"msthcw", 1}, Worksheet{"misthcw", 1}, Worksheet{"nsawp", 1}, Worksheet{"ChordWorkpage", 1},
                               Worksheet{"ssc", 3}})
            for (int s = 1; s <= f.sheets; ++s)
                QTest::addRow("%s %d", f.instance, s) << QString::fromLatin1(f.instance) << s;
    }

    void sheetsKeepTheBooksFrame()
    {
        QFETCH(QString, instance);
        QFETCH(int, sheet);
        const std::string name = instance.toStdString();
        QVERIFY(workpages::hasPractice(name));
        QCOMPARE(workpages::sheetCount(workpages::practiceSheet(name, 1, 0)->window), name == "kw" ? 5 : name == "ssc" ? 3 : 1);
        QVERIFY(!workpages::practiceSheet(name, workpages::sheetCount(workpages::practiceSheet(name, 1, 0)->window) + 1, 0));
        const auto book = workpages::practiceSheet(name, sheet, 0);
        QVERIFY(book);
        const workpages::AnswerPlaces bookPlaces = workpages::answerPlacesOf(name);
        // Heads, stems, flags and sharps follow the notes; everything else keeps its kind and font.
        // The Chord Workpage's chords have three or four heads and any number of sharps;
        // everything else keeps its kind and font in order.
        const auto notation = [&](const Element& e) {
            return name == "ChordWorkpage" && ((e.kind == Kind::Shape && e.form == ShapeForm::Circle) ||
                                               (e.kind == Kind::Label && e.caption == "#"));
        };
        std::set<QString> different;
        for (const std::uint64_t seed : seeds()) {
            const auto made = workpages::practiceSheet(name, sheet, seed);
            QVERIFY(made);
            QCOMPARE(besidesSheet(made->window, sheet), besidesSheet(book->window, sheet));
            const Elements& mine = workpages::sheetElementsOf(made->window, sheet);
            const Elements& theirs = workpages::sheetElementsOf(book->window, sheet);
            QStringList mineKinds = kinds(mine, notation), theirKinds = kinds(theirs, notation);
            if (name == "kw") {  // names and boxes stand on other keys, so in another order
                mineKinds.sort();
                theirKinds.sort();
            }
            QCOMPARE(mineKinds, theirKinds);
            // The fields and tick boxes, Tab order and all, stay where the book has them (the
            // Keyboard sheets' boxes move with the keys they ask).
            if (name != "kw")
                for (const Kind k : {Kind::Edit, Kind::Check}) {
                    const auto a = all(mine, k), b = all(theirs, k);
                    QCOMPARE(a.size(), b.size());
                    for (std::size_t i = 0; i < a.size(); ++i) {
                        QCOMPARE(a[i]->name, b[i]->name);
                        QVERIFY(a[i]->box == b[i]->box);
                        QCOMPARE(a[i]->tabPosition, b[i]->tabPosition);
                    }
                }
            std::size_t placesOfSheet = 0;
            for (const auto& p : bookPlaces) placesOfSheet += p.sheet == sheet;
            QCOMPARE(made->places.size(), placesOfSheet);
            checkPlaces(*made, sheet);
            if (QTest::currentTestFailed()) return;
            const QString drawn = dump(mine);
            QCOMPARE(dump(workpages::sheetElementsOf(workpages::practiceSheet(name, sheet, seed)->window, sheet)), drawn);
            different.insert(drawn);
        }
        // Sheets whose rule leaves nothing to choose (Keyboard "3" and "5") come out one way.
        if (name == "kw" && (sheet == 3 || sheet == 5)) QCOMPARE(different.size(), std::size_t{1});
        else QVERIFY2(different.size() > 50, "the seed hardly changes the sheet");
    }

    // ------------------------------------------------------------------ Keyboard

    // Every name stands on the key it names and every box on the key it asks,
    // as the seed drew them; boxes on one key do not overlap.
    void keyboardItemsStandOnTheirKeys()
    {
        for (int sheet = 1; sheet <= 5; ++sheet)
            for (const std::uint64_t seed : seeds()) {
                const auto made = workpages::practiceSheet("kw", sheet, seed);
                const Elements& elements = workpages::sheetElementsOf(made->window, sheet);
                const practice::KeyboardSheet drawn = practice::keyboardSheet(sheet, seed);
                for (const bool lower : {false, true}) {
                    const diagrams::Keyboard keyboard(diagrams::keyboardWorkpageSheet(sheet, lower));
                    Rect area{0, 1000, 640, 0};  // the rows the keys take
                    for (const diagrams::Key& k : keyboard.keys()) {
                        area.y = std::min(area.y, k.ruleRect.y - 2);
                        area.h = std::max(area.h, k.ruleRect.y + k.ruleRect.h + 2 - area.y);
                    }
                    const auto keyUnder = [&](const Rect& r, int width) -> const diagrams::Key* {
                        if (r.y < area.y || r.y + r.h > area.y + area.h + 8) return nullptr;
                        const int centre = r.x + width / 2;
                        for (const diagrams::Key& k : keyboard.keys())
                            if (centre > k.ruleRect.x && centre < k.ruleRect.x + k.ruleRect.w - 1) return &k;
                        return nullptr;
                    };
                    std::multiset<std::string> expectGiven, expectAsked, given, asked;
                    for (const practice::KeyContent& key : (lower ? drawn.lower : drawn.upper).keys)
                        for (const practice::KeyItem& item : key.items)
                            (item.asked ? expectAsked : expectGiven).insert(std::to_string(key.index) + " " + item.name);
                    std::vector<Rect> boxes;
                    for (const Element& e : elements) {
                        if (e.kind == Kind::Label && e.caption.size() <= 2 && e.caption != "#") {
                            const diagrams::Key* k = keyUnder(e.box, textWidth(*e.ownFont, e.caption));
                            if (!k) continue;  // a name on the other keyboard
                            QCOMPARE(music::keyNumber(e.caption), std::optional<int>(k->number));
                            QVERIFY2(e.colour.value_or(white).rgb == (k->black ? black.rgb : white.rgb),
                                     qPrintable(QStringLiteral("sheet %1 seed %2: %3 at %4,%5 on key %6").arg(sheet).arg(seed)
                                                    .arg(QString::fromStdString(e.caption)).arg(e.box.x).arg(e.box.y).arg(k->index)));
                            given.insert(std::to_string(k->index) + " " + e.caption);
                        }
                        if (e.kind == Kind::Edit) {
                            const diagrams::Key* k = keyUnder(e.box, e.box.w);
                            if (!k) continue;
                            QVERIFY2(e.box.x >= k->ruleRect.x - 12 && e.box.x + e.box.w <= k->ruleRect.x + k->ruleRect.w + 12,
                                     "a box hangs off its key");
                            for (const Rect& other : boxes)
                                QVERIFY2(!(other.x < e.box.x + e.box.w && e.box.x < other.x + other.w &&
                                           other.y < e.box.y + e.box.h && e.box.y < other.y + other.h) || k->black,
                                         "two boxes overlap");
                            boxes.push_back(e.box);
                            // The box's own name ends in the name it asks ("s2-upper-C#").
                            const std::string prefix = "s" + std::to_string(sheet) + (lower ? "-lower-" : "-upper-");
                            QVERIFY2(e.name.rfind(prefix, 0) == 0, e.name.c_str());
                            std::string asks = e.name.substr(prefix.size());
                            asks = asks.substr(0, asks.find('-'));
                            QCOMPARE(music::keyNumber(asks), std::optional<int>(k->number));
                            asked.insert(std::to_string(k->index) + " " + asks);
                        }
                    }
                    const auto said = [](const std::multiset<std::string>& items) {
                        QStringList out;
                        for (const std::string& i : items) out << QString::fromStdString(i);
                        return out.join(u',');
                    };
                    QCOMPARE(said(given), said(expectGiven));
                    QCOMPARE(said(asked), said(expectAsked));
                }
                if (QTest::currentTestFailed()) return;
            }
    }

    // --------------------------------------------------------------- chord worksheets

    // The questions are the drawn keys, the key lists are the chord rule's keys,
    // and every line fits its list without wrapping.
    void chordSheetsAskTheDrawnChords_data()
    {
        QTest::addColumn<QString>("instance");
        for (const char* i : {"mcmc", "minorcw", "sthcw", "msthcw", "misthcw"}) QTest::newRow(i) << QString::fromLatin1(i);
    }

    void chordSheetsAskTheDrawnChords()
    {
        QFETCH(QString, instance);
        const std::string name = instance.toStdString();
        for (const std::uint64_t seed : seeds()) {
            const auto made = workpages::practiceSheet(name, 1, seed);
            const practice::ChordQuestions drawn = practice::chordQuestions(seed);
            std::vector<std::string> asked(drawn.left.begin(), drawn.left.end());
            asked.insert(asked.end(), drawn.right.begin(), drawn.right.end());
            std::vector<std::string> questions;
            for (const Element* l : all(made->window.elements, Kind::Label))
                if (l->box.y >= 140 && l->ownFont && l->ownFont->px == 21) questions.push_back(l->caption);
            QVERIFY(questions == asked);
            std::vector<std::string> lines;
            for (const char* list : {"answersLeft", "answersRight"}) {
                const Element* box = named(made->window.elements, list);
                QVERIFY(box);
                const int room = box->box.w - 4;  // inside the sunken border
                for (const std::string& line : box->lines) {
                    QVERIFY2(textWidth(*box->ownFont, line) <= room, (line + " does not fit " + list).c_str());
                    lines.push_back(line);
                }
            }
            QCOMPARE(lines.size(), made->places.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                QCOMPARE(lines[i], answers::rightAnswer(made->places[i].question));
                QCOMPARE(std::get<answers::ChordKeys>(made->places[i].question).first, asked[i]);
                const Element* field = named(made->window.elements, made->places[i].elements[0]);
                QVERIFY(field->spoken().rfind(asked[i] + " ", 0) == 0);  // said as the question it answers
            }
            if (QTest::currentTestFailed()) return;
        }
    }

    // --------------------------------------------------------------- Notes and Staff

    // Each field asks the drawn voice, read back from the heads and the sharp
    // as laid out, and the key's lines say the rules' answers.
    void notesAndStaffAsksTheDrawnVoices()
    {
        using practice::Voice;
        for (const std::uint64_t seed : seeds()) {
            const auto made = workpages::practiceSheet("nsawp", 1, seed);
            const practice::NotesAndStaffSheet drawn = practice::notesAndStaffSheet(seed);
            const auto voiceOf = [](const std::vector<practice::FourVoices>& chords, Voice v, std::size_t count) {
                std::string out;
                for (std::size_t i = 0; i < count; ++i) out += (out.empty() ? "" : " ") + practice::voiceName(chords[i], v);
                return out;
            };
            const std::string expected[] = {voiceOf(drawn.excerptA, Voice::Tenor, 5), voiceOf(drawn.excerptB, Voice::Soprano, 9),
                                            voiceOf(drawn.excerptA, Voice::Alto, 5), voiceOf(drawn.excerptB, Voice::Bass, 8)};
            QCOMPARE(made->places.size(), std::size_t{4});
            for (std::size_t i = 0; i < 4; ++i)
                QVERIFY2(answers::rightAnswer(made->places[i].question) == expected[i],
                         qPrintable(QStringLiteral("seed %1 place %2: %3, drawn %4").arg(seed).arg(i)
                                        .arg(QString::fromStdString(answers::rightAnswer(made->places[i].question)),
                                             QString::fromStdString(expected[i]))));
            const auto sharps = all(made->window.elements, Kind::Label, "#");
            QCOMPARE(sharps.size(), std::size_t{2});
            QCOMPARE(sharps[1]->box.y - sharps[0]->box.y, 189);  // the same on both copies of excerpt A
            // Heads stand on their staff positions of the picture: every head centre is a position.
            for (const Element* head : all(made->window.elements, Kind::Shape)) {
                if (head->form != ShapeForm::Circle) continue;
                const int top = head->box.y < 150 ? (head->box.x < 315 ? 2 : 3) : (head->box.x < 315 ? 191 : 192);
                const double centre = head->box.y + (head->box.h - 1) / 2.0;
                QVERIFY2(diagrams::grandStaffPosition(music::Clef::Treble, top, centre, 1.0) >= 0 ||
                             diagrams::grandStaffPosition(music::Clef::Bass, top, centre, 1.0) >= 0,
                         "a head off the lines and spaces");
            }
            const Element* key = nullptr;
            for (const Element& e : made->window.elements)
                if (e.kind == Kind::Notebook) key = &e.children.at(1).children.at(0);
            QVERIFY(key);
            QCOMPARE(key->lines.size(), std::size_t{2});
            QVERIFY(key->lines[0].rfind("tenor notes answer: " + expected[0] + " ", 0) == 0);
            QVERIFY(key->lines[0].find("  soprano notes answer: " + expected[1]) != std::string::npos);
            QVERIFY(key->lines[1].rfind("alto notes answer: " + expected[2] + " ", 0) == 0);
            QVERIFY(key->lines[1].find("  bass notes answer: " + expected[3]) != std::string::npos);
            for (const std::string& line : key->lines)
                QVERIFY2(textWidth(*key->ownFont, line) <= key->box.w - 4, line.c_str());
            if (QTest::currentTestFailed()) return;
        }
    }

    // --------------------------------------------------------------- Chord Workpage

    // The chords read back from the heads and sharps as laid out are the drawn
    // chords, after the worked example, and each is named by the Chords page's method.
    void chordWorkpageWritesTheDrawnChords()
    {
        const auto bookChords = std::get<answers::ChordNotes>(workpages::chordWorkpageMeaning().places[0].question).chords;
        for (const std::uint64_t seed : seeds()) {
            const auto made = workpages::practiceSheet("ChordWorkpage", 1, seed);
            const auto drawn = practice::chordWorkpageChords(seed);
            const auto read = std::get<answers::ChordNotes>(made->places[0].question).chords;
            QCOMPARE(read.size(), drawn.size() + 1);
            QCOMPARE(answers::rightAnswer(answers::ChordNotes{{read[0]}}), answers::rightAnswer(answers::ChordNotes{{bookChords[0]}}));
            for (std::size_t c = 0; c < drawn.size(); ++c) {
                std::vector<answers::WrittenNote> expected;
                for (const practice::StaffNote& n : drawn[c].notes) expected.push_back({n.clef, n.position, n.sharp});
                QCOMPARE(answers::rightAnswer(answers::ChordNotes{{read[c + 1]}}), answers::rightAnswer(answers::ChordNotes{{expected}}));
                const std::string chordName = answers::rightAnswer(answers::ChordNames{{read[c + 1]}});
                QVERIFY2(chordName != "none", chordName.c_str());
                QCOMPARE(music::findChord([&] {
                             std::vector<std::string> names;
                             for (const auto& n : read[c + 1]) names.push_back(answers::noteName(n));
                             return names;
                         }()).root, std::optional<int>(drawn[c].root));
            }
            // The heads stay between the staffs' tops and bottoms, clear of the notes field below.
            for (const Element* head : all(made->window.elements, Kind::Shape))
                if (head->form == ShapeForm::Circle) QVERIFY(head->box.y >= 38 && head->box.y + head->box.h <= 146);
            if (QTest::currentTestFailed()) return;
        }
    }

    // ---------------------------------------------------------------------- Scale

    void scaleSheetsNameTheDrawnKeys()
    {
        for (int sheet = 1; sheet <= 3; ++sheet)
            for (const std::uint64_t seed : seeds()) {
                const auto made = workpages::practiceSheet("ssc", sheet, seed);
                const practice::ScaleSheet drawn = practice::scaleSheet(seed);
                std::vector<std::string> labels;
                for (const Element* l : all(workpages::sheetElementsOf(made->window, sheet), Kind::Label))
                    if (l->box.x < 130 && l->box.y > 60) labels.push_back(l->caption);
                QVERIFY(labels == std::vector<std::string>(drawn.startingKeys.begin(), drawn.startingKeys.end()));
                QCOMPARE(made->places.size(), std::size_t{3});
                for (std::size_t row = 0; row < 3; ++row) {
                    const workpages::AnswerPlace& place = made->places[row];
                    QCOMPARE(std::get<answers::ScaleTicks>(place.question).first, drawn.startingKeys[row]);
                    // A screen reader says each box as the new row's scale.
                    for (const std::string& box : place.elements)
                        QVERIFY(named(made->window.elements, box)->spoken().rfind(drawn.startingKeys[row] + " scale, ", 0) == 0);
                }
                if (QTest::currentTestFailed()) return;
            }
    }
};

LYRABEL_TEST_MAIN(TestPracticeSheets)
#include "test_practicesheets.moc"
