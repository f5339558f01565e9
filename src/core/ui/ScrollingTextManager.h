#pragma once
// The endless horizontal marquee: the element it is attached to scrolls left by `scrollSpeed` × 20
// UI units per second and jumps back to x = 0 after one text width; the second label sits right
// after the first, so the text never runs out.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class ScrollingTextManager : public host::Component {
 public:
  // Scene data.
  host::Ref<host::Text> textStart;
  host::Ref<host::Text> textEnd;
  float scrollSpeed = 1.0f;

  /// The scrolled element's layout box (its own).
  host::RectTransform* rect = nullptr;
  /// The preferred width of `textStart`, UI units.
  float width = 0.0f;
  /// The element's position at creation (x is not used: the scroll always starts at 0).
  glm::vec3 startPoint{0.0f};
  /// UI units scrolled so far.
  float scrollPosition = 0.0f;

  void Awake() override;
  void Update() override;

  /// Shows `text` (with two spaces on each side) in both labels.
  void UpdateText(const std::string& text);

 private:
  /// Measures the text and puts the second label right after the first.
  void Measure();
};

}  // namespace mochi
