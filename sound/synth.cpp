// Corvalle Lyrabel — the synthesizer: one owner of everything FluidSynth.
#include "sound/synth.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Q_LOGGING_CATEGORY(lcFluid, "lyrabel.sound.fluidsynth", QtWarningMsg)

namespace sound {

namespace {

// Channels: keys pressed, timed notes, and the beat's click on the drum channel.
constexpr int pressChannel = 0, timedChannel = 1, clickChannel = 9;
constexpr int pianoProgram = 0;   // General MIDI's acoustic grand piano
constexpr int clickKey = 76;      // hi wood block: a soft, short click
constexpr int releaseEarlyMs = 10;
constexpr short pressVelocity = 90, timedVelocity = 80, clickVelocity = 45;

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

}  // namespace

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

class FluidSynthEngine final : public Synth {
public:
    FluidSynthEngine(Output output, std::string soundFont)
        : parts_(std::make_unique<Parts>()), output_(output), soundFont_(std::move(soundFont))
    {
    }
    ~FluidSynthEngine() override;

    void start() override { load(); }
    State state() const override { return state_.load(std::memory_order_acquire); }
    std::string driverName() const override { return ready() ? driverName_ : std::string(); }
    const std::string& soundFont() const override { return soundFont_; }
    double driverMs() const override { return driverMs_; }
    void press(int pitch, int maxHoldMs) override;
    void release(int pitch) override;
    void play(const std::vector<music::TimedNote>& notes) override;
    void clicks(const std::vector<int>& atMs) override;
    void silence() override;
    int activeVoices() const override;
    std::vector<float> render(int frames) override;

private:
    void load();
    void makeDriver();
    // The server went away under the driver: make it again (PulseAudio, then ALSA).
    void remakeLostDriver();
    std::unique_ptr<Parts> parts_;
    Output output_;
    std::string soundFont_;
    std::string driverName_;
    double driverMs_ = 0;
    std::atomic<State> state_{State::Loading};
};

FluidSynthEngine::~FluidSynthEngine()
{
    Parts& p = *parts_;
    // Reverse order of making: driver first (it calls into the synth), settings last.
    if (p.driver) delete_fluid_audio_driver(p.driver);
    if (p.sequencer) delete_fluid_sequencer(p.sequencer);
    if (p.synth) delete_fluid_synth(p.synth);
    if (p.settings) delete_fluid_settings(p.settings);
}

void FluidSynthEngine::load()
{
    routeLog(logToQt);
    Parts& p = *parts_;
    p.settings = new_fluid_settings();
    fluid_settings_setnum(p.settings, "synth.sample-rate", sampleRate);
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
    p.synth = new_fluid_synth(p.settings);
    if (!p.synth) {
        state_.store(State::NoSoundFont, std::memory_order_release);
        return;
    }
    p.font = soundFont_.empty() ? FLUID_FAILED : fluid_synth_sfload(p.synth, soundFont_.c_str(), 1);
    if (p.font == FLUID_FAILED) {
        state_.store(State::NoSoundFont, std::memory_order_release);
        return;
    }
    for (int channel : {pressChannel, timedChannel})
        fluid_synth_program_select(p.synth, channel, p.font, 0, pianoProgram);

    p.sequencer = new_fluid_sequencer2(0);  // timed by the synth's sample clock
    p.synthClient = fluid_sequencer_register_fluidsynth(p.sequencer, p.synth);
    p.pressClient = fluid_sequencer_register_client(p.sequencer, "press", nullptr, nullptr);
    p.timedClient = fluid_sequencer_register_client(p.sequencer, "timed", nullptr, nullptr);

    if (output_ == Output::Live) makeDriver();
    else state_.store(State::Ready, std::memory_order_release);
}

void FluidSynthEngine::makeDriver()
{
    Parts& p = *parts_;
    driverLost.store(false);
    const auto began = std::chrono::steady_clock::now();
    // Never JACK: it may start a server of its own.
    routeLog(logQuietly);
    snd_lib_error_set_handler(alsaToQt);
    for (const char* name : {"pulseaudio", "alsa"}) {
        fluid_settings_setstr(p.settings, "audio.driver", name);
        p.driver = new_fluid_audio_driver(p.settings, p.synth);
        if (p.driver) {
            driverName_ = name;
            break;
        }
    }
    routeLog(logToQt);
    driverMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    qCDebug(lcFluid, "audio driver: %s after %.1f ms", p.driver ? driverName_.c_str() : "none", driverMs_);
    state_.store(p.driver ? State::Ready : State::NoDevice, std::memory_order_release);
}

void FluidSynthEngine::remakeLostDriver()
{
    if (output_ != Output::Live || !driverLost.load()) return;
    Parts& p = *parts_;
    if (p.driver) delete_fluid_audio_driver(p.driver);  // its thread has ended
    p.driver = nullptr;
    fluid_synth_all_sounds_off(p.synth, -1);
    makeDriver();
    if (!p.driver) {
        // Still no server: the synth plays on unheard, and the next note tries again.
        driverLost.store(true);
        state_.store(State::Ready, std::memory_order_release);
    }
}

void FluidSynthEngine::press(int pitch, int maxHoldMs)
{
    if (!ready() || pitch < 0 || pitch > music::highestPitch) return;
    remakeLostDriver();
    Parts& p = *parts_;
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
    fluid_sequencer_remove_events(parts_->sequencer, parts_->pressClient, -1, -1);
    fluid_synth_noteoff(parts_->synth, pressChannel, pitch);
}

void FluidSynthEngine::play(const std::vector<music::TimedNote>& notes)
{
    if (!ready()) return;
    remakeLostDriver();
    Parts& p = *parts_;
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
    Parts& p = *parts_;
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
    fluid_sequencer_remove_events(parts_->sequencer, -1, -1, -1);
    fluid_synth_all_sounds_off(parts_->synth, -1);
}

int FluidSynthEngine::activeVoices() const
{
    return ready() ? fluid_synth_get_active_voice_count(parts_->synth) : 0;
}

std::vector<float> FluidSynthEngine::render(int frames)
{
    std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
    if (output_ != Output::Offline || !ready() || frames <= 0) return left;
    fluid_synth_write_float(parts_->synth, frames, left.data(), 0, 1, right.data(), 0, 1);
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
