#include "HeartsSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Wav.h"

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

float Midi(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

void Grow(std::vector<float>& out, std::size_t size) {
  if (out.size() < size) out.resize(size, 0.0f);
}

/// A tone with a few harmonics (`bright` 0 a pure sine), quick attack, exponential decay.
void Tone(std::vector<float>& out, float at, float seconds, float midi, float gain, float decay,
          float bright) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  Grow(out, start + length);
  const float f = Midi(midi);
  for (std::size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float envelope =
        std::min(1.0f, t / 0.005f) * std::min(1.0f, (seconds - t) / 0.02f) * std::exp(-decay * t);
    const float w = std::sin(2 * kPi * f * t) + bright * 0.5f * std::sin(4 * kPi * f * t) +
                    bright * 0.25f * std::sin(6 * kPi * f * t);
    out[start + i] += gain * envelope * w;
  }
}

/// The kick: a sine falling from 150 Hz to 45 Hz.
void Kick(std::vector<float>& out, float at, float gain) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(0.25f * kRate);
  Grow(out, start + length);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / kRate;
    phase += 2 * kPi * (45.0f + 105.0f * std::exp(-t * 30.0f)) / kRate;
    out[start + i] += gain * std::exp(-t * 14.0f) * std::sin(phase);
  }
}

/// Noise bursts (a fixed sequence): the snare (`low` 0.35) and the hat (`low` 0: bright).
void Noise(std::vector<float>& out, float at, float seconds, float gain, float low,
           std::uint32_t seed) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  Grow(out, start + length);
  std::uint32_t state = seed;
  float smooth = 0.0f, previous = 0.0f;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    smooth += (1.0f - low) * (white - smooth);
    const float high = low > 0.0f ? smooth : white - previous;  // the hat keeps only the fizz
    previous = white;
    const float t = static_cast<float>(i) / kRate;
    out[start + i] += gain * high * std::exp(-t / seconds * 6.0f);
  }
}

std::vector<float> Song() {
  constexpr float kBeat = 0.5f;  // 120 beats a minute
  constexpr int kBars = 32;      // 64 s
  std::vector<float> out(static_cast<std::size_t>(kBars * 4 * kBeat * kRate), 0.0f);
  // Chords of the four-bar phrase (roots), and an eight-bar tune over them.
  const int roots[] = {60, 57, 53, 55};
  const float tune[][2] = {// midi (0 rest), beats; 32 beats
                           {72, 1}, {76, 1},    {79, 1.5f}, {76, 0.5f}, {77, 1}, {76, 1}, {74, 2},
                           {72, 1}, {74, 1},    {76, 1},    {72, 1},    {69, 2}, {0, 2},  {65, 1},
                           {69, 1}, {72, 1.5f}, {74, 0.5f}, {76, 1},    {74, 1}, {72, 2}, {71, 1},
                           {72, 1}, {74, 2},    {67, 2},    {0, 2}};
  for (int bar = 0; bar < kBars; ++bar) {
    const float barStart = static_cast<float>(bar) * 4 * kBeat;
    const int root = roots[bar % 4];
    const bool intro = bar < 2, outro = bar >= kBars - 1;
    for (int q = 0; q < 4; ++q) {
      const float at = barStart + static_cast<float>(q) * kBeat;
      Kick(out, at, 0.8f);
      Noise(out, at + kBeat / 2, 0.05f, 0.10f, 0.0f, 7u + static_cast<std::uint32_t>(q));
      if (q % 2 == 1 && !intro) Noise(out, at, 0.16f, 0.28f, 0.35f, 99u);
      if (!outro)
        Tone(out, at, kBeat * 0.9f, static_cast<float>(root - 24 + (q % 2 ? 7 : 0)), 0.35f, 3.0f,
             0.6f);
    }
    if (!intro) {  // soft chord pad on the bar
      for (int step : {0, 4, 7}) {
        Tone(out, barStart, 4 * kBeat, static_cast<float>(root + step), 0.05f, 0.6f, 0.0f);
      }
    }
  }
  // The tune from bar 2 to the last but one, phrase after phrase.
  float at = 2 * 4 * kBeat;
  const float end = (kBars - 1) * 4 * kBeat;
  while (at < end) {
    for (const auto& note : tune) {
      if (at >= end) break;
      if (note[0] > 0) Tone(out, at, note[1] * kBeat * 0.95f, note[0], 0.22f, 2.0f, 0.8f);
      at += note[1] * kBeat;
    }
  }
  // A last chord on the final bar.
  for (int step : {0, 4, 7, 12}) {
    Tone(out, end, 4 * kBeat - 0.05f, static_cast<float>(60 + step), 0.12f, 1.2f, 0.5f);
  }
  out.resize(static_cast<std::size_t>(kBars * 4 * kBeat * kRate));
  return out;
}

/// The count-down: a beep with each of the three numbers (0.9 s apart), then a bright chord as
/// the start sign shows; 3.6 s in all.
std::vector<float> Count() {
  std::vector<float> out(static_cast<std::size_t>(3.6f * kRate), 0.0f);
  for (int i = 0; i < 3; ++i) Tone(out, 0.9f * static_cast<float>(i), 0.2f, 81, 0.5f, 8.0f, 0.4f);
  for (int midi : {84, 88, 91}) Tone(out, 2.7f, 0.8f, static_cast<float>(midi), 0.3f, 3.0f, 0.4f);
  out.resize(static_cast<std::size_t>(3.6f * kRate));
  return out;
}

/// A perfect catch: a sparkling run up two octaves.
std::vector<float> Perfect() {
  std::vector<float> out;
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    Tone(out, 0.06f * static_cast<float>(i), 0.35f, static_cast<float>(notes[i]), 0.4f, 7.0f, 0.5f);
  }
  return out;
}

/// A normal catch: one soft pop.
std::vector<float> Normal() {
  std::vector<float> out;
  Tone(out, 0.0f, 0.22f, 79, 0.5f, 12.0f, 0.3f);
  Tone(out, 0.05f, 0.2f, 84, 0.3f, 14.0f, 0.2f);
  return out;
}

bool Write(const std::filesystem::path& file, std::vector<float> samples, float level) {
  return assetgen::WriteMonoWav(file, assetgen::Normalised(std::move(samples), level), kRate);
}

}  // namespace

bool WriteHeartsSounds(const std::filesystem::path& folder) {
  bool ok = Write(folder / "hearts_song.wav", Song(), assetgen::kMusicPeak);
  ok = Write(folder / "hearts_count.wav", Count(), assetgen::kEffectPeak) && ok;
  ok = Write(folder / "hearts_perfect.wav", Perfect(), assetgen::kEffectPeak) && ok;
  // A normal catch a little softer than a perfect one.
  return Write(folder / "hearts_normal.wav", Normal(), assetgen::kEffectPeak * 0.94f) && ok;
}
