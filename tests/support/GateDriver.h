#pragma once
// Pressing UI elements with real touches, and answering the parental gate as an adult would (or
// a child would not): by its keys, found by name, pressed at their centres on screen.
//
// Needs the core library (the gate) linked into the test binary.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "core/ui/ParentalGate.h"
#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mochi::test {

/// The screen point (pixels, origin bottom left) at the centre of a UI element; false when
/// there is no such element on a canvas.
inline bool UiCentre(platform::headless::HeadlessApp& app, const std::string& path,
                     glm::vec2* point) {
  host::GameObject* object = app.engine.Find(path);
  auto* box = object ? object->GetComponent<host::RectTransform>() : nullptr;
  host::Canvas* canvas = box ? box->GetCanvas() : nullptr;
  if (!canvas) return false;
  glm::vec2 corners[4];
  box->CanvasCorners(corners);
  *point = (corners[0] + corners[2]) * 0.5f * canvas->ScaleFactor();
  return true;
}

/// A finger down at the element's centre for one frame, lifted in the next.
inline void PressUi(platform::headless::HeadlessApp& app, const std::string& path) {
  glm::vec2 at{0.0f};
  ASSERT_TRUE(UiCentre(app, path, &at)) << "no UI element " << path;
  app.platform.touches.Down(0, at);
  app.Step();
  app.platform.touches.Up(0, at);
  app.Step();
}

/// The gate on screen, or a failed expectation.
inline ParentalGate* GateShown(platform::headless::HeadlessApp& app) {
  ParentalGate* gate = ParentalGate::Showing(app.engine);
  EXPECT_TRUE(gate) << "no parental gate on screen";
  return gate;
}

/// Lets the panel slide in, then types the right answer (or a wrong one: one more than it).
inline void AnswerGate(platform::headless::HeadlessApp& app, bool right) {
  ParentalGate* gate = GateShown(app);
  if (!gate) return;
  app.RunFrames(30);
  const int answer = gate->GetQuestion().Answer() + (right ? 0 : 1);
  for (char digit : std::to_string(answer)) {
    PressUi(app, std::string("ParentalGate/Panel/Key") + digit);
  }
}

inline void CancelGate(platform::headless::HeadlessApp& app) {
  if (!GateShown(app)) return;
  app.RunFrames(30);
  PressUi(app, "ParentalGate/Panel/Cancel");
}

}  // namespace mochi::test
