// Corvalle Lyrabel — a practice sheet sounds what it shows: after Ctrl+N (and
// again after Ctrl+Shift+N) every note head pressed plays the note the sheet
// now writes, every note of a beat sheet its new length. The truth each press
// is held against is the sheet itself: its answer key as shown, the
// generator's chords, or the notes read off the drawn staff.
//
// Sections: reading the sheet · pressing · the families
#include "diagrams/pitchrules.h"
#include "diagrams/practice/chordworkpage.h"
#include "diagrams/staff.h"
#include "practicesupport.h"
#include "sound/sound.h"
#include "support.h"
#include "ui/widgets/editfield.h"
#include "ui/widgets/textbox.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

// ---------------------------------------------------------- reading the sheet

QRect boxOf(const ui::Element& e) { return QRect(e.box.x, e.box.y, e.box.w, e.box.h); }

ui::Canvas* sheetCanvas(ui::PageWindow* w, int sheet)
{
    if (auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets")))
        return nb->page(sheet - 1);
    return w;
}

// The heads as drawn on a canvas, in drawing order.
std::vector<QRect> headsOn(const ui::Canvas& c)
{
    std::vector<QRect> out;
    for (const ui::Canvas::Drawn& d : c.drawn())
        if (d.element.kind == ui::Kind::Shape && d.element.form == ui::ShapeForm::Circle) out.push_back(boxOf(d.element));
    return out;
}

// The answer key's words as the sheet shows them, staff after staff.
QStringList keyWords(ui::Canvas* sheet)
{
    auto* key = sheet->findChild<ui::TextBox*>();
    return key ? key->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts) : QStringList();
}

// The answer field just right of a head (the sheets write each answer beside its note).
ui::EditField* fieldBeside(ui::Canvas* sheet, QRect head)
{
    for (ui::EditField* f : sheet->findChildren<ui::EditField*>()) {
        const QRect g = f->geometry().translated(-sheet->contentShift());
        if (g.left() >= head.right() && g.left() - head.right() <= 12 && g.top() <= head.bottom() + 30 &&
            g.bottom() >= head.top() - 30)
            return f;
    }
    return nullptr;
}

// Which field of its sheet a field is: s2answer7 is the seventh.
int fieldNumber(const ui::EditField* f)
{
    const QString name = f->objectName();
    return name.mid(name.indexOf(QStringLiteral("answer")) + 6).toInt();
}

char letterOf(int pitch)
{
    static const std::map<int, char> white{{0, 'C'}, {2, 'D'}, {4, 'E'}, {5, 'F'}, {7, 'G'}, {9, 'A'}, {11, 'B'}};
    const auto it = white.find(pitch % 12);
    return it == white.end() ? '?' : it->second;
}

// ---------------------------------------------------------------- pressing

struct Pressing {
    testing::Program program = testing::start();
    sound::Sound* sound = program.set->lessonBook()->findChild<sound::Sound*>();

    // What a press at `at` (content coordinates of `c`) plays; nothing if it plays nothing.
    std::vector<music::TimedNote> press(ui::Canvas* c, QPoint at)
    {
        sound->play({});  // forget what was played before
        const QPoint where = at + c->contentShift();
        QTest::mousePress(c, Qt::LeftButton, {}, where);
        QTest::mouseRelease(c, Qt::LeftButton, {}, where);
        return sound->lastPlayed();
    }
    int pitchAt(ui::Canvas* c, QRect head)
    {
        const auto played = press(c, head.center());
        return played.size() == 1 ? played.front().pitch : -1;
    }
};

ui::PageWindow* opened(Pressing& p, const char* instance, int sheet)
{
    ui::PageWindow* w = p.program.set->window(instance);
    w->showWindow();
    w->complete();
    testing::showSheet(w, sheet);
    return w;
}

}  // namespace

class TestSoundPractice : public QObject {
    Q_OBJECT

private slots:
    void readingSheetHeadsSoundTheirKeysLetter_data();
    void readingSheetHeadsSoundTheirKeysLetter();
    void beatSheetNotesPlayTheirKeysLength_data();
    void beatSheetNotesPlayTheirKeysLength();
    void chordWorkpageHeadsSoundTheDrawnChords();
    void notesAndStaffHeadsSoundAsTheStaffReads();
};

// ------------------------------------------------------------------ the families

void TestSoundPractice::readingSheetHeadsSoundTheirKeysLetter_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<quint64>("seed");
    for (const char* instance : {"btb", "bsb"})
        for (int sheet = 1; sheet <= 3; ++sheet)
            for (const quint64 seed : {quint64(19), quint64(4051)})
                QTest::addRow("%s sheet %d seed %llu", instance, sheet, static_cast<unsigned long long>(seed))
                    << instance << sheet << seed;
}

// Each head's field names it in the answer key; the head sounds that letter,
// on the practice sheet and, back with Ctrl+Shift+N, on the book's.
void TestSoundPractice::readingSheetHeadsSoundTheirKeysLetter()
{
    QFETCH(QString, instance);
    QFETCH(int, sheet);
    QFETCH(quint64, seed);
    Pressing p;
    ui::PageWindow* w = opened(p, qPrintable(instance), sheet);
    ui::Canvas* c = sheetCanvas(w, sheet);
    const auto pressEveryHead = [&](const char* which) {
        const QStringList key = keyWords(c);
        const std::vector<QRect> heads = headsOn(*c);
        QVERIFY2(!heads.empty(), which);
        for (const QRect& head : heads) {
            ui::EditField* field = fieldBeside(c, head);
            QVERIFY2(field, qPrintable(QStringLiteral("%1: no field beside the head at %2,%3").arg(which).arg(head.x()).arg(head.y())));
            const int n = fieldNumber(field);
            QVERIFY(n >= 1 && n <= key.size());
            const int pitch = p.pitchAt(c, head);
            QVERIFY2(pitch > 0, qPrintable(QStringLiteral("%1: the head of %2 plays nothing").arg(which, field->objectName())));
            QVERIFY2(QString(QChar(letterOf(pitch))) == key[n - 1],
                     qPrintable(QStringLiteral("%1: the head of %2 sounds %3, the key says %4")
                                    .arg(which, field->objectName()).arg(pitch).arg(key[n - 1])));
        }
    };
    QVERIFY(p.program.practice->show(w, sheet, seed));
    pressEveryHead("practice sheet");
    QVERIFY(p.program.practice->backToBook(w));
    pressEveryHead("book's sheet");
}

void TestSoundPractice::beatSheetNotesPlayTheirKeysLength_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<quint64>("seed");
    for (int sheet = 1; sheet <= 3; ++sheet)
        for (const quint64 seed : {quint64(19), quint64(77)})
            QTest::addRow("sheet %d seed %llu", sheet, static_cast<unsigned long long>(seed)) << sheet << seed;
}

// A beat sheet's notes are lengths: each plays as long as the beats its
// field's answer gives under the sheet's time signature.
void TestSoundPractice::beatSheetNotesPlayTheirKeysLength()
{
    QFETCH(int, sheet);
    QFETCH(quint64, seed);
    Pressing p;
    ui::PageWindow* w = opened(p, "sbbs", sheet);
    ui::Canvas* c = sheetCanvas(w, sheet);
    static const int bottoms[] = {4, 2, 8};  // the sheets' time signatures: 3/4, 2/2, 3/8
    const int bottom = bottoms[sheet - 1];
    QVERIFY(p.program.practice->show(w, sheet, seed));
    const QStringList key = keyWords(c);
    const std::vector<QRect> heads = headsOn(*c);
    QCOMPARE(qsizetype(heads.size()), key.size());
    for (const QRect& head : heads) {
        ui::EditField* field = fieldBeside(c, head);
        QVERIFY(field);
        const auto played = p.press(c, head.center());
        QCOMPARE(played.size(), std::size_t(1));
        // Which value lasts that long, and the beats the rule gives it.
        std::string beats;
        for (const music::NoteValue v : {music::NoteValue::Whole, music::NoteValue::Half, music::NoteValue::Quarter,
                                         music::NoteValue::Eighth, music::NoteValue::Sixteenth})
            if (music::lengthMs(v) == played.front().lengthMs) beats = music::beats(v, bottom);
        QCOMPARE(QString::fromStdString(beats), key[fieldNumber(field) - 1]);
    }
}

// The Chord Workpage's practice chords, column by column, sound the notes
// the generator wrote; the worked example keeps its own.
void TestSoundPractice::chordWorkpageHeadsSoundTheDrawnChords()
{
    Pressing p;
    ui::PageWindow* w = opened(p, "ChordWorkpage", 1);
    for (const quint64 seed : {quint64(19), quint64(2024), quint64(5)}) {
        QVERIFY(p.program.practice->show(w, 1, seed));
        const auto chords = practice::chordWorkpageChords(seed);
        std::vector<QRect> heads = headsOn(*w);
        std::sort(heads.begin(), heads.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        std::vector<std::set<int>> columns;
        int columnX = -1000;
        for (const QRect& head : heads) {
            if (head.x() - columnX > 16) {
                columns.emplace_back();
                columnX = head.x();
            }
            const int pitch = p.pitchAt(w, head);
            QVERIFY2(pitch > 0, "a head plays nothing");
            columns.back().insert(pitch);
        }
        QCOMPARE(columns.size(), chords.size() + 1);
        QCOMPARE(columns.front(), (std::set<int>{64, 67, 43, 47}));  // the worked example: E G and G B
        for (std::size_t i = 0; i < chords.size(); ++i) {
            std::set<int> expected;
            for (const practice::StaffNote& n : chords[i].notes) expected.insert(music::staffPitch(n.clef, n.position, n.sharp));
            QCOMPARE(columns[i + 1], expected);
        }
    }
}

// Every head of the Notes and Staff practice sheet sounds the note its place
// on the grand-staff picture reads (a "#" just right of its stem may raise
// it, never more than one head).
void TestSoundPractice::notesAndStaffHeadsSoundAsTheStaffReads()
{
    Pressing p;
    ui::PageWindow* w = opened(p, "nsawp", 1);
    for (const quint64 seed : {quint64(19), quint64(3)}) {
        QVERIFY(p.program.practice->show(w, 1, seed));
        std::vector<QRect> pictures, sharps;
        for (const ui::Canvas::Drawn& d : w->drawn()) {
            if (d.element.kind == ui::Kind::Picture) pictures.push_back(boxOf(d.element));
            if (d.element.kind == ui::Kind::Label && d.element.caption == "#") sharps.push_back(boxOf(d.element));
        }
        QCOMPARE(pictures.size(), std::size_t(4));
        int raised = 0;
        for (const QRect& head : headsOn(*w)) {
            const auto picture = std::find_if(pictures.begin(), pictures.end(), [&](const QRect& r) { return r.contains(head.center()); });
            QVERIFY(picture != pictures.end());
            const double centre = diagrams::headCentreY({head.x(), head.y(), head.width(), head.height()});
            // Ledger places continue the staff's steps above and below it.
            int natural = -1;
            for (const music::Clef clef : {music::Clef::Treble, music::Clef::Bass}) {
                const double step = diagrams::grandStaffY(clef, 0, picture->y()) - diagrams::grandStaffY(clef, 1, picture->y());
                for (int position = -2; position <= 10; ++position) {
                    const int onStaff = std::clamp(position, 0, 8);
                    const double y = diagrams::grandStaffY(clef, onStaff, picture->y()) - (position - onStaff) * step;
                    if (std::abs(y - centre) <= 1.0)
                        natural = music::staffPitch(clef, position);
                }
            }
            QVERIFY2(natural > 0, "a head off the staff's places");
            const bool sharpBeside = std::any_of(sharps.begin(), sharps.end(), [&](const QRect& s) {
                return s.left() >= head.right() && s.left() - head.right() <= 8 && centre >= s.top() && centre <= s.bottom();
            });
            const int pitch = p.pitchAt(w, head);
            if (pitch == natural + 1 && sharpBeside) ++raised;
            else QCOMPARE(pitch, natural);
        }
        QVERIFY2(raised <= int(sharps.size()), "more heads raised than sharps written");
    }
}

LYRABEL_TEST_MAIN(TestSoundPractice)
#include "test_soundpractice.moc"
