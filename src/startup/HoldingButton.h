#pragma once
// An arrow button that repeats while held: `eventButton` is raised every frame from the touch
// going down on it until the touch lifts or leaves the button. Its picture shows `pressColor`
// while held and its own colour otherwise.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/ui/PointerHandler.h"

namespace mochi {

class HoldingButton : public host::Component, public host::PointerHandler {
 public:
  /// Raised every frame while held.
  host::Listeners<> eventButton;
  glm::vec4 pressColor{0.8f, 0.8f, 0.8f, 1.0f};
  glm::vec4 baseColor{1.0f};  // the picture's colour at creation
  bool isActive = false;      // held
  host::Ref<host::Image> image;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const host::PointerEvent&) override;
  void OnPointerUp(const host::PointerEvent&) override;
  /// A held touch that moves off the button lets it go.
  void OnDrag(const host::PointerEvent& e) override;
  bool TakesDrags() const override { return true; }

 private:
  void Release();
};

}  // namespace mochi
