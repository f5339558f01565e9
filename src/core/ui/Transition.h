#pragma once
// The scene curtain ("cortinilla"): a full-screen panel with a sliding element on its object. It
// starts over the screen; TRANSITION_IN slides it off to the right and the scene comes into view;
// TRANSITION_OUT hides the banner and slides it back, and its arrival sends the element's
// `finalEvent` (EXIT in every scene), on which the scene's controller changes scene.

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace host {
class Canvas;
}

namespace mochi {

class MoveUIelement;

class Transition : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("TransitionIn", &Transition::TransitionIn),
                 host::On("TransitionOut", &Transition::TransitionOut))

  /// The scene's root canvas (scene data).
  host::Ref<host::Canvas> canvas;
  /// Its sliding element, found on its object at creation.
  MoveUIelement* move = nullptr;

  /// Sizes the curtain to the canvas, points its far end one width to the right and registers for
  /// TRANSITION_IN and TRANSITION_OUT: at creation, before the scene's other components start.
  void Awake() override;

  void TransitionIn();
  void TransitionOut();
};

}  // namespace mochi
