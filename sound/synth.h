// Corvalle Lyrabel — the synthesizer: FluidSynth's settings, synth, SoundFont,
// sequencer and audio driver, owned by one object, made in that order and
// deleted in reverse. Nothing of FluidSynth is seen outside this room.
#pragma once

#include "diagrams/pitchrules.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sound {

// Where the General MIDI sound comes from: an explicit file if given, else
// the system's default SoundFont, else TimGM6mb. Empty if none exists.
std::string findSoundFont(const std::string& preferred = {});

class Synth {
public:
    // Live plays through the first audio driver that opens (PulseAudio, then
    // ALSA); Offline has no driver and is rendered with render().
    enum class Output { Live, Offline };
    enum class State { Loading, Ready, NoSoundFont, NoDevice };

    // Nothing is made here: start() does the work.
    Synth(Output output, std::string soundFont);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // Live: loads on a worker thread and calls `done` there when it ends
    // (ready or not). Offline: loads at once, reverb and chorus off.
    void start(std::function<void()> done = {});
    State state() const { return state_.load(std::memory_order_acquire); }
    bool ready() const { return state() == State::Ready; }
    // Which driver plays ("pulseaudio", "alsa"); empty until ready.
    std::string driverName() const { return ready() ? driverName_ : std::string(); }
    const std::string& soundFont() const { return soundFont_; }
    // Milliseconds the driver attempts took, failed ones included.
    double driverMs() const { return driverMs_; }

    // Notes from the GUI thread (the synth's API is thread-safe); ignored
    // until ready. A held key stops by itself after `maxHoldMs`.
    void press(int pitch, int maxHoldMs);
    void release(int pitch);
    // Timed notes on the synth's own clock, from now.
    void play(const std::vector<music::TimedNote>& notes);
    void clicks(const std::vector<int>& atMs);
    // Every sounding and waiting note stops at once.
    void silence();

    // Voices sounding now (a released note sounds on until its release ends).
    int activeVoices() const;

    // Offline only: the next `frames` frames, mono, at sampleRate.
    std::vector<float> render(int frames);
    static constexpr int sampleRate = 48000;

private:
    void load();
    void makeDriver();
    // The server went away under the driver: make it again (PulseAudio, then ALSA).
    void remakeLostDriver();
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Output output_;
    std::string soundFont_;
    std::string driverName_;
    double driverMs_ = 0;
    std::atomic<State> state_{State::Loading};
    std::thread worker_;
};

}  // namespace sound
