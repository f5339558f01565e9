#pragma once
// Keeps a scene's buttons clear of the advertising banner and of the strip the system keeps at the
// bottom of the screen (a navigation bar): at start, the top block moves down under a top banner,
// or the bottom block up above a bottom banner, and the bottom block up above the reserved strip.
// The resize runs once, with the banner height known at that moment.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class UIScreenResizer : public host::Component {
 public:
  /// The UI block laid out from the top of the screen.
  host::Ref<host::RectTransform> mainUi;
  /// The UI block laid out from the bottom of the screen.
  host::Ref<host::RectTransform> bottomUi;
  /// The scene's root canvas, for conversions.
  host::Ref<host::Canvas> canvas;

  void Start() override;
  /// The common model; scenes whose layout is not a top plus a bottom block supply their own.
  virtual void ResizeScreen();
};

/// "(x, y)" with one decimal each, as the resize lines print positions.
std::string FormatUiPoint(glm::vec2 point);

}  // namespace mochi
