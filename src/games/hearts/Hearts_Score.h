#pragma once
// The score bar during a game: the points so far, the in-game back button (back to the menu)
// and the progress bar, a rectangle that slides from (0, 0) to its designed place over the
// length of the song.
//
// The bar's designed place (`progressBarFinishPosition`, a negative x: it slides left) and the
// song length are read when the bar is created, so it must be created after the audio manager.
// Each frame of a game x ← finish x ÷ song length × seconds since the song started; while that
// is still short of the finish the bar stands there, then it rests at its finish and stops.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_Score : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("AddPoints", &Hearts_Score::AddPoints),
                 host::On("StartPlaying", &Hearts_Score::StartPlaying))

  host::Ref<host::Text> scoreString;
  host::Ref<host::Text> scoreText;
  host::Ref<host::Text> scoreTextShadow;
  host::Ref<host::Button> back;
  host::Ref<host::RectTransform> progressBar;
  int puntuacion = 0;
  /// The bar's place as designed (UI units): the end of the progress.
  glm::vec2 progressBarFinishPosition{0.0f};
  /// Seconds of the song.
  float musicTimeDuration = 0.0f;
  /// Host time at which the song started.
  float musicStartTimer = 0.0f;
  bool isPlaying = false;

  /// Registers on the bus, records the bar's finish and the song length, sets the caption.
  void Awake() override;
  void Start() override;
  void Update() override;

  void AddPoints(int puntos);
  void StartPlaying();
  /// A new game: 0 points, the progress bar back at (0, 0).
  void Restart();
  /// The in-game back button: the progress stops, the bar slides out and the menu comes back.
  void Back();
};

}  // namespace mochi
