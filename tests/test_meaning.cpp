// Corvalle Lyrabel — what every window says it means agrees with what it draws
// and with the music rules: on the book's windows and on practice sheets of
// every family.
//
// Sections: surfaces · the account and the drawing · the account and the rules · the cases
#include "app/windowset.h"
#include "diagrams/answers.h"
#include "diagrams/meaning.h"
#include "diagrams/pitchrules.h"
#include "workpages/practice.h"

#include "owndata.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>

namespace {

using meaning::WindowMeaning;

// ----------------------------------------------------------------- surfaces

const ui::Element* findNamed(const ui::Elements& elements, const std::string& name)
{
    for (const ui::Element& e : elements) {
        if (e.name == name) return &e;
        if (const ui::Element* inside = findNamed(e.children, name)) return inside;
    }
    return nullptr;
}

// The elements drawn on a surface: a page of the window's own notebook, a
// named panel, or the window itself; null if the window has no such surface.
const ui::Elements* elementsOn(const ui::WindowDef& def, const meaning::Surface& on)
{
    const ui::Elements* base = &def.elements;
    if (on.page >= 0) {
        const auto nb = std::find_if(def.elements.begin(), def.elements.end(),
                                     [](const ui::Element& e) { return e.kind == ui::Kind::Notebook; });
        if (nb == def.elements.end() || on.page >= int(nb->children.size())) return nullptr;
        base = &nb->children[std::size_t(on.page)].children;
    }
    if (on.panel.empty()) return base;
    const ui::Element* panel = findNamed(*base, on.panel);
    return panel && panel->kind == ui::Kind::Panel ? &panel->children : nullptr;
}

bool drawnWith(const ui::Elements& elements, const ui::Rect& box, ui::ShapeForm form, ui::Colour* fill = nullptr)
{
    for (const ui::Element& e : elements)
        if (e.kind == ui::Kind::Shape && e.form == form && e.box == box) {
            if (fill) *fill = e.fill;
            return true;
        }
    return false;
}

bool inside(const ui::Rect& outer, double x, double y)
{
    return x >= outer.x && x < outer.x + outer.w && y >= outer.y && y < outer.y + outer.h;
}

QString where(const std::string& window, const meaning::Surface& on)
{
    return QStringLiteral("%1 page %2 %3").arg(QString::fromStdString(window)).arg(on.page).arg(QString::fromStdString(on.panel));
}

// ------------------------------------------------ the account and the drawing

// Every key and head the account names is drawn where it says, on its
// surface; every head lies on its staff (or its ledger places); every answer
// place names elements the window has.
void checkAgainstDrawing(const std::string& window, const ui::WindowDef& def, const WindowMeaning& m)
{
    for (const meaning::Keyboard& k : m.keyboards) {
        const ui::Elements* drawn = elementsOn(def, k.on);
        QVERIFY2(drawn, qPrintable(where(window, k.on)));
        QVERIFY(!k.keys.empty());
        for (std::size_t i = 0; i < k.keys.size(); ++i) {
            ui::Colour fill;
            QVERIFY2(drawnWith(*drawn, k.keys[i].rect, ui::ShapeForm::Rectangle, &fill),
                     qPrintable(where(window, k.on) + QStringLiteral(" key %1 not drawn").arg(i)));
            QCOMPARE(fill == ui::black, music::isBlack(k.keys[i].pitch % 12));
            QCOMPARE(k.keys[i].pitch, k.keys.front().pitch + int(i));
            if (!k.keys[i].tick.empty()) QVERIFY(findNamed(*drawn, k.keys[i].tick));
        }
    }
    for (const meaning::Head& h : m.heads) {
        const ui::Elements* drawn = elementsOn(def, h.on);
        QVERIFY2(drawn, qPrintable(where(window, h.on)));
        QVERIFY2(drawnWith(*drawn, h.rect, ui::ShapeForm::Circle),
                 qPrintable(where(window, h.on) + QStringLiteral(" head at %1,%2 not drawn").arg(h.rect.x).arg(h.rect.y)));
        QVERIFY(h.staff >= 0 && h.staff < int(m.staffs.size()));
        const meaning::Staff& s = m.staffs[std::size_t(h.staff)];
        QVERIFY(s.on == h.on);
        const double step = s.area.h / 8.0;  // a staff place is half a line's spacing
        const double centre = h.rect.y + h.rect.h / 2.0;
        QVERIFY2(centre >= s.area.y - 3 * step && centre <= s.area.y + s.area.h + 3 * step, "a head far off its staff");
        QCOMPARE(h.pitch, music::staffPitch(s.clef, h.position, h.sharp));
        // Higher places stand higher on the page.
        const double expected = s.area.y + s.area.h - 0.5 - (h.position * (s.area.h - 1) / 8.0);
        QVERIFY2(std::abs(centre - expected) <= step,
                 qPrintable(where(window, h.on) + QStringLiteral(" head at %1,%2 is not at place %3").arg(h.rect.x).arg(h.rect.y).arg(h.position)));
    }
    for (const meaning::AnswerPlace& p : m.places)
        for (const std::string& name : p.elements) QVERIFY2(findNamed(def.elements, name), name.c_str());
    for (const meaning::Glyph& g : m.glyphs) {
        QVERIFY(elementsOn(def, g.on));
        if (!g.field.empty()) QVERIFY2(findNamed(def.elements, g.field), g.field.c_str());
    }
}

// -------------------------------------------------- the account and the rules

const meaning::Head* headOfField(const WindowMeaning& m, const std::string& field)
{
    for (const meaning::Glyph& g : m.glyphs)
        if (g.field == field)
            for (const meaning::Head& h : m.heads)
                if (h.on == g.on && h.rect == g.head) return &h;
    return nullptr;
}

// What each place asks agrees with what the account's keys and heads sound:
// a staff letter is its head's letter, a scale's boxes lie on its keys, a
// key name's box on its key, the Chord Workpage's chords are its heads.
void checkAgainstRules(const std::string& window, const ui::WindowDef& def, const WindowMeaning& m)
{
    for (const meaning::AnswerPlace& p : m.places) {
        if (const auto* q = std::get_if<answers::StaffLetter>(&p.question)) {
            const meaning::Head* head = headOfField(m, p.elements.front());
            QVERIFY2(head, p.elements.front().c_str());
            QCOMPARE(head->pitch, music::staffPitch(q->clef, q->position));
            QCOMPARE(answers::rightAnswer(p.question), std::string(1, music::staffLetter(q->clef, q->position)));
        } else if (const auto* q = std::get_if<answers::ScaleTicks>(&p.question)) {
            QCOMPARE(p.elements.size(), q->boxKeys.size());
            for (std::size_t i = 0; i < p.elements.size(); ++i) {
                const meaning::Key* key = nullptr;
                for (const meaning::Keyboard& k : m.keyboards)
                    for (const meaning::Key& candidate : k.keys)
                        if (candidate.tick == p.elements[i]) key = &candidate;
                QVERIFY2(key, p.elements[i].c_str());
                QCOMPARE(key->pitch % 12, q->boxKeys[i]);
            }
        } else if (const auto* q = std::get_if<answers::KeyName>(&p.question)) {
            // The box lies on the key it asks about, on its own sheet's keyboards.
            const ui::Element* box = findNamed(def.elements, p.elements.front());
            QVERIFY(box);
            const double x = box->box.x + box->box.w / 2.0, y = box->box.y + box->box.h / 2.0;
            std::set<int> under;
            for (const meaning::Keyboard& k : m.keyboards)
                if (k.on.page == p.sheet - 1)
                    for (const meaning::Key& key : k.keys)
                        if (inside(key.rect, x, y)) under.insert(key.pitch % 12);
            QVERIFY2(under.count(q->key), qPrintable(QString::fromStdString(window + " " + p.elements.front())));
        } else if (const auto* q = std::get_if<answers::ChordNotes>(&p.question)) {
            std::multiset<int> asked, sounding;
            for (const auto& chord : q->chords)
                for (const answers::WrittenNote& n : chord) asked.insert(music::staffPitch(n.clef, n.position, n.sharp));
            for (const meaning::Head& h : m.heads) sounding.insert(h.pitch);
            QCOMPARE(sounding, asked);
        } else if (const auto* q = std::get_if<answers::VoiceNotes>(&p.question)) {
            // Every note a voice asks sounds somewhere on the sheet.
            std::multiset<int> sounding;
            for (const meaning::Head& h : m.heads) sounding.insert(h.pitch);
            for (const answers::WrittenNote& n : q->notes)
                QVERIFY2(sounding.count(music::staffPitch(n.clef, n.position, n.sharp)), q->voice.c_str());
        }
    }
}

}  // namespace

class TestMeaning : public QObject {
    Q_OBJECT

private slots:
    void bookWindows_data();
    void bookWindows();
    void practiceSheets_data();
    void practiceSheets();
    void aSheetReplacedKeepsTheOthers();
};

// ------------------------------------------------------------------ the cases

void TestMeaning::bookWindows_data()
{
    QTest::addColumn<QString>("instance");
    for (std::string_view name : app::instanceNames()) QTest::newRow(std::string(name).c_str()) << QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void TestMeaning::bookWindows()
{
    QFETCH(QString, instance);
    const auto declared = app::declarationOf(instance.toStdString());
    QVERIFY(declared);
    checkAgainstDrawing(instance.toStdString(), declared->def, declared->meaning);
    checkAgainstRules(instance.toStdString(), declared->def, declared->meaning);
    // Every window that has a keyboard, a staff with heads or a place says so.
    QVERIFY(!declared->meaning.keyboards.empty() || !declared->meaning.heads.empty() || !declared->meaning.glyphs.empty());
}

void TestMeaning::practiceSheets_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    for (std::string_view name : app::instanceNames()) {
        if (!workpages::hasPractice(name)) continue;
        const int sheets = workpages::sheetCount(*app::definitionOf(name));
        for (int sheet = 1; sheet <= sheets; ++sheet)
            QTest::addRow("%s sheet %d", std::string(name).c_str(), sheet) << QString::fromUtf8(name.data(), qsizetype(name.size())) << sheet;
    }
}

void TestMeaning::practiceSheets()
{
    QFETCH(QString, instance);
    QFETCH(int, sheet);
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        const auto made = workpages::practiceSheet(instance.toStdString(), sheet, seed * 7919);
        QVERIFY(made);
        checkAgainstDrawing(instance.toStdString(), made->window, made->meaning);
        checkAgainstRules(instance.toStdString(), made->window, made->meaning);
        if (QTest::currentTestFailed()) {
            qWarning("seed %llu", static_cast<unsigned long long>(seed * 7919));
            return;
        }
        QCOMPARE(made->places.size(), made->meaning.placesOf(sheet).size());
    }
}

// Replacing one sheet's account keeps every other sheet's as it was.
void TestMeaning::aSheetReplacedKeepsTheOthers()
{
    const auto book = app::declarationOf("btb");
    const auto practice = workpages::practiceSheet("btb", 2, 19);
    QVERIFY(book && practice);
    WindowMeaning m = book->meaning;
    m.replacePage(1, practice->meaning);
    for (int page : {0, 2}) {
        QCOMPARE(m.onPage(page).heads.size(), book->meaning.onPage(page).heads.size());
        for (std::size_t i = 0; i < m.onPage(page).heads.size(); ++i) {
            QVERIFY(m.onPage(page).heads[i].rect == book->meaning.onPage(page).heads[i].rect);
            QCOMPARE(m.onPage(page).heads[i].pitch, book->meaning.onPage(page).heads[i].pitch);
        }
    }
    const WindowMeaning second = m.onPage(1), drawn = practice->meaning.onPage(1);
    QCOMPARE(second.heads.size(), drawn.heads.size());
    for (std::size_t i = 0; i < second.heads.size(); ++i) QCOMPARE(second.heads[i].pitch, drawn.heads[i].pitch);
    QCOMPARE(m.placesOf(2).size(), practice->places.size());
    // Heads keep pointing at a staff of their own page.
    for (const meaning::Head& h : m.heads) QCOMPARE(m.staffs.at(std::size_t(h.staff)).on.page, h.on.page);
}

LYRABEL_APPLESS_TEST_MAIN(TestMeaning)
#include "test_meaning.moc"
