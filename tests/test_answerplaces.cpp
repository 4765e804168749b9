// Corvalle Lyrabel — every answer place of every worksheet, checked against the
// rules: each field and tick box belongs to one place, the rule's answer is
// judged right and a wrong one wrong, and where a sheet has an answer key, the
// key says what the rule says.
//
// Sections: windows and lookups · coverage · right and wrong · answer keys
#include "owndata.h"

#include "diagrams/answers.h"
#include "ui/model/windowdef.h"
#include "workpages/answerplaces.h"
#include "workpages/beatworkpages.h"
#include "workpages/chordworkpage.h"
#include "workpages/chordworkpages.h"
#include "workpages/keyboardworkpages.h"
#include "workpages/notesandstaffworkpage.h"
#include "workpages/scaleworkpages.h"
#include "workpages/staffworkpages.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>
#include <set>

using namespace ui;
using answers::Verdict;

namespace {

// ------------------------------------------------------------- windows and lookups

struct Window {
    const char* instance;
    std::function<WindowDef()> def;
};

const std::vector<Window>& worksheets() {
    static const std::vector<Window> all{
        {"sbbs", workpages::Tsbbs},     {"btb", workpages::Tbtb},         {"bsb", workpages::Tbsb},
        {"nsawp", workpages::Tnsawp},   {"kw", workpages::Tkw},           {"mcmc", workpages::Tmcmc},
        {"minorcw", workpages::Tminorcw}, {"sthcw", workpages::Tsthcw},   {"msthcw", workpages::Tmsthcw},
        {"misthcw", workpages::Tmisthcw}, {"ChordWorkpage", workpages::TChordWorkpage}, {"ssc", workpages::Tssc},
    };
    return all;
}

WindowDef defOf(const QString& instance) {
    for (const Window& w : worksheets())
        if (instance == QLatin1String(w.instance)) return w.def();
    return {};
}

// Every element of the tree with the sheet it lies on (0 outside the sheet notebook).
void collect(const Elements& elements, int sheet, std::vector<std::pair<const Element*, int>>& out) {
    for (const Element& e : elements) {
        out.emplace_back(&e, sheet);
        if (e.kind == Kind::Notebook && e.name == "Sheets") {
            for (std::size_t i = 0; i < e.children.size(); ++i) collect(e.children[i].children, int(i) + 1, out);
        } else {
            collect(e.children, sheet, out);
        }
    }
}

// The element of that name on that sheet (sheet 1 also finds elements of a window without sheets).
const Element* find(const WindowDef& def, const std::string& name, int sheet) {
    std::vector<std::pair<const Element*, int>> all;
    collect(def.elements, 0, all);
    for (const auto& [e, s] : all)
        if (e->name == name && (s == sheet || (s == 0 && sheet == 1))) return e;
    return nullptr;
}

// The lines of the "Answers" page of the answer key on a sheet (0: the window's own).
std::vector<std::string> keyLines(const WindowDef& def, int sheet, const std::string& listName = {}) {
    std::vector<std::pair<const Element*, int>> all;
    collect(def.elements, 0, all);
    for (const auto& [e, s] : all) {
        if (s != sheet || e->kind != Kind::Notebook || e->name != "AnswerKey") continue;
        for (const Element& box : e->children.at(1).children)
            if (box.kind == Kind::TextBox && (listName.empty() || box.name == listName)) return box.lines;
    }
    return {};
}

QStringList tokens(const std::string& line) {
    return QString::fromStdString(line).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// A wrong answer for a question: a right one changed where the rule looks.
std::string wrongAnswer(const answers::Question& q) {
    const std::string right = answers::rightAnswer(q);
    if (std::holds_alternative<answers::Beats>(q)) return right == "3" ? "5" : "3";
    if (std::holds_alternative<answers::StaffLetter>(q)) return right == "C" ? "D" : "C";
    if (const auto* k = std::get_if<answers::KeyName>(&q)) return music::sharpName(music::keyAbove(k->key, 2));
    if (std::holds_alternative<answers::ChordKeys>(q) || std::holds_alternative<answers::VoiceNotes>(q)) {
        // The last key raised a half step.
        auto keys = *answers::readKeys(right);
        keys.back() = music::keyAbove(keys.back(), 1);
        std::string text;
        for (int k : keys) text += music::sharpName(k) + " ";
        return text;
    }
    if (std::holds_alternative<answers::ChordNotes>(q)) return "C E G" + right.substr(right.find(','));
    if (std::holds_alternative<answers::ChordNames>(q)) return "C major" + right.substr(right.find(','));
    return {};
}

}  // namespace

class TestAnswerPlaces : public QObject {
    Q_OBJECT

private slots:
    void everyFieldIsOnePlace_data();
    void everyFieldIsOnePlace();
    void ruleAnswersAreRight_data();
    void ruleAnswersAreRight();
    void sheetKeysAgreeWithRules_data();
    void sheetKeysAgreeWithRules();
    void voiceKeyAgreesWithRules();
    void chordKeysAgreeWithRules_data();
    void chordKeysAgreeWithRules();
    void keyboardBoxNamesAreAccepted();
    void chordWorkpageReadsTheStaffs();
};

// --------------------------------------------------------------------- coverage

void TestAnswerPlaces::everyFieldIsOnePlace_data() {
    QTest::addColumn<QString>("instance");
    for (const Window& w : worksheets()) QTest::newRow(w.instance) << QString(w.instance);
}

// Each edit field and tick box of the window is in exactly one place, on the
// sheet the place says; places name nothing else.
void TestAnswerPlaces::everyFieldIsOnePlace() {
    QFETCH(QString, instance);
    const WindowDef def = defOf(instance);
    const workpages::AnswerPlaces places = workpages::answerPlacesOf(instance.toStdString());
    QVERIFY(!places.empty());
    std::set<std::pair<std::string, int>> named;
    for (const workpages::AnswerPlace& p : places)
        for (const std::string& name : p.elements) {
            const Element* e = find(def, name, p.sheet);
            QVERIFY2(e, (name + " is on no sheet " + std::to_string(p.sheet)).c_str());
            QVERIFY(e->kind == Kind::Edit || e->kind == Kind::Check);
            QVERIFY2(named.insert({name, p.sheet}).second, name.c_str());
        }
    std::vector<std::pair<const Element*, int>> all;
    collect(def.elements, 0, all);
    for (const auto& [e, sheet] : all)
        if (e->kind == Kind::Edit || e->kind == Kind::Check)
            QVERIFY2(named.count({e->name, std::max(sheet, 1)}), (e->name + " asks nothing").c_str());
}

// -------------------------------------------------------------- right and wrong

void TestAnswerPlaces::ruleAnswersAreRight_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("index");
    for (const Window& w : worksheets()) {
        const auto places = workpages::answerPlacesOf(w.instance);
        for (std::size_t i = 0; i < places.size(); ++i)
            QTest::addRow("%s sheet %d %s", w.instance, places[i].sheet, places[i].elements.front().c_str())
                << QString(w.instance) << int(i);
    }
}

// The rule's answer is right and a changed one wrong, at every place; on the
// Scale sheets the rule's ticks are right, one missing or one more wrong.
void TestAnswerPlaces::ruleAnswersAreRight() {
    QFETCH(QString, instance);
    QFETCH(int, index);
    const auto places = workpages::answerPlacesOf(instance.toStdString());
    const workpages::AnswerPlace& p = places.at(std::size_t(index));
    if (const auto* scale = std::get_if<answers::ScaleTicks>(&p.question)) {
        const std::vector<int> right = answers::rightTicks(*scale);
        QCOMPARE(right.size(), std::size_t(8));
        std::vector<bool> ticks(p.elements.size(), false);
        for (int box : right) ticks.at(std::size_t(box)) = true;
        // the ticked keys, named, are the scale by the rule
        std::vector<int> keys;
        for (int box : right) keys.push_back(scale->boxKeys.at(std::size_t(box)));
        QCOMPARE(keys, music::majorScale(*music::keyNumber(scale->first)));
        QCOMPARE(answers::judgeTicks(*scale, ticks).verdict, Verdict::Right);
        auto missing = ticks;
        missing[std::size_t(right[3])] = false;
        QCOMPARE(answers::judgeTicks(*scale, missing).verdict, Verdict::Wrong);
        auto extra = ticks;
        extra[std::size_t(right[2] + 1 == right[3] ? right[0] + 1 : right[2] + 1)] = true;
        QCOMPARE(answers::judgeTicks(*scale, extra).verdict, Verdict::Wrong);
        QCOMPARE(answers::judgeTicks(*scale, std::vector<bool>(ticks.size(), false)).verdict, Verdict::NotAnswered);
        return;
    }
    const std::string right = answers::rightAnswer(p.question);
    const answers::Judgement good = answers::judge(p.question, right);
    QVERIFY2(good.verdict == Verdict::Right, (right + ": " + good.sentence).c_str());
    const std::string wrong = wrongAnswer(p.question);
    const answers::Judgement bad = answers::judge(p.question, wrong);
    QVERIFY2(bad.verdict == Verdict::Wrong, (wrong + ": " + bad.sentence).c_str());
    QVERIFY(!bad.sentence.empty());
    QCOMPARE(answers::judge(p.question, "").verdict, Verdict::NotAnswered);
}

// ------------------------------------------------------------------ answer keys

void TestAnswerPlaces::sheetKeysAgreeWithRules_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    for (const char* w : {"sbbs", "btb", "bsb"})
        for (int sheet = 1; sheet <= 3; ++sheet) QTest::addRow("%s sheet %d", w, sheet) << QString(w) << sheet;
}

// The key's lines, read as one list from staff 1 to 3, are the rule's answers
// of the sheet's fields in their order, word for word.
void TestAnswerPlaces::sheetKeysAgreeWithRules() {
    QFETCH(QString, instance);
    QFETCH(int, sheet);
    const WindowDef def = defOf(instance);
    QStringList keyed;
    for (const std::string& line : keyLines(def, sheet)) keyed += tokens(line);
    QStringList ruled;
    for (const workpages::AnswerPlace& p : workpages::answerPlacesOf(instance.toStdString()))
        if (p.sheet == sheet) ruled << QString::fromStdString(answers::rightAnswer(p.question));
    QVERIFY(!ruled.isEmpty());
    QCOMPARE(keyed, ruled);
}

void TestAnswerPlaces::voiceKeyAgreesWithRules() {
    const WindowDef def = defOf("nsawp");
    std::map<QString, QString> keyed;  // voice → its answer as the strip writes it
    const QRegularExpression answer("(\\w+) notes answer: ([A-G#][A-G# ]*?)(?=\\s{2,}|$)");
    for (const std::string& line : keyLines(def, 0)) {
        auto it = answer.globalMatch(QString::fromStdString(line));
        while (it.hasNext()) {
            const auto m = it.next();
            keyed[m.captured(1)] = m.captured(2).trimmed();
        }
    }
    QCOMPARE(keyed.size(), std::size_t(4));
    for (const workpages::AnswerPlace& p : workpages::answerPlacesOf("nsawp")) {
        const auto& voice = std::get<answers::VoiceNotes>(p.question);
        QCOMPARE(QString::fromStdString(answers::rightAnswer(p.question)), keyed[QString::fromStdString(voice.voice)]);
    }
}

void TestAnswerPlaces::chordKeysAgreeWithRules_data() {
    QTest::addColumn<QString>("instance");
    for (const char* w : {"mcmc", "minorcw", "sthcw", "msthcw", "misthcw"}) QTest::newRow(w) << QString(w);
}

// Each line of the key's two lists names the keys the rule builds on the key
// beside its field, in the same order (the sheets' own spellings vary).
void TestAnswerPlaces::chordKeysAgreeWithRules() {
    QFETCH(QString, instance);
    const WindowDef def = defOf(instance);
    const auto left = keyLines(def, 0, "answersLeft"), right = keyLines(def, 0, "answersRight");
    QCOMPARE(left.size(), std::size_t(11));
    QCOMPARE(right.size(), std::size_t(11));
    for (const workpages::AnswerPlace& p : workpages::answerPlacesOf(instance.toStdString())) {
        const std::string& field = p.elements.front();
        const bool isLeft = field.rfind("answerLeft", 0) == 0;
        const int row = std::stoi(field.substr(isLeft ? 10 : 11)) - 1;
        const std::string& line = (isLeft ? left : right).at(std::size_t(row));
        const auto& chord = std::get<answers::ChordKeys>(p.question);
        const auto keyed = answers::readKeys(line);
        QVERIFY2(keyed, line.c_str());
        QCOMPARE(*keyed, music::buildChord(*music::keyNumber(chord.first), chord.kind));
        QCOMPARE(*keyed, *answers::readKeys(answers::rightAnswer(p.question)));
        QCOMPARE(answers::judge(p.question, line).verdict, Verdict::Right);
    }
}

// A keyboard box's element name ends in the name it expects; the rule takes it.
void TestAnswerPlaces::keyboardBoxNamesAreAccepted() {
    const QRegularExpression named("^s\\d-(upper|lower)-([A-G][#b]?)(-\\d)?$");
    int blackWithShown = 0;
    for (const workpages::AnswerPlace& p : workpages::answerPlacesOf("kw")) {
        const auto m = named.match(QString::fromStdString(p.elements.front()));
        QVERIFY2(m.hasMatch(), p.elements.front().c_str());
        const std::string expected = m.captured(2).toStdString();
        const answers::Judgement j = answers::judge(p.question, expected);
        QVERIFY2(j.verdict == Verdict::Right, (p.elements.front() + ": " + j.sentence).c_str());
        const auto& q = std::get<answers::KeyName>(p.question);
        if (!q.shown.empty() && music::isBlack(q.key)) {
            ++blackWithShown;
            QCOMPARE(answers::judge(p.question, q.shown).verdict, Verdict::Wrong);
        }
    }
    QVERIFY(blackWithShown > 0);  // sheet 2 asks the other name of keys that show one
}

// The notes read off the Chord Workpage's staffs are the ones its rows give,
// and the chords they make are the ones the page names.
void TestAnswerPlaces::chordWorkpageReadsTheStaffs() {
    const auto places = workpages::answerPlacesOf("ChordWorkpage");
    QCOMPARE(places.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(answers::rightAnswer(places[0].question)),
             QStringLiteral("G E B G, D A A C, C A F A, B G D B, C F D B#, E A A C, G# E B"));
    QCOMPARE(QString::fromStdString(answers::rightAnswer(places[1].question)),
             QStringLiteral("E minor, none, F major, G major, none, A minor, E major"));
    // the worked example, as typed into the page, is right for chord 1 and says what is missing
    const answers::Judgement notes = answers::judge(places[0].question, "GBEB");
    QCOMPARE(notes.verdict, Verdict::Wrong);
    QVERIFY(QString::fromStdString(notes.sentence).startsWith("Chord 2"));
    const answers::Judgement names = answers::judge(places[1].question, "E Minor");
    QVERIFY(QString::fromStdString(names.sentence).startsWith("Chord 2"));
}

LYRABEL_APPLESS_TEST_MAIN(TestAnswerPlaces)
#include "test_answerplaces.moc"
