#pragma once
// The one source of randomness of a game scene: every random draw of the scene's components
// (where an object appears, how fast it falls, which picture it shows, how it turns) comes from
// the scene's GameRandom, so a game started from the same seed with the same touches plays out
// the same way. The app seeds it from the clock when the scene is built; tests seed it
// themselves. Main thread only, like every draw.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class GameRandom : public host::Component {
 public:
  /// Starts the sequence of draws again from `seed`.
  void Seed(std::uint64_t seed);
  std::uint64_t SeedUsed() const { return seed_; }

  /// A uniformly drawn float from `min` to `max`, both ends included (`min` when max < min).
  float Range(float min, float max);
  /// A uniformly drawn integer from `min` to `max`, both ends included (`min` when max < min).
  int Integer(int min, int max);

  /// A seed from the wall clock, for the app's own runs.
  static std::uint64_t ClockSeed();
  /// The scene's source on a new object "GameRandom", seeded from `seed` or else the clock; the
  /// seed is logged as "<game>: random seed N", so a run can be replayed.
  static GameRandom& Make(host::Engine& engine, std::optional<std::uint64_t> seed,
                          const std::string& game);
  /// The scene's source, searched among the scene's objects: the first GameRandom. When the
  /// scene has none, one is made on an object "GameRandom" (seeded from the clock) and the
  /// making is logged.
  static GameRandom& InScene(host::Engine& engine);

 private:
  std::mt19937_64 engine_{0};
  std::uint64_t seed_ = 0;
};

}  // namespace mochi
