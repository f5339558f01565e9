#include "PianoNotes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

/// Semitones above C6 (A4 + 15) to Hz.
constexpr double kC6 = 1046.5022612023945;  // 440 × 2^(15/12)

struct Partial {
  double ratio;      // to the fundamental
  double amplitude;  // at the strike
  double decay;      // seconds for the partial to fall to 1/e
};

// A struck metal tine heard through a small wooden box: the upper partials die first, which is
// what makes it warm rather than glassy; the slightly inharmonic fourth gives the tine's shimmer.
constexpr Partial kToyPiano[] = {
    {1.0, 1.0, 0.80},
    {2.0, 0.32, 0.30},
    {3.0, 0.12, 0.16},
    {4.16, 0.07, 0.07},
};

constexpr double kSeconds = 1.6;
constexpr double kAttack = 0.005;  // a raised-cosine rise: struck, yet no click
constexpr double kFade = 0.25;     // a raised-cosine fall to silence at the end

}  // namespace

const std::array<PianoKeyNote, 8> kPianoNotes = {{
    {"c6", kC6},
    {"d6", kC6* std::pow(2.0, 2.0 / 12.0)},
    {"e6", kC6* std::pow(2.0, 4.0 / 12.0)},
    {"f6", kC6* std::pow(2.0, 5.0 / 12.0)},
    {"g6", kC6* std::pow(2.0, 7.0 / 12.0)},
    {"a6", kC6* std::pow(2.0, 9.0 / 12.0)},
    {"b6", kC6* std::pow(2.0, 11.0 / 12.0)},
    {"c7", kC6 * 2.0},
}};

std::vector<float> PianoNote(double frequency, int rate) {
  const auto frames = static_cast<std::size_t>(kSeconds * rate);
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0.0;
    for (const Partial& p : kToyPiano) {
      v += p.amplitude * std::exp(-t / p.decay) *
           std::sin(2.0 * std::numbers::pi * frequency * p.ratio * t);
    }
    double envelope = 1.0;
    if (t < kAttack) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack);
    if (t > kSeconds - kFade) {
      envelope *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (kSeconds - kFade)) / kFade);
    }
    out[i] = static_cast<float>(v * envelope);
  }
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::abs(v));
  if (peak > 0.0f) {
    for (float& v : out) v = v / peak * 0.45f;
  }
  return out;
}

}  // namespace assetgen
