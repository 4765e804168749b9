// Corvalle Lyrabel — what the book plays: every keyboard and note head of the
// windows found with its pitch, and the real synthesizer's output measured
// (pitch within 20 cents, onsets within 10 ms).
#include "support.h"
#include "pitchmeter.h"

#include "diagrams/pitchrules.h"
#include "sound/hotspots.h"
#include "sound/sound.h"
#include "sound/synth.h"

#include <QKeyEvent>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

Q_DECLARE_METATYPE(std::vector<music::TimedNote>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

constexpr const char* timGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int rate = sound::Synth::sampleRate;

// Every canvas of a window, built.
std::vector<ui::Canvas*> canvases(ui::PageWindow* w)
{
    w->complete();
    std::vector<ui::Canvas*> out{w};
    for (ui::Canvas* c : w->findChildren<ui::Canvas*>()) {
        c->ensureContent();
        out.push_back(c);
    }
    return out;
}

struct FoundKeyboard {
    const ui::Canvas* canvas;
    std::vector<sound::Hotspot> keys;
};

std::vector<FoundKeyboard> keyboardsOf(const app::WindowSet& set, ui::PageWindow* w)
{
    std::vector<FoundKeyboard> out;
    for (ui::Canvas* c : canvases(w)) {
        std::map<int, std::vector<sound::Hotspot>> byKeyboard;
        for (const sound::Hotspot& h : sound::hotspots(set.meanings(), *w, *c))
            if (h.what == sound::Hotspot::What::Key) byKeyboard[h.keyboard].push_back(h);
        for (auto& [k, keys] : byKeyboard) out.push_back({c, keys});
    }
    return out;
}

std::vector<sound::Hotspot> headsOf(const app::WindowSet& set, ui::PageWindow* w, int* circles = nullptr)
{
    std::vector<sound::Hotspot> out;
    int count = 0;
    for (ui::Canvas* c : canvases(w)) {
        for (const ui::Canvas::Drawn& d : c->drawn())
            if (d.element.kind == ui::Kind::Shape && d.element.form == ui::ShapeForm::Circle) ++count;
        for (const sound::Hotspot& h : sound::hotspots(set.meanings(), *w, *c))
            if (h.what == sound::Hotspot::What::Head) out.push_back(h);
    }
    if (circles) *circles = count;
    return out;
}

const ui::Canvas::Drawn* drawnAt(const ui::Canvas& c, QRect r)
{
    for (const ui::Canvas::Drawn& d : c.drawn())
        if (d.element.kind == ui::Kind::Shape && QRect(d.element.box.x, d.element.box.y, d.element.box.w, d.element.box.h) == r)
            return &d;
    return nullptr;
}

// Renders `notes` offline and returns the sound.
std::vector<float> renderNotes(const std::vector<music::TimedNote>& notes, int ms)
{
    const auto synth = sound::makeSynth(sound::Synth::Output::Offline, timGM6mb);
    synth->start();
    if (!synth->ready()) return {};
    synth->play(notes);
    return synth->render(rate * ms / 1000);
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyboardsOnEveryWindow_data();
    void keyboardsOnEveryWindow();
    void namesOnKeysAgreeWithPitches();
    void headsOnStaffs_data();
    void headsOnStaffs();
    void chordWorkpageChordsSoundAsWritten();
    void lessonHeadsSoundAsNamed_data();
    void lessonHeadsSoundAsNamed();
    void pitchOfWhatIsPlayed_data();
    void pitchOfWhatIsPlayed();
    void rhythmOnsetsAndLengths_data();
    void rhythmOnsetsAndLengths();
    void silenceStopsEverything();
    void missingSoundFontIsSilent();

private:
    std::unique_ptr<app::WindowSet> windows_;
};

void TestSound::initTestCase()
{
    QVERIFY2(QFile::exists(timGM6mb), "the timgm6mb-soundfont package is needed");
    windows_ = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete);
    // Run again on a screen that scales text: the windows must be laid out for it.
    if (qEnvironmentVariableIsSet("LYRABEL_EXPECT_DPI"))
        QCOMPARE(windows_->lessonBook()->resolution(), qEnvironmentVariableIntValue("LYRABEL_EXPECT_DPI"));
}

void TestSound::cleanupTestCase() { windows_.reset(); }

// ---------------------------------------------------------------- keyboards

void TestSound::keyboardsOnEveryWindow_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("keyboards");
    QTest::addColumn<int>("keys");  // all keys of all its keyboards
    // Lesson book: Keyboard Info 24, five chord pages of two, the example
    // panel's three, the Scale page's three of 36.
    QTest::newRow("LessonBook")    << "LessonBook"    << 17 << -1;
    QTest::newRow("kw")            << "kw"            << 10 << -1;
    QTest::newRow("mcmc")          << "mcmc"          << 1  << -1;
    QTest::newRow("minorcw")       << "minorcw"       << 1  << -1;
    QTest::newRow("sthcw")         << "sthcw"         << 1  << -1;
    QTest::newRow("msthcw")        << "msthcw"        << 1  << -1;
    QTest::newRow("misthcw")       << "misthcw"       << 1  << -1;
    QTest::newRow("ChordWorkpage") << "ChordWorkpage" << 1  << -1;
    QTest::newRow("ssc")           << "ssc"           << 9  << -1;
    QTest::newRow("nsawp")         << "nsawp"         << 0  << 0;
    QTest::newRow("btb")           << "btb"           << 0  << 0;
}

void TestSound::keyboardsOnEveryWindow()
{
    QFETCH(QString, instance);
    QFETCH(int, keyboards);
    QFETCH(int, keys);
    ui::PageWindow* w = windows_->window(instance.toStdString());
    QVERIFY(w);
    const std::vector<FoundKeyboard> found = keyboardsOf(*windows_, w);
    QCOMPARE(int(found.size()), keyboards);
    int total = 0;
    for (const FoundKeyboard& kb : found) {
        total += int(kb.keys.size());
        // The first key in the octave from middle C, each next a half step up,
        // black where the drawing is black.
        QVERIFY2(kb.keys.front().pitch >= 60 && kb.keys.front().pitch <= 71, qPrintable(instance));
        for (std::size_t i = 0; i < kb.keys.size(); ++i) {
            const sound::Hotspot& k = kb.keys[i];
            QCOMPARE(k.pitch, kb.keys.front().pitch + int(i));
            const ui::Canvas::Drawn* d = drawnAt(*kb.canvas, k.rect);
            QVERIFY(d);
            QCOMPARE(d->element.fill == ui::black, music::isBlack(k.pitch % 12));
            // Pressing anywhere inside the key finds this key.
            const std::vector<sound::Hotspot> all = sound::hotspots(windows_->meanings(), *w, *kb.canvas);
            const sound::Hotspot* hit = sound::hotspotAt(all, k.rect.center());
            QVERIFY(hit);
            QCOMPARE(hit->pitch, k.pitch);
        }
    }
    if (keys >= 0) QCOMPARE(total, keys);
}

void TestSound::namesOnKeysAgreeWithPitches()
{
    // Every key name the windows write on a key (Keyboard Info, chord pages,
    // Keyboard Workpages) names the key that sounds there.
    int checked = 0;
    for (const auto& w : windows_->windows()) {
        for (ui::Canvas* c : canvases(w.get())) {
            const auto spots = sound::hotspots(windows_->meanings(), *w, *c);
            for (const ui::Canvas::Drawn& d : c->drawn()) {
                if (d.element.kind != ui::Kind::Label) continue;
                const auto key = music::keyNumber(d.element.caption);
                if (!key) continue;
                const QRect r(d.element.box.x, d.element.box.y, d.element.box.w, d.element.box.h);
                const sound::Hotspot* hit = sound::hotspotAt(spots, r.center());
                if (!hit || hit->what != sound::Hotspot::What::Key) continue;
                QVERIFY2(hit->pitch % 12 == *key,
                         qPrintable(QStringLiteral("%1: \"%2\" on a key sounding %3")
                                        .arg(QString::fromStdString(w->instance()))
                                        .arg(QString::fromStdString(d.element.caption))
                                        .arg(hit->pitch)));
                ++checked;
            }
        }
    }
    QVERIFY2(checked > 60, qPrintable(QString::number(checked)));
}

// ---------------------------------------------------------------- note heads

void TestSound::headsOnStaffs_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("lowest");   // pitch range the window's notes stay in
    QTest::addColumn<int>("highest");
    QTest::newRow("Treble Workpages") << "btb"           << 57 << 84;
    QTest::newRow("Bass Workpages")   << "bsb"           << 36 << 64;
    QTest::newRow("Notes and Staff")  << "nsawp"         << 36 << 84;
    QTest::newRow("Chord Workpage")   << "ChordWorkpage" << 36 << 84;
}

void TestSound::headsOnStaffs()
{
    QFETCH(QString, instance);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    int circles = 0;
    const auto heads = headsOf(*windows_, windows_->window(instance.toStdString()), &circles);
    // Every head drawn on these sheets sits on a staff and sounds.
    QVERIFY(!heads.empty());
    QCOMPARE(int(heads.size()), circles);
    for (const sound::Hotspot& h : heads) QVERIFY2(h.pitch >= lowest && h.pitch <= highest, qPrintable(QString::number(h.pitch)));
}

void TestSound::chordWorkpageChordsSoundAsWritten()
{
    // The same heads read as treble and as bass name the same letters the
    // chord-finding rule is given; here: each sounding head is a white key
    // unless a "#" is written before it, and treble notes lie above bass notes.
    ui::PageWindow* w = windows_->window("ChordWorkpage");
    const auto heads = headsOf(*windows_, w);
    int sharps = 0;
    for (const sound::Hotspot& h : heads) {
        const bool treble = h.rect.y() < 100 * w->resolution() / 96;
        QVERIFY(treble ? h.pitch >= 60 : h.pitch < 62);
        if (music::isBlack(h.pitch % 12)) ++sharps;
    }
    int written = 0;
    for (const ui::Canvas::Drawn& d : w->drawn())
        if (d.element.kind == ui::Kind::Label && d.element.caption == "#") ++written;
    QVERIFY(written > 0);
    QVERIFY(sharps > 0 && sharps <= written);
}

void TestSound::lessonHeadsSoundAsNamed_data()
{
    QTest::addColumn<QString>("canvas");  // a lesson page's number or a panel's name
    QTest::addColumn<QRect>("head");
    QTest::addColumn<int>("pitch");
    // The Chords example panel's chord (its comments: treble G and E, bass B and G).
    QTest::newRow("example treble G4") << "cpexam" << QRect(66, 37, 15, 9)   << 67;
    QTest::newRow("example treble E4") << "cpexam" << QRect(69, 46, 10, 10)  << 64;
    QTest::newRow("example bass B2")   << "cpexam" << QRect(64, 105, 12, 10) << 47;
    QTest::newRow("example bass G2")   << "cpexam" << QRect(65, 112, 9, 14)  << 43;
    // Notes and Staff: the four voices (soprano E5, alto A4, tenor B3 above the bass staff, bass C3).
    QTest::newRow("soprano E5") << "5" << QRect(191, 238, 13, 11) << 76;
    QTest::newRow("alto A4")    << "5" << QRect(191, 253, 13, 11) << 69;
    QTest::newRow("tenor B3")   << "5" << QRect(192, 298, 13, 11) << 59;
    QTest::newRow("bass C3")    << "5" << QRect(192, 320, 13, 11) << 48;
}

void TestSound::lessonHeadsSoundAsNamed()
{
    QFETCH(QString, canvas);
    QFETCH(QRect, head);
    QFETCH(int, pitch);
    ui::PageWindow* book = windows_->lessonBook();
    book->complete();
    bool isPage = false;
    const int page = canvas.toInt(&isPage);
    ui::Canvas* c = isPage ? book->findChild<ui::Notebook*>()->page(page) : book->findChild<ui::Canvas*>(canvas);
    QVERIFY(c);
    c->ensureContent();
    const std::vector<sound::Hotspot> spots = sound::hotspots(windows_->meanings(), *book, *c);
    const sound::Hotspot* hit = sound::hotspotAt(spots, head.center());
    QVERIFY2(hit && hit->what == sound::Hotspot::What::Head, "no sounding head there");
    QCOMPARE(hit->pitch, pitch);
}

// ------------------------------------------------------ measured pitch and time

void TestSound::pitchOfWhatIsPlayed_data()
{
    QTest::addColumn<std::vector<music::TimedNote>>("notes");
    QTest::addColumn<std::vector<int>>("expected");  // pitch of each onset, in order

    app::WindowSet windows(app::WindowSet::Start::Complete);
    // Every keyboard's first and last key, as pressed.
    for (const auto& w : windows.windows())
        for (const FoundKeyboard& kb : keyboardsOf(windows, w.get())) {
            const QString name = QString::fromStdString(w->instance()) + QStringLiteral(" keyboard at %1,%2")
                                     .arg(kb.keys.front().rect.x()).arg(kb.keys.front().rect.y());
            for (const sound::Hotspot* k : {&kb.keys.front(), &kb.keys.back()})
                QTest::newRow(qPrintable(name + (k == &kb.keys.front() ? " first" : " last")))
                    << std::vector<music::TimedNote>{{k->pitch, 0, 600}} << std::vector<int>{k->pitch};
        }
    // A black key, staff notes, a sharp, chords, a scale.
    QTest::newRow("black key F#4")   << std::vector<music::TimedNote>{{music::keyPitch(6, 0), 0, 600}} << std::vector<int>{66};
    QTest::newRow("treble top line") << std::vector<music::TimedNote>{{music::staffPitch(music::Clef::Treble, 8), 0, 600}} << std::vector<int>{77};
    QTest::newRow("bass bottom line") << std::vector<music::TimedNote>{{music::staffPitch(music::Clef::Bass, 0), 0, 600}} << std::vector<int>{43};
    QTest::newRow("treble with #")   << std::vector<music::TimedNote>{{music::staffPitch(music::Clef::Treble, 3, true), 0, 600}} << std::vector<int>{70};
    QTest::newRow("typed Gb A# C# E") << music::oneByOne(music::namedPitches("Gb A# C# E")) << std::vector<int>{66, 70, 73, 76};
    QTest::newRow("right Eb minor")  << music::oneByOne(music::chordPitches(3, music::ChordKind::Minor)) << std::vector<int>{63, 66, 70};
    QTest::newRow("D major scale")   << music::oneByOne(music::scalePitches(2)) << std::vector<int>{62, 64, 66, 67, 69, 71, 73, 74};
}

void TestSound::pitchOfWhatIsPlayed()
{
    QFETCH(std::vector<music::TimedNote>, notes);
    QFETCH(std::vector<int>, expected);
    const int ms = notes.back().startMs + notes.back().lengthMs + 200;
    const std::vector<float> s = renderNotes(notes, ms);
    QVERIFY(!s.empty());
    const std::vector<int> starts = testing::onsets(s, rate);
    QCOMPARE(starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each onset where it was asked for, the first at once.
        QVERIFY2(std::abs(starts[i] - notes[i].startMs) <= 10,
                 qPrintable(QStringLiteral("onset %1 at %2 ms, asked %3").arg(i).arg(starts[i]).arg(notes[i].startMs)));
        // Pitch measured over 120 ms from 40 ms into the note.
        const double f = testing::fundamental(s, std::size_t(starts[i] + 40) * rate / 1000, rate * 120 / 1000, rate);
        const double cents = testing::centsBetween(f, testing::midiFrequency(expected[i]));
        QVERIFY2(std::abs(cents) <= 20,
                 qPrintable(QStringLiteral("note %1: %2 Hz, %3 cents from %4").arg(i).arg(f).arg(cents).arg(expected[i])));
    }
}

void TestSound::rhythmOnsetsAndLengths_data()
{
    using V = music::NoteValue;
    QTest::addColumn<std::vector<music::TimedNote>>("notes");
    QTest::newRow("quarter, quarter rest, two eighths")
        << music::rhythm({{V::Quarter}, {V::Quarter, true}, {V::Eighth}, {V::Eighth}}, 72).notes;
    QTest::newRow("dotted quarter, eighth, half")
        << music::rhythm({{V::Quarter, false, true}, {V::Eighth}, {V::Half}}, 72).notes;
    QTest::newRow("sixteenths") << music::rhythm({{V::Sixteenth}, {V::Sixteenth}, {V::Sixteenth}, {V::Sixteenth}}, 72).notes;
}

void TestSound::rhythmOnsetsAndLengths()
{
    QFETCH(std::vector<music::TimedNote>, notes);
    const int ms = notes.back().startMs + notes.back().lengthMs + 500;
    const std::vector<float> s = renderNotes(notes, ms);
    const std::vector<double> env = testing::envelope(s, rate);
    const std::vector<int> starts = testing::onsets(s, rate);
    QCOMPARE(starts.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Onsets in place; so a note followed by the next lasts its length.
        QVERIFY2(std::abs(starts[i] - notes[i].startMs) <= 10,
                 qPrintable(QStringLiteral("onset %1 at %2 ms, asked %3").arg(i).arg(starts[i]).arg(notes[i].startMs)));
        if (i > 0 && notes[i - 1].startMs + notes[i - 1].lengthMs == notes[i].startMs)
            QVERIFY(std::abs((starts[i] - starts[i - 1]) - notes[i - 1].lengthMs) <= 10);
        // A note followed by a rest or the end: still sounding 20 ms before
        // its end, let go by 150 ms after (the piano's release is slow).
        const int end = notes[i].startMs + notes[i].lengthMs;
        const int next = i + 1 < notes.size() ? notes[i + 1].startMs : ms;
        if (next - end < 200) continue;
        const double held = env[std::size_t(end - 20)], before = env[std::size_t(end - 170)];
        const double after = env[std::size_t(end + 150)];
        QVERIFY2(held > 0.3 * before && after < 0.25 * held,
                 qPrintable(QStringLiteral("note %1: %2 / %3 / %4").arg(i).arg(before).arg(held).arg(after)));
    }
}

void TestSound::silenceStopsEverything()
{
    // A chord playing, a key held: silence() leaves no voice sounding and
    // nothing waiting to sound.
    const auto made = sound::makeSynth(sound::Synth::Output::Offline, timGM6mb);
    sound::Synth& synth = *made;
    synth.start();
    QVERIFY(synth.ready());
    synth.play(music::brokenThenTogether({60, 64, 67}));
    synth.press(72, 3000);
    synth.render(rate / 2);
    QVERIFY(synth.activeVoices() > 0);
    synth.silence();
    const std::vector<float> after = synth.render(rate * 3);
    QCOMPARE(synth.activeVoices(), 0);
    const double loudest = *std::max_element(after.begin() + rate / 10, after.end(),
                                             [](float a, float b) { return std::abs(a) < std::abs(b); });
    QVERIFY2(std::abs(loudest) < 1e-4, qPrintable(QString::number(loudest)));

    // A key held longer than 3 s stops by itself.
    synth.press(60, 3000);
    synth.render(rate * 3 + rate / 2);
    const std::vector<float> late = synth.render(rate);
    QCOMPARE(synth.activeVoices(), 0);
    (void)late;
}

void TestSound::missingSoundFontIsSilent()
{
    QTemporaryDir dir;
    QFile corrupt(dir.filePath("corrupt.sf2"));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray(4096, 'x'));
    corrupt.close();
    for (const QString& path : {dir.filePath("missing.sf2"), corrupt.fileName()}) {
        const auto made = sound::makeSynth(sound::Synth::Output::Offline, path.toStdString());
        sound::Synth& synth = *made;
        synth.start();
        QCOMPARE(synth.state(), sound::Synth::State::NoSoundFont);
        synth.press(60, 3000);  // ignored, no crash
        synth.play(music::oneByOne({60, 62}));
        synth.silence();
        QCOMPARE(synth.activeVoices(), 0);
    }
}

LYRABEL_TEST_MAIN(TestSound)
#include "test_sound.moc"
