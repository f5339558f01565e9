/*
 * Sets up the difficulty menu and reports the player's choice. Start binds the three level buttons
 * to ChooseLevel and the exit button to ExitGame, then writes the localized captions. ChooseLevel
 * sends LEVEL on the bus, which both the game controller and the spawners listen to, and ExitGame
 * closes the curtain.
 */
#include "games/hearts/Hearts_IntroScreen.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"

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

/// The analytics names of the difficulties 1 to 3.
constexpr const char* kLevelNames[] = {"Easy", "Normal", "Hard"};
}  // namespace

void Hearts_IntroScreen::Start() {
  host::Ref<Hearts_IntroScreen> self = RefAs<Hearts_IntroScreen>();
  // The order matters: index 0, 1, 2 becomes level 1, 2, 3 and must agree with `kLevelNames`. The
  // normal button has i = 1, sends level 2 and is reported as "Normal".
  const host::Ref<host::Button>* levels[] = {&easyButton, &normalButton, &hardButton};
  for (int i = 0; i < 3; ++i) {
    if (host::Button* button = levels[i]->Get()) {
      // `i` is captured by value, so each button keeps its own number after the loop has ended.
      button->onClick.Add([self, i] {
        if (Hearts_IntroScreen* menu = self.Get()) menu->ChooseLevel(i + 1);
      });
    }
  }
  if (host::Button* exit = exitButton.Get()) {
    exit->onClick.Add([self] {
      if (Hearts_IntroScreen* menu = self.Get()) menu->ExitGame();
    });
  }
  const LanguageTexts& texts = DataManager::Manager().GetText();
  // The same word goes into three texts, one of them a shadow, so they have to change together or
  // the shadow shows another word.
  for (const host::Ref<host::Text>* label : {&easyText, &easyTextShadow, &easyText2}) {
    kit::SetText(*label, texts.EASY);
  }
  for (const host::Ref<host::Text>* label : {&normalText, &normalTextShadow, &normalText2}) {
    kit::SetText(*label, texts.NORMAL);
  }
  for (const host::Ref<host::Text>* label : {&hardText, &hardTextShadow, &hardText2}) {
    kit::SetText(*label, texts.HARD);
  }
  kit::SetText(bestScoreText, texts.BEST_SCORE);
  kit::SetText(bestScoreTextShadow, texts.BEST_SCORE);
}

// `level` must be 1 to 3, because `level - 1` indexes `kLevelNames` without a check.
void Hearts_IntroScreen::ChooseLevel(int level) {
  // A menu without a MoveUIelement counts as standing still, so its presses are accepted.
  if (MoveUIelement* slide = GetComponent<MoveUIelement>(); slide && slide->isMoving) return;
  host::Log("Hearts game: difficulty " + std::string(kLevelNames[level - 1]));
  EventManager::Manager().Send(Evento::LEVEL, host::Value(level));
  AnalyticsManager& analytics = AnalyticsManager::Manager();
  analytics.SendInteractionEvent(Scene::GameHearts, Interaction::DifficultyModeSelected,
                                 kLevelNames[level - 1]);
  // One choice gives two analytics events: the difficulty by name, and the press that started the
  // game.
  analytics.SendInteractionEvent(Scene::GameHearts, Interaction::ButtonPressed, "Start");
}

void Hearts_IntroScreen::ExitGame() {
  CloseCurtain(transition);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameHearts, Interaction::ButtonPressed,
                                                   "Exit");
}

}  // namespace mochi
