#pragma once
// The frames-per-second counter at the top of the screen, drawn by the immediate-mode overlay:
// about every 0.15 s it shows the rate of one frame ("FPS :60"), or "Pause" while the time scale
// is not 1.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Task.h"
#include "host/render/GuiOverlay.h"

namespace mochi {

class FPSDisplay : public host::OverlayDrawer {
 public:
  /// Dark blue, opaque.
  glm::vec4 color{0.0f, 0.0f, 0.5f, 1.0f};
  host::TextAnchor textAnchor = host::TextAnchor::UpperRight;
  float fps = 0.0f;
  std::string label;
  /// Pixels from the top left; the top strip of the screen once started.
  glm::vec4 rect{0.0f, 0.0f, 100.0f, 100.0f};
  host::GuiStyle style;

  void Start() override;
  void OnGUI(host::GuiOverlay& gui) override;

 private:
  host::Task Measure();
};

}  // namespace mochi
