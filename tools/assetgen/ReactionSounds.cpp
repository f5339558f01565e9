/*
 * Synthesises named sound effects as mono float samples. ReactionSound passes the name to Build,
 * which picks a recipe of chirps, noise bursts, breaths and snores; the Add helpers each lengthen
 * the shared buffer when needed and add their samples to what is there, so parts may overlap. The
 * finished buffer is then clamped. Noise comes from fixed seeds, so the same name and rate give
 * the same samples on every run.
 */
#include "ReactionSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace assetgen {

namespace {

using Samples = std::vector<float>;
constexpr double kTau = 2.0 * std::numbers::pi;

// Build fills this by position, so the order of the fields matters: a new one belongs at the end.
struct Chirp {
  double start = 0.0;  // seconds into the sound
  double seconds = 0.3;
  double fromHz = 440.0;
  double toHz = 440.0;
  float amplitude = 0.4f;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  int harmonics = 2;          // 1: pure sine
};

/// Quick attack, smooth decay: no clicks at either end.
float Envelope(double t, double length) {
  // The 10 ms attack shrinks to a fifth of the length for sounds under 50 ms, leaving room for the
  // decay.
  const double attack = std::min(0.01, length * 0.2);
  if (t < attack) return static_cast<float>(t / attack);
  const double rest = (t - attack) / std::max(1e-6, length - attack);
  // Callers keep t below length, so the base stays above zero; a negative one would give NaN with
  // this fractional power.
  return static_cast<float>(std::pow(1.0 - rest, 1.5));
}

void AddChirp(Samples& out, int rate, const Chirp& c) {
  const auto first = static_cast<std::size_t>(c.start * rate);
  const auto count = static_cast<std::size_t>(c.seconds * rate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch moves by equal ratios, not equal steps: 130 to 60 Hz passes about 88 Hz halfway,
    // not 95. Both ends must be above zero.
    const double sweep = c.fromHz * std::pow(c.toHz / c.fromHz, t / c.seconds);
    const double hz = sweep * (1.0 + c.vibratoDepth * std::sin(kTau * c.vibratoHz * t));
    // Summing the phase sample by sample keeps the wave continuous while the pitch changes;
    // sin(kTau * hz * t) would bend the pitch wrongly.
    phase += kTau * hz / rate;
    double v = 0.0;
    // Overtones fall with the square of their number, so three of them sum to at most 1 + 1/4 +
    // 1/9, about 1.36 times the amplitude.
    for (int h = 1; h <= c.harmonics; ++h) v += std::sin(phase * h) / (h * h);
    out[first + i] += c.amplitude * Envelope(t, c.seconds) * static_cast<float>(v);
  }
}

/// Low-passed noise (one pole at `cutoffHz`), e.g. a bite or a breath.
void AddNoise(Samples& out, int rate, double start, double seconds, float amplitude,
              double cutoffHz, bool swell) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(seconds * rate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  const float a = static_cast<float>(std::exp(-kTau * cutoffHz / rate));
  // Seeding from the start sample gives bursts at different times, such as the four bites of
  // "munch", different noise.
  std::uint32_t state = 22222u + static_cast<std::uint32_t>(first);
  float y = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1 << 24) * 2.0f - 1.0f;
    y = a * y + (1.0f - a) * white;
    const double t = static_cast<double>(i) / rate;
    const float env =
        swell ? static_cast<float>(std::sin(std::numbers::pi * t / seconds)) : Envelope(t, seconds);
    // The factor 3 wins back level lost in the low-pass.
    out[first + i] += amplitude * env * y * 3.0f;
  }
}

/// Soft noise with every high part taken away: white noise through four one-pole low-passes at
/// `cutoffHz`, swelling in and out, scaled to the RMS `rms`. A breath, not a hiss.
void AddBreath(Samples& out, int rate, double start, double seconds, float rms, double cutoffHz,
               std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(seconds * rate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  const float a = static_cast<float>(std::exp(-kTau * cutoffHz / rate));
  // The burst is kept apart from `out` because its gain is known only once all of it has been
  // measured.
  Samples burst(count);
  float y[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  double sum = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    float v = static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) * 2.0f - 1.0f;
    // Each pole filters the output of the one before, and `v` leaves the loop as the fourth one's
    // output.
    for (float& pole : y) v = pole = a * pole + (1.0f - a) * v;
    const double t = static_cast<double>(i) / rate;
    burst[i] = v * static_cast<float>(std::sin(std::numbers::pi * t / seconds));
    sum += static_cast<double>(burst[i]) * burst[i];
  }
  // The level is measured after the swell, so `rms` holds for the shaped burst; the max avoids
  // dividing by zero when there are no samples.
  const double now = std::sqrt(sum / std::max<std::size_t>(count, 1));
  const float gain = now > 0.0 ? static_cast<float>(rms / now) : 0.0f;
  for (std::size_t i = 0; i < count; ++i) out[first + i] += burst[i] * gain;
}

/// One snore as a breath in: a low, soft buzz (a hum near 70 Hz with a few quiet overtones)
/// that flutters about 25 times a second, swelling in and out, with a little breath under it.
void AddSnore(Samples& out, int rate, double start, double seconds, float amplitude) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(seconds * rate);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 74.0 - 8.0 * t / seconds;
    phase += kTau * hz / rate;
    double v = 0.0;
    for (int h = 1; h <= 4; ++h) v += std::sin(phase * h) / (h * h);
    // The flutter moves the level between 0.45 and 1, never down to silence.
    const double flutter = 1.0 - 0.55 * (0.5 + 0.5 * std::sin(kTau * 25.0 * t));
    const double swell = std::pow(std::sin(std::numbers::pi * t / seconds), 1.5);
    out[first + i] += static_cast<float>(amplitude * swell * flutter * v);
  }
  AddBreath(out, rate, start, seconds, amplitude * 0.12f, 220.0, 4242u);
}

Samples Build(std::string_view name, int rate) {
  Samples s;
  if (name == "boing" || name == "boing_high") {
    const double k = name == "boing" ? 1.0 : 1.5;
    AddChirp(s, rate, {0.0, 0.55, 180 * k, 520 * k, 0.45f, 9.0, 0.08, 3});
  } else if (name == "giggle" || name == "giggle_low") {
    const double k = name == "giggle" ? 1.0 : 0.75;
    for (int i = 0; i < 5; ++i) {
      // Starts are 110 ms apart and each chirp lasts 85 ms, leaving 25 ms gaps; both pitches climb
      // with each "ha", from 620 to 780 Hz at the start when k is 1.
      AddChirp(s, rate, {i * 0.11, 0.085, (620 + 40 * i) * k, (980 + 30 * i) * k, 0.35f, 0, 0, 3});
    }
  } else if (name == "wobble") {
    AddChirp(s, rate, {0.0, 0.9, 520, 380, 0.4f, 6.0, 0.12, 2});
  } else if (name == "munch") {
    for (int i = 0; i < 4; ++i) AddNoise(s, rate, i * 0.19, 0.08, 0.35f, 1800, false);
    AddChirp(s, rate, {0.8, 0.25, 500, 760, 0.3f, 0, 0, 2});  // a happy "mm!"
  } else if (name == "whee") {
    AddChirp(s, rate, {0.0, 0.5, 420, 1150, 0.4f, 5.0, 0.03, 2});
  } else if (name == "ouch") {
    AddChirp(s, rate, {0.0, 0.4, 820, 330, 0.45f, 0, 0, 4});
  } else if (name == "pop") {
    AddChirp(s, rate, {0.0, 0.14, 900, 220, 0.5f, 0, 0, 1});
  } else if (name == "thump") {
    AddChirp(s, rate, {0.0, 0.25, 130, 60, 0.6f, 0, 0, 2});
    AddNoise(s, rate, 0.0, 0.12, 0.25f, 600, false);
  } else if (name == "sleeping") {
    // A yawn, then two slow breaths of sleep: a soft, low snore breathing in and a quiet
    // breath out, 1.1 s apart.
    AddChirp(s, rate, {0.0, 1.0, 330, 210, 0.3f, 3.0, 0.02, 4});
    AddBreath(s, rate, 0.0, 1.0, 0.02f, 500.0, 777u);
    for (int i = 0; i < 2; ++i) {
      // The first snore runs from 1.15 to 1.75 s and its breath out from 1.77 to 2.19 s, just
      // before the second snore at 2.25 s.
      const double breath = 1.15 + i * 1.1;
      AddSnore(s, rate, breath, 0.6, 0.22f);
      AddBreath(s, rate, breath + 0.62, 0.42, 0.012f, 160.0, 99u + static_cast<std::uint32_t>(i));
    }
  }
  // A name that matches no branch leaves the buffer empty.
  return s;
}

}  // namespace

// Each name needs its branch in Build; one added only here would yield an empty sound.
const std::vector<std::string_view> kReactionSounds = {
    "boing", "boing_high", "giggle", "giggle_low", "wobble",  "munch",
    "whee",  "ouch",       "pop",    "thump",      "sleeping"};

// Clamping touches only samples beyond ±1 and does not rescale the rest, so the amplitudes in
// Build set how loud the sounds are relative to each other.
std::vector<float> ReactionSound(std::string_view name, int rate) {
  Samples s = Build(name, rate);
  for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
  return s;
}

}  // namespace assetgen
