#pragma once
// The drop game's start menu: the stored best score under its caption, the two lines of how to
// play, the start button and the exit button.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class StartMenu : public host::Component {
 public:
  host::Ref<host::Button> startButton;
  host::Ref<host::Button> exitButton;
  host::Ref<host::Text> bestScore;
  host::Ref<host::Text> bestScoreText;
  host::Ref<host::Text> bestScoreTextShadow;
  host::Ref<host::Text> pointsText;
  host::Ref<host::Text> howToText1;
  host::Ref<host::Text> howToText2;
  host::Ref<host::GameObject> cortinilla;

  /// Binds the buttons and sets the texts.
  void Start() override;
  /// The best-score text ← the stored best score.
  void Restart();
  /// START_COUNTDOWN; a press while the menu is sliding is ignored.
  void PlayGame();
  /// Leaves the game.
  void ExitGame();
};

}  // namespace mochi
