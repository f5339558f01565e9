#pragma once
// Fades a UI image in and out at `velocity` alpha units per second up to `maxAlpha`. Shown, the
// image catches touches (nothing behind it gets them); hidden, it lets them through.

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace host {
class Image;
}

namespace mochi {

class ProgressiveVisibility : public host::Component {
 public:
  float velocity = 1.0f;
  float maxAlpha = 1.0f;
  float alpha = 0.0f;
  bool showing = false;
  bool animating = false;
  host::Ref<host::Image> image;

  void Awake() override;
  void Update() override;

  void Show() {
    showing = true;
    animating = true;
  }
  void Hide() {
    showing = false;
    animating = true;
  }
};

}  // namespace mochi
