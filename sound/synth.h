// Corvalle Lyrabel — the synthesizer: FluidSynth's settings, synth, SoundFont,
// sequencer and audio driver, owned by one object, made in that order and
// deleted in reverse. It lives in a module of its own (lyrabel-synth.so),
// loaded once the first window is painted: FluidSynth and the libraries it
// brings cost a program that has not sounded yet neither time nor memory.
// Nothing of FluidSynth is seen outside this room.
#pragma once

#include "diagrams/pitchrules.h"

#include <memory>
#include <string>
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
    enum class State { Loading, Ready, NoSoundFont, NoDevice, NoModule };
    static constexpr int sampleRate = 48000;

    virtual ~Synth() = default;

    // Makes everything and loads the SoundFont (it takes the synth's lock for
    // the whole load: call it off the GUI thread when live). Offline: reverb
    // and chorus off.
    virtual void start() = 0;
    virtual State state() const = 0;
    bool ready() const { return state() == State::Ready; }
    // Which driver plays ("pulseaudio", "alsa"); empty until ready.
    virtual std::string driverName() const = 0;
    virtual const std::string& soundFont() const = 0;
    // Milliseconds the driver attempts took, failed ones included.
    virtual double driverMs() const = 0;

    // Notes from the GUI thread (the synth's API is thread-safe); ignored
    // until ready. A held key stops by itself after `maxHoldMs`.
    virtual void press(int pitch, int maxHoldMs) = 0;
    virtual void release(int pitch) = 0;
    // Timed notes on the synth's own clock, from now.
    virtual void play(const std::vector<music::TimedNote>& notes) = 0;
    virtual void clicks(const std::vector<int>& atMs) = 0;
    // Every sounding and waiting note stops at once.
    virtual void silence() = 0;
    // Voices sounding now (a released note sounds on until its release ends).
    virtual int activeVoices() const = 0;

    // Offline only: the next `frames` frames, mono, at sampleRate.
    virtual std::vector<float> render(int frames) = 0;
};

// Loads the module and makes a synthesizer, not yet started; one whose state
// is NoModule if the module cannot be loaded (`why` says why).
std::unique_ptr<Synth> makeSynth(Synth::Output output, const std::string& soundFont, std::string* why = nullptr);

}  // namespace sound
