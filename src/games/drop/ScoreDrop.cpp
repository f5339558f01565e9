/*
 * Keeps the running score and the lives, and shows both in the bar. ADD_POINTS and TAKE_LIFE
 * arrive over the bus; losing the last life sends DEAD with the score, and Restart sets everything
 * back for the next game.
 */
#include "games/drop/ScoreDrop.h"
#include "core/ui/UiKit.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/MoveUIelement.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {

void ShowLife(const host::Ref<host::Image>& life, const host::SpriteRef& picture) {
  if (host::Image* image = life.Get()) image->sprite = picture;
}

}  // namespace

void ScoreDrop::Start() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::ADD_POINTS);
  bus.Listen(*this, Evento::TAKE_LIFE);
  host::Ref<ScoreDrop> self = RefAs<ScoreDrop>();
  if (host::Button* button = back.Get()) {
    button->onClick.Add([self] {
      if (ScoreDrop* bar = self.Get()) bar->Back();
    });
  }
  const std::string& points = DataManager::Manager().GetText().POINTS;
  kit::SetText(puntuacionTexto, points);
  kit::SetText(puntuacionTextoShadow, points);
}

void ScoreDrop::AddPoints(int puntos) {
  puntuacion += puntos;
  host::Log("Drop game: +" + std::to_string(puntos) + " points, " + std::to_string(puntuacion));
  if (host::Text* score = puntuacionString.Get()) score->text = std::to_string(puntuacion);
}

void ScoreDrop::TakeLife() {
  if (lives > 0) host::Log("Drop game: a life lost, " + std::to_string(lives - 1) + " left");
  // `lives` picks the picture to put out: 3 darkens life3, 2 life2, 1 life1. DEAD goes out just on
  // the step from 1 to 0, so a further hit finds 0 and cannot end the game twice.
  switch (lives) {
    case 3:
      ShowLife(life3, vidaOff);
      lives = 2;
      break;
    case 2:
      ShowLife(life2, vidaOff);
      lives = 1;
      break;
    case 1:
      ShowLife(life1, vidaOff);
      lives = 0;
      Death();
      break;
    default:
      break;  // the game is over already
  }
}

// The counter and the pictures must be reset together, since TakeLife chooses its picture by the
// counter alone.
void ScoreDrop::Restart() {
  puntuacion = 0;
  lives = 3;
  ShowLife(life1, vidaOn);
  ShowLife(life2, vidaOn);
  ShowLife(life3, vidaOn);
  if (host::Text* score = puntuacionString.Get()) score->text = std::to_string(puntuacion);
}

void ScoreDrop::Death() {
  // The score travels as the event's value and reaches handlers such as Drop_Game::Dead as their
  // argument.
  EventManager::Manager().Send(Evento::DEAD, host::Value(puntuacion));
}

// Gives up the game for the menu without sending DEAD. Score and lives keep their values here;
// Restart is what clears them.
void ScoreDrop::Back() {
  if (MoveUIelement* slide = GetComponent<MoveUIelement>()) slide->Move();
  EventManager::Manager().Send(Evento::INITGAME);
  AnalyticsManager::Manager().SendInteractionEvent(AnalyticsManager::Scene::GameDrop,
                                                   AnalyticsManager::InteractionType::ButtonPressed,
                                                   "BackIngame");
}

}  // namespace mochi
