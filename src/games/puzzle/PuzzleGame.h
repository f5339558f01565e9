#pragma once
// The difficulty chooser: three groups of puzzles (easy, medium, hard), one switched on at a
// time, and the three difficulty buttons, the chosen one lit. The scene opens on medium.

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class ButtonControllerPuzzle;

class PuzzleGame : public host::Component {
 public:
  // Scene links.
  host::Ref<host::GameObject> easyPuzzle;
  host::Ref<host::GameObject> mediumPuzzle;
  host::Ref<host::GameObject> hardPuzzle;
  host::Ref<ButtonControllerPuzzle> buttonControllerPuzzle;
  host::Ref<host::Image> button_easy;
  host::Ref<host::Image> button_medium;
  host::Ref<host::Image> button_hard;
  /// The chosen and the other buttons' looks.
  host::SpriteRef button_on;
  host::SpriteRef button_off;

  void Start() override;
  void ActivateEasy();
  void ActivateMedium();
  void ActivateHard();

 private:
  enum class Level { Easy, Medium, Hard };
  void Activate(Level level);
};

}  // namespace mochi
