// Corvalle Lyrabel — sound from the learner's side: mouse presses on keys,
// Ctrl+H, Ctrl+Shift+H and Ctrl+M replayed on the real windows, with the real
// synthesizer (rendered offline, so no sound device is needed).
#include "support.h"
#include "pitchmeter.h"

#include "diagrams/pitchrules.h"
#include "language/language.h"
#include "sound/hotspots.h"
#include "sound/sound.h"
#include "sound/synth.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <optional>
#include <random>

// These declarations let the types serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(naming::Language)
Q_DECLARE_METATYPE(music::ChordKind)
Q_DECLARE_METATYPE(std::vector<music::TimedNote>)

namespace music {
// Shown when a comparison fails: "60@0+400 64@400+400 ...".
char* toString(const std::vector<TimedNote>& notes)
{
    // QCOMPARE finds this overload through the type's namespace and frees the qstrdup buffer
    // itself. Each note becomes pitch@start+length plus a space, so {60,0,400},{64,400,400} prints
    // "60@0+400 64@400+400 ", and an empty vector prints "(nothing)".
    QByteArray text;
    for (const TimedNote& n : notes) text += QByteArray::number(n.pitch) + '@' + QByteArray::number(n.startMs) + '+' + QByteArray::number(n.lengthMs) + ' ';
    return qstrdup(text.isEmpty() ? "(nothing)" : text.constData());
}
}  // namespace music

namespace {

// Every slot relies on this SoundFont, since initTestCase fails unless the engine is ready with
// it.
constexpr const char* timGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The engine renders offline, so time advances only through render calls; render(rate / 10)
// advances 100 ms and render(rate / 100) advances 10 ms.
constexpr int rate = sound::Synth::sampleRate;

// The canvas of page `page` of the window's first notebook (or the window).
ui::Canvas* pageCanvas(ui::PageWindow* w, int page)
{
    // complete() runs first so the notebook and its pages exist. A negative page returns the
    // window's own canvas, and a window without a notebook gives nullptr.
    w->complete();
    if (page < 0) return w;
    auto* nb = w->findChild<ui::Notebook*>();
    return nb ? nb->page(page) : nullptr;
}

// Only Key hotspots of the one keyboard index are kept, in the order hotspots() returns them;
// pressingAKeySoundsIt indexes this vector by key number, so it depends on that order.
std::vector<sound::Hotspot> keysOf(const app::WindowSet& set, ui::PageWindow* w, ui::Canvas* c, int keyboard)
{
    std::vector<sound::Hotspot> keys;
    for (const sound::Hotspot& h : sound::hotspots(set.meanings(), *w, *c))
        if (h.what == sound::Hotspot::What::Key && h.keyboard == keyboard) keys.push_back(h);
    return keys;
}

}  // namespace

// All slots share one WindowSet and one Sound; init() unmutes and silences before each slot, so a
// slot may leave windows shown but must not leave the language or tick boxes changed.
class TestSoundKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pressingAKeySoundsIt_data();
    void pressingAKeySoundsIt();
    void tickBoxOnAKeyStaysSilent();
    void ctrlMMutesAndUnmutes();
    void ctrlHInAChordBox_data();
    void ctrlHInAChordBox();
    void ctrlHInTheLanguage_data();
    void ctrlHInTheLanguage();
    void rightChordOfEveryRow();
    void ctrlHInAScaleRow();
    void chordCaptionPlaysItsExample_data();
    void chordCaptionPlaysItsExample();
    void shiftOnTheFirstMarkedKeyPlaysTheScale_data();
    void shiftOnTheFirstMarkedKeyPlaysTheScale();
    void beatGlyphsPlayTheirLength_data();
    void beatGlyphsPlayTheirLength();
    void wholeRestClicksFourBeats();
    void beatSheetFieldsPlayTheirNote();
    void chordWorkpagePlaysTheChordAboveTheCaret();
    void lessonPagesFromTheKeyboard_data();
    void lessonPagesFromTheKeyboard();
    void statusLine();
    void hidingAWindowSilences();
    void thousandPressesLeaveNothingSounding();

private:
    // Shows the window, waits until it is exposed and, for a page of zero or more, makes that
    // notebook page current.
    void show(ui::PageWindow* w, int page);
    std::unique_ptr<app::WindowSet> windows_;
    // Every window is attached to it in initTestCase; the slots read lastPlayed(), muted() and the
    // offline engine through it.
    sound::Sound* sound_ = nullptr;
};

// Each window is attached before start(), so presses and shortcuts on any of them reach the
// engine. A missing SoundFont makes the ready check fail for the whole test case.
void TestSoundKeys::initTestCase()
{
    windows_ = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete);
    sound_ = new sound::Sound(windows_->lessonBook());
    for (const auto& w : windows_->windows()) sound_->attach(w.get(), windows_->meanings());
    sound_->start(timGM6mb, true);
    QVERIFY(sound_->ready());
}

void TestSoundKeys::cleanupTestCase() { windows_.reset(); }

// Silence alone only queues the stop. Rendering a tenth of a second lets the offline engine carry
// it out, so no voice from the last slot is still counted by activeVoices().
void TestSoundKeys::init()
{
    sound_->setMuted(false);
    sound_->silence();
    sound_->engine()->render(rate / 10);
}

// Waiting for exposure makes the mouse and key events reach a mapped window. The tab is chosen by
// select() because a tab scrolled out of the strip could not be clicked, and the currentIndex
// check proves the page really changed.
void TestSoundKeys::show(ui::PageWindow* w, int page)
{
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The tab may lie scrolled out of the strip: selected as Ctrl+Tab would.
    if (page >= 0) w->findChild<ui::Notebook*>()->select(page);
    if (page >= 0) QCOMPARE(w->findChild<ui::Notebook*>()->currentIndex(), page);
}

// A page of -1 means the window's own canvas and -2 means kw's third sheet. The key is an index
// into keysOf, one half step per key: first key C#4 (61) plus 14 gives D#5 (75), and on the Scale
// page key 35 from C4 (60) gives 95.
void TestSoundKeys::pressingAKeySoundsIt_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pitch");
    QTest::newRow("Keyboard Info, first key C4")   << "LessonBook" << 6  << 0 << 0  << 60;
    QTest::newRow("Keyboard Info, last key B4")    << "LessonBook" << 6  << 0 << 11 << 71;
    QTest::newRow("Major 7th right, first C#4")    << "LessonBook" << 10 << 1 << 0  << 61;
    QTest::newRow("Major 7th right, last D#5")     << "LessonBook" << 10 << 1 << 14 << 75;
    QTest::newRow("Scale page, top keyboard B6")   << "LessonBook" << 13 << 0 << 35 << 95;
    QTest::newRow("Scale page, lower keyboard F4") << "LessonBook" << 13 << 2 << 5  << 65;
    QTest::newRow("Major chord sheet, last B5")    << "mcmc"       << -1 << 0 << 23 << 83;
    QTest::newRow("Keyboard sheet 3, lower F#4")   << "kw"         << -2 << 1 << 0  << 66;
}

void TestSoundKeys::pressingAKeySoundsIt()
{
    QFETCH(QString, instance);
    QFETCH(int, page);
    QFETCH(int, keyboard);
    QFETCH(int, key);
    QFETCH(int, pitch);
    ui::PageWindow* w = windows_->window(instance.toStdString());
    ui::Canvas* canvas = nullptr;
    // kw's sheets live in a notebook named "Sheets". pageCanvas would take the window's first
    // notebook, so the tab is clicked and that notebook's page 2 is used directly.
    if (page == -2) {  // the Keyboard Workpages' third sheet
        show(w, -1);
        auto* sheets = testing::child<ui::Notebook>(w, QStringLiteral("Sheets"));
        testing::clickTab(sheets, 2);
        canvas = sheets->page(2);
    } else {
        show(w, page);
        canvas = pageCanvas(w, page);
    }
    const std::vector<sound::Hotspot> keys = keysOf(*windows_, w, canvas, keyboard);
    QVERIFY(key < int(keys.size()));
    // A press on a free part of the key: its lower end, below any box or name.
    const QRect r = keys[std::size_t(key)].rect;
    // The press point is the key's horizontal centre, 2 px above its bottom edge; for a key rect
    // (10,100,20,80) that is (19,177). childAt must find nothing there, or the press would go to
    // the widget instead of the canvas.
    const QPoint at(r.center().x(), r.bottom() - 2);
    QWidget* under = canvas->childAt(at);
    QVERIFY2(!under, "a widget lies over the key's lower end");
    QTest::mousePress(canvas, Qt::LeftButton, {}, at);
    // The press alone sounds the note: exactly one note in lastPlayed and a voice already active,
    // before any render or release.
    QCOMPARE(sound_->lastPlayed().size(), std::size_t(1));
    QCOMPARE(sound_->lastPlayed().front().pitch, pitch);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    // A double click sounds twice.
    sound_->play({});
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, at);
    QCOMPARE(sound_->lastPlayed().size(), std::size_t(1));
    QCOMPARE(sound_->lastPlayed().front().pitch, pitch);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    // Let go, the note dies away (TimGM6mb's top notes ring on for 4.5 s, as
    // a piano's undamped top strings do).
    sound_->engine()->render(rate * 6);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
}

// The tick box lies over a key on the scale sheet. The click must toggle it without reaching the
// key: no voice, and lastPlayed equal to the copy taken before. The second click restores the box,
// so later slots that tick row 0 start from the same state.
void TestSoundKeys::tickBoxOnAKeyStaysSilent()
{
    ui::PageWindow* w = windows_->window("ssc");
    show(w, -1);
    auto* box = testing::child<ui::TickBox>(w, QStringLiteral("sheet1row0key4"));
    const bool was = box->isChecked();
    const auto before = sound_->lastPlayed();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->isChecked(), !was);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    QCOMPARE(sound_->lastPlayed(), before);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(box->isChecked(), was);
}

// The spy counts mutedChanged, one emission per Ctrl+M, carrying the new state. Ctrl+H while muted
// must start no voice even after half a second of rendering.
void TestSoundKeys::ctrlMMutesAndUnmutes()
{
    ui::PageWindow* w = windows_->window("mcmc");
    show(w, -1);
    auto* field = testing::child<ui::EditField>(w, QStringLiteral("answerLeft1"));
    field->setFocus();
    field->setText(QStringLiteral("D F# A"));
    QSignalSpy spy(sound_, &sound::Sound::mutedChanged);
    QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(sound_->muted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    // Muted: Ctrl+H and presses play nothing.
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    sound_->engine()->render(rate / 2);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!sound_->muted());
    QCOMPARE(spy.count(), 2);
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    sound_->engine()->render(rate / 10);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    // Ctrl+M while sounding silences at once.
    QTest::keyClick(field, Qt::Key_M, Qt::ControlModifier);
    // Muting while a chord sounds must stop it within 10 ms of rendering, not let it ring out.
    sound_->engine()->render(rate / 100);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    // Nothing typed changed.
    QCOMPARE(field->text(), QStringLiteral("D F# A"));
}

// With right false, Ctrl+H plays what is typed, and nonsense plays nothing (an empty
// broken-then-together). With right true, Ctrl+Shift+H plays the field's correct chord whatever is
// typed, as the "x" row shows. B♭ D F sounds in the octave from middle C: 70, 74, 77.
void TestSoundKeys::ctrlHInAChordBox_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<std::vector<int>>("pitches");
    QTest::newRow("typed D major")        << "mcmc"    << "answerLeft1"  << "D F# A"      << false << std::vector<int>{62, 66, 69};
    QTest::newRow("typed with signs")     << "mcmc"    << "answerLeft1"  << "B\u266D D F" << false << std::vector<int>{70, 74, 77};
    QTest::newRow("typed nonsense")       << "mcmc"    << "answerLeft1"  << "hello H"     << false << std::vector<int>{};
    QTest::newRow("right D major")        << "mcmc"    << "answerLeft1"  << ""            << true  << std::vector<int>{62, 66, 69};
    QTest::newRow("right C# minor")       << "minorcw" << "answerLeft2"  << "x"           << true  << std::vector<int>{61, 64, 68};
    QTest::newRow("right Gb 7th")         << "sthcw"   << "answerLeft11" << ""            << true  << std::vector<int>{66, 70, 73, 76};
    QTest::newRow("right D# minor 7th")   << "misthcw" << "answerRight11" << ""           << true  << std::vector<int>{63, 66, 70, 73};
    QTest::newRow("right B major 7th")    << "msthcw"  << "answerRight1" << ""            << true  << std::vector<int>{71, 75, 78, 82};
}

void TestSoundKeys::ctrlHInAChordBox()
{
    QFETCH(QString, instance);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(std::vector<int>, pitches);
    ui::PageWindow* w = windows_->window(instance.toStdString());
    show(w, -1);
    auto* box = testing::child<ui::EditField>(w, field);
    box->setFocus();
    box->setText(typed);
    // Ctrl+Shift+H asks for the right chord and plain Ctrl+H for the typed one; neither may change
    // the text.
    QTest::keyClick(box, Qt::Key_H, right ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether(pitches));
    QCOMPARE(box->text(), typed);
}

// The typed text is read in the applied language. German reads B as 70 and H as 71. The same "Do
// Mi Sol" that French plays gives nothing in English.
void TestSoundKeys::ctrlHInTheLanguage_data()
{
    QTest::addColumn<naming::Language>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<int>>("pitches");
    QTest::newRow("fr Do Mi Sol")          << naming::Language::French  << "Do Mi Sol"            << std::vector<int>{60, 64, 67};
    QTest::newRow("fr Ré Fa dièse La")     << naming::Language::French  << "Ré Fa dièse La"       << std::vector<int>{62, 66, 69};
    QTest::newRow("es re fa sostenido la") << naming::Language::Spanish << "re fa sostenido la"   << std::vector<int>{62, 66, 69};
    QTest::newRow("de B D F")              << naming::Language::German  << "B D F"                << std::vector<int>{70, 74, 77};
    QTest::newRow("de H Dis Fis")          << naming::Language::German  << "H Dis Fis"            << std::vector<int>{71, 75, 78};
    QTest::newRow("en Do Mi Sol")          << naming::Language::English << "Do Mi Sol"            << std::vector<int>{};
}

void TestSoundKeys::ctrlHInTheLanguage()
{
    QFETCH(naming::Language, language);
    QFETCH(QString, typed);
    QFETCH(std::vector<int>, pitches);
    // The language is global. The scope guard puts English back even when a QCOMPARE returns
    // early, so later slots parse names in English.
    language::apply(language);
    const auto back = qScopeGuard([] { language::apply(naming::Language::English); });
    ui::PageWindow* w = windows_->window("mcmc");
    show(w, -1);
    auto* box = testing::child<ui::EditField>(w, QStringLiteral("answerLeft1"));
    box->setFocus();
    box->setText(typed);
    QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether(pitches));
}

// Each chord sheet is hidden after its 22 fields are played, before the next is shown.
void TestSoundKeys::rightChordOfEveryRow()
{
    // Every field of the five chord sheets: Ctrl+Shift+H starts on the key
    // the field asks for, as a screen reader hears it ("C# major chord, ..."),
    // and plays the chord rule's keys.
    const std::map<std::string, music::ChordKind> kinds{
        {"mcmc", music::ChordKind::Major}, {"minorcw", music::ChordKind::Minor}, {"sthcw", music::ChordKind::Seventh},
        {"msthcw", music::ChordKind::MajorSeventh}, {"misthcw", music::ChordKind::MinorSeventh}};
    // 5 sheets × 2 sides × 11 rows gives the 110 fields checked at the end.
    int fields = 0;
    for (const auto& [instance, kind] : kinds) {
        ui::PageWindow* w = windows_->window(instance);
        show(w, -1);
        for (const QString side : {QStringLiteral("answerLeft"), QStringLiteral("answerRight")})
            for (int row = 1; row <= 11; ++row) {
                auto* field = testing::child<ui::EditField>(w, side + QString::number(row));
                field->setFocus();
                QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
                // The root is the accessible name up to its first space: "C# major chord, ..."
                // gives "C#", which keyNumber turns into the chord rule's root.
                const QString asked = field->accessibleName().section(u' ', 0, 0);
                const auto root = music::keyNumber(asked.toStdString());
                QVERIFY2(root, qPrintable(field->accessibleName()));
                QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether(music::chordPitches(*root, kind)));
                ++fields;
            }
        w->hide();
    }
    QCOMPARE(fields, 110);
}

// Ticks are set right to left, on keys 7, 4 and 0, yet Ctrl+H on the unticked key 2 plays them low
// to high (60, 64, 67), and the focused box stays unticked. Ctrl+Shift+H on any row plays that
// row's right scale. The closing loop unticks the three boxes so the sheet is left as found.
void TestSoundKeys::ctrlHInAScaleRow()
{
    ui::PageWindow* w = windows_->window("ssc");
    show(w, -1);
    // Sheet 1, row 0 (C): ticks on keys 0, 4 and 7, pressed right to left.
    for (int k : {7, 4, 0}) {
        auto* box = testing::child<ui::TickBox>(w, QStringLiteral("sheet1row0key%1").arg(k));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }
    auto* focus = testing::child<ui::TickBox>(w, QStringLiteral("sheet1row0key2"));
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::oneByOne({60, 64, 67}));
    QVERIFY(!focus->isChecked());
    // The right scale of each row: C, F# and G on sheet 1.
    const std::map<int, std::vector<int>> rows{{0, music::scalePitches(0)}, {1, {66, 68, 70, 71, 73, 75, 77, 78}},
                                                {2, {67, 69, 71, 72, 74, 76, 78, 79}}};
    for (const auto& [row, scale] : rows) {
        auto* box = testing::child<ui::TickBox>(w, QStringLiteral("sheet1row%1key3").arg(row));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sound_->lastPlayed(), music::oneByOne(scale));
    }
    for (int k : {7, 4, 0}) {
        auto* box = testing::child<ui::TickBox>(w, QStringLiteral("sheet1row0key%1").arg(k));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(!box->isChecked());
    }
}

// A drawn label of a canvas by its text (and background, if given).
static QRect labelBox(const ui::Canvas* c, const QString& text, std::optional<ui::Colour> background = {})
{
    // The first drawn label matching the text, and the background if given, wins. No match returns
    // a null QRect, which callers reject with isNull.
    for (const ui::Canvas::Drawn& d : c->drawn())
        if (d.element.kind == ui::Kind::Label && QString::fromStdString(d.element.caption) == text &&
            (!background || d.background == *background))
            return QRect(d.element.box.x, d.element.box.y, d.element.box.w, d.element.box.h);
    return {};
}

// Captions must match the drawn text exactly, including the capital in "Minor 7th" on page 11.
void TestSoundKeys::chordCaptionPlaysItsExample_data()
{
    using K = music::ChordKind;
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("root");
    QTest::addColumn<music::ChordKind>("kind");
    QTest::newRow("C major")      << 7  << "C major chord"  << "C"  << K::Major;
    QTest::newRow("C# major")     << 7  << "C# major chord" << "C#" << K::Major;
    QTest::newRow("D minor")      << 8  << "D minor chord"  << "D"  << K::Minor;
    QTest::newRow("D# minor")     << 8  << "D# minor chord" << "D#" << K::Minor;
    QTest::newRow("C 7th")        << 9  << "C 7th chord"    << "C"  << K::Seventh;
    QTest::newRow("C major 7th")  << 10 << "C major 7th"    << "C"  << K::MajorSeventh;
    QTest::newRow("D major 7th")  << 10 << "D major 7th"    << "D"  << K::MajorSeventh;
    QTest::newRow("C minor 7th")  << 11 << "C Minor 7th"    << "C"  << K::MinorSeventh;
    QTest::newRow("D# minor 7th") << 11 << "D# Minor 7th"   << "D#" << K::MinorSeventh;
}

void TestSoundKeys::chordCaptionPlaysItsExample()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, root);
    QFETCH(music::ChordKind, kind);
    ui::PageWindow* book = windows_->lessonBook();
    show(book, page);
    ui::Canvas* c = pageCanvas(book, page);
    const QRect box = labelBox(c, caption);
    QVERIFY(!box.isNull());
    // lastPlayed is cleared first, so the comparison shows what this click on the caption's centre
    // played.
    sound_->play({});
    QTest::mouseClick(c, Qt::LeftButton, {}, box.center());
    // The example as drawn agrees with the chord rule, broken then together.
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether(music::chordPitches(*music::keyNumber(root.toStdString()), kind)));
}

void TestSoundKeys::shiftOnTheFirstMarkedKeyPlaysTheScale_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<std::vector<int>>("pitches");
    // Keyboard 1 runs C4..B6: its marked C is the second C (C5); keyboard 2's F# is F#4.
    QTest::newRow("C scale")         << "C"  << true  << std::vector<int>{72, 74, 76, 77, 79, 81, 83, 84};
    QTest::newRow("F# scale")        << "F#" << true  << std::vector<int>{66, 68, 70, 71, 73, 75, 77, 78};
    // Without Shift, a press on the mark plays only the key beneath it; the test compares just the
    // first played pitch, 66 for F#4.
    QTest::newRow("no Shift: a key") << "F#" << false << std::vector<int>{66};
}

void TestSoundKeys::shiftOnTheFirstMarkedKeyPlaysTheScale()
{
    QFETCH(QString, mark);
    QFETCH(bool, shift);
    QFETCH(std::vector<int>, pitches);
    ui::PageWindow* book = windows_->lessonBook();
    show(book, 13);
    ui::Canvas* c = pageCanvas(book, 13);
    // The red background picks the marked letter rather than another label with the same text on
    // the page.
    const QRect box = labelBox(c, mark, ui::red);
    QVERIFY(!box.isNull());
    // Only the press carries Shift; the release has no modifier.
    QTest::mousePress(c, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, box.center());
    QTest::mouseRelease(c, Qt::LeftButton, {}, box.center());
    if (shift) QCOMPARE(sound_->lastPlayed(), music::oneByOne(pitches));
    else QCOMPARE(sound_->lastPlayed().front().pitch, pitches.front());
}

// This declaration comes before the first slot that uses NoteValue as a data column.
Q_DECLARE_METATYPE(music::NoteValue)

void TestSoundKeys::beatGlyphsPlayTheirLength_data()
{
    using V = music::NoteValue;
    // Points are in the Beats page canvas's own coordinates; the eighth's flag row checks that a
    // press on the flag, well above the head, still counts as that note.
    QTest::addColumn<QPoint>("at");  // on the Beats page, as the chart places the glyphs
    QTest::addColumn<music::NoteValue>("value");
    QTest::addColumn<bool>("rest");
    QTest::newRow("sixteenth note") << QPoint(70, 176)  << V::Sixteenth << false;
    QTest::newRow("eighth note")    << QPoint(182, 176) << V::Eighth    << false;
    QTest::newRow("eighth's flag")  << QPoint(210, 128) << V::Eighth    << false;
    QTest::newRow("quarter note")   << QPoint(298, 176) << V::Quarter   << false;
    QTest::newRow("half note")      << QPoint(419, 177) << V::Half      << false;
    QTest::newRow("whole note")     << QPoint(533, 175) << V::Whole     << false;
    QTest::newRow("quarter rest")   << QPoint(299, 107) << V::Quarter   << true;
    QTest::newRow("eighth rest")    << QPoint(185, 99)  << V::Eighth    << true;
    QTest::newRow("sixteenth rest") << QPoint(85, 99)   << V::Sixteenth << true;
    QTest::newRow("whole rest")     << QPoint(525, 95)  << V::Whole     << true;
    QTest::newRow("half rest")      << QPoint(425, 87)  << V::Half      << true;
}

void TestSoundKeys::beatGlyphsPlayTheirLength()
{
    QFETCH(QPoint, at);
    QFETCH(music::NoteValue, value);
    QFETCH(bool, rest);
    ui::PageWindow* book = windows_->lessonBook();
    show(book, 2);
    ui::Canvas* c = pageCanvas(book, 2);
    // lastPlayed is seeded with a note, so a rest row's empty check proves the click replaced it
    // rather than finding nothing there.
    sound_->play({{60, 0, 10}});
    QTest::mouseClick(c, Qt::LeftButton, {}, at);
    if (rest) {
        // A rest: no note, only the beat's click.
        QVERIFY(sound_->lastPlayed().empty());
        // After 20 ms of rendering, the beat's click must already hold a voice, although no note
        // was played.
        sound_->engine()->render(rate / 50);
        QVERIFY(sound_->engine()->activeVoices() > 0);
    } else {
        // Each note glyph plays pitch 72 from time 0 for its value's length, as music::lengthMs
        // gives it.
        QCOMPARE(sound_->lastPlayed(), (std::vector<music::TimedNote>{{72, 0, music::lengthMs(value)}}));
    }
}

void TestSoundKeys::wholeRestClicksFourBeats()
{
    // Rendered and measured: one click a second, four of them.
    ui::PageWindow* book = windows_->lessonBook();
    show(book, 2);
    // Two seconds are rendered first so sound from earlier slots dies away before measuring, and
    // its tail counts as no onset.
    sound_->engine()->render(rate * 2);
    QTest::mouseClick(pageCanvas(book, 2), Qt::LeftButton, {}, QPoint(525, 95));
    const std::vector<float> s = sound_->engine()->render(rate * 4);
    // Onsets are found at a 0.2 threshold; four seconds of rendering hold exactly the clicks
    // expected near 0, 1000, 2000 and 3000 ms, each within 10 ms.
    const std::vector<int> clicks = testing::onsets(s, rate, 0.2);
    QCOMPARE(clicks.size(), std::size_t(4));
    for (std::size_t i = 0; i < clicks.size(); ++i)
        QVERIFY2(std::abs(clicks[i] - int(i) * 1000) <= 10, qPrintable(QString::number(clicks[i])));
}

void TestSoundKeys::beatSheetFieldsPlayTheirNote()
{
    // Every field of the three beat sheets plays the note it asks about, as a
    // screen reader names it ("..., a half note, sheet 1").
    const std::map<QString, music::NoteValue> values{
        {"whole", music::NoteValue::Whole}, {"half", music::NoteValue::Half}, {"quarter", music::NoteValue::Quarter},
        {"eighth", music::NoteValue::Eighth}, {"sixteenth", music::NoteValue::Sixteenth}};
    ui::PageWindow* w = windows_->window("sbbs");
    show(w, -1);
    int fields = 0;
    // Only fields whose object name contains "answer" are played; each must play its note and
    // leave its text empty, since Ctrl+H types nothing.
    for (auto* field : w->findChildren<ui::EditField*>()) {
        if (!field->objectName().contains(QStringLiteral("answer"))) continue;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
        const QString spoken = field->accessibleName();
        // The note value is the word after ", a ": "..., a half note, sheet 1" gives "half note,
        // sheet 1" and then "half".
        const QString word = spoken.section(QStringLiteral(", a "), 1).section(u' ', 0, 0);
        QVERIFY2(values.count(word), qPrintable(spoken));
        // toString allocates with qstrdup, so the unique_ptr<char[]> frees the text that appears
        // in the failure message.
        const std::unique_ptr<char[]> played(music::toString(sound_->lastPlayed()));  // QCOMPARE's form: ours to free
        QVERIFY2(sound_->lastPlayed() == (std::vector<music::TimedNote>{{72, 0, music::lengthMs(values.at(word))}}),
                 qPrintable(spoken + QStringLiteral(": ") + QString::fromLatin1(played.get())));
        QVERIFY(field->text().isEmpty());
        ++fields;
    }
    QVERIFY(fields > 40);
    w->hide();
}

void TestSoundKeys::chordWorkpagePlaysTheChordAboveTheCaret()
{
    // Chord 1 is G E on the treble staff and B G on the bass staff; chord 5
    // C F over D B#: E minor and, with the sharp, a chord of B#.
    ui::PageWindow* w = windows_->window("ChordWorkpage");
    // With the caret at position 0, Ctrl+H plays the first chord's four heads in rising order: 43,
    // 47, 64, 67.
    show(w, -1);
    auto* field = testing::child<ui::EditField>(w, QStringLiteral("notesField"));
    field->setFocus();
    // Three hundred spaces give the field caret positions along the whole staff, so positionAt can
    // place the caret under a later chord.
    field->setText(QString(300, u' '));
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether({43, 47, 64, 67}));
    // positionAt turns the x position 368 into the caret position under chord 5, whose heads play
    // low to high: 48, 50, 65, 72.
    field->setCursorPosition(field->positionAt(QPoint(368, 10)));
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether({48, 50, 65, 72}));
    field->setText(QStringLiteral("GBEB"));
}

void TestSoundKeys::lessonPagesFromTheKeyboard_data()
{
    using V = music::NoteValue;
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("right");
    QTest::addColumn<std::vector<music::TimedNote>>("played");
    // Ctrl+H on the tab strip plays the page's example, and Ctrl+Shift+H plays the other one: C#
    // major instead of C, F# scale instead of C. On Beats, the rests play no notes.
    QTest::newRow("Major: C major")        << 7  << false << music::brokenThenTogether({60, 64, 67});
    QTest::newRow("Major: C# major")       << 7  << true  << music::brokenThenTogether({61, 65, 68});
    QTest::newRow("Minor 7th: D# minor 7th") << 11 << true << music::brokenThenTogether({63, 66, 70, 73});
    QTest::newRow("Scale: C")              << 13 << false << music::oneByOne({72, 74, 76, 77, 79, 81, 83, 84});
    QTest::newRow("Scale: F#")             << 13 << true  << music::oneByOne({66, 68, 70, 71, 73, 75, 77, 78});
    QTest::newRow("Beats: the notes")      << 2  << false
        << music::rhythm({{V::Sixteenth}, {V::Eighth}, {V::Quarter}, {V::Half}, {V::Whole}}, 72).notes;
    QTest::newRow("Beats: the rests")      << 2  << true  << std::vector<music::TimedNote>{};
}

void TestSoundKeys::lessonPagesFromTheKeyboard()
{
    QFETCH(int, page);
    QFETCH(bool, right);
    QFETCH(std::vector<music::TimedNote>, played);
    ui::PageWindow* book = windows_->lessonBook();
    show(book, page);
    auto* tabs = testing::child<ui::Notebook>(book, QStringLiteral("LessonTabs"));
    // lastPlayed is seeded with pitch 50, so the empty expectation of the rests row proves the
    // keystroke replaced it.
    sound_->play({{50, 0, 10}});
    QTest::keyClick(tabs->strip(), Qt::Key_H, right ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), played);
    // The keystroke must not change the page.
    QCOMPARE(tabs->currentIndex(), page);
}

void TestSoundKeys::statusLine()
{
    // The help box tells whether sound is on, through what and with which SoundFont.
    QVERIFY(sound_->status().startsWith(QStringLiteral("Sound: on")));
    // The status names the SoundFont path it started with.
    QVERIFY(sound_->status().contains(QString::fromLatin1(timGM6mb)));
    sound_->setMuted(true);
    QVERIFY(sound_->status().startsWith(QStringLiteral("Sound: muted")));
    // Sound is unmuted again before the separate Sound, started on a missing path, is checked to
    // be off.
    sound_->setMuted(false);
    sound::Sound none;
    none.start(QDir::temp().filePath(QStringLiteral("no-such.sf2")).toStdString(), true);
    QVERIFY(!none.ready());
    QVERIFY(none.status().startsWith(QStringLiteral("Sound: off")));
}

void TestSoundKeys::hidingAWindowSilences()
{
    ui::PageWindow* w = windows_->window("mcmc");
    show(w, -1);
    auto* field = testing::child<ui::EditField>(w, QStringLiteral("answerLeft1"));
    field->setFocus();
    field->setText(QStringLiteral("C E G"));
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    // Rendering 100 ms lets the broken chord start, so there is a voice for hiding to stop.
    sound_->engine()->render(rate / 10);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    w->hide();
    sound_->engine()->render(rate / 100);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    // Nothing waits to sound either.
    sound_->engine()->render(rate * 3);
    QCOMPARE(sound_->engine()->activeVoices(), 0);

    // The application losing the focus silences too.
    show(w, -1);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    sound_->engine()->render(rate / 10);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    // The test emits the inactive state itself, standing for the application losing focus, which
    // must silence just as hiding does.
    emit static_cast<QGuiApplication*>(QCoreApplication::instance())->applicationStateChanged(Qt::ApplicationInactive);
    sound_->engine()->render(rate / 100);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    sound_->engine()->render(rate * 3);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    // The text typed before the first Ctrl+H is unchanged after both silencings.
    QCOMPARE(field->text(), QStringLiteral("C E G"));
}

void TestSoundKeys::thousandPressesLeaveNothingSounding()
{
    ui::PageWindow* book = windows_->lessonBook();
    show(book, 6);
    ui::Canvas* page = pageCanvas(book, 6);
    ui::PageWindow* sheet = windows_->window("mcmc");
    auto* field = testing::child<ui::EditField>(sheet, QStringLiteral("answerRight3"));
    field->setText(QStringLiteral("A# D F"));
    // The fixed seed replays the same thousand steps on every run.
    std::mt19937 random(16);
    // The action draw runs 0 to 9, so about one step in ten is Ctrl+H, one Ctrl+Shift+H and one a
    // release, and seven are presses. Presses far outnumber releases, so keys are often still held
    // when new ones start.
    std::uniform_int_distribution<int> x(0, page->width() - 1), y(0, page->height() - 1), what(0, 9);
    for (int i = 0; i < 1000; ++i) {
        const QPoint at(x(random), y(random));
        switch (what(random)) {
        case 0: QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier); break;
        case 1: QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier); break;
        case 2: QTest::mouseRelease(page, Qt::LeftButton, {}, at); break;
        default: QTest::mousePress(page, Qt::LeftButton, {}, at); break;
        }
        // Each step renders 5 ms, so the engine handles every event before the next one arrives.
        sound_->engine()->render(rate / 200);
    }
    // A last release ends any key still held. Six seconds outlast the longest ring, after which no
    // voice may remain, the field text must be intact and the lesson book must still be on page 6.
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(1, 1));
    sound_->engine()->render(rate * 6);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    QCOMPARE(field->text(), QStringLiteral("A# D F"));
    QCOMPARE(book->findChild<ui::Notebook*>()->currentIndex(), 6);
}

LYRABEL_TEST_MAIN(TestSoundKeys)
#include "test_soundkeys.moc"
