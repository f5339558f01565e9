#pragma once
// A UI text label: the app's rounded font at a size in UI units, a colour, an alignment in its
// box, wrapped at the box's width (or not).

#include <string>

#include "host/ui/Graphic.h"

namespace host {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font = "Quicksand";
  FontStyle fontStyle = FontStyle::Regular;
  /// UI units (pixels of the reference canvas).
  float fontSize = 48.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Wraps lines at the box's width; otherwise lines run past it.
  bool wrap = true;
  /// A line that does not wrap is drawn smaller when it is wider than its box, so a long word
  /// (in any language) stays inside the box; it is never drawn larger than `fontSize`.
  bool shrinkToFit = false;

  /// Width and height of the text on one line per '\n', in UI units.
  glm::vec2 PreferredSize() const;
  float PreferredWidth() const { return PreferredSize().x; }
  float PreferredHeight() const { return PreferredSize().y; }

  void Draw(const UiDrawContext& context) override;
};

}  // namespace host
