/*
 * Runs the puzzle room from entry to exit and fits the puzzles into the space that a banner and
 * the system's strip leave. Start registers for EXIT before it sends TRANSITION_IN and shuffles
 * the linked puzzle. Leaving takes two steps, GoBack for the curtain and Exit for the change of
 * scene, each with its own flag so that it happens once. ResizeScreen gathers the lost height and
 * the downward shift in two fields, then applies both to the container at the end.
 */
#include "games/puzzle/PuzzleUIController.h"
#include "core/ui/Transition.h"

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/TalkingUtils.h"
#include "games/puzzle/reset.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace mochi {

namespace {
/// The smallest share of its area the container is scaled to.
constexpr float kMinimumScale = 0.25f;
using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;
}  // namespace

void PuzzleUIController::Awake() {
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
}

void PuzzleUIController::Start() {
  BannerManager::Start();
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::EXIT);
  bus.Send(Evento::TRANSITION_IN);
  // The reset's own Start shuffles too, so this puzzle can be shuffled twice; the later shuffle
  // simply replaces the earlier one. Without a link the step is skipped.
  if (reset* first = res.Get()) first->ResetPuzzle();
  AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Puzzle);
}

void PuzzleUIController::Update() {
  if (GetEngine().Input().BackPressed()) GoBack();
}

// Update calls this on a back press, so the flag keeps repeated presses from reporting the exit or
// closing the curtain again.
void PuzzleUIController::GoBack() {
  if (leaving_) return;  // the curtain is already closing
  leaving_ = true;
  AnalyticsManager::Manager().SendInteractionEvent(Scene::Puzzle, Interaction::ButtonPressed,
                                                   "Exit");
  CloseCurtain(cortinilla);
}

void PuzzleUIController::Exit() {
  if (exited_) return;
  exited_ = true;
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

void PuzzleUIController::ResizeScreen() {
  host::RectTransform* main = mainUi.Get();
  host::GameObject* container = contenedor.Get();
  host::Canvas* root = canvas.Get();
  if (!main || !container || !root) {
    auto set = [](const void* p) { return p ? "True" : "False"; };
    host::LogError(std::string("Can't resize the puzzle, null checks: mainUI ") + set(main) +
                   "\ncontenedor " + set(container) + "\ncanvas " + set(root));
    return;
  }
  host::Engine& engine = GetEngine();
  TalkingUtils& utils = TalkingUtils::Manager();
  // Read before a top banner moves the main UI below, so the height is that of the unshifted
  // layout. It is the divisor of the scale, hence the check for a value above zero.
  baseToCalculateScale = main->OffsetMin().y;
  if (baseToCalculateScale <= 0.0f) {
    host::LogError("Can't resize the puzzle: the main UI's bottom inset is " +
                   std::to_string(baseToCalculateScale) + ", not above 0");
    return;
  }
  if (DataManager::Manager().ShowBanner()) {
    AdsBanner& banner = AdsBanner::Of(engine);
    const bool top = banner.IsBannerTop();
    host::Log(std::string("must show banner, bottom? ") + (top ? "false" : "true"));
    const float c =
        utils.DistanceFromPixelsToUi(*root, static_cast<float>(banner.GetBannerHeightInPixels()));
    totalDistaceToCalculateScale += c;
    if (top) {
      // A bottom banner only shrinks the area; a top one also pushes the main UI down, and the
      // negative total makes the container follow it.
      totalDistanceToCalculatePosition -= c;
      main->anchoredPosition.y -= c;
    }
  }
  const host::ScreenInfo screen = engine.Os().Screen();
  if (screen.fullDisplayHeight > screen.height) {
    totalDistaceToCalculateScale += utils.DistanceFromPixelsToUi(
        *root, static_cast<float>(screen.fullDisplayHeight - screen.height));
  }
  // The share of the height that remains: with an inset of 1000, a banner of 150 and a strip of 50
  // the total is 200 and the scale 0.8.
  float s = (baseToCalculateScale - totalDistaceToCalculateScale) / baseToCalculateScale;
  if (s < kMinimumScale) {
    // A banner and strip as tall as the whole area would flip or hide the puzzles.
    host::LogError("Puzzle layout: the banner and reserved strip leave " + std::to_string(s) +
                   " of the area; the puzzles keep " + std::to_string(kMinimumScale));
    s = kMinimumScale;
  }
  container->transform.localScale = glm::vec3(s);
  // The total is in canvas units while the container sits in scene space, so it is converted
  // first. It stays zero without a top banner.
  container->transform.localPosition.y +=
      utils.DistanceFromUiToScene(*root, totalDistanceToCalculatePosition);
}

}  // namespace mochi
