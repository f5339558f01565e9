/*
 * Fills the final panel and turns its two buttons into actions. ShowAmazing and ShowGreatJob each
 * choose a caption and a headline and hand them to ShowCaptions, which writes them along with the
 * captions common to both and reports the finished game. Play again goes out as RESTART on the
 * bus, while exit only closes the curtain. Start has to run before either button reacts.
 */
#include "games/hearts/Hearts_FinalScore.h"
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
}  // namespace

void Hearts_FinalScore::Start() {
  // The handlers hold a Ref and ask it for the panel on every click, so a click does nothing once
  // Get() gives null.
  host::Ref<Hearts_FinalScore> self = RefAs<Hearts_FinalScore>();
  if (host::Button* again = playAgain.Get()) {
    again->onClick.Add([self] {
      if (Hearts_FinalScore* panel = self.Get()) panel->PlayAgain();
    });
  }
  if (host::Button* out = exitButton.Get()) {
    out->onClick.Add([self] {
      if (Hearts_FinalScore* panel = self.Get()) panel->ExitGame();
    });
  }
}

// Sends GameCompleted on every call, so the panel must be shown once per game or the game is
// counted twice.
void Hearts_FinalScore::ShowCaptions(const Words& caption, const Words& headline) {
  const LanguageTexts& texts = DataManager::Manager().GetText();
  kit::SetText(bestScore, texts.BEST_SCORE);
  kit::SetText(bestScoreShadow, texts.BEST_SCORE);
  kit::SetText(easyText, texts.EASY);
  kit::SetText(normalText, texts.NORMAL);
  kit::SetText(hardText, texts.HARD);
  kit::SetText(finalScoreText, caption.text, caption.fallback);
  kit::SetText(greatJobText, headline.text, headline.fallback);
  kit::SetText(greatJobTextShadow, headline.text, headline.fallback);
  AnalyticsManager::Manager().SendDesignEvent("GameCompleted", Scene::GameHearts);
}

void Hearts_FinalScore::ShowAmazing() {
  const LanguageTexts& texts = DataManager::Manager().GetText();
  host::Log("Hearts game final panel: a new best score");
  // Each Words holds a reference to the localized string, not a copy, so it is good for this call
  // only and must not be stored.
  ShowCaptions({texts.UPGRADE_BEST_SCORE, "You beat your best score!"},
               {texts.AMAZING, "Amazing!"});
}

void Hearts_FinalScore::ShowGreatJob() {
  const LanguageTexts& texts = DataManager::Manager().GetText();
  host::Log("Hearts game final panel: great job");
  ShowCaptions({texts.POINTS, "Points"}, {texts.GREAT_JOB, "Great job!"});
}

void Hearts_FinalScore::PlayAgain() {
  // Returns before both the event and the analytics, so an ignored press is not counted either.
  // Without a MoveUIelement on this object the press goes through.
  if (MoveUIelement* slide = GetComponent<MoveUIelement>(); slide && slide->isMoving) return;
  EventManager::Manager().Send(Evento::RESTART);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameHearts, Interaction::ButtonPressed,
                                                   "TryAgain");
}

void Hearts_FinalScore::ExitGame() {
  CloseCurtain(transition);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::GameHearts, Interaction::ButtonPressed,
                                                   "ExitFromReplay");
}

}  // namespace mochi
