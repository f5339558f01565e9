#pragma once
// The difficulty menu: easy, normal and hard buttons (each starts a game at its difficulty with
// LEVEL 1, 2 or 3), the three stored best scores with their captions, and the exit button.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_IntroScreen : public host::Component {
 public:
  host::Ref<host::Button> easyButton;
  host::Ref<host::Button> normalButton;
  host::Ref<host::Button> hardButton;
  host::Ref<host::Button> exitButton;
  host::Ref<host::Text> recordEasy;
  host::Ref<host::Text> recordNormal;
  host::Ref<host::Text> recordHard;
  host::Ref<host::Text> easyText;
  host::Ref<host::Text> easyTextShadow;
  host::Ref<host::Text> normalText;
  host::Ref<host::Text> normalTextShadow;
  host::Ref<host::Text> hardText;
  host::Ref<host::Text> hardTextShadow;
  host::Ref<host::Text> easyText2;
  host::Ref<host::Text> normalText2;
  host::Ref<host::Text> hardText2;
  host::Ref<host::Text> bestScoreText;
  host::Ref<host::Text> bestScoreTextShadow;
  host::Ref<host::GameObject> transition;

  /// Binds the buttons and sets the captions.
  void Start() override;
  /// LEVEL with `level`; a press while the menu is sliding is ignored.
  void ChooseLevel(int level);
  void ExitGame();
};

}  // namespace mochi
