// Corvalle Lyrabel — sound from the learner's side: mouse presses on keys,
// Ctrl+H, Ctrl+Shift+H and Ctrl+M replayed on the real windows, with the real
// synthesizer (rendered offline, so no sound device is needed).
#include "support.h"

#include "diagrams/pitchrules.h"
#include "sound/hotspots.h"
#include "sound/sound.h"
#include "sound/synth.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <random>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr const char* timGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int rate = sound::Synth::sampleRate;

// The canvas of page `page` of the window's first notebook (or the window).
ui::Canvas* pageCanvas(ui::PageWindow* w, int page)
{
    w->complete();
    if (page < 0) return w;
    auto* nb = w->findChild<ui::Notebook*>();
    return nb ? nb->page(page) : nullptr;
}

std::vector<sound::Hotspot> keysOf(ui::PageWindow* w, ui::Canvas* c, int keyboard)
{
    std::vector<sound::Hotspot> keys;
    for (const sound::Hotspot& h : sound::hotspots(*w, *c))
        if (h.what == sound::Hotspot::What::Key && h.keyboard == keyboard) keys.push_back(h);
    return keys;
}

}  // namespace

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
    void rightChordOfEveryRow();
    void ctrlHInAScaleRow();
    void hidingAWindowSilences();
    void thousandPressesLeaveNothingSounding();

private:
    void show(ui::PageWindow* w, int page);
    std::unique_ptr<app::WindowSet> windows_;
    sound::Sound* sound_ = nullptr;
};

void TestSoundKeys::initTestCase()
{
    windows_ = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete);
    sound_ = new sound::Sound(windows_->lessonBook());
    for (const auto& w : windows_->windows()) sound_->attach(w.get());
    sound_->start(timGM6mb, true);
    QVERIFY(sound_->ready());
}

void TestSoundKeys::cleanupTestCase() { windows_.reset(); }

void TestSoundKeys::init()
{
    sound_->setMuted(false);
    sound_->silence();
    sound_->engine()->render(rate / 10);
}

void TestSoundKeys::show(ui::PageWindow* w, int page)
{
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (page >= 0) testing::clickTab(w->findChild<ui::Notebook*>(), page);
}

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
    if (page == -2) {  // the Keyboard Workpages' third sheet
        show(w, -1);
        auto* sheets = testing::child<ui::Notebook>(w, QStringLiteral("Sheets"));
        testing::clickTab(sheets, 2);
        canvas = sheets->page(2);
    } else {
        show(w, page);
        canvas = pageCanvas(w, page);
    }
    const std::vector<sound::Hotspot> keys = keysOf(w, canvas, keyboard);
    QVERIFY(key < int(keys.size()));
    // A press on a free part of the key: its lower end, below any box or name.
    const QRect r = keys[std::size_t(key)].rect;
    const QPoint at(r.center().x(), r.bottom() - 2);
    QWidget* under = canvas->childAt(at);
    QVERIFY2(!under, "a widget lies over the key's lower end");
    QTest::mousePress(canvas, Qt::LeftButton, {}, at);
    QCOMPARE(sound_->lastPlayed().size(), std::size_t(1));
    QCOMPARE(sound_->lastPlayed().front().pitch, pitch);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    // Let go, the note dies away (TimGM6mb's top notes ring on for 4.5 s, as
    // a piano's undamped top strings do).
    sound_->engine()->render(rate * 6);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
}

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
    sound_->engine()->render(rate / 100);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    // Nothing typed changed.
    QCOMPARE(field->text(), QStringLiteral("D F# A"));
}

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
    QTest::keyClick(box, Qt::Key_H, right ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(sound_->lastPlayed(), music::brokenThenTogether(pitches));
    QCOMPARE(box->text(), typed);
}

void TestSoundKeys::rightChordOfEveryRow()
{
    // Every field of the five chord sheets: Ctrl+Shift+H starts on the key
    // the field asks for, as a screen reader hears it ("C# major chord, ..."),
    // and plays the chord rule's keys.
    const std::map<std::string, music::ChordKind> kinds{
        {"mcmc", music::ChordKind::Major}, {"minorcw", music::ChordKind::Minor}, {"sthcw", music::ChordKind::Seventh},
        {"msthcw", music::ChordKind::MajorSeventh}, {"misthcw", music::ChordKind::MinorSeventh}};
    int fields = 0;
    for (const auto& [instance, kind] : kinds) {
        ui::PageWindow* w = windows_->window(instance);
        show(w, -1);
        for (const QString side : {QStringLiteral("answerLeft"), QStringLiteral("answerRight")})
            for (int row = 1; row <= 11; ++row) {
                auto* field = testing::child<ui::EditField>(w, side + QString::number(row));
                field->setFocus();
                QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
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

void TestSoundKeys::hidingAWindowSilences()
{
    ui::PageWindow* w = windows_->window("mcmc");
    show(w, -1);
    auto* field = testing::child<ui::EditField>(w, QStringLiteral("answerLeft1"));
    field->setFocus();
    field->setText(QStringLiteral("C E G"));
    QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier);
    sound_->engine()->render(rate / 10);
    QVERIFY(sound_->engine()->activeVoices() > 0);
    w->hide();
    sound_->engine()->render(rate / 100);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    // Nothing waits to sound either.
    sound_->engine()->render(rate * 3);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
}

void TestSoundKeys::thousandPressesLeaveNothingSounding()
{
    ui::PageWindow* book = windows_->lessonBook();
    show(book, 6);
    ui::Canvas* page = pageCanvas(book, 6);
    ui::PageWindow* sheet = windows_->window("mcmc");
    auto* field = testing::child<ui::EditField>(sheet, QStringLiteral("answerRight3"));
    field->setText(QStringLiteral("A# D F"));
    std::mt19937 random(16);
    std::uniform_int_distribution<int> x(0, page->width() - 1), y(0, page->height() - 1), what(0, 9);
    for (int i = 0; i < 1000; ++i) {
        const QPoint at(x(random), y(random));
        switch (what(random)) {
        case 0: QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier); break;
        case 1: QTest::keyClick(field, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier); break;
        case 2: QTest::mouseRelease(page, Qt::LeftButton, {}, at); break;
        default: QTest::mousePress(page, Qt::LeftButton, {}, at); break;
        }
        sound_->engine()->render(rate / 200);
    }
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(1, 1));
    sound_->engine()->render(rate * 6);
    QCOMPARE(sound_->engine()->activeVoices(), 0);
    QCOMPARE(field->text(), QStringLiteral("A# D F"));
    QCOMPARE(book->findChild<ui::Notebook*>()->currentIndex(), 6);
}

LYRABEL_TEST_MAIN(TestSoundKeys)
#include "test_soundkeys.moc"
