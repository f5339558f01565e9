#pragma once
// The final-score panel: the points of the game just ended under a headline that praises a new
// best score ("AMAZING") or a good game ("GREAT_JOB"), with try again and exit.

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class FinalScore : public host::Component {
 public:
  host::Ref<host::Button> tryAgain;
  host::Ref<host::Button> exit;
  host::Ref<host::Text> puntos;
  host::Ref<host::Text> finalScoreText;
  host::Ref<host::Text> greatJobText;
  host::Ref<host::Text> greatJobTextShadow;
  host::Ref<host::GameObject> cortinilla;

  void Start() override;
  /// A new best score.
  void ShowAmazing();
  /// Not above the best score.
  void ShowGreatJob();
  /// RESTART; a press while the panel is sliding is ignored.
  void TryAgain();
  void ExitGame();
};

}  // namespace mochi
