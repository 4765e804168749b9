// Corvalle Lyrabel — listens to raw 16-bit mono sound on stdin (parec's
// output) and prints, one a line, the wall-clock time (seconds since the
// epoch) at which each note rising out of silence arrived. For
// bench/presslatency.sh: the time a sound reaches the sink's monitor.
// Usage: parec --raw ... | bench-listenonsets RATE
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    const int rate = argc > 1 ? std::atoi(argv[1]) : 48000;
    const double threshold = 0.02;           // of full scale
    const long quietFrames = rate / 5;       // 200 ms below it first
    long quiet = quietFrames;
    std::vector<std::int16_t> buffer(4096);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size() * sizeof(std::int16_t));
        if (got <= 0) break;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long frames = long(got / 2);
        for (long i = 0; i < frames; ++i) {
            const double a = std::abs(buffer[std::size_t(i)]) / 32768.0;
            if (a > threshold && quiet >= quietFrames) {
                // This read ended at `now`; the onset lay (frames - i) frames before its end.
                const double at = now.tv_sec + now.tv_nsec / 1e9 - double(frames - i) / rate;
                std::printf("%.6f\n", at);
            }
            quiet = a > threshold ? 0 : quiet + 1;
        }
    }
    return 0;
}
