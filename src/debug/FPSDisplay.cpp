#include "debug/FPSDisplay.h"

#include <cfenv>
#include <cmath>

#include "debug/DebugNumber.h"
#include "host/core/Engine.h"

namespace mochi {

void FPSDisplay::Start() {
  const host::ScreenInfo screen = GetEngine().Os().Screen();
  rect = {0.0f, 0.0f, static_cast<float>(screen.width),
          static_cast<float>((2 * screen.height) / 100)};
  style = host::GuiStyle{};
  style.alignment = textAnchor;
  style.fontSize = (2 * screen.height) / 50;
  style.textColor = color;
  guiDepth = 2;
  StartSequence(Measure());
}

host::Task FPSDisplay::Measure() {
  // Waits in unscaled time, so the counter turns to "Pause" at once when time stops (scaled
  // waits would never end at a time scale of 0 and leave the last rate on the screen).
  for (;;) {
    if (GetEngine().Clock().TimeScale() == 1.0f) {
      co_await host::WaitSecondsRealtime{0.05f};
      const float frame = GetEngine().Clock().UnscaledDeltaTime();
      // Halves to even (the default rounding mode).
      fps = frame > 0.0f ? std::nearbyint(1.0f / frame) : 0.0f;
      label = "FPS :" + FormatDeviceNumber(fps, host::SystemLanguage::English);
      co_await host::WaitSecondsRealtime{0.1f};
    } else {
      label = "Pause";
      co_await host::WaitSecondsRealtime{0.1f};
    }
  }
}

void FPSDisplay::OnGUI(host::GuiOverlay& gui) {
  gui.Label(rect, label, style);
}

}  // namespace mochi
