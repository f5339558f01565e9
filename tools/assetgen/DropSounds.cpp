#include "DropSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Wav.h"

namespace assetgen {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;
/// Every tone fades out over its last few milliseconds, so none ends on a click.
constexpr float kRelease = 0.006f;

float Frequency(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

float Release(std::size_t i, std::size_t length) {
  return std::min(1.0f, static_cast<float>(length - i) / (kRelease * kRate));
}

/// A sine sweep from `f0` to `f1` Hz over `seconds`, with a quick attack and an exponential fade.
void AddSweep(std::vector<float>& out, float at, float seconds, float f0, float f1, float gain,
              float decay = 4.0f) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(length);
    const float f = f0 + (f1 - f0) * x;
    phase += 2 * kPi * f / kRate;
    const float envelope = std::min(1.0f, static_cast<float>(i) / (0.004f * kRate)) *
                           std::exp(-decay * x) * Release(i, length);
    out[start + i] += gain * envelope * (std::sin(phase) + 0.2f * std::sin(2 * phase));
  }
}

/// Soft noise (a fixed sequence, low-passed) for the thud of a hit.
void AddThud(std::vector<float>& out, float at, float seconds, float gain) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  std::uint32_t state = 12345u;
  float low = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    low += 0.08f * (white - low);
    const float x = static_cast<float>(i) / static_cast<float>(length);
    out[start + i] += gain * low * std::exp(-6.0f * x) * Release(i, length);
  }
}

/// A note of the tune from sample `start` for `length` samples: a quick attack, a decay to a
/// twentieth, a short release; `soft` is a plain sine, otherwise two overtones are added.
void AddNote(std::vector<float>& out, std::size_t start, std::size_t length, float frequency,
             float gain, bool soft) {
  const float attack = 0.01f * kRate;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float envelope = std::min(1.0f, static_cast<float>(i) / attack) *
                           std::exp(-3.0f * static_cast<float>(i) / static_cast<float>(length)) *
                           Release(i, length);
    float wave = std::sin(2 * kPi * frequency * t);
    if (!soft) {
      wave += 0.3f * std::sin(4 * kPi * frequency * t) + 0.1f * std::sin(6 * kPi * frequency * t);
    }
    out[start + i] += gain * envelope * wave;
  }
}

/// A caught treat: two bright rising blips, a happy "nom".
std::vector<float> EatingSound() {
  std::vector<float> out(static_cast<std::size_t>(0.32f * kRate), 0.0f);
  AddSweep(out, 0.0f, 0.09f, 620.0f, 940.0f, 0.6f);
  AddSweep(out, 0.09f, 0.14f, 880.0f, 1320.0f, 0.6f);
  AddSweep(out, 0.16f, 0.14f, 1760.0f, 1980.0f, 0.15f, 6.0f);
  return Normalised(std::move(out), kEffectPeak);
}

/// A hit by an enemy: a soft cartoon "bonk" falling into a "plop".
std::vector<float> CataplofSound() {
  std::vector<float> out(static_cast<std::size_t>(0.55f * kRate), 0.0f);
  AddThud(out, 0.0f, 0.12f, 0.5f);
  AddSweep(out, 0.0f, 0.28f, 420.0f, 110.0f, 0.7f, 3.0f);
  AddSweep(out, 0.26f, 0.26f, 240.0f, 170.0f, 0.45f, 5.0f);  // the wobble after
  return Normalised(std::move(out), kEffectPeak);
}

/// The count-down: a beep with each of the three numbers (0.9 s apart), then a bright chord as
/// the start sign shows; 3.6 s in all.
std::vector<float> CountSound() {
  std::vector<float> out(static_cast<std::size_t>(3.6f * kRate), 0.0f);
  for (int i = 0; i < 3; ++i) {
    AddSweep(out, 0.9f * static_cast<float>(i), 0.18f, 880.0f, 880.0f, 0.5f);
  }
  for (int midi : {84, 88, 91}) {
    AddSweep(out, 2.7f, 0.6f, Frequency(midi), Frequency(midi), 0.35f, 3.0f);
  }
  return Normalised(std::move(out), kEffectPeak);
}

/// The end of a game: after a short rest, a cheerful rising arpeggio.
std::vector<float> EndingSound() {
  std::vector<float> out(static_cast<std::size_t>(1.8f * kRate), 0.0f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float f = Frequency(notes[i]);
    AddSweep(out, 0.4f + 0.14f * static_cast<float>(i), i == 3 ? 0.9f : 0.3f, f, f, 0.5f, 3.0f);
  }
  return Normalised(std::move(out), kEffectPeak);
}

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
  return WriteMonoWav(file, samples, kRate);
}

}  // namespace

/// Eight bars at 132 beats a minute: a melody over a walking bass and a soft tick on every beat.
std::vector<float> DropTune() {
  constexpr float kBpm = 132.0f;
  const float beat = 60.0f / kBpm;
  constexpr int kBars = 8;
  const auto total = static_cast<std::size_t>(std::lround(kBars * 4 * beat * kRate));
  std::vector<float> loop(total, 0.0f);
  std::vector<float> scratch(total * 2, 0.0f);
  const struct {
    int midi;  // 0: rest
    float beats;
  } melody[] = {{72, 0.5f}, {74, 0.5f}, {76, 1},    {79, 1}, {76, 1},  // bar 1
                {77, 1},    {76, 0.5f}, {74, 0.5f}, {72, 2},           // bar 2
                {67, 0.5f}, {69, 0.5f}, {72, 1},    {74, 1}, {76, 1},  // bar 3
                {74, 2},    {0, 1},     {71, 1},                       // bar 4
                {72, 0.5f}, {74, 0.5f}, {76, 1},    {79, 1}, {81, 1},  // bar 5
                {79, 1},    {77, 0.5f}, {76, 0.5f}, {74, 2},           // bar 6
                {76, 1},    {74, 1},    {72, 1},    {71, 1},           // bar 7
                {72, 3},    {0, 1}};                                   // bar 8
  float at = 0.0f;
  for (const auto& n : melody) {
    if (n.midi > 0) {
      const auto start = static_cast<std::size_t>(at * beat * kRate);
      AddNote(scratch, start, static_cast<std::size_t>(n.beats * beat * kRate * 1.2f),
              Frequency(n.midi), 0.3f, false);
    }
    at += n.beats;
  }
  const int bass[] = {48, 53, 45, 55, 48, 53, 50, 55};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int q = 0; q < 4; ++q) {
      const auto start = static_cast<std::size_t>(static_cast<float>(bar * 4 + q) * beat * kRate);
      const int note = bass[bar] + (q % 2 ? 7 : 0);
      AddNote(scratch, start, static_cast<std::size_t>(beat * kRate), Frequency(note), 0.22f, true);
      AddNote(scratch, start, static_cast<std::size_t>(0.04f * kRate), 2400.0f,
              q == 0 ? 0.05f : 0.03f, true);
    }
  }
  for (std::size_t i = 0; i < scratch.size(); ++i) loop[i % total] += scratch[i];
  return Normalised(std::move(loop), kMusicPeak);
}

bool WriteDropSounds(const std::filesystem::path& folder) {
  const std::filesystem::path drop = folder / "drop";
  bool ok = WriteWav(drop / "eating.wav", EatingSound());
  ok = WriteWav(drop / "cataplof.wav", CataplofSound()) && ok;
  ok = WriteWav(drop / "count.wav", CountSound()) && ok;
  ok = WriteWav(drop / "ending.wav", EndingSound()) && ok;
  ok = WriteWav(drop / "music.wav", DropTune()) && ok;
  return ok;
}

}  // namespace assetgen
