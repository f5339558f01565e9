#pragma once
// The final panel: the points of the game just ended under a headline that praises a new best
// score ("AMAZING") or a good game ("GREAT_JOB"), the three stored best scores, play again and
// exit.

#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_FinalScore : public host::Component {
 public:
  host::Ref<host::Button> playAgain;
  host::Ref<host::Button> exitButton;
  host::Ref<host::Text> puntos;
  host::Ref<host::Text> finalScoreText;
  host::Ref<host::Text> greatJobText;
  host::Ref<host::Text> greatJobTextShadow;
  host::Ref<host::Text> recordEasy;
  host::Ref<host::Text> recordNormal;
  host::Ref<host::Text> recordHard;
  host::Ref<host::Text> easyText;
  host::Ref<host::Text> normalText;
  host::Ref<host::Text> hardText;
  host::Ref<host::Text> bestScore;
  host::Ref<host::Text> bestScoreShadow;
  host::Ref<host::GameObject> transition;

  /// Binds the buttons.
  void Start() override;
  /// A new best score.
  void ShowAmazing();
  /// Not above the best score.
  void ShowGreatJob();
  /// RESTART; a press while the panel is sliding is ignored.
  void PlayAgain();
  void ExitGame();

 private:
  /// A localized text and the words shown while no language file has been read.
  struct Words {
    const std::string& text;
    const char* fallback;
  };
  void ShowCaptions(const Words& caption, const Words& headline);
};

}  // namespace mochi
