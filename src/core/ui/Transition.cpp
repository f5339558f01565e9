/*
 * Covers the screen while scenes change, and starts the change itself. BuildCurtain puts a
 * picture, a MoveUIelement and a Transition on one object; Awake then sizes it and listens for the
 * two transition events. Both handlers end in the same Move() call, so the direction is not chosen
 * here. On leaving, CloseCurtain comes first, and LeaveThroughAdsScene follows once EXIT has been
 * sent.
 */
#include "core/ui/Transition.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace mochi {

void Transition::Awake() {
  host::RectTransform* own = GetComponent<host::RectTransform>();
  if (host::Canvas* root = canvas.Get(); root && own) {
    own->SetSize(root->Size());
  } else {
    host::LogError("Transition on '" + Object().Name() + "' has no canvas or no layout box");
  }
  move = GetComponent<MoveUIelement>();
  if (move && own) {
    // Read after SetSize, so the far end lies a full canvas width away: a canvas 1080 wide gives
    // (1080, 0).
    move->puntoFinal = {own->Size().x, 0.0f};
  } else if (!move) {
    host::LogError("Transition on '" + Object().Name() + "' has no sliding element");
  }
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::TRANSITION_IN);
  bus.Listen(*this, Evento::TRANSITION_OUT);
}

void Transition::TransitionIn() {
  if (move) move->Move();
}

void Transition::TransitionOut() {
  AdsBanner::Of(GetEngine()).ToggleBanner(false);
  if (move) move->Move();
}

host::GameObject& BuildCurtain(host::Engine& engine, host::GameObject& canvas,
                               const CurtainOptions& options) {
  host::Canvas* root = canvas.GetComponent<host::Canvas>();
  const glm::vec2 size = root ? root->Size() : glm::vec2(1080.0f, 1920.0f);
  host::GameObject& curtain =
      kit::Element(engine, "Cortinilla", canvas, kit::kCentre, {0.0f, 0.0f}, size);
  kit::Picture(curtain, kit::UiSprite(engine, "ui_curtain"), kit::Touches::Catch);
  auto& move = curtain.AddComponent<MoveUIelement>();
  move.tiempoDeTransicion = options.seconds;
  move.initEvent = options.openEvent;
  move.finalEvent = Evento::EXIT;
  move.disappearOnFinal = options.switchOffWhenOpen;
  auto& transition = curtain.AddComponent<Transition>();
  // Awake takes the curtain's size from this reference and logs an error when it is empty.
  if (root) transition.canvas = root->RefAs<host::Canvas>();
  return curtain;
}

void CloseCurtain(const host::Ref<host::GameObject>& curtain) {
  // A curtain built with switchOffWhenOpen is off by now, so it is switched on before the event
  // goes out. With an empty reference the event is still sent.
  if (host::GameObject* o = curtain.Get()) o->SetActive(true);
  EventManager::Manager().Send(Evento::TRANSITION_OUT);
}

// On the way through the ads scene, true means that the load has started, not that it has
// finished.
bool LeaveThroughAdsScene(host::Engine& engine, const std::string& next) {
  host::SceneManager& scenes = engine.Scenes();
  // Recorded before either load starts, because the ads scene goes on to the scene named here.
  DataManager::Manager().nextScene = next;
  scenes.ReadAhead(next);  // while "AdsScene" (and any ad) shows
  if (!scenes.Has(scenes::kAds)) {
    host::Log(std::string("No \"") + scenes::kAds + "\" registered: loading " + next + " directly");
    return scenes.LoadScene(next);
  }
  host::Log("Leaving " + scenes.ActiveSceneName() + " for " + next + " through " + scenes::kAds);
  // The scene manager polls the load itself: it switches at the end of the next frame.
  return scenes.LoadSceneAsync(scenes::kAds) != nullptr;
}

}  // namespace mochi
