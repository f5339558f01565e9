#pragma once
// A vertical layout group: stacks the active children of its element from the top, with
// padding and spacing, each child keeping its own height (a text child without a box height
// takes its preferred height); optionally stretches the children to the group's width and sizes
// the group to fit them. Runs before every drawn frame and on ForceLayout.

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/ui/RectTransform.h"

namespace host {

class VerticalLayoutGroup : public Component {
 public:
  /// left, bottom, right, top, UI units.
  glm::vec4 padding{0.0f};
  float spacing = 0.0f;
  /// Children as wide as the group (less padding); otherwise centred at their own width.
  bool childControlWidth = true;
  /// The group's height follows its content (for a scroll view's content).
  bool fitHeight = false;

  void Apply();
};

/// Runs every layout group in the subtree of `root`, parents before children, now.
void ForceLayout(RectTransform& root);

}  // namespace host
