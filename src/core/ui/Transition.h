#pragma once
// The scene curtain ("cortinilla"): a full-screen panel with a sliding element on its object. It
// starts over the screen; TRANSITION_IN slides it off to the right and the scene comes into view;
// TRANSITION_OUT hides the banner and slides it back, and its arrival sends the element's
// `finalEvent` (EXIT in every scene), on which the scene's controller changes scene.

#include <string>

#include "core/Evento.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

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

/// How a scene's curtain moves.
struct CurtainOptions {
  /// Seconds of one slide.
  float seconds = 0.6f;
  /// Switch the curtain off once it is open; the scene's controller switches it on again before
  /// it sends TRANSITION_OUT.
  bool switchOffWhenOpen = true;
  /// Sent once open: SHOW_BANNER, or a scene's own first step (which shows the banner itself).
  Evento openEvent = Evento::SHOW_BANNER;
};

/// The scene curtain "Cortinilla" as the last child of `canvas` (so over everything built before
/// it): the curtain picture over the whole canvas, its sliding element and the Transition.
/// Arriving open it sends `openEvent` (SHOW_BANNER: the leaving scene's curtain hid the banner),
/// arriving back over the screen EXIT.
host::GameObject& BuildCurtain(host::Engine& engine, host::GameObject& canvas,
                               const CurtainOptions& options = {});

/// Leaving a scene: switches its curtain on and sends TRANSITION_OUT; the curtain's arrival over
/// the screen sends EXIT.
void CloseCurtain(const host::Ref<host::GameObject>& curtain);

/// The one way out of a scene, once its curtain has closed (on EXIT): records `next` as the data
/// manager's `nextScene` and starts loading "AdsScene", which may show an interstitial and then
/// loads `next`. Without that scene registered, `next` is loaded directly (logged). Returns false
/// when neither can be loaded (the host has logged the unknown name).
bool LeaveThroughAdsScene(host::Engine& engine, const std::string& next);

}  // namespace mochi
