#pragma once
// The puzzle room, "Game_Puzzle": three difficulties of jigsaw puzzles drawn in Mochi's world,
// dragged piece by piece into their slots.

#include <cstdint>
#include <optional>
#include <span>

#include "core/SceneNames.h"
#include "host/core/fwd.h"

namespace mochi {

class PuzzleUIController;

/// One puzzle: its picture in "Sprite/puzzle" and the seed of its knobs.
struct PuzzleEntry {
  const char* picture;
  std::uint32_t seed;
};

/// A difficulty: its group's name, its grid (rows = columns) and its start points' grid.
struct PuzzleLevel {
  const char* group;
  int cells;
  int pointRows;
  int pointColumns;
  PuzzleEntry puzzles[3];
};

/// Easy (2 x 2 big pieces), medium (3 x 3), hard (4 x 4 small ones), three puzzles each.
std::span<const PuzzleLevel> PuzzleLevels();

/// The scene's name.
inline constexpr const char* kPuzzleScene = scenes::kPuzzle;

/// Builds the scene into the engine's current build; answers its controller. The shuffles draw
/// from the scene's GameRandom, seeded from `seed` (the product setting gameSeed when the scene
/// is registered) or else the clock.
PuzzleUIController& BuildPuzzleScene(host::Engine& engine,
                                     std::optional<std::uint64_t> seed = std::nullopt);

/// The games/puzzle folder's entry: registers "Game_Puzzle".
void RegisterPuzzleScene(host::SceneManager& scenes);

}  // namespace mochi
