/*
 * Ties the dance room's buttons to the curtain, to two state machines and to the analytics.
 * Start() finds the animator that PlayDance() later triggers and registers for EXIT, which has to
 * be in place before GoBack() closes the curtain. GoBack() itself changes no scene; Exit() does,
 * once, when that event arrives.
 */
#include "dance/DanceButtonController.h"
#include "core/ui/Transition.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "character/MochiPlacement.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"

namespace mochi {

void DanceButtonController::Awake() {
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
}

void DanceButtonController::Start() {
  // The base start does the layout first; the strip's top edge is measured after it.
  BannerManager::Start();
  KeepMochiAboveStrip();
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::EXIT);
  // The curtain's own start may come after ours; a second start of its move is ignored.
  bus.Send(Evento::TRANSITION_IN);
  animator_ = {};
  if (host::GameObject* mochi = character.Get()) {
    if (auto* found = mochi->GetComponent<host::Animator>()) {
      animator_ = found->RefAs<host::Animator>();
    }
  }
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::Dance);
}

void DanceButtonController::KeepMochiAboveStrip() {
  host::GameObject* mochi = character.Get();
  host::Camera* camera = host::Camera::Main(GetEngine());
  if (!mochi || !camera) return;
  ClearOfUi clear;
  clear.element = danceStrip.Get();
  clear.canvas = canvas.Get();
  clear.edge = UiEdge::Top;
  clear.side = KeepSide::Above;
  clear.gap = 0.1f;  // world units between the strip and the feet
  const float moved = KeepMochiClearOf(*mochi, *camera, clear);
  if (moved > 0.0f) {
    host::Log("Dance room: Mochi raised by " + std::to_string(moved) +
              " to stand above the dance strip");
  }
}

void DanceButtonController::Update() {
  if (GetEngine().Input().BackPressed()) GoBack();
}

void DanceButtonController::PlayDance(const std::string& dance) {
  // With the default names, "Culete" triggers only Mochi, while any other dance also fires
  // "KillShadowCulete" on the shadow, before Mochi's own trigger.
  if (dance != animationCancelled) {
    if (host::Animator* shadow = shadowAnimator.Get()) shadow->SetTrigger(triggerCancel);
  }
  if (host::Animator* mochi = animator_.Get()) {
    mochi->SetTrigger(dance);
  } else {
    host::LogError("animator is not found");
  }
  // Sent even when no animator was found: the touch counts as a choice either way.
  AnalyticsManager::Manager().SendInteractionEvent(
      AnalyticsManager::Scene::Dance, AnalyticsManager::InteractionType::DanceSelected, dance);
}

void DanceButtonController::GoBack() {
  CloseCurtain(cortinilla);
}

void DanceButtonController::Exit() {
  if (leaving_) return;  // the scene is already on its way out
  // Never set back, so a second EXIT cannot start another scene load.
  leaving_ = true;
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

}  // namespace mochi
