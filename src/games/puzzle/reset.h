#pragma once
// The shuffle button of one puzzle: every piece goes to a different start point chosen at
// random, at `baseScale`, out of its slot; the smiling face goes and the completion is cleared.
// It shuffles when it first starts (the first time its puzzle is shown), when the scene's
// controller starts (for its `res`), and when a finger that went down on it is lifted. The
// points are drawn from the scene's GameRandom, so a seeded scene replays its shuffles.

#include <vector>

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace mochi {

class drag;

class reset : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnMouseUp", &reset::OnMouseUp))

  /// Scene links: the puzzle's root (with its feedback), its smiling face, its pieces, its start
  /// points (at least as many as pieces).
  host::Ref<host::GameObject> parent_puzzle;
  host::Ref<host::GameObject> senyum;
  std::vector<host::Ref<drag>> piezas;
  std::vector<host::Ref<host::GameObject>> positionPoints;
  /// The scale of a shuffled piece.
  float baseScale = 0.7f;

  void Start() override;
  void OnMouseUp();
  void ResetPuzzle();
};

}  // namespace mochi
