// Corvalle Lyrabel — the SoundFont as the book uses it: FluidSynth reading
// TimGM6mb through the book's loader finds the piano and the drum kit alone,
// and every note of them sounds sample for sample as with the whole file read
// by FluidSynth's own loader; preset data that is not well formed is never
// trimmed.
#include "sound/bookfont.h"

#include "owndata.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fluidsynth.h>

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

namespace {

constexpr const char* timGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int rate = 48000;

std::string fileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

unsigned le32(const std::string& s, std::size_t at)
{
    return unsigned(std::uint8_t(s[at])) | unsigned(std::uint8_t(s[at + 1])) << 8 |
           unsigned(std::uint8_t(s[at + 2])) << 16 | unsigned(std::uint8_t(s[at + 3])) << 24;
}

// Where the body of the file's LIST pdta begins, and its length.
std::pair<std::size_t, std::size_t> presetData(const std::string& file)
{
    for (std::size_t at = 12; at + 12 <= file.size();) {
        const std::size_t bytes = le32(file, at + 4);
        if (file.compare(at + 8, 4, "pdta") == 0) return {at + 12, bytes - 4};
        at += 8 + bytes + (bytes & 1);
    }
    return {0, 0};
}

// The preset data's table `id`: where its records begin.
std::size_t table(const std::string& pdta, const char* id)
{
    std::size_t at = 0;
    while (pdta.compare(at, 4, id) != 0) at += 8 + le32(pdta, at + 4);
    return at + 8;
}
unsigned word(const std::string& s, std::size_t at) { return le32(s, at) & 0xffff; }
void setWord(std::string& s, std::size_t at, unsigned v)
{
    s[at] = char(v & 0xff);
    s[at + 1] = char(v >> 8);
}
// Where the piano's preset header is (program 0 of bank 0).
std::size_t pianoHeader(const std::string& pdta)
{
    std::size_t at = table(pdta, "phdr");
    while (word(pdta, at + 20) != 0 || word(pdta, at + 22) != 0) at += 38;
    return at;
}
// Where the first generator naming an instrument in the piano's zones is.
std::size_t pianoInstrument(const std::string& pdta)
{
    const std::size_t bag = table(pdta, "pbag") + 4 * word(pdta, pianoHeader(pdta) + 24);
    std::size_t gen = table(pdta, "pgen") + 4 * word(pdta, bag);
    while (word(pdta, gen) != 41) gen += 4;
    return gen;
}

// A synthesizer as the program makes it offline, with or without the book's loader.
struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    int font = FLUID_FAILED;
    Synth(const std::string& path, bool book)
    {
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        synth = new_fluid_synth(settings);
        if (book) fluid_synth_add_sfloader(synth, sound::newBookFontLoader(settings));
        font = fluid_synth_sfload(synth, path.c_str(), 1);
    }
    ~Synth()
    {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    std::set<std::pair<int, int>> presets() const
    {
        std::set<std::pair<int, int>> out;
        fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth, font);
        fluid_sfont_iteration_start(sfont);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont))
            out.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
        return out;
    }
    // Pitches struck together on a channel, held 700 ms, let go for 500 ms.
    std::vector<float> play(int channel, const QList<int>& pitches)
    {
        if (channel != 9) fluid_synth_program_select(synth, channel, font, 0, 0);
        for (int p : pitches) fluid_synth_noteon(synth, channel, p, 100);
        std::vector<float> left(std::size_t(rate * 12 / 10)), right(left.size());
        fluid_synth_write_float(synth, rate * 7 / 10, left.data(), 0, 1, right.data(), 0, 1);
        for (int p : pitches) fluid_synth_noteoff(synth, channel, p);
        fluid_synth_write_float(synth, rate * 5 / 10, left.data() + rate * 7 / 10, 0, 1, right.data() + rate * 7 / 10, 0, 1);
        left.insert(left.end(), right.begin(), right.end());
        return left;
    }
};

}  // namespace

class TestBookFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsThePianoAndTheDrumKit();
    void soundsAsTheWholeFile_data();
    void soundsAsTheWholeFile();
    void trimmedDataTrimsAlike();
    void unusableDataIsNotTrimmed_data();
    void unusableDataIsNotTrimmed();
    void unusableFileIsReadWhole();

private:
    std::string file_;
    std::string pdta_;
};

void TestBookFont::initTestCase()
{
    QVERIFY2(QFile::exists(timGM6mb), "the timgm6mb-soundfont package is needed");
    // Broken files are made here on purpose: FluidSynth's complaints are expected.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    file_ = fileText(timGM6mb);
    const auto [at, bytes] = presetData(file_);
    QVERIFY(bytes > 0);
    pdta_ = file_.substr(at, bytes);
}

void TestBookFont::keepsThePianoAndTheDrumKit()
{
    Synth whole(timGM6mb, false), book(timGM6mb, true);
    QVERIFY(whole.font != FLUID_FAILED && book.font != FLUID_FAILED);
    QVERIFY(whole.presets().size() > 100);  // General MIDI: 128 instruments and drum kits
    const std::set<std::pair<int, int>> kept{{0, 0}, {128, 0}};
    QCOMPARE(book.presets(), kept);
    QVERIFY(whole.presets().count({0, 0}) && whole.presets().count({128, 0}));
    // The preset data shrinks to a few percent.
    const std::string trimmed = sound::keepPresets(pdta_, sound::bookPresets());
    QVERIFY(!trimmed.empty());
    QVERIFY2(trimmed.size() * 5 < pdta_.size(), qPrintable(QStringLiteral("%1 of %2 bytes").arg(trimmed.size()).arg(pdta_.size())));
}

void TestBookFont::soundsAsTheWholeFile_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("pitches");
    QTest::newRow("lowest A")           << 0 << QList<int>{21};
    QTest::newRow("middle C")           << 0 << QList<int>{60};
    QTest::newRow("F#4")                << 0 << QList<int>{66};
    QTest::newRow("highest C")          << 0 << QList<int>{108};
    QTest::newRow("C major chord")      << 1 << QList<int>{60, 64, 67};
    QTest::newRow("every octave's C")   << 0 << QList<int>{24, 36, 48, 72, 84, 96};
    QTest::newRow("the beat's click")   << 9 << QList<int>{76};
    QTest::newRow("the whole drum kit") << 9 << QList<int>{35, 36, 38, 42, 46, 49, 51, 56, 60, 70, 75, 76, 77, 81};
}

void TestBookFont::soundsAsTheWholeFile()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, pitches);
    Synth whole(timGM6mb, false), book(timGM6mb, true);
    const std::vector<float> expected = whole.play(channel, pitches), heard = book.play(channel, pitches);
    const float loudest = std::abs(*std::max_element(expected.begin(), expected.end(),
                                                     [](float a, float b) { return std::abs(a) < std::abs(b); }));
    QVERIFY2(loudest > 0.01f, "the whole file plays nothing there");
    std::size_t same = 0;
    while (same < heard.size() && heard[same] == expected[same]) ++same;
    QVERIFY2(same == heard.size(), qPrintable(QStringLiteral("differs from sample %1").arg(same)));
}

void TestBookFont::trimmedDataTrimsAlike()
{
    // What was kept is well formed and holds all it needs: trimming it again changes nothing.
    const std::string once = sound::keepPresets(pdta_, sound::bookPresets());
    QCOMPARE(sound::keepPresets(once, sound::bookPresets()), once);
}

void TestBookFont::unusableDataIsNotTrimmed_data()
{
    QTest::addColumn<QString>("fault");
    for (const char* fault : {"cut short", "cut in the sample headers", "a table's name wrong",
                              "a table's size past the end", "the piano's zones past the end",
                              "the piano's instrument past the end", "a preset asked for missing"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

void TestBookFont::unusableDataIsNotTrimmed()
{
    QFETCH(QString, fault);
    std::string pdta = pdta_;
    std::vector<sound::PresetNumber> keep = sound::bookPresets();
    if (fault == "cut short") pdta.resize(5000);
    else if (fault == "cut in the sample headers") pdta.resize(pdta.size() - 10);
    else if (fault == "a table's name wrong") pdta[0] = 'x';
    else if (fault == "a table's size past the end") pdta[7] = char(0x7f);
    else if (fault == "the piano's zones past the end") setWord(pdta, pianoHeader(pdta) + 24, 0xffff);
    else if (fault == "the piano's instrument past the end") setWord(pdta, pianoInstrument(pdta) + 2, 0xffff);
    else keep.push_back({5, 99});
    QCOMPARE(sound::keepPresets(pdta, keep), std::string());
}

void TestBookFont::unusableFileIsReadWhole()
{
    // A file whose preset data cannot be trimmed is read as it is: FluidSynth
    // makes of it what its own loader makes (here: nothing, without a crash).
    QTemporaryDir dir;
    std::string broken = file_;
    const auto [at, bytes] = presetData(file_);
    setWord(broken, at + pianoHeader(pdta_) + 24, 0xffff);  // the piano's zones past the end
    const QString path = dir.filePath(QStringLiteral("broken.sf2"));
    std::ofstream(path.toStdString(), std::ios::binary).write(broken.data(), std::streamsize(broken.size()));
    Synth whole(path.toStdString(), false), book(path.toStdString(), true);
    QCOMPARE(book.font == FLUID_FAILED, whole.font == FLUID_FAILED);
    if (book.font != FLUID_FAILED) QCOMPARE(book.presets(), whole.presets());
    // ... and a file that is no SoundFont at all is refused.
    std::ofstream(dir.filePath(QStringLiteral("noise.sf2")).toStdString(), std::ios::binary) << std::string(4096, 'x');
    QCOMPARE(Synth(dir.filePath(QStringLiteral("noise.sf2")).toStdString(), true).font, FLUID_FAILED);
}

LYRABEL_GUILESS_TEST_MAIN(TestBookFont)
#include "test_bookfont.moc"
