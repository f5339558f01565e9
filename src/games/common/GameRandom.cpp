/*
 * Draws floats and whole numbers from one 64-bit Mersenne Twister whose state moves on with the
 * draws, so the order of calls is part of what a seed reproduces. Make and InScene both seed a new
 * component before handing it out.
 */
#include "games/common/GameRandom.h"

#include <chrono>

#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

void GameRandom::Seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

float GameRandom::Range(float min, float max) {
  // The negated test also catches a NaN bound: min comes back and no draw is used up.
  if (!(max > min)) return min;
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, as both ends must be.
  constexpr std::uint64_t kSteps = (1u << 24) - 1u;
  // The shift keeps the top 24 of 64 bits, which a float holds exactly: 0 gives 0, 16777215 gives
  // 1.
  const float u = static_cast<float>(engine_() >> 40) / static_cast<float>(kSteps);
  const float value = min + (max - min) * u;
  // Rounding in the sum can land just past max.
  return value > max ? max : value;
}

int GameRandom::Integer(int min, int max) {
  if (max <= min) return min;
  // The standard leaves this algorithm to the library, so another standard library may turn the
  // same seed into other integers.
  std::uniform_int_distribution<int> pick(min, max);
  return pick(engine_);
}

std::uint64_t GameRandom::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

GameRandom& GameRandom::Make(host::Engine& engine, std::optional<std::uint64_t> seed,
                             const std::string& game) {
  auto& random = engine.CreateObject("GameRandom").AddComponent<GameRandom>();
  random.Seed(seed ? *seed : ClockSeed());
  host::Log(game + ": random seed " + std::to_string(random.SeedUsed()));
  return random;
}

GameRandom& GameRandom::InScene(host::Engine& engine) {
  if (GameRandom* random = engine.FindComponent<GameRandom>()) return *random;
  host::Log("This scene has no random source of its own: one seeded from the clock is made");
  auto& made = engine.CreateObject("GameRandom").AddComponent<GameRandom>();
  made.Seed(ClockSeed());
  return made;
}

}  // namespace mochi
