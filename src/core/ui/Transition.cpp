#include "core/ui/Transition.h"

#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/MoveUIelement.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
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

}  // namespace mochi
