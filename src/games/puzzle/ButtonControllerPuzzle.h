#pragma once
// Shows one puzzle of the current difficulty group: the group's children are its puzzles and
// `puzzleActual` the index of the one shown. The index is kept when the difficulty changes and
// wraps within the group (previous from the first shows the last).

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace mochi {

class ButtonControllerPuzzle : public host::Component {
 public:
  /// The current difficulty group.
  host::Ref<host::GameObject> puzzles;
  /// Index of the shown puzzle among the group's children.
  int puzzleActual = 0;

  /// Makes `puzzle` the current group and shows its puzzle at `puzzleActual`.
  void SetPuzzle(host::GameObject& puzzle);
  /// Switches every puzzle of the group off and the one at `puzzleActual` on.
  void SelectPuzzle();
  /// Moves `a` puzzles on (wrapping), clearing the finishing sound of the puzzle left behind so
  /// coming back to it gives the sound and the confetti again.
  void SelectPuzzle(int a);
};

/// A next or previous arrow: the object named "next" goes forward, any other name goes back.
class control : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnMouseUp", &control::OnMouseUp))
  host::Ref<ButtonControllerPuzzle> controllerPuzzle;
  void OnMouseUp();
};

}  // namespace mochi
