/*
 * Turns the game's bus events into panel changes. START_MENU brings the menu and backdrop in,
 * START_COUNTDOWN swaps the open panel for the count-down and score bar, and DEAD takes the bar
 * out and shows the final panel with the result. INITGAME stops a running count-down and sizes the
 * strip at the bottom. Panels are looked up at each use and skipped when absent, so a scene may
 * leave some out.
 */
#include "games/drop/UIcontrol.h"

#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/TalkingUtils.h"
#include "core/ui/CountDown.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "games/drop/FinalScore.h"
#include "games/drop/ScoreDrop.h"
#include "games/drop/StartMenu.h"
#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void UIcontrol::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::START_MENU);
  bus.Listen(*this, Evento::INITGAME);
  bus.Listen(*this, Evento::DEBUGTEXT);
  bus.Listen(*this, Evento::START_COUNTDOWN);
  bus.Listen(*this, Evento::DEAD);
  if (host::GameObject* curtain = imagenTransicion.Get()) curtain->SetActive(true);
  if (MoveUIelement* slide = MoveUIelement::Of(scoreDrop.Get()))
    scoreDropMoveUi = slide->RefAs<MoveUIelement>();
}

void UIcontrol::Start() {
  if (!canvas.Get()) {
    if (auto* own = Object().GetComponentInParent<host::Canvas>())
      canvas = own->RefAs<host::Canvas>();
  }
}

void UIcontrol::StartMenu() {
  // Inside this class the plain name StartMenu means the method, so the type needs its namespace.
  mochi::StartMenu* menu = startMenu.Get();
  // The panel is made active before its score is refreshed and its slide starts.
  if (menu) menu->Object().SetActive(true);
  if (CountDown* count = countDown.Get()) count->Object().SetActive(false);
  if (menu) {
    menu->Restart();
    if (MoveUIelement* slide = MoveUIelement::Of(menu)) slide->Move();
  }
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) {
    backdrop->Object().SetActive(true);
    backdrop->Show();
  }
}

void UIcontrol::InitGame() {
  SizeAdsSpace();
  if (CountDown* count = countDown.Get()) count->StopCountDown();
}

void UIcontrol::SizeAdsSpace() {
  host::RectTransform* space = adsSpace.Get();
  host::Canvas* root = canvas.Get();
  if (!space || !root) return;
  host::Engine& engine = GetEngine();
  const host::ScreenInfo screen = engine.Os().Screen();
  TalkingUtils& utils = TalkingUtils::Manager();
  // Sized afresh at every menu: without a banner the height starts from nothing, so the strip
  // is not added again on each visit of the menu.
  glm::vec2 size{space->sizeDelta.x, 0.0f};
  if (DataManager::Manager().ShowBanner()) {
    size.y = utils.DistanceFromPixelsToUi(
        *root, static_cast<float>(AdsBanner::Of(engine).GetBannerHeightInPixels()));
  }
  // The part of the display outside the screen area is added to the banner: a full height of 2400
  // over 2300 converts 100 more pixels into UI units.
  if (screen.fullDisplayHeight > screen.height) {
    size.y += utils.DistanceFromPixelsToUi(
        *root, static_cast<float>(screen.fullDisplayHeight - screen.height));
  }
  space->sizeDelta = size;
  if (host::RectTransform* content = uiContent.Get()) {
    // Only the lower edge moves, so the panels keep their other sides and start right above the
    // strip.
    content->SetOffsetMin({content->OffsetMin().x, size.y});
  }
}

void UIcontrol::StartCountDown() {
  FinalScore* final = finalScore.Get();
  MoveUIelement* finalSlide = MoveUIelement::Of(final);
  // A new round can begin from either panel. The final one resting at its end point means a
  // replay, so it slides out; otherwise the start menu does.
  if (finalSlide && finalSlide->AtFinalPoint()) {
    finalSlide->Move();
  } else if (MoveUIelement* menuSlide = MoveUIelement::Of(startMenu.Get())) {
    menuSlide->Move();
  }
  if (CountDown* count = countDown.Get()) count->StartCountDown();
  if (ScoreDrop* bar = scoreDrop.Get()) {
    bar->Object().SetActive(true);
    bar->Restart();
    if (MoveUIelement* slide = scoreDropMoveUi.Get()) slide->Move();
  }
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) backdrop->Hide();
}

void UIcontrol::Dead(int puntos) {
  // The bar came in with the Move of StartCountDown; this one takes it out again.
  if (MoveUIelement* slide = scoreDropMoveUi.Get()) slide->Move();
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) {
    backdrop->Object().SetActive(true);
    backdrop->Show();
  }
  FinalScore* final = finalScore.Get();
  if (!final) return;
  final->Object().SetActive(true);
  if (MoveUIelement* slide = MoveUIelement::Of(final)) slide->Move();
  if (host::Text* score = final->puntos.Get()) score->text = std::to_string(puntos);
  DataManager& data = DataManager::Manager();
  // An equal score is no record: with 300 stored, 300 gets the plain praise, while 301 is saved
  // and gets the higher one.
  if (data.GetInt(DataField::BEST_SCORE) >= puntos) {
    final->ShowGreatJob();
  } else {
    data.SetInt(DataField::BEST_SCORE, puntos);
    final->ShowAmazing();
  }
}

}  // namespace mochi
