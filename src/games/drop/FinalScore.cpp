/*
 * Fills the panel shown at the end of a game and answers its two buttons. ShowAmazing and
 * ShowGreatJob write the headline, its shadow and the line above the points; neither sets the
 * number in `puntos`. The buttons leave the work to others: try again sends RESTART on the bus,
 * and exit closes the curtain.
 */
#include "games/drop/FinalScore.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/MoveUIelement.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {
using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;
}  // namespace

void FinalScore::Start() {
  host::Ref<FinalScore> self = RefAs<FinalScore>();
  if (host::Button* again = tryAgain.Get()) {
    // The callback holds a reference instead of `this`, so a press that comes after the panel is
    // gone does nothing.
    again->onClick.Add([self] {
      if (FinalScore* panel = self.Get()) panel->TryAgain();
    });
  }
  if (host::Button* out = exit.Get()) {
    out->onClick.Add([self] {
      if (FinalScore* panel = self.Get()) panel->ExitGame();
    });
  }
}

void FinalScore::ShowAmazing() {
  const LanguageTexts& texts = DataManager::Manager().GetText();
  kit::SetText(finalScoreText, texts.UPGRADE_BEST_SCORE, "You beat your best score!");
  kit::SetText(greatJobText, texts.AMAZING, "Amazing!");
  kit::SetText(greatJobTextShadow, texts.AMAZING, "Amazing!");
  // ShowGreatJob sends this same event, so calling one of the two, once per game, keeps the count
  // of finished games right.
  AnalyticsManager::Manager().SendDesignEvent("GameCompleted", Scene::GameDrop);
}

void FinalScore::ShowGreatJob() {
  const LanguageTexts& texts = DataManager::Manager().GetText();
  kit::SetText(finalScoreText, texts.POINTS, "Points");
  kit::SetText(greatJobText, texts.GREAT_JOB, "Great job!");
  kit::SetText(greatJobTextShadow, texts.GREAT_JOB, "Great job!");
  AnalyticsManager::Manager().SendDesignEvent("GameCompleted", Scene::GameDrop);
}

void FinalScore::TryAgain() {
  // A panel without a MoveUIelement counts as standing still, and the press goes through.
  if (MoveUIelement* slide = GetComponent<MoveUIelement>(); slide && slide->isMoving) return;
  EventManager::Manager().Send(Evento::RESTART);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameDrop, Interaction::ButtonPressed,
                                                   "TryAgain");
}

void FinalScore::ExitGame() {
  CloseCurtain(cortinilla);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameDrop, Interaction::ButtonPressed,
                                                   "ExitFromReplay");
}

}  // namespace mochi
