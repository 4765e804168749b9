// Corvalle Lyrabel — the synthesizer: one owner of everything FluidSynth.
#include "sound/synth.h"

#include "sound/bookfont.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

Q_LOGGING_CATEGORY(lcFluid, "lyrabel.sound.fluidsynth", QtWarningMsg)

namespace sound {

namespace {

// Channels: keys pressed, timed notes, and the beat's click on the drum channel.
constexpr int pressChannel = 0, timedChannel = 1, clickChannel = 9;
constexpr int pianoProgram = 0;   // General MIDI's acoustic grand piano
constexpr int clickKey = 76;      // hi wood block: a soft, short click
constexpr int releaseEarlyMs = 10;
constexpr short pressVelocity = 90, timedVelocity = 80, clickVelocity = 45;
// Voices: the book's largest sounds, measured with TimGM6mb (one voice a
// note), are a chord of four keys broken then held together (7 at once), an
// eight-key scale (4) and quick presses whose release tails overlap (14 for a
// press every 80 ms, 22 every 50 ms). A SoundFont with stereo samples doubles
// these. 48 leaves room; FluidSynth's default of 256 costs ~3 MiB more.
constexpr int polyphony = 48;
// A driver that has not asked for sound this long was held up (a stopped
// server) or made again after a long wait: what was asked meanwhile is stale.
// Long enough that a machine short of time (a late period or two) loses no note.
constexpr auto staleAfter = std::chrono::seconds(1);
// A new stream may wait a while after its first period before it runs (a
// PulseAudio null sink: 1.5 s): only a driver past its start is held up.
constexpr int startingPeriods = 20;
// At the end, the longest wait for the audio thread: a stopped server can
// hold it in a write for ever.
constexpr auto closeWait = std::chrono::milliseconds(400);

// Set when the sound server went away under the driver (its thread then ends):
// the next note makes the driver again.
std::atomic<bool> driverLost{false};

bool tellsDriverLost(const char* message)
{
    return std::strncmp(message, "Error writing to PulseAudio connection", 38) == 0;
}

// FluidSynth's own messages go to Qt's logging, quiet unless asked for
// (QT_LOGGING_RULES="lyrabel.sound.fluidsynth.debug=true").
void logToQt(int level, const char* message, void*)
{
    if (tellsDriverLost(message)) driverLost.store(true);
    if (level <= FLUID_ERR) qCWarning(lcFluid, "%s", message);
    else qCDebug(lcFluid, "%s", message);
}

// A driver that fails to open says so through FluidSynth's log; while we try
// them, that is expected and stays at debug level.
void logQuietly(int, const char* message, void*)
{
    if (tellsDriverLost(message)) driverLost.store(true);
    qCDebug(lcFluid, "%s", message);
}

// alsa-lib prints its own complaints on stderr when there is no card; they
// join FluidSynth's at debug level.
void alsaToQt(const char* file, int line, const char* function, int, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcFluid, "alsa-lib %s:%d (%s): %s", file, line, function, text);
}

void routeLog(fluid_log_function_t f)
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, f, nullptr);
}

struct Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t synthClient = -1;
    fluid_seq_id_t pressClient = -1;   // the timed stop of a held key
    fluid_seq_id_t timedClient = -1;   // chords, scales, rhythms
    fluid_audio_driver_t* driver = nullptr;
};

// What the engine shares with the thread that keeps its driver and with the
// audio thread. Both may outlive the engine when a stopped server holds them
// at the end; then this and FluidSynth's parts are left, never freed.
struct Shared {
    Parts parts;
    std::atomic<std::int64_t> lastRender{0};  // steady clock, ns: when the driver last asked for sound
    std::atomic<int> periods{0};              // how often the driver has asked
    std::mutex mutex;
    std::condition_variable wake;
    // Under `mutex`:
    std::string driverName;
    double driverMs = 0;
    bool remake = false;      // a note found the driver lost
    bool closing = false;     // the engine is going
    bool driverGone = false;  // ... and the keeper has deleted the driver
    bool abandoned = false;   // the engine went without it: touch nothing more
};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The audio thread's call for the next period.
int renderInto(void* data, int frames, int, float*[], int outputs, float* out[])
{
    auto* shared = static_cast<Shared*>(data);
    Parts& p = shared->parts;
    // Back after a long stop (or first asking after a long wait for the
    // server): the notes pressed and asked for while nothing could be heard
    // would all sound at once, late. They are dropped.
    const auto stopped = std::chrono::nanoseconds(nowNs() - shared->lastRender.load(std::memory_order_relaxed));
    const int period = shared->periods.fetch_add(1, std::memory_order_relaxed);
    if (stopped > staleAfter && (period == 0 || period >= startingPeriods)) {
        fluid_sequencer_remove_events(p.sequencer, -1, -1, -1);
        fluid_synth_all_sounds_off(p.synth, -1);
    }
    if (outputs >= 2) fluid_synth_write_float(p.synth, frames, out[0], 0, 1, out[1], 0, 1);
    shared->lastRender.store(nowNs(), std::memory_order_relaxed);
    return FLUID_OK;
}

// Opens the first driver that opens (PulseAudio, then ALSA; never JACK: it
// may start a server of its own). Blocks as long as a server takes to answer.
void makeDriver(Shared& s)
{
    Parts& p = s.parts;
    driverLost.store(false);
    const auto began = std::chrono::steady_clock::now();
    routeLog(logQuietly);
    snd_lib_error_set_handler(alsaToQt);
    std::string name;
    // A driver that opens at once plays what was asked just before.
    s.lastRender.store(nowNs(), std::memory_order_relaxed);
    s.periods.store(0, std::memory_order_relaxed);
    for (const char* tried : {"pulseaudio", "alsa"}) {
        fluid_settings_setstr(p.settings, "audio.driver", tried);
        p.driver = new_fluid_audio_driver2(p.settings, renderInto, &s);
        if (p.driver) {
            name = tried;
            break;
        }
    }
    routeLog(logToQt);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    qCDebug(lcFluid, "audio driver: %s after %.1f ms", p.driver ? name.c_str() : "none", ms);
    std::lock_guard lock(s.mutex);
    s.driverName = name;
    s.driverMs = ms;
}

// Deletes what was made, in reverse order: the driver first (it calls into
// the synth), the settings last.
void deleteParts(Parts& p)
{
    if (p.driver) delete_fluid_audio_driver(p.driver);
    if (p.sequencer) delete_fluid_sequencer(p.sequencer);
    if (p.synth) delete_fluid_synth(p.synth);
    if (p.settings) delete_fluid_settings(p.settings);
    p = Parts{};
}

// Heap freed while loading goes back to the system (glibc keeps it otherwise).
void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Heap in use, in MiB, for the debug log (bench/soundmemory.sh reads it).
double heapInUse()
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
    return double(mallinfo2().uordblks) / (1 << 20);
#else
    return 0;
#endif
}

// The keeper: makes the driver again when a note finds it lost, off the GUI
// thread (connecting to a server that does not answer takes as long as the
// server), and deletes it at the end.
void keepDriver(std::shared_ptr<Shared> s)
{
    std::unique_lock lock(s->mutex);
    for (;;) {
        s->wake.wait(lock, [&] { return s->remake || s->closing; });
        if (s->closing) break;
        lock.unlock();
        if (s->parts.driver) delete_fluid_audio_driver(s->parts.driver);  // its thread has ended
        s->parts.driver = nullptr;
        makeDriver(*s);
        lock.lock();
        s->remake = false;
        // Still no server: the next note tries again.
        if (!s->parts.driver) driverLost.store(true);
    }
    if (s->abandoned) return;
    lock.unlock();
    // Joins the audio thread, which a stopped server can hold in a write.
    if (s->parts.driver) delete_fluid_audio_driver(s->parts.driver);
    s->parts.driver = nullptr;
    lock.lock();
    s->driverGone = true;
    s->wake.notify_all();
}

}  // namespace

class FluidSynthEngine final : public Synth {
public:
    FluidSynthEngine(Output output, std::string soundFont)
        : shared_(std::make_shared<Shared>()), output_(output), soundFont_(std::move(soundFont))
    {
    }
    ~FluidSynthEngine() override;

    void start() override;
    State state() const override { return state_.load(std::memory_order_acquire); }
    std::string driverName() const override;
    const std::string& soundFont() const override { return soundFont_; }
    double driverMs() const override;
    void press(int pitch, int maxHoldMs) override;
    void release(int pitch) override;
    void play(const std::vector<music::TimedNote>& notes) override;
    void clicks(const std::vector<int>& atMs) override;
    void silence() override;
    int activeVoices() const override;
    std::vector<float> render(int frames) override;

private:
    // Ends with nothing made but the state saying why.
    void fail(State why);
    // Before a live note: a driver lost with its server is made again, on
    // the keeper, and what was asked since it went is dropped.
    void beforeNote();
    Parts& parts() { return shared_->parts; }
    std::shared_ptr<Shared> shared_;
    Output output_;
    std::string soundFont_;
    std::thread keeper_;
    std::atomic<State> state_{State::Loading};
};

FluidSynthEngine::~FluidSynthEngine()
{
    if (!keeper_.joinable()) {
        deleteParts(parts());
        return;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->closing = true;
    shared_->wake.notify_all();
    if (!shared_->wake.wait_for(lock, closeWait, [&] { return shared_->driverGone; })) {
        // The server does not answer: the keeper and the audio thread stay
        // blocked in it, with everything they use, until the process ends
        // (kept here, since a driver the keeper is still making will use it).
        shared_->abandoned = true;
        lock.unlock();
        keeper_.detach();
        static auto* const leftRunning = new std::vector<std::shared_ptr<Shared>>;
        leftRunning->push_back(shared_);
        qCWarning(lcFluid, "the sound server does not answer; its connection is left open");
        return;
    }
    lock.unlock();
    keeper_.join();
    deleteParts(parts());
}

std::string FluidSynthEngine::driverName() const
{
    if (!ready()) return {};
    std::lock_guard lock(shared_->mutex);
    return shared_->driverName;
}

double FluidSynthEngine::driverMs() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->driverMs;
}

void FluidSynthEngine::fail(State why)
{
    deleteParts(parts());
    // With no device, ALSA's parsed configuration is of no more use.
    if (why == State::NoDevice) snd_config_update_free_global();
    giveBackFreedMemory();
    state_.store(why, std::memory_order_release);
}

void FluidSynthEngine::start()
{
    routeLog(logToQt);
    Parts& p = parts();
    p.settings = new_fluid_settings();
    fluid_settings_setnum(p.settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(p.settings, "synth.polyphony", polyphony);
    fluid_settings_setint(p.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(p.settings, "synth.gain", 0.6);  // FluidSynth's 0.2 is faint with General MIDI pianos
    fluid_settings_setint(p.settings, "synth.chorus.active", 0);
    if (output_ == Output::Offline) {
        fluid_settings_setint(p.settings, "synth.reverb.active", 0);
    } else {
        fluid_settings_setnum(p.settings, "synth.reverb.room-size", 0.3);
        fluid_settings_setnum(p.settings, "synth.reverb.level", 0.25);
    }
    // Up to about 12 ms of buffer: 2 periods of 256 frames at 48 kHz.
    fluid_settings_setint(p.settings, "audio.period-size", 256);
    fluid_settings_setint(p.settings, "audio.periods", 2);
    fluid_settings_setint(p.settings, "audio.pulseaudio.adjust-latency", 0);
    fluid_settings_setstr(p.settings, "audio.pulseaudio.media-role", "music");
    const bool measuring = lcFluid().isDebugEnabled();
    const double heapAtFirst = measuring ? heapInUse() : 0;
    p.synth = new_fluid_synth(p.settings);
    if (!p.synth) return fail(State::NoSoundFont);
    // Tried before FluidSynth's own loader: the SoundFont holds only the book's presets.
    if (fluid_sfloader_t* loader = newBookFontLoader(p.settings)) fluid_synth_add_sfloader(p.synth, loader);
    // Everything that hooks into the synth is made before the audio thread
    // runs it: timed by the synth's sample clock.
    p.sequencer = new_fluid_sequencer2(0);
    p.synthClient = fluid_sequencer_register_fluidsynth(p.sequencer, p.synth);
    p.pressClient = fluid_sequencer_register_client(p.sequencer, "press", nullptr, nullptr);
    p.timedClient = fluid_sequencer_register_client(p.sequencer, "timed", nullptr, nullptr);

    // The SoundFont only where it can be heard.
    if (output_ == Output::Live) {
        makeDriver(*shared_);
        if (!p.driver) return fail(State::NoDevice);
    }
    const double heapBeforeFont = measuring ? heapInUse() : 0;
    p.font = soundFont_.empty() ? FLUID_FAILED : fluid_synth_sfload(p.synth, soundFont_.c_str(), 1);
    if (p.font == FLUID_FAILED) return fail(State::NoSoundFont);
    for (int channel : {pressChannel, timedChannel})
        fluid_synth_program_select(p.synth, channel, p.font, 0, pianoProgram);
    giveBackFreedMemory();
    if (measuring)
        qCDebug(lcFluid, "heap: synthesizer at %d voices with its driver %.2f MiB, SoundFont %.2f MiB", polyphony,
                heapBeforeFont - heapAtFirst, heapInUse() - heapBeforeFont);
    if (output_ == Output::Live) keeper_ = std::thread(keepDriver, shared_);
    state_.store(State::Ready, std::memory_order_release);
}

void FluidSynthEngine::beforeNote()
{
    if (output_ != Output::Live || !driverLost.load()) return;
    std::lock_guard lock(shared_->mutex);
    if (shared_->remake) return;
    driverLost.store(false);
    // What was asked since the server went would sound with this note.
    fluid_sequencer_remove_events(parts().sequencer, -1, -1, -1);
    fluid_synth_all_sounds_off(parts().synth, -1);
    shared_->remake = true;
    shared_->wake.notify_all();
}

void FluidSynthEngine::press(int pitch, int maxHoldMs)
{
    if (!ready() || pitch < 0 || pitch > music::highestPitch) return;
    beforeNote();
    Parts& p = parts();
    fluid_sequencer_remove_events(p.sequencer, p.pressClient, -1, -1);
    fluid_synth_noteon(p.synth, pressChannel, pitch, pressVelocity);
    fluid_event_t* stop = new_fluid_event();
    fluid_event_set_source(stop, p.pressClient);
    fluid_event_set_dest(stop, p.synthClient);
    fluid_event_noteoff(stop, pressChannel, static_cast<short>(pitch));
    fluid_sequencer_send_at(p.sequencer, stop, static_cast<unsigned>(maxHoldMs), 0);
    delete_fluid_event(stop);
}

void FluidSynthEngine::release(int pitch)
{
    if (!ready() || pitch < 0 || pitch > music::highestPitch) return;
    fluid_sequencer_remove_events(parts().sequencer, parts().pressClient, -1, -1);
    fluid_synth_noteoff(parts().synth, pressChannel, pitch);
}

void FluidSynthEngine::play(const std::vector<music::TimedNote>& notes)
{
    if (!ready()) return;
    beforeNote();
    Parts& p = parts();
    fluid_event_t* e = new_fluid_event();
    fluid_event_set_source(e, p.timedClient);
    fluid_event_set_dest(e, p.synthClient);
    // One "now" for the whole list, so that its notes keep their spacing.
    const unsigned now = fluid_sequencer_get_tick(p.sequencer);
    for (const music::TimedNote& n : notes) {
        if (n.pitch < 0 || n.pitch > music::highestPitch || n.lengthMs <= 0) continue;
        // Let go a moment early, so that the same key played next strikes again.
        fluid_event_note(e, timedChannel, static_cast<short>(n.pitch), timedVelocity,
                         static_cast<unsigned>(std::max(n.lengthMs - releaseEarlyMs, 1)));
        fluid_sequencer_send_at(p.sequencer, e, now + static_cast<unsigned>(n.startMs), 1);
    }
    delete_fluid_event(e);
}

void FluidSynthEngine::clicks(const std::vector<int>& atMs)
{
    if (!ready()) return;
    Parts& p = parts();
    fluid_event_t* e = new_fluid_event();
    fluid_event_set_source(e, p.timedClient);
    fluid_event_set_dest(e, p.synthClient);
    const unsigned now = fluid_sequencer_get_tick(p.sequencer);
    for (const int at : atMs) {
        fluid_event_note(e, clickChannel, clickKey, clickVelocity, 100);
        fluid_sequencer_send_at(p.sequencer, e, now + static_cast<unsigned>(at), 1);
    }
    delete_fluid_event(e);
}

void FluidSynthEngine::silence()
{
    if (!ready()) return;
    fluid_sequencer_remove_events(parts().sequencer, -1, -1, -1);
    fluid_synth_all_sounds_off(parts().synth, -1);
}

int FluidSynthEngine::activeVoices() const
{
    return ready() ? fluid_synth_get_active_voice_count(shared_->parts.synth) : 0;
}

std::vector<float> FluidSynthEngine::render(int frames)
{
    std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
    if (output_ != Output::Offline || !ready() || frames <= 0) return left;
    fluid_synth_write_float(parts().synth, frames, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = (left[i] + right[i]) / 2;
    return left;
}

}  // namespace sound

// The module's one entry: a synthesizer, not yet started (0 live, 1 offline).
extern "C" __attribute__((visibility("default"))) sound::Synth* lyrabel_make_synth(int output, const char* soundFont)
{
    return new sound::FluidSynthEngine(output == 0 ? sound::Synth::Output::Live : sound::Synth::Output::Offline,
                                       soundFont ? soundFont : "");
}
