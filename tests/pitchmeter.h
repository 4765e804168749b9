// Corvalle Lyrabel — measuring what was played: the fundamental of a stretch
// of sound by autocorrelation (a piano's loudest partial may be a harmonic),
// and where notes begin.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace testing {

inline double midiFrequency(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }
inline double centsBetween(double f, double reference) { return 1200.0 * std::log2(f / reference); }

// Normalised autocorrelation of `s[from, from + n)` at `lag`.
inline double correlation(const std::vector<float>& s, std::size_t from, std::size_t n, double lag)
{
    const std::size_t l = static_cast<std::size_t>(lag);
    double sum = 0, e1 = 0, e2 = 0;
    for (std::size_t i = from; i < from + n && i + l < s.size(); ++i) {
        sum += double(s[i]) * s[i + l];
        e1 += double(s[i]) * s[i];
        e2 += double(s[i + l]) * s[i + l];
    }
    return e1 > 0 && e2 > 0 ? sum / std::sqrt(e1 * e2) : 0;
}

// The peak near `lag`, refined by a parabola through its neighbours.
inline double refinedPeak(const std::vector<float>& s, std::size_t from, std::size_t n, int lag, int reach)
{
    int best = lag;
    double bestR = -2;
    for (int l = std::max(2, lag - reach); l <= lag + reach; ++l) {
        const double r = correlation(s, from, n, l);
        if (r > bestR) { bestR = r; best = l; }
    }
    const double a = correlation(s, from, n, best - 1), b = bestR, c = correlation(s, from, n, best + 1);
    const double d = a - 2 * b + c;
    return d < 0 ? best + 0.5 * (a - c) / d : best;
}

// Fundamental in Hz of the sound from `from` for `n` samples, between 50 Hz
// and 2.5 kHz; 0 if nothing periodic sounds there.
inline double fundamental(const std::vector<float>& s, std::size_t from, std::size_t n, int rate)
{
    const int minLag = rate / 2500, maxLag = rate / 50;
    std::vector<double> r(static_cast<std::size_t>(maxLag + 2), 0.0);
    double top = 0;
    for (int l = minLag; l <= maxLag + 1; ++l) top = std::max(top, r[l] = correlation(s, from, n, l));
    if (top < 0.5) return 0;
    // The first peak nearly as high as the highest: the period, not a multiple of it.
    int lag = 0;
    for (int l = minLag + 1; l <= maxLag; ++l)
        if (r[l] >= 0.9 * top && r[l] >= r[l - 1] && r[l] >= r[l + 1]) { lag = l; break; }
    if (lag == 0) return 0;
    // Refined over 2, 4, 8 ... periods: the error shrinks with their number,
    // and each step stays within a sample or two of the peak it refines.
    double period = refinedPeak(s, from, n, lag, 1);
    for (int m = 2; m * period <= maxLag; m *= 2)
        period = refinedPeak(s, from, n, int(std::lround(period * m)), 2) / m;
    return rate / period;
}

// Loudness every millisecond, over the 10 ms up to then (long enough to
// span a low note's period, short enough to see where a note begins).
inline std::vector<double> envelope(const std::vector<float>& s, int rate)
{
    const std::size_t frame = static_cast<std::size_t>(rate / 1000), span = 10 * frame;
    std::vector<double> env;
    for (std::size_t end = frame; end <= s.size(); end += frame) {
        const std::size_t begin = end > span ? end - span : 0;
        double e = 0;
        for (std::size_t j = begin; j < end; ++j) e += double(s[j]) * s[j];
        env.push_back(std::sqrt(e / span));
    }
    return env;
}

// The loudest moment's level.
inline double loudest(const std::vector<double>& env)
{
    double top = 0;
    for (double e : env) top = std::max(top, e);
    return top;
}

// Milliseconds at which a note begins. A piano note's strike is rich in high
// partials, so the loudness of the sound's change (its first difference)
// rises at once, even while the note before still rings: a note begins where
// that rises above `floor` and half as high again as its lowest of the 20 ms
// before (silence before the recording counts as nothing), taken back to
// where the rise began.
inline std::vector<int> onsets(const std::vector<float>& s, int rate, double floorShare = 0.1)
{
    std::vector<float> change(s.size(), 0.0f);
    for (std::size_t i = 1; i < s.size(); ++i) change[i] = s[i] - s[i - 1];
    const std::vector<double> env = envelope(change, rate);
    const double floor = floorShare * loudest(env);
    std::vector<int> out;
    for (std::size_t i = 0; i < env.size(); ++i) {
        double before = i >= 20 ? env[i - 20] : 0.0;
        for (std::size_t j = i >= 20 ? i - 20 : 0; j < i; ++j) before = std::min(before, env[j]);
        const bool rise = env[i] > floor && env[i] > 1.5 * before;
        if (!rise || (!out.empty() && int(i) - out.back() <= 80)) continue;
        // The note began where this rise began.
        std::size_t begin = i;
        while (begin > 0 && i - begin < 30 && env[begin - 1] < env[begin]) --begin;
        out.push_back(int(begin));
        i = std::max(i, begin + 80);
    }
    return out;
}

}  // namespace testing
