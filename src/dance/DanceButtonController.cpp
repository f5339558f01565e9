#include "core/ui/Transition.h"
#include "dance/DanceButtonController.h"

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/os/Input.h"
#include "host/os/Log.h"

namespace mochi {

void DanceButtonController::Awake() {
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
}

void DanceButtonController::Start() {
  BannerManager::Start();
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

void DanceButtonController::Update() {
  if (GetEngine().Input().BackPressed()) GoBack();
}

void DanceButtonController::PlayDance(const std::string& dance) {
  if (dance != animationCancelled) {
    if (host::Animator* shadow = shadowAnimator.Get()) shadow->SetTrigger(triggerCancel);
  }
  if (host::Animator* mochi = animator_.Get()) {
    mochi->SetTrigger(dance);
  } else {
    host::LogError("animator is not found");
  }
  AnalyticsManager::Manager().SendInteractionEvent(
      AnalyticsManager::Scene::Dance, AnalyticsManager::InteractionType::DanceSelected, dance);
}

void DanceButtonController::GoBack() {
  CloseCurtain(cortinilla);
}

void DanceButtonController::Exit() {
  if (leaving_) return;  // the scene is already on its way out
  leaving_ = true;
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

}  // namespace mochi
