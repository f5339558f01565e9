/*
 * Moves the hearts game from screen to screen in answer to bus events. Panels are slid by
 * MoveUIelement::Move, which carries no direction, so each handler relies on where the earlier
 * ones left them: StartCountDown brings the score bar in and EndGame sends it out again. The level
 * kept by Level stays until the next choice, and EndGame uses it to pick which record the points
 * are held against. The camera tilt stands apart from this flow and depends only on the banner and
 * the screen size.
 */
#include "games/hearts/Hearts_UiControl.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/CountDown.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "games/hearts/HeartsTexts.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "games/hearts/Hearts_FinalScore.h"
#include "games/hearts/Hearts_IntroScreen.h"
#include "games/hearts/Hearts_Score.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"

namespace mochi {

namespace {

/// The best-score key of a difficulty: 1 easy, 3 hard, anything else normal.
DataField BestScoreKey(int level) {
  // A level of 0, the value before any LEVEL event has come, also lands on the normal record.
  switch (level) {
    case 1:
      return DataField::HEARTS_EASY_BEST_SCORE;
    case 3:
      return DataField::HEARTS_HARD_BEST_SCORE;
    default:
      return DataField::HEARTS_NORMAL_BEST_SCORE;
  }
}

}  // namespace

void Hearts_UiControl::Awake() {
  EventManager& bus = EventManager::Manager();
  // Each event listed here has its handler in the class's MOCHI_HANDLERS_EXTEND table; a new step
  // needs an entry in both.
  for (Evento e : {Evento::START_MENU, Evento::LEVEL, Evento::INITGAME, Evento::START_COUNTDOWN,
                   Evento::START_PLAYING, Evento::ENDGAME}) {
    bus.Listen(*this, e);
  }
  if (host::GameObject* curtain = imagenTransicion.Get()) curtain->SetActive(true);
  // Tilted already for the scene's first frame, which is drawn before anything starts: the
  // stage made ready under the curtain is then the stage that shows (Start tilts it again when
  // the banner has changed meanwhile).
  ResizeScreen();
}

// Each obstruction adds 33 degrees times its size as a share of `height`. With a height of 1650, a
// banner of 150 gives 3 degrees and a full display of 1750 adds 2 more, so the result is 5.
float Hearts_UiControl::CameraTilt(float bannerPixels, float height, float fullHeight) {
  // Both shares divide by the height, so a screen without one asks for no tilt.
  if (height <= 0.0f) return 0.0f;
  float tilt = 0.0f;
  if (bannerPixels > 0.0f) tilt = bannerPixels / height * 33.0f;
  if (fullHeight > height) tilt += (fullHeight - height) / height * 33.0f;
  return tilt;
}

void Hearts_UiControl::ResizeScreen() {
  host::Engine& engine = GetEngine();
  const host::ScreenInfo screen = engine.Os().Screen();
  const float banner = DataManager::Manager().ShowBanner()
                           ? static_cast<float>(AdsBanner::Of(engine).GetBannerHeightInPixels())
                           : 0.0f;
  const float tilt = CameraTilt(banner, static_cast<float>(screen.height),
                                static_cast<float>(screen.fullDisplayHeight));
  // With nothing to clear, the camera keeps its present rotation and baseCameraRotation is not
  // applied either.
  if (tilt <= 0.0f) return;
  if (host::Camera* view = camera.Get()) {
    // The rotation is built from scratch and replaces the old one, so repeated calls do not add
    // up.
    const glm::quat turned =
        glm::angleAxis(glm::radians(tilt + baseCameraRotation), glm::vec3(1.0f, 0.0f, 0.0f));
    // The same inputs give exactly the same quaternion, so a repeated call ends here without
    // another log line.
    if (view->GetTransform().localRotation == turned) return;
    view->GetTransform().localRotation = turned;
    host::Log("Hearts game: the camera looks " + std::to_string(tilt + baseCameraRotation) +
              " degrees down, clear of the banner");
  }
}

void Hearts_UiControl::StartMenu() {
  ShowBanner();
  Hearts_IntroScreen* menu = introScreen.Get();
  if (!menu) return;
  menu->Object().SetActive(true);
  ShowBestScores(menu->recordEasy, menu->recordNormal, menu->recordHard);
  DataManager& data = DataManager::Manager();
  host::Log("Hearts game menu: best scores " +
            std::to_string(data.GetInt(DataField::HEARTS_EASY_BEST_SCORE)) + " " +
            std::to_string(data.GetInt(DataField::HEARTS_NORMAL_BEST_SCORE)) + " " +
            std::to_string(data.GetInt(DataField::HEARTS_HARD_BEST_SCORE)));
  if (MoveUIelement* slide = MoveUIelement::Of(menu)) slide->Move();
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) {
    backdrop->Object().SetActive(true);
    backdrop->Show();
  }
}

void Hearts_UiControl::Level(int lev) {
  level = lev;
}

void Hearts_UiControl::InitGame() {
  if (CountDown* count = countDown.Get()) count->StopCountDown();
  // START_MENU (sent by the game on the same event) toggles the menu too: the second toggle
  // comes while the first slide runs and is ignored, so the two make one slide.
  if (MoveUIelement* slide = MoveUIelement::Of(introScreen.Get())) slide->Move();
}

void Hearts_UiControl::StartCountDown() {
  Hearts_FinalScore* final = finalScore.Get();
  MoveUIelement* finalSlide = MoveUIelement::Of(final);
  // A count-down can start from the final panel (another game) or from the menu; only the one that
  // is on screen may be moved, as Move would bring the other one in.
  if (finalSlide && finalSlide->AtFinalPoint()) {
    finalSlide->Move();
  } else if (MoveUIelement* menuSlide = MoveUIelement::Of(introScreen.Get())) {
    menuSlide->Move();
  }
  if (CountDown* count = countDown.Get()) count->StartCountDown();
  if (Hearts_AudioManager* audio = Hearts_AudioManager::Manager()) {
    audio->PlaySound(Hearts_AudioManager::SoundsHearts::COUNT);
  }
  if (Hearts_Score* bar = score.Get()) {
    bar->Object().SetActive(true);
    bar->Restart();
    if (MoveUIelement* slide = MoveUIelement::Of(bar)) slide->Move();
  }
}

void Hearts_UiControl::StartPlaying() {
  // The backdrop goes only now, so it stays up behind the whole count-down.
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) backdrop->Hide();
}

void Hearts_UiControl::EndGame() {
  Hearts_FinalScore* final = finalScore.Get();
  Hearts_Score* bar = score.Get();
  // Without both panels the game ends with no record stored.
  if (!final || !bar) return;
  final->Object().SetActive(true);
  const int points = bar->puntuacion;
  const DataField key = BestScoreKey(level);
  DataManager& data = DataManager::Manager();
  // Only a strictly higher score is a record: with a best of 12, 13 points raise the count and
  // replace it, while another 12 get the plain praise.
  if (points > data.GetInt(key)) {
    data.SetInt(DataField::NEW_BEST_SCORE_COUNT, data.GetInt(DataField::NEW_BEST_SCORE_COUNT) + 1);
    final->ShowAmazing();
    // Has to come before ShowBestScores below, which is handed the panel's record fields but not
    // the new points.
    data.SetInt(key, points);
  } else {
    final->ShowGreatJob();
  }
  host::Log("Hearts game over: " + std::to_string(points) + " points");
  if (host::Text* shown = final->puntos.Get()) shown->text = std::to_string(points);
  ShowBestScores(final->recordEasy, final->recordNormal, final->recordHard);
  if (MoveUIelement* slide = MoveUIelement::Of(bar)) slide->Move();
  if (MoveUIelement* slide = MoveUIelement::Of(final)) slide->Move();
  if (ProgressiveVisibility* backdrop = uiBackground.Get()) {
    backdrop->Object().SetActive(true);
    backdrop->Show();
  }
}

}  // namespace mochi
