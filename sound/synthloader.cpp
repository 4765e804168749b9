// Corvalle Lyrabel — loading the synthesizer's module: beside the program
// once installed (<bin>/../<libdir>/corvalle-lyrabel/), else in the build tree.
#include "sound/synth.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

// Builds the sound synthesizer by loading a shared module at run time. makeSynth tries each path
// from modulePaths in order: first the installed place relative to the running program, then the
// build-tree path. It uses the first regular file that dlopen accepts and that exports
// lyrabel_make_synth. When none works it returns a NoSynth, which reports State::NoModule, renders
// zeros and does nothing on notes, and it puts the reason in the optional out-string.
// findSoundFont returns a non-empty preferred font unchanged, else the first of three fixed system
// font paths that is a regular file, else an empty string.
Q_LOGGING_CATEGORY(lcSound, "lyrabel.sound", QtWarningMsg)

namespace sound {

namespace {

using Factory = Synth* (*)(int output, const char* soundFont);

// Stands in when the module is missing: silent, says so.
class NoSynth final : public Synth {
public:
    // The font name is kept so that soundFont() can hand out a reference that stays valid as long
    // as this object lives.
    explicit NoSynth(std::string soundFont) : soundFont_(std::move(soundFont)) {}
    void start() override {}
    State state() const override { return State::NoModule; }
    std::string driverName() const override { return {}; }
    const std::string& soundFont() const override { return soundFont_; }
    double driverMs() const override { return 0; }
    void press(int, int) override {}
    void release(int) override {}
    void play(const std::vector<music::TimedNote>&) override {}
    void clicks(const std::vector<int>&) override {}
    void silence() override {}
    int activeVoices() const override { return 0; }
    // Negative frame counts are clamped to zero before the cast to size_t, so render(-5) gives an
    // empty vector rather than an enormous one.
    std::vector<float> render(int frames) override { return std::vector<float>(std::size_t(std::max(frames, 0))); }

private:
    std::string soundFont_;
};

std::vector<std::string> modulePaths()
{
    std::vector<std::string> paths;
    // applicationDirPath needs an application object, so without one only the build-tree path is
    // tried. LYRABEL_LIBDIR joins the literals around it at compile time.
    if (QCoreApplication::instance())
        paths.push_back(QCoreApplication::applicationDirPath().toStdString() + "/../" LYRABEL_LIBDIR
                        "/corvalle-lyrabel/lyrabel-synth.so");
    paths.push_back(LYRABEL_SYNTH_BUILT);
    return paths;
}

}  // namespace

std::string findSoundFont(const std::string& preferred)
{
    if (!preferred.empty()) return preferred;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    std::error_code ec;
    for (const char* path : {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

std::unique_ptr<Synth> makeSynth(Synth::Output output, const std::string& soundFont, std::string* why)
{
    std::string errors;
    for (const std::string& path : modulePaths()) {
        std::error_code ec;
        // Missing files add nothing to errors, so an empty errors string afterwards means no
        // candidate file existed at all.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // Kept loaded for the program's life: unloading FluidSynth's libraries is not worth the risk.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // dlerror's message for this path is appended to errors, and the next path is tried.
            errors += dlerror();
            continue;
        }
        if (auto make = reinterpret_cast<Factory>(dlsym(module, "lyrabel_make_synth"))) {
            qCDebug(lcSound, "synthesizer module: %s", path.c_str());
            // The factory's result is owned by the unique_ptr. Output::Live is passed as 0 and
            // every other output as 1.
            return std::unique_ptr<Synth>(make(output == Synth::Output::Live ? 0 : 1, soundFont.c_str()));
        }
        errors += path + ": not the synthesizer's module";
    }
    // why may be null when the caller wants no reason.
    if (why) *why = errors.empty() ? "lyrabel-synth.so is not installed" : errors;
    return std::make_unique<NoSynth>(soundFont);
}

}  // namespace sound
