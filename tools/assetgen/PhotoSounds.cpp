/*
 * Mixes two noisy clicks and one high sine into a single 0.45 s buffer, then scales the sum to a
 * peak of 0.8. The parts start at 0, 0.09 and 0.17 s and the last ends at 0.42 s, so none overlap
 * and the tail is silent.
 */
#include "PhotoSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Wav.h"

namespace assetgen {

std::vector<float> PhotoShutter(int rate) {
  constexpr float kPi = 3.14159265f;
  const float r = static_cast<float>(rate);
  std::vector<float> out(static_cast<std::size_t>(0.45f * r), 0.0f);
  std::uint32_t noise = 0x1234567u;  // a fixed seed: the same sound at every build
  // Both calls draw on the same `noise` state, so the second burst continues the sequence and
  // swapping the calls would change the sound.
  auto burst = [&](float at, float length, float tone, float gain) {
    const auto start = static_cast<std::size_t>(at * r);
    const auto n = static_cast<std::size_t>(length * r);
    for (std::size_t i = 0; i < n && start + i < out.size(); ++i) {
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits become a value from -1 to just under 1.
      const float white =
          static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
      const float t = static_cast<float>(i) / r;
      // Falls to e^-4, about 2%, by the end of the burst.
      const float envelope = std::exp(-t / (length * 0.25f));
      const float f = tone * (1.0f - 0.4f * t / length);
      out[start + i] += gain * envelope * (0.6f * white + 0.5f * std::sin(2.0f * kPi * f * t));
    }
  };
  burst(0.0f, 0.05f, 1800.0f, 0.9f);
  burst(0.09f, 0.07f, 1100.0f, 0.6f);
  // The "ting": a soft high C (2093 Hz) fading over a quarter second.
  const auto tingStart = static_cast<std::size_t>(0.17f * r);
  const auto tingLength = static_cast<std::size_t>(0.25f * r);
  for (std::size_t i = 0; i < tingLength && tingStart + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / r;
    const float attack = std::min(1.0f, t / 0.01f);
    out[tingStart + i] +=
        0.18f * attack * std::exp(-3.0f * t / 0.25f) * std::sin(2.0f * kPi * 2093.0f * t);
  }
  return Normalised(std::move(out), 0.8f);
}

}  // namespace assetgen
