// Corvalle Lyrabel — practice sheets of the Treble, Bass and Beat worksheets,
// over many seeds: each keeps the book's layout, meets the sheet's rules, and
// its answer key and answer places say what the music rules say.
//
// Sections: helpers · generators · reading sheets · beat sheets · the registry
#include "owndata.h"

#include "diagrams/answers.h"
#include "diagrams/musicrules.h"
#include "diagrams/practice/beatnotes.h"
#include "diagrams/practice/random.h"
#include "diagrams/practice/staffnotes.h"
#include "diagrams/staff.h"
#include "workpages/beatworkpages.h"
#include "workpages/practice.h"
#include "workpages/staffworkpages.h"

#include <QtTest>

#include <map>
#include <set>

using namespace ui;
using music::NoteValue;

namespace {

// Seeds the tables run over: 0..count-1 and a few far apart.
constexpr int seedCount = 1000;
// Makes 1001 seeds: the multiples of 7919 from 0 to 999 × 7919, plus workpages::largestSeed so the
// top of the seed range is drawn too.
std::vector<std::uint64_t> seeds()
{
    std::vector<std::uint64_t> out;
    for (int i = 0; i < seedCount; ++i)
        out.push_back(static_cast<std::uint64_t>(i) * 7919u);
    out.push_back(workpages::largestSeed);
    return out;
}

// ----------------------------------------------------------------- helpers

// FNV-1a over what a sheet's elements draw and ask: kinds, names, places,
// texts and pictures, in order.
std::uint64_t fingerprintOf(const Elements& elements, std::uint64_t h)
{
    // Mixes in each byte with XOR and then multiplies by the 64-bit FNV prime.
    const auto add = [&h](std::string_view bytes) {
        for (const char c : bytes)
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        // A 0xFF byte after each value keeps value boundaries apart, so "ab","c" and "a","bc" hash
        // differently.
        h = (h ^ 0xFFu) * 0x100000001B3ull;  // the end of one value
    };
    for (const Element& e : elements) {
        add(std::to_string(int(e.kind)));
        add(e.name);
        add(std::to_string(e.box.x) + ',' + std::to_string(e.box.y) + ',' + std::to_string(e.box.w) + ',' +
            std::to_string(e.box.h) + (e.visible ? "" : " hidden"));
        add(e.caption);
        for (const std::string& line : e.lines)
            add(line);
        add(e.image);
        // Children are hashed between braces and continue from the running value, so the same
        // elements nested differently give another result.
        add("{");
        h = fingerprintOf(e.children, h);
        add("}");
    }
    // Returning the running value lets callers chain several sheets into one fingerprint.
    return h;
}

// Staff bars: 9-px boxes under a 5-px fuchsia outline (flags may be fuchsia too, but thin).
bool isBar(const Element& e)
{
    return e.kind == Kind::Shape && e.outline == ui::fuchsia && e.outlineWidth == 5;
}

bool isHead(const Element& e)
{
    // Circles and ellipses count as note heads; stems, flags and bars are other shapes.
    return e.kind == Kind::Shape && (e.form == ShapeForm::Circle || e.form == ShapeForm::Ellipse);
}

bool overlaps(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so boxes that only share an edge do not overlap: a at x 0 with
    // width 10 and b at x 10 give false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

const Element* answerKeyText(const Elements& sheet)
{
    // Returns the first text box found on any page of any notebook in the sheet, or null when
    // there is none. The pointer points into sheet and is valid only while sheet is.
    for (const Element& e : sheet)
        if (e.kind == Kind::Notebook)
            for (const Element& page : e.children)
                for (const Element& c : page.children)
                    if (c.kind == Kind::TextBox)
                        return &c;
    return nullptr;
}

std::vector<const Element*> fields(const Elements& sheet)
{
    // Collects the top-level Edit elements in sheet order; edits nested in children are not
    // searched.
    std::vector<const Element*> out;
    for (const Element& e : sheet)
        if (e.kind == Kind::Edit)
            out.push_back(&e);
    return out;
}

// The staff number a field's spoken name gives ("... of treble staff 2, ...").
int staffOf(const Element& field)
{
    // Reads the single digit after "staff ", and gives 0 when the spoken name has none.
    const QString spoken = QString::fromStdString(field.spoken());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("staff (\\d)")).match(spoken);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Key lines as the rule answers them: per staff, answers joined by two blanks.
std::vector<std::string> keyFromPlaces(const workpages::PracticeSheet& made, int sheet)
{
    // Places are walked in their own order, and each is matched to a field by the name of its
    // first element. A place with no field makes the whole result empty, so the key comparison
    // that uses it fails.
    const std::vector<const Element*> fs = fields(workpages::sheetElementsOf(made.window, sheet));
    std::map<int, std::string> lines;
    for (const workpages::AnswerPlace& p : made.places) {
        const auto f = std::find_if(fs.begin(), fs.end(), [&](const Element* e) { return e->name == p.elements[0]; });
        if (f == fs.end())
            return {};
        // std::map keeps the lines ordered by staff number, and within a staff the answers follow
        // place order: "E" then "G" on staff 1 give "E  G".
        std::string& line = lines[staffOf(**f)];
        if (!line.empty())
            line += "  ";
        line += answers::rightAnswer(p.question);
    }
    std::vector<std::string> out;
    for (const auto& [staff, line] : lines)
        out.push_back(line);
    return out;
}

// Everything of a sheet but the notes' glyphs and the key's text: the layout.
QStringList frame(const Elements& sheet, bool withFields)
{
    QStringList out;
    for (const Element& e : sheet) {
        // Each kept element becomes "kind x,y wxh caption name". Note glyphs (shapes other than
        // bars) are left out, fields are left out unless withFields is set, and the key's text
        // sits in lines, which are not printed.
        const bool note = e.kind == Kind::Shape && !isBar(e);
        if (note || (e.kind == Kind::Edit && !withFields))
            continue;
        out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                   .arg(int(e.kind)).arg(e.box.x).arg(e.box.y).arg(e.box.w).arg(e.box.h)
                   .arg(QString::fromStdString(e.caption)).arg(QString::fromStdString(e.name));
    }
    return out;
}

QString dump(const Elements& elements)
{
    QString out;
    for (const Element& e : elements) {
        // Records everything needed for exact equality: kind, box, fill and outline colours,
        // spoken name, caption, lines and, recursively, children. A '|' follows each element and a
        // '/' follows each line.
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9|")
                   .arg(int(e.kind)).arg(e.box.x).arg(e.box.y).arg(e.box.w).arg(e.box.h)
                   .arg(e.fill.rgb).arg(e.outline.rgb).arg(QString::fromStdString(e.spoken()))
                   .arg(QString::fromStdString(e.caption));
        for (const std::string& l : e.lines)
            out += QString::fromStdString(l) + '/';
        out += dump(e.children);
    }
    return out;
}

}  // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ generators

    void staffPlacesAreLinesAndSpaces()
    {
        // A null rule draws without layout rules. Every seed must give twelve places on lines and
        // spaces 0 to 8, and never the same place twice in a row.
        for (const std::uint64_t seed : seeds()) {
            const std::vector<int> places = practice::drawStaffPlaces(seed, 12, nullptr);
            QCOMPARE(int(places.size()), 12);
            for (std::size_t i = 0; i < places.size(); ++i) {
                QVERIFY(places[i] >= 0 && places[i] <= 8);
                if (i > 0)
                    QVERIFY2(places[i] != places[i - 1], "a note repeats the place before it");
            }
        }
    }

    void staffPlacesFollowTheLayoutsSay()
    {
        // Odd notes only on lines: every drawn place obeys.
        auto linesOnly = [](int note, int position, const std::vector<int>&) { return note % 2 == 0 || position % 2 == 0; };
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const std::vector<int> places = practice::drawStaffPlaces(seed, 9, linesOnly);
            // Odd indexes 1, 3, 5 and 7 are the notes the rule restricts.
            for (std::size_t i = 1; i < places.size(); i += 2)
                QCOMPARE(places[i] % 2, 0);
        }
    }

    void impossibleStaffRulesFailInsteadOfLooping()
    {
        auto never = [](int, int, const std::vector<int>&) { return false; };
        // A rule that refuses everything must end in NoSheet rather than an endless search.
        QVERIFY_THROWS_EXCEPTION(practice::NoSheet, practice::drawStaffPlaces(1, 5, never));
        // Only the last note is impossible: the search steps back and still gives up in bounds.
        auto lastNever = [](int note, int, const std::vector<int>&) { return note < 7; };
        // Notes 0 to 6 can always be placed and note 7 never, so every partial draw looks fine
        // until the end. The call must still throw.
        QVERIFY_THROWS_EXCEPTION(practice::NoSheet, practice::drawStaffPlaces(1, 8, lastNever, 5000));
    }

    void measuredValues_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("count");
        QTest::newRow("3/4, 8 notes") << 3 << 4 << 8;
        QTest::newRow("3/4, 6 notes") << 3 << 4 << 6;
        QTest::newRow("2/2, 9 notes") << 2 << 2 << 9;
        QTest::newRow("2/2, 6 notes") << 2 << 2 << 6;
        QTest::newRow("3/8, 10 notes") << 3 << 8 << 10;
        QTest::newRow("3/8, 5 notes") << 3 << 8 << 5;
    }
    void measuredValues()
    {
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, count);
        // Over all seeds, each draw must give exactly count values whose measures all add up.
        // Together the draws must use at least three different values.
        std::set<int> kinds;
        for (const std::uint64_t seed : seeds()) {
            practice::Random random(seed);
            const std::vector<NoteValue> values = practice::drawMeasuredValues(random, count, top, bottom);
            QCOMPARE(int(values.size()), count);
            // measureEnds returns an empty list when any measure fails to add up, so a non-empty
            // list means whole measures.
            QVERIFY2(!practice::measureEnds(values, top, bottom).empty(), "a measure does not add up");
            for (const NoteValue v : values)
                kinds.insert(int(v));
        }
        QVERIFY2(kinds.size() >= 3, "the draws use hardly any values");
    }

    void measureEndsFindsBrokenMeasures_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QList<int>>("ends");
        // Values are given as NoteValue numbers, whole 0 through sixteenth 4, and cast back with
        // NoteValue(v). Each end is the number of notes up to and including the one that closes a
        // measure.
        const int w = 0, h = 1, q = 2, e = 3, s = 4;
        // 3/4 holds three quarters. Half + quarter closes the first measure after note 2, and
        // three quarters close the second after note 5.
        QTest::newRow("3/4 filled") << QList<int>{h, q, q, q, q} << 3 << 4 << QList<int>{2, 5};
        // Five beats leave the second measure short, so there are no ends at all.
        QTest::newRow("3/4 short") << QList<int>{h, q, q, q} << 3 << 4 << QList<int>{};
        // The second half would straddle the bar line after beat 3.
        QTest::newRow("3/4 across a bar") << QList<int>{h, h, q, q} << 3 << 4 << QList<int>{};
        QTest::newRow("whole too long for 3/4") << QList<int>{w} << 3 << 4 << QList<int>{};
        // In 2/2 a measure is two halves. The whole closes it after note 1, and half + quarter +
        // two eighths close the next after note 5.
        QTest::newRow("2/2 whole") << QList<int>{w, h, q, e, e} << 2 << 2 << QList<int>{1, 5};
        // A 3/8 measure holds six sixteenths, or a quarter plus an eighth, so the measures end
        // after notes 6 and 8.
        QTest::newRow("3/8 sixteenths") << QList<int>{s, s, s, s, s, s, q, e} << 3 << 8 << QList<int>{6, 8};
    }
    void measureEndsFindsBrokenMeasures()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QList<int>, ends);
        std::vector<NoteValue> vs;
        for (const int v : values)
            vs.push_back(NoteValue(v));
        const std::vector<int> got = practice::measureEnds(vs, top, bottom);
        // The vector is turned into a QList so it can be compared with the table column.
        QCOMPARE(QList<int>(got.begin(), got.end()), ends);
    }

    void impossibleMeasuresFail()
    {
        // One generator serves all three calls, and each call must throw whatever state the
        // previous call left in it.
        practice::Random random(5);
        // One note cannot fill a 3/8 measure without a dot.
        QVERIFY_THROWS_EXCEPTION(practice::NoSheet, practice::drawMeasuredValues(random, 1, 3, 8));
        // Zero notes cannot fill a measure either.
        QVERIFY_THROWS_EXCEPTION(practice::NoSheet, practice::drawMeasuredValues(random, 0, 3, 4));
        // Only halves allowed: 3/4 cannot be filled.
        auto halvesOnly = [](int, NoteValue v) { return v == NoteValue::Half; };
        QVERIFY_THROWS_EXCEPTION(practice::NoSheet, practice::drawMeasuredValues(random, 6, 3, 4, halvesOnly));
    }

    void measuredValuesFollowTheLayoutsSay()
    {
        // Note 2 may be no sixteenth, the others no half: every draw obeys and still adds up.
        auto allowed = [](int note, NoteValue v) { return note == 2 ? v != NoteValue::Sixteenth : v != NoteValue::Half; };
        for (const std::uint64_t seed : seeds()) {
            practice::Random random(seed);
            const std::vector<NoteValue> values = practice::drawMeasuredValues(random, 9, 2, 2, allowed);
            for (std::size_t i = 0; i < values.size(); ++i)
                QVERIFY(allowed(int(i), values[i]));
            QVERIFY(!practice::measureEnds(values, 2, 2).empty());
        }
    }

    // --------------------------------------------------------- reading sheets

    void readingSheets_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        // Two reading windows with three sheets each make six rows.
        for (const char* w : {"btb", "bsb"})
            for (int s = 1; s <= 3; ++s)
                QTest::addRow("%s sheet %d", w, s) << QString(w) << s;
    }
    void readingSheets()
    {
        QFETCH(QString, instance);
        QFETCH(int, sheet);
        const std::string inst = instance.toStdString();
        // btb is the treble window and the other instance here is bass, matching the clef chosen
        // below.
        const WindowDef book = inst == "btb" ? workpages::Tbtb() : workpages::Tbsb();
        const Elements& bookSheet = workpages::sheetElementsOf(book, sheet);
        const music::Clef clef = inst == "btb" ? music::Clef::Treble : music::Clef::Bass;
        std::set<QString> keys;
        for (const std::uint64_t seed : seeds()) {
            const std::optional<workpages::PracticeSheet> made = workpages::practiceSheet(inst, sheet, seed);
            QVERIFY(made);
            const Elements& els = workpages::sheetElementsOf(made->window, sheet);
            // Same kinds in the same order, same staffs, fields, fonts and key place.
            QCOMPARE(els.size(), bookSheet.size());
            for (std::size_t i = 0; i < els.size(); ++i) {
                QCOMPARE(int(els[i].kind), int(bookSheet[i].kind));
                QCOMPARE(els[i].box.x, bookSheet[i].box.x);
                QVERIFY(els[i].ownFont == bookSheet[i].ownFont);
            }
            // Bars, labels and the notebook keep their boxes and captions. For note glyphs and
            // fields, only kind, x and font are held to the book, by the loop above.
            QCOMPARE(frame(els, false), frame(bookSheet, false));
            // The other sheets stay the book's.
            for (int other = 1; other <= 3; ++other)
                if (other != sheet)
                    QCOMPARE(dump(workpages::sheetElementsOf(made->window, other)),
                             dump(workpages::sheetElementsOf(book, other)));
            // Heads on the five lines and four spaces of their own staff.
            std::vector<int> tops;
            // Bars of one staff lie close together. A bar more than 30 px below the previous one
            // starts a new staff, and the first bar always does because lastBar starts far above.
            int lastBar = -1000;
            for (const Element& e : els)
                if (isBar(e)) {
                    if (e.box.y - lastBar > 30)
                        tops.push_back(e.box.y);
                    lastBar = e.box.y;
                }
            // Every reading sheet must have three staffs.
            QCOMPARE(int(tops.size()), 3);
            const std::vector<const Element*> fs = fields(els);
            QCOMPARE(made->places.size(), fs.size());
            int heads = 0;
            for (const Element& e : els) {
                if (!isHead(e) || e.kind != Kind::Shape)
                    continue;
                ++heads;
                // The centre is the middle of the head's box, half a pixel up. A negative
                // barStaffPosition counts as off that staff, and the head must sit on at least one
                // staff.
                const double centre = e.box.y + e.box.h / 2.0 - 0.5;
                bool onStaff = false;
                for (const int top : tops)
                    onStaff = onStaff || diagrams::barStaffPosition(top, centre, 0.6) >= 0;
                QVERIFY2(onStaff, "a head off the lines and spaces");
            }
            // There must be exactly one head per field.
            QCOMPARE(heads, int(fs.size()));
            // No field covers a glyph or another field, none lies under the key or the heading.
            for (const Element* f : fs) {
                for (const Element& e : els) {
                    // The field itself and the staff bars are not checked against it.
                    if (&e == f || (e.kind == Kind::Shape && isBar(e)))
                        continue;
                    // The field's own note: its stem and flags start 8 px left of the field, as in the book.
                    if (e.kind == Kind::Shape && !isHead(e) && e.box.x >= f->box.x - 9 && e.box.x <= f->box.x - 7)
                        continue;
                    // Only glyphs, other fields, the notebook and labels count as things a field
                    // must not cover.
                    if (e.kind == Kind::Shape || e.kind == Kind::Edit || e.kind == Kind::Notebook || e.kind == Kind::Label)
                        QVERIFY2(!overlaps(f->box, e.box), qPrintable(QString::fromStdString(f->name) + " covers something"));
                }
                // Each field's top must be inside the sheet, at y 0 or below.
                QVERIFY(f->box.y >= 0);
            }
            // Every place asks a staff letter; the key is the rule's answers; the rule's own answers are right.
            for (std::size_t i = 0; i < made->places.size(); ++i) {
                // Every question must be a StaffLetter; get_if gives null for any other
                // alternative.
                const auto* q = std::get_if<answers::StaffLetter>(&made->places[i].question);
                QVERIFY(q);
                QVERIFY(q->clef == clef);
                QVERIFY(q->position >= 0 && q->position <= 8);
                QCOMPARE(made->places[i].sheet, sheet);
                // Places and fields share one order: the i-th place names the i-th field.
                QCOMPARE(made->places[i].elements[0], fs[i]->name);
                QVERIFY(QString::fromStdString(fs[i]->spoken()).endsWith(QStringLiteral("sheet %1").arg(sheet)));
                // The rule must accept its own answer, and that answer must be the single letter
                // staffLetter gives.
                QVERIFY(answers::judge(made->places[i].question, answers::rightAnswer(made->places[i].question)).verdict ==
                        answers::Verdict::Right);
                QCOMPARE(answers::rightAnswer(made->places[i].question),
                         std::string(1, music::staffLetter(clef, q->position)));
            }
            const Element* key = answerKeyText(els);
            QVERIFY(key);
            QCOMPARE(key->lines, keyFromPlaces(*made, sheet));
            // The three key lines joined together identify the sheet for the variety check after
            // the loop.
            keys.insert(QString::fromStdString(key->lines[0] + key->lines[1] + key->lines[2]));
            // Same seed, same sheet.
            QCOMPARE(dump(workpages::practiceSheet(inst, sheet, seed)->window.elements), dump(made->window.elements));
        }
        // More than nine tenths of the seeds must give distinct keys; with 1001 seeds that means
        // over 900.
        QVERIFY2(keys.size() > seeds().size() * 9 / 10, "seeds give the same sheets");
    }

    // ------------------------------------------------------------ beat sheets

    void beatSheets_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // Sheet 1 is in 3/4, sheet 2 in 2/2 and sheet 3 in 3/8.
        QTest::newRow("3/4") << 1 << 3 << 4;
        QTest::newRow("2/2") << 2 << 2 << 2;
        QTest::newRow("3/8") << 3 << 3 << 8;
    }
    void beatSheets()
    {
        QFETCH(int, sheet);
        QFETCH(int, top);
        QFETCH(int, bottom);
        const WindowDef book = workpages::Tsbbs();
        const Elements& bookSheet = workpages::sheetElementsOf(book, sheet);
        std::set<QString> keys;
        int coveringSheets = 0;
        for (const std::uint64_t seed : seeds()) {
            const std::optional<workpages::PracticeSheet> made = workpages::practiceSheet("sbbs", sheet, seed);
            QVERIFY(made);
            const Elements& els = workpages::sheetElementsOf(made->window, sheet);
            // Heading, staffs, heads, fields and key where the book has them.
            QCOMPARE(frame(els, true), frame(bookSheet, true));
            std::vector<Rect> heads, bookHeads;
            for (const Element& e : els)
                if (e.kind == Kind::Shape && isHead(e))
                    heads.push_back(e.box);
            for (const Element& e : bookSheet)
                if (e.kind == Kind::Shape && isHead(e))
                    bookHeads.push_back(e.box);
            // Heads keep the book's exact boxes; only stems and flags change with the drawn
            // values.
            QVERIFY(heads == bookHeads);
            // Values per staff from the places, in whole measures; the time signature kept.
            const std::vector<const Element*> fs = fields(els);
            QCOMPARE(made->places.size(), fs.size());
            // Groups the values by the staff number in each field's spoken name, in place order.
            std::map<int, std::vector<NoteValue>> staffs;
            for (std::size_t i = 0; i < made->places.size(); ++i) {
                const auto* q = std::get_if<answers::Beats>(&made->places[i].question);
                QVERIFY(q);
                QCOMPARE(q->top, top);
                QCOMPARE(q->bottom, bottom);
                staffs[staffOf(*fs[i])].push_back(q->value);
                QVERIFY(answers::judge(made->places[i].question, answers::rightAnswer(made->places[i].question)).verdict ==
                        answers::Verdict::Right);
                // The right answer is music::beats of the value under the signature's bottom
                // number.
                QCOMPARE(answers::rightAnswer(made->places[i].question), music::beats(q->value, bottom));
            }
            // There must be three staffs, and each staff's values must close whole measures.
            QCOMPARE(int(staffs.size()), 3);
            for (const auto& [staff, values] : staffs)
                QVERIFY2(!practice::measureEnds(values, top, bottom).empty(), "a measure does not add up");
            // Each glyph has the parts its value asks for: a stem from the half down, flags by value.
            int stems = 0, flags = 0, wantStems = 0, wantFlags = 0;
            for (const Element& e : els)
                if (e.kind == Kind::Shape && !isHead(e) && !isBar(e))
                    (e.box.w == 1 ? stems : flags) += 1;
            for (const auto& [staff, values] : staffs)
                for (const NoteValue v : values) {
                    // Every value but the whole has a stem; an eighth has one flag and a sixteenth
                    // two.
                    wantStems += v != NoteValue::Whole;
                    wantFlags += v == NoteValue::Eighth ? 1 : v == NoteValue::Sixteenth ? 2 : 0;
                }
            QCOMPARE(stems, wantStems);
            QCOMPARE(flags, wantFlags);
            const Element* key = answerKeyText(els);
            QVERIFY(key);
            // The rule's answers, two blanks apart, or one where two would not fit the box.
            const std::vector<std::string> want = keyFromPlaces(*made, sheet);
            QCOMPARE(key->lines.size(), want.size());
            for (std::size_t l = 0; l < want.size(); ++l) {
                // simplified collapses runs of blanks, so a line that uses one blank where two
                // would not fit still matches. Each line must also fit in 33 characters.
                QCOMPARE(QString::fromStdString(key->lines[l]).simplified(), QString::fromStdString(want[l]).simplified());
                QVERIFY2(key->lines[l].size() <= 33, key->lines[l].c_str());
            }
            keys.insert(QString::fromStdString(key->lines[0] + key->lines[1] + key->lines[2]));
            // The same seed must give the same window again.
            QCOMPARE(dump(workpages::practiceSheet("sbbs", sheet, seed)->window.elements), dump(made->window.elements));
            // What is drawn anew stays clear of every field.
            std::vector<Rect> bookParts;
            // Collects the book's own stems and flags by exact box; a drawn part with one of these
            // boxes is not new.
            for (const Element& e : bookSheet)
                if (e.kind == Kind::Shape && !isHead(e) && !isBar(e))
                    bookParts.push_back(e.box);
            int covering = 0;
            // Counts each overlap of a new stem or flag with a field, once per field. A sheet with
            // any overlap counts as covering, and no seed may give one.
            for (const Element& e : els) {
                if (e.kind != Kind::Shape || isHead(e) || isBar(e) ||
                    std::find(bookParts.begin(), bookParts.end(), e.box) != bookParts.end())
                    continue;
                for (const Element* f : fs)
                    covering += overlaps(e.box, f->box);
            }
            coveringSheets += covering > 0;
        }
        QVERIFY2(keys.size() > seeds().size() * 9 / 10, "seeds give the same sheets");
        QCOMPARE(coveringSheets, 0);
    }

    // ------------------------------------------------------------- the registry

    void unknownWindowsAndSheetsMakeNothing()
    {
        // An unknown window, sheet 0 and sheet 4 all give no sheet.
        QVERIFY(!workpages::practiceSheet("LessonBook", 1, 1));
        QVERIFY(!workpages::practiceSheet("btb", 0, 1));
        QVERIFY(!workpages::practiceSheet("btb", 4, 1));
        QVERIFY(!workpages::practiceSheet("sbbs", 4, 1));
        // hasPractice answers for the window as a whole: true for sbbs and false for the unknown
        // window.
        QVERIFY(workpages::hasPractice("sbbs"));
        QVERIFY(!workpages::hasPractice("LessonBook"));
    }

    // What each version of each window's generator draws, as a fingerprint
    // of its sheets over the first seeds. A change that makes a seed draw
    // another sheet fails here: then raise the family's version in
    // workpages/practice.cpp, so that practice sheets kept by the old version
    // are not drawn again under their answers, and add the new version's row.
    void generatorsDrawWhatTheirVersionDrew_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<quint64>("fingerprint");  // 0: no row for this version
        struct Row {
            const char* instance;
            int version;
            quint64 fingerprint;
        };
        // Several versions of one instance may sit side by side here; only the row whose version
        // matches generatorVersion is used.
        const Row rows[] = {
            // instance        version  fingerprint
            {"sbbs",           1,       0xf81027a293badc04ull},
            {"btb",            1,       0x2c1f3084927031d3ull},
            {"bsb",            1,       0xbea26b44cee89320ull},
            {"kw",             1,       0x2b51477859370f00ull},
            {"mcmc",           1,       0xd349b51dff8eff2cull},
            {"minorcw",        1,       0xed7913a0a639892cull},
            {"sthcw",          1,       0x3ed767b29d96925bull},
            {"msthcw",         1,       0x019c67da742f2a43ull},
            {"misthcw",        1,       0x0d6f55bb87d21bfdull},
            {"nsawp",          1,       0x8136f79d300e1120ull},
            {"ChordWorkpage",  1,       0xb97c6a5285e9e09aull},
            {"ssc",            1,       0xe8ec374d7da2f199ull},
        };
        // The instances are listed apart from the rows, so an instance whose current version has
        // no row still gets a test row, with fingerprint 0, and fails.
        for (const char* instance : {"sbbs", "btb", "bsb", "kw", "mcmc", "minorcw", "sthcw", "msthcw", "misthcw", "nsawp",
                                     "ChordWorkpage", "ssc"}) {
            const int version = workpages::generatorVersion(instance);
            quint64 fingerprint = 0;
            for (const Row& r : rows)
                if (std::string_view(r.instance) == instance && r.version == version)
                    fingerprint = r.fingerprint;
            QTest::addRow("%s, version %d", instance, version) << QString(instance) << fingerprint;
        }
    }
    void generatorsDrawWhatTheirVersionDrew()
    {
        QFETCH(QString, instance);
        QFETCH(quint64, fingerprint);
        const std::string name = instance.toStdString();
        // Starts from the 64-bit FNV offset basis and chains every sheet of seeds 0 to 29, sheets
        // 1 to 5, into one value. Sheets that practiceSheet does not make are skipped, so windows
        // with fewer sheets still get a fingerprint.
        std::uint64_t drawn = 0xCBF29CE484222325ull;
        for (std::uint64_t seed = 0; seed < 30; ++seed)
            for (int sheet = 1; sheet <= 5; ++sheet)
                if (const auto made = workpages::practiceSheet(name, sheet, seed))
                    drawn = fingerprintOf(workpages::sheetElementsOf(made->window, sheet), drawn);
        const int version = workpages::generatorVersion(name);
        // The failure message gives the row to add. It suggests version + 1 when a row existed,
        // since that version's draws changed, or the current version when no row existed. The
        // drawn value is printed as 16 zero-padded hex digits.
        QVERIFY2(drawn == fingerprint,
                 qPrintable(QStringLiteral("%1's generator, version %2, draws other sheets than its row says: raise its "
                                           "version in workpages/practice.cpp and add the row {\"%1\", %3, 0x%4ull}")
                                .arg(instance).arg(version).arg(fingerprint ? version + 1 : version)
                                .arg(drawn, 16, 16, QChar(u'0'))));
    }

    void setSeedsDifferBySetAndSheet()
    {
        std::set<std::uint64_t> seen;
        for (int set = 1; set <= 10; ++set)
            for (const char* w : {"sbbs", "btb", "bsb"})
                for (int sheet = 1; sheet <= 3; ++sheet) {
                    // 10 sets × 3 windows × 3 sheets give 90 seeds. Each must be within
                    // largestSeed and come out the same on a second call.
                    const std::uint64_t s = workpages::setSheetSeed(42, set, w, sheet);
                    QVERIFY(s <= workpages::largestSeed);
                    QCOMPARE(workpages::setSheetSeed(42, set, w, sheet), s);
                    seen.insert(s);
                }
        // All 90 must differ, so no set, window or sheet shares another's seed.
        QCOMPARE(int(seen.size()), 90);
        // The first argument changes the seed as well.
        QVERIFY(workpages::setSheetSeed(42, 1, "btb", 1) != workpages::setSheetSeed(43, 1, "btb", 1));
    }
};

LYRABEL_APPLESS_TEST_MAIN(TestPractice)
#include "test_practice.moc"
