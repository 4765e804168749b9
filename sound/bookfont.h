// Corvalle Lyrabel — the SoundFont as the book uses it: of a General MIDI
// SoundFont's presets only the acoustic grand piano (bank 0, program 0) and
// the standard drum kit (bank 128, program 0), with the instruments they use.
// FluidSynth keeps every zone of every preset in memory (about 2 KiB each:
// 4.9 MiB for TimGM6mb, far more for larger SoundFonts), although with dynamic
// sample loading it reads only the samples that sound. Part of the synthesizer's
// module.
#pragma once

#include <fluidsynth.h>

#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct PresetNumber {
    int bank;
    int program;
};

// The book's presets.
const std::vector<PresetNumber>& bookPresets();

// The body of a SoundFont's "pdta" list (its sub-chunks, without the list's
// own header) with only the presets numbered `keep` and the instruments they
// use; every sample header stays. Empty if the data is not well formed or a
// preset of `keep` is missing.
std::string keepPresets(std::string_view pdta, const std::vector<PresetNumber>& keep);

// A SoundFont loader that reads a file as if it held only the book's presets
// (the preset data trimmed, everything else read from the file as it is).
// A file it cannot trim is read whole. For fluid_synth_add_sfloader().
fluid_sfloader_t* newBookFontLoader(fluid_settings_t* settings);

}  // namespace sound
