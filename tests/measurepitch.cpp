// Corvalle Lyrabel — what a recording holds: for each note that begins in a
// 16-bit PCM WAV file (as parecord writes it), its onset in milliseconds and
// its fundamental in Hz, one note a line. Notes are counted only where they
// rise out of near silence (a live recording's reverb flickers), so presses
// must be apart. Used by the end-to-end sound test.
// Usage: measure-pitch FILE.wav
#include "pitchmeter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: measure-pitch FILE.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
        std::fprintf(stderr, "measure-pitch: %s is not a WAV file\n", argv[1]);
        return 1;
    }
    int rate = 0, channels = 0, bits = 0;
    std::vector<float> samples;
    // Chunks; parecord leaves the data chunk's size open (0 or too large) while recording.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = le32(file.data() + at + 4);
        const unsigned char* body = file.data() + at + 8;
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && size >= 16) {
            channels = le16(body + 2);
            rate = int(le32(body + 4));
            bits = le16(body + 14);
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            if (bits != 16 || channels < 1) {
                std::fprintf(stderr, "measure-pitch: only 16-bit PCM is read\n");
                return 1;
            }
            const std::size_t end = (size == 0 || at + 8 + size > file.size()) ? file.size() : at + 8 + size;
            for (std::size_t i = at + 8; i + 2 * std::size_t(channels) <= end; i += 2 * std::size_t(channels))
                samples.push_back(std::int16_t(le16(file.data() + i)) / 32768.0f);
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (rate <= 0 || samples.empty()) {
        std::fprintf(stderr, "measure-pitch: no sound in %s\n", argv[1]);
        return 1;
    }
    const std::vector<double> env = testing::envelope(samples, rate);
    const auto level = [&env](int from, int to) {
        double top = 0;
        for (int i = std::max(from, 0); i < std::min(to, int(env.size())); ++i) top = std::max(top, env[std::size_t(i)]);
        return top;
    };
    for (const int onset : testing::onsets(samples, rate, 0.2)) {
        if (level(onset - 30, onset) > 0.25 * level(onset, onset + 100)) continue;
        const std::size_t from = std::size_t(onset + 40) * std::size_t(rate) / 1000;
        const std::size_t n = std::size_t(rate) * 120 / 1000;
        if (from + n + std::size_t(rate / 50) > samples.size()) break;
        std::printf("%d %.2f\n", onset, testing::fundamental(samples, from, n, rate));
    }
    return 0;
}
