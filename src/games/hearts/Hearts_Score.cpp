/*
 * Keeps the points of a running game and slides the progress bar in time with the song. Awake
 * records the bar's designed place and the song length, StartPlaying notes the start time, and
 * Update works out the bar's position from the two. AddPoints raises the score, Restart clears it
 * for the next game, and Back breaks the game off.
 */
#include "games/hearts/Hearts_Score.h"
#include "core/ui/UiKit.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/MoveUIelement.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void Hearts_Score::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::ADD_POINTS);
  bus.Listen(*this, Evento::START_PLAYING);
  bus.Listen(*this, Evento::TAKE_LIFE);  // registered, as the game always has; nothing sends it
  if (host::RectTransform* bar = progressBar.Get()) {
    // The designed place has to be saved before the bar moves to its start at (0, 0), or the end
    // of the progress would be lost.
    progressBarFinishPosition = bar->anchoredPosition;
    bar->anchoredPosition = {0.0f, 0.0f};
  }
  // Without the manager `musicTimeDuration` stays 0, and Update then puts the bar at its finish on
  // the first frame.
  if (Hearts_AudioManager* audio = Hearts_AudioManager::Manager()) {
    musicTimeDuration = audio->endTimer;
  } else {
    host::LogError("Hearts game: the score bar was made before the audio manager");
  }
  const std::string& points = DataManager::Manager().GetText().POINTS;
  kit::SetText(scoreText, points);
  kit::SetText(scoreTextShadow, points);
}

void Hearts_Score::Start() {
  host::Ref<Hearts_Score> self = RefAs<Hearts_Score>();
  if (host::Button* button = back.Get()) {
    button->onClick.Add([self] {
      if (Hearts_Score* bar = self.Get()) bar->Back();
    });
  }
}

void Hearts_Score::Update() {
  if (!isPlaying) return;
  host::RectTransform* bar = progressBar.Get();
  if (!bar) return;
  const float elapsed = GetEngine().Clock().Time() - musicStartTimer;
  // With a finish of -600 and a song of 120 s, 30 s in gives -600 / 120 * 30 = -150. A length of 0
  // skips the division and gives the finish itself.
  const float x = musicTimeDuration > 0.0f
                      ? progressBarFinishPosition.x / musicTimeDuration * elapsed
                      : progressBarFinishPosition.x;
  // The finish is negative, so a greater x means the bar is still on its way: -150 > -600 moves it
  // there. At 120 s x equals -600, the test fails and the bar rests.
  if (x > progressBarFinishPosition.x) {
    bar->anchoredPosition = {x, bar->anchoredPosition.y};
  } else {
    bar->anchoredPosition = progressBarFinishPosition;
    isPlaying = false;
  }
}

void Hearts_Score::AddPoints(int puntos) {
  puntuacion += puntos;
  host::Log("Hearts game: +" + std::to_string(puntos) + " points, " + std::to_string(puntuacion));
  if (host::Text* score = scoreString.Get()) score->text = std::to_string(puntuacion);
}

void Hearts_Score::StartPlaying() {
  isPlaying = true;
  musicStartTimer = GetEngine().Clock().Time();
}

// Awake does not register for RESTART, so this has to be called directly. The start time is left
// alone, as StartPlaying sets it anew.
void Hearts_Score::Restart() {
  puntuacion = 0;
  if (host::Text* score = scoreString.Get()) score->text = std::to_string(puntuacion);
  if (host::RectTransform* bar = progressBar.Get()) bar->anchoredPosition = {0.0f, 0.0f};
}

// Stops the progress first, then sends INITGAME, on which the controller halts the spawners and
// the music. The points stay as they are until Restart.
void Hearts_Score::Back() {
  isPlaying = false;
  if (MoveUIelement* slide = GetComponent<MoveUIelement>()) slide->Move();
  EventManager::Manager().Send(Evento::INITGAME);
  AnalyticsManager::Manager().SendInteractionEvent(AnalyticsManager::Scene::GameHearts,
                                                   AnalyticsManager::InteractionType::ButtonPressed,
                                                   "BackIngame");
}

}  // namespace mochi
