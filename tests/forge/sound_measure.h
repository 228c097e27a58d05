// Measures of a sound for the forge's tests: the share of its energy in a
// band of frequencies, its pitch over a stretch, its level.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

// Samples of an 8-bit file as levels in -1 .. 1.
inline std::vector<double> Test_levels(const std::vector<uint8_t>& d)
{
    std::vector<double> v(d.size());
    for (size_t i = 0; i < d.size(); ++i) v[i] = (int(d[i]) - 128) / 128.0;
    return v;
}

// The power in each frequency bin (0 .. n/2 of an FFT zero-padded to a power of two).
inline std::vector<double> Test_power(const std::vector<double>& x, size_t& fft_size)
{
    size_t n = 1;
    while (n < x.size()) n <<= 1;
    fft_size = n;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < x.size(); ++i) a[i] = x[i];
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979323846 / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> p(n / 2 + 1);
    for (size_t k = 0; k < p.size(); ++k) p[k] = std::norm(a[k]);
    return p;
}

// The share (0 .. 1) of the sound's energy between lo and hi Hz.
inline double Test_band_share(const std::vector<double>& x, int rate, double lo, double hi)
{
    size_t n = 0;
    std::vector<double> p = Test_power(x, n);
    double in = 0, all = 0;
    for (size_t k = 1; k < p.size(); ++k) {
        double f = double(k) * rate / double(n);
        all += p[k];
        if (f >= lo && f < hi) in += p[k];
    }
    return all > 0 ? in / all : 0.0;
}

// The pitch in Hz of samples [from, from + count), 150 .. 1500 Hz: the
// shortest period whose autocorrelation comes near the best (so that an
// octave below is not taken for the note); 0 when nothing repeats.
inline double Test_pitch(const std::vector<double>& x, size_t from, size_t count, int rate)
{
    if (from + count > x.size()) return 0.0;
    double mean = 0;
    for (size_t i = from; i < from + count; ++i) mean += x[i];
    mean /= double(count);
    size_t lo = size_t(rate / 1500), hi = size_t(rate / 150);
    std::vector<double> ac(hi + 1, 0.0);
    for (size_t lag = lo; lag <= hi; ++lag)
        for (size_t i = from; i + lag < from + count; ++i) ac[lag] += (x[i] - mean) * (x[i + lag] - mean);
    double best = *std::max_element(ac.begin() + long(lo), ac.end());
    if (best <= 0) return 0.0;
    for (size_t lag = lo + 1; lag < hi; ++lag)
        if (ac[lag] >= 0.85 * best && ac[lag] >= ac[lag - 1] && ac[lag] >= ac[lag + 1]) return double(rate) / lag;
    return 0.0;
}

inline double Test_rms(const std::vector<double>& x)
{
    double sum = 0;
    for (double v : x) sum += v * v;
    return x.empty() ? 0.0 : std::sqrt(sum / double(x.size()));
}
