/*
 * Runs the start menu of the drop game. Start binds the two buttons, fills the captions from the
 * language texts and calls Restart, which can be called again whenever the stored best score may
 * have changed. Presses end in an event for the start or a closing curtain for the exit, each
 * followed by an analytics record.
 */
#include "games/drop/StartMenu.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/MoveUIelement.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {
using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;
}  // namespace

void StartMenu::Start() {
  // The callbacks hold a reference rather than a bare pointer and test it at each press, so a
  // press after the menu is gone does nothing.
  host::Ref<StartMenu> self = RefAs<StartMenu>();
  if (host::Button* start = startButton.Get()) {
    start->onClick.Add([self] {
      if (StartMenu* menu = self.Get()) menu->PlayGame();
    });
  }
  if (host::Button* exit = exitButton.Get()) {
    exit->onClick.Add([self] {
      if (StartMenu* menu = self.Get()) menu->ExitGame();
    });
  }
  const LanguageTexts& texts = DataManager::Manager().GetText();
  kit::SetText(bestScoreText, texts.SCORE);
  kit::SetText(bestScoreTextShadow, texts.SCORE);
  kit::SetText(pointsText, texts.POINTS);
  kit::SetText(howToText1, texts.DROP_HOW_TO_1);
  kit::SetText(howToText2, texts.DROP_HOW_TO_2);
  Restart();
}

void StartMenu::Restart() {
  const int best = DataManager::Manager().GetInt(DataField::BEST_SCORE);
  if (host::Text* score = bestScore.Get()) score->text = std::to_string(best);
  host::Log("Drop game menu: best score " + std::to_string(best));
}

void StartMenu::PlayGame() {
  // A second press during the slide would otherwise send START_COUNTDOWN again.
  if (MoveUIelement* slide = GetComponent<MoveUIelement>(); slide && slide->isMoving) return;
  EventManager::Manager().Send(Evento::START_COUNTDOWN);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameDrop, Interaction::ButtonPressed,
                                                   "Start");
}

void StartMenu::ExitGame() {
  CloseCurtain(cortinilla);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameDrop, Interaction::ButtonPressed,
                                                   "Exit");
}

}  // namespace mochi
