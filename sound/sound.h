// Corvalle Lyrabel — the book's voice: what the windows play, and the mute
// setting the kept work stores. The only part of the sound room others use.
#pragma once

#include "diagrams/pitchrules.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace meaning { class Meanings; }
namespace ui { class PageWindow; }

namespace sound {

class Synth;
class Listener;

class Sound : public QObject {
    Q_OBJECT
public:
    explicit Sound(QObject* parent = nullptr);
    ~Sound() override;

    // Loads the synthesizer on a worker thread (after the first paint); until
    // it is ready, or on a machine without sound, every call plays nothing.
    // `soundFont` empty: the system's General MIDI SoundFont.
    // `offline`: no driver, the synthesizer is rendered by hand (tests).
    void start(const std::string& soundFont = {}, bool offline = false);
    // The synthesizer itself, once started (for measuring what it plays).
    Synth* engine() const { return synth_.get(); }
    // Presses, Ctrl+H and Ctrl+M in this window play and mute from now on,
    // by what `meanings` says the window means (it must outlive the window).
    void attach(ui::PageWindow* window, const meaning::Meanings& meanings);

    bool muted() const { return muted_; }
    void setMuted(bool muted);

    // A key held down: sounds until release() or for at most 3 s.
    void press(int pitch);
    void release();
    void play(const std::vector<music::TimedNote>& notes);
    void playRhythm(const music::Rhythm& rhythm);
    // Stops every sounding and waiting note at once.
    void silence();

    // What play() or playRhythm() was last asked to play, muted or not
    // (the pitch of a press: press()'s); for those who show or check it.
    const std::vector<music::TimedNote>& lastPlayed() const { return lastPlayed_; }

    // One line for the help box: whether sound is on, its driver and SoundFont.
    QString status() const;
    bool ready() const;

signals:
    void mutedChanged(bool muted);
    // The synthesizer finished loading, with or without a device.
    void started();

private:
    void reportStart();
    void adoptLoaded();
    std::unique_ptr<Synth> synth_;      // once loaded; used on the GUI thread only
    std::unique_ptr<Synth> loaded_;     // handed over by the loading thread
    std::string whyNoModule_;
    std::thread loader_;
    std::unique_ptr<Listener> listener_;
    bool muted_ = false;
    int held_ = -1;
    std::vector<music::TimedNote> lastPlayed_;
};

}  // namespace sound
