#include "talking/TalkingUiController.h"
#include "core/SceneNames.h"
#include "core/ui/Transition.h"

#include "analytics/AnalyticsManager.h"
#include "collection/ShowCollection.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {

using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;

// A link that is null counts as inactive, so callers can pass Get() unchecked.
bool Active(const host::Component* c) {
  return c && c->Object().ActiveSelf();
}

}  // namespace

void TalkingUiController::Start() {
  host::Engine& engine = GetEngine();
  AdsBanner& banner = AdsBanner::Of(engine);
  banner.SetBannerTop(false);  // the home scene's banner sits at the bottom
  BannerManager::Start();
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::EXIT);
  bus.Listen(*this, Evento::SET_OFF);
  bus.Listen(*this, Evento::SCREEN_COLLECTION);

  DataManager& data = DataManager::Manager();
  host::GameObject* curtain = cortinilla.Get();
  if (curtain) curtain->SetActive(true);
  const bool resumed = data.fromPause;
  if (data.fromPause) {
    // Back from a pause: the scene shows at once, without the curtain.
    if (curtain) {
      if (auto* move = curtain->GetComponent<MoveUIelement>()) move->SetOnFinalPoint();
      curtain->SetActive(false);
    }
    data.fromPause = false;
  } else {
    bus.Send(Evento::TRANSITION_IN);
  }
  if (data.fromCollection) OpenCollection();
  banner.LoadBanner();
  if (resumed) {
    // No curtain opens to show the banner, and the banner outlives the scene in whatever state
    // the old one left it (hidden under an open selector): it follows this selector, which
    // starts closed.
    const MoveUIelement* selector = gameSelector.Get();
    banner.ToggleBanner(!selector || selector->IsStartPosition());
  }
  AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Talking);
}

void TalkingUiController::Update() {
  host::Engine& engine = GetEngine();
  if (!engine.Input().BackPressed()) return;
  if (Active(gameSelector.Get())) {
    CloseGameSelector();
  } else {
    host::Log("Back key on the home scene: the app goes to the background");
    engine.Os().MoveToBackground();
  }
}

void TalkingUiController::OnApplicationPause(bool paused) {
  DataManager& data = DataManager::Manager();
  if (paused) {
    data.fromPause = true;
    if (MoveUIelement* move = CollectionMove(); move && !move->IsStartPosition()) {
      data.fromCollection = true;
    }
    return;
  }
  GetEngine().Scenes().LoadScene(scenes::kHome);
}

void TalkingUiController::OpenGameSelector() {
  if (host::Text* title = selectorText.Get()) {
    const std::string& text = DataManager::Manager().GetText().SELECT_GAME;
    if (!text.empty()) title->text = text;  // no language file read yet: the scene's own title
  }
  if (ProgressiveVisibility* background = UiBackground.Get()) {
    background->Object().SetActive(true);
    background->Show();
  }
  if (MoveUIelement* selector = gameSelector.Get()) {
    // The selector is built switched off, so it is activated before it is told to move.
    selector->Object().SetActive(true);
    selector->Move();
  }
  AnalyticsManager::Manager().SendInteractionEvent(Scene::Talking, Interaction::ButtonPressed,
                                                   "GameSelector");
}

// The same Move() that brought the panel up sends it back. Both objects stay active here so the
// fade and slide can be seen; SetOff switches them off on arrival.
void TalkingUiController::CloseGameSelector() {
  if (ProgressiveVisibility* background = UiBackground.Get()) background->Hide();
  if (MoveUIelement* selector = gameSelector.Get()) selector->Move();
}

void TalkingUiController::SetOff() {
  host::Log("show banner");
  AdsBanner::Of(GetEngine()).ToggleBanner(true);
  if (ProgressiveVisibility* background = UiBackground.Get()) {
    background->Object().SetActive(false);
  }
  if (MoveUIelement* selector = gameSelector.Get()) selector->Object().SetActive(false);
}

void TalkingUiController::OpenScene(const std::string& scene) {
  if (scene == scenes::kMusic) AdsBanner::Of(GetEngine()).SetBannerTop(true);
  nextScene = scene;
  // The room's large sounds are read on the file worker while the curtain closes.
  GetEngine().Scenes().ReadAhead(scene);
  CloseCurtain(cortinilla);
  AnalyticsManager::Manager().SendInteractionEvent(Scene::Talking, Interaction::ButtonPressed,
                                                   scene);
}

void TalkingUiController::Exit() {
  if (leaving_) return;  // the scene is already on its way out
  leaving_ = true;
  host::Log("cambio de scena");
  LeaveThroughAdsScene(GetEngine(), nextScene);
}

MoveUIelement* TalkingUiController::CollectionMove() const {
  host::GameObject* screen = collection.Get();
  return screen ? screen->GetComponent<MoveUIelement>() : nullptr;
}

void TalkingUiController::OpenCollection() {
  host::GameObject* screen = collection.Get();
  if (!screen) {
    host::LogError("OpenCollection: the home scene has no collection screen");
    return;
  }
  if (Active(gameSelector.Get()) && Active(UiBackground.Get())) CloseGameSelector();
  DataManager& data = DataManager::Manager();
  // Mochi stays in the room until the panel covers it: at once when the panel is put straight
  // on its open place (back from a pause), else when the panel has slid in (ScreenCollection).
  if (data.fromCollection) {
    if (host::GameObject* character = mochi.Get()) character->SetActive(false);
  }
  if (!collectionIsSetted) {
    collectionIsSetted = true;
    StartSequence(data.GetCollectionConfig([] {}));
    StartSequence(ShowCollection(verticalLayout, CollectionCell));
  }
  screen->SetActive(true);
  if (!data.fromCollection) {
    if (MoveUIelement* move = CollectionMove()) move->Move();
    AnalyticsManager::Manager().SendInteractionEvent(Scene::Talking, Interaction::ButtonPressed,
                                                     "Collection");
  }
}

void TalkingUiController::ScreenCollection() {
  if (host::GameObject* character = mochi.Get()) character->SetActive(false);
  AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Collection);
}

}  // namespace mochi
