#pragma once
// Measurements of rendered sound for tests: level, peak and pitch.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace mochi::test {

inline float Rms(std::span<const float> s) {
  if (s.empty()) return 0.0f;
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

inline float Peak(std::span<const float> s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

/// Magnitude of the frequency `hz` in `s` (Goertzel), normalised so a sine of peak A reads A.
inline double Magnitude(std::span<const float> s, double hz, int rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  const double coeff = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (float v : s) {
    const double s0 = v + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  return 2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(s.size());
}

/// The strongest frequency between `lo` and `hi` Hz, searched in steps of `step` Hz and refined.
inline double DominantFrequency(std::span<const float> s, int rate, double lo, double hi,
                                double step = 2.0) {
  double best = lo, bestMag = -1.0;
  for (double f = lo; f <= hi; f += step) {
    const double m = Magnitude(s, f, rate);
    if (m > bestMag) bestMag = m, best = f;
  }
  for (double f = best - step; f <= best + step; f += step / 20.0) {
    const double m = Magnitude(s, f, rate);
    if (m > bestMag) bestMag = m, best = f;
  }
  return best;
}

/// Median fundamental frequency of the voiced 40 ms frames (autocorrelation), 0 when none.
inline double MedianPitch(std::span<const float> s, int rate, double lo = 60.0,
                          double hi = 1000.0) {
  const std::size_t frame = static_cast<std::size_t>(rate * 0.04);
  const float loud = Peak(s) * 0.2f;
  std::vector<double> pitches;
  const int minLag = static_cast<int>(rate / hi), maxLag = static_cast<int>(rate / lo);
  for (std::size_t start = 0; start + frame + static_cast<std::size_t>(maxLag) < s.size();
       start += frame / 2) {
    std::span<const float> f = s.subspan(start, frame);
    if (Rms(f) < loud * 0.35f) continue;
    double energy = 0.0;
    for (float v : f) energy += static_cast<double>(v) * v;
    int bestLag = 0;
    double best = 0.0;
    std::vector<double> r(static_cast<std::size_t>(maxLag + 2), 0.0);
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
      double sum = 0.0;
      for (std::size_t i = 0; i < frame; ++i) sum += static_cast<double>(f[i]) * s[start + i + lag];
      r[static_cast<std::size_t>(lag)] = sum;
    }
    // The first strong peak (avoids picking a multiple of the period).
    double globalMax = *std::max_element(r.begin() + minLag, r.end());
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
      const double v = r[static_cast<std::size_t>(lag)];
      if (v > r[static_cast<std::size_t>(lag - 1)] && v >= r[static_cast<std::size_t>(lag + 1)] &&
          v > 0.85 * globalMax) {
        bestLag = lag;
        best = v;
        break;
      }
    }
    if (bestLag == 0 || best < 0.3 * energy) continue;
    // Parabolic refinement of the lag.
    const double a = r[static_cast<std::size_t>(bestLag - 1)], b = best,
                 c = r[static_cast<std::size_t>(bestLag + 1)];
    const double denom = a - 2.0 * b + c;
    const double shift = denom != 0.0 ? 0.5 * (a - c) / denom : 0.0;
    pitches.push_back(rate / (bestLag + shift));
  }
  if (pitches.empty()) return 0.0;
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return pitches[pitches.size() / 2];
}

}  // namespace mochi::test

namespace mochi::test {

/// The largest normalised correlation of `pattern` with `s` over shifts of 0 .. `maxShift`
/// samples (1: the same waveform at some gain). Both are compared at a quarter of the rate.
inline double BestCorrelation(std::span<const float> s, std::span<const float> pattern,
                              std::size_t maxShift) {
  auto decimate = [](std::span<const float> in) {
    std::vector<float> out(in.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = 0.25f * (in[4 * i] + in[4 * i + 1] + in[4 * i + 2] + in[4 * i + 3]);
    return out;
  };
  const std::vector<float> a = decimate(s), p = decimate(pattern);
  double pp = 0.0;
  for (float v : p) pp += static_cast<double>(v) * v;
  double best = 0.0;
  for (std::size_t shift = 0; shift <= maxShift / 4 && shift + p.size() <= a.size(); ++shift) {
    double ap = 0.0, aa = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      ap += static_cast<double>(a[shift + i]) * p[i];
      aa += static_cast<double>(a[shift + i]) * a[shift + i];
    }
    if (aa > 0.0 && pp > 0.0) best = std::max(best, ap / std::sqrt(aa * pp));
  }
  return best;
}

}  // namespace mochi::test
