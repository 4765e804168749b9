// Corvalle Lyrabel — the book's voice.
#include "sound/sound.h"

#include "sound/listener.h"
#include "sound/synth.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>

namespace sound {

namespace {
constexpr int maxHoldMs = 3000;
}

Sound::Sound(QObject* parent) : QObject(parent), listener_(std::make_unique<Listener>(*this)) {}

Sound::~Sound()
{
    // The loading thread captures this and writes loaded_ and whyNoModule_, so it must finish
    // before anything is torn down; destroying a still-joinable std::thread would terminate the
    // program.
    if (loader_.joinable()) loader_.join();
    silence();
}

void Sound::start(const std::string& soundFont, bool offline)
{
    // A second start() is ignored, whether loading is still under way or a synthesizer is already
    // in place.
    if (synth_ || loader_.joinable()) return;
    const std::string font = findSoundFont(soundFont);
    if (offline) {
        synth_ = makeSynth(Synth::Output::Offline, font, &whyNoModule_);
        synth_->start();
        // Queued even here, so started() is emitted only after start() returns, just as on the
        // live path.
        QMetaObject::invokeMethod(this, &Sound::reportStart, Qt::QueuedConnection);
        return;
    }
    // The module, FluidSynth's libraries, the SoundFont and the driver are
    // loaded and made off the GUI thread; the result is handed over to it.
    loader_ = std::thread([this, font] {
        std::unique_ptr<Synth> synth = makeSynth(Synth::Output::Live, font, &whyNoModule_);
        synth->start();
        loaded_ = std::move(synth);
        QMetaObject::invokeMethod(this, &Sound::adoptLoaded, Qt::QueuedConnection);
    });
}

void Sound::adoptLoaded()
{
    // The join makes sure the worker has finished and its writes to loaded_ and whyNoModule_ are
    // visible before they are read.
    loader_.join();
    synth_ = std::move(loaded_);
    reportStart();
}

void Sound::reportStart()
{
    // A silent machine runs as before: one line, no message box.
    switch (synth_->state()) {
    case Synth::State::NoModule:
        std::fprintf(stderr, "corvalle-lyrabel: no sound: %s\n", whyNoModule_.c_str());
        break;
    case Synth::State::NoSoundFont:
        std::fprintf(stderr, "corvalle-lyrabel: no sound: cannot load a General MIDI SoundFont (%s)\n",
                     synth_->soundFont().empty() ? "none installed" : synth_->soundFont().c_str());
        break;
    case Synth::State::NoDevice:
        std::fprintf(stderr, "corvalle-lyrabel: no sound: no audio device or server (tried PulseAudio and ALSA)\n");
        break;
    default: break;
    }
    emit started();
}

void Sound::attach(ui::PageWindow* window, const meaning::Meanings& meanings) { listener_->attach(window, meanings); }

void Sound::setMuted(bool muted)
{
    // Setting the same value again emits nothing; unmuting does not replay what was silenced.
    if (muted == muted_) return;
    muted_ = muted;
    if (muted) silence();
    emit mutedChanged(muted);
}

bool Sound::ready() const { return synth_ && synth_->ready(); }

void Sound::press(int pitch)
{
    // Only one key is held at a time, so the previous one is let go first.
    release();
    // Recorded before the mute and ready check, as one note of that pitch with 0 and maxHoldMs, so
    // press(60) leaves a single 3000 ms note of pitch 60.
    lastPlayed_ = {{pitch, 0, maxHoldMs}};
    if (muted_ || !ready()) return;
    synth_->press(pitch, maxHoldMs);
    // held_ is set only when the note really sounded, so a release after a muted press sends no
    // note-off.
    held_ = pitch;
}

void Sound::release()
{
    if (held_ >= 0 && synth_) synth_->release(held_);
    held_ = -1;
}

void Sound::play(const std::vector<music::TimedNote>& notes)
{
    lastPlayed_ = notes;
    if (muted_ || !ready()) return;
    synth_->silence();  // one thing at a time: a new request replaces the last
    synth_->play(notes);
}

void Sound::playRhythm(const music::Rhythm& rhythm)
{
    lastPlayed_ = rhythm.notes;
    if (muted_ || !ready()) return;
    synth_->silence();
    synth_->play(rhythm.notes);
    synth_->clicks(rhythm.clicks);
}

void Sound::silence()
{
    // Cleared so that a later release() sends nothing for a key already stopped.
    held_ = -1;
    if (synth_) synth_->silence();
}

QString Sound::status() const
{
    if (!synth_) return tr("Sound: starting");
    switch (synth_->state()) {
    case Synth::State::Loading: return tr("Sound: starting");
    case Synth::State::NoModule: return tr("Sound: off (the synthesizer module is missing)");
    case Synth::State::NoSoundFont: return tr("Sound: off (no General MIDI SoundFont could be loaded)");
    case Synth::State::NoDevice: return tr("Sound: off (no audio device or server)");
    case Synth::State::Ready: break;
    }
    const std::string name = synth_->driverName();
    // Any other driver name, including the empty one, reads as no audio output.
    const QString driver = name == "pulseaudio" ? QStringLiteral("PulseAudio")
                           : name == "alsa"     ? QStringLiteral("ALSA")
                                                : tr("no audio output");
    return (muted_ ? tr("Sound: muted (Ctrl+M), through %1, SoundFont %2") : tr("Sound: on, through %1, SoundFont %2"))
        .arg(driver, QString::fromStdString(synth_->soundFont()));
}

}  // namespace sound
