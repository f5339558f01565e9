#pragma once
// The layout box of a UI element, placed in its parent's box by anchors.
//
// UI units, x right and y up. The anchors are fractions of the parent's box; the element's pivot
// sits at `anchoredPosition` from the point of the anchor box at the pivot's fraction; its size is
// the anchor box's size plus `sizeDelta`. So with both anchors at one point the element keeps its
// size, and with anchors (0, 0) and (1, 1) and a zero `sizeDelta` it fills its parent.
//
// For a UI element `anchoredPosition` is the source of its position: every layout computation
// writes the pivot's place into transform.localPosition (x, y) for readers; rotation and scale of
// the transform apply to drawing and touches.

#include <glm/glm.hpp>

#include "host/core/Component.h"

namespace host {

class Canvas;

/// x, y of the bottom left corner, width, height.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool operator==(const UiRect&) const = default;
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  /// The box relative to the element's own pivot (what Unity calls rect): min = -pivot × size.
  UiRect Rect() const;
  /// The box in its parent's space (relative to the parent's pivot), unrotated.
  UiRect RectInParent() const;
  /// The box's size.
  glm::vec2 Size() const { return Rect().size; }

  /// Insets from the anchor box: bottom left corner and top right corner.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  /// Anchors (0, 0) to (1, 1) with the given insets (left, bottom, right, top, all inward).
  void Stretch(glm::vec4 insets = glm::vec4(0.0f));
  /// Anchors and pivot at one fraction of the parent, with a fixed size at a position.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  /// Sets the size, keeping the anchors (the size of a stretched axis follows the parent).
  void SetSize(glm::vec2 size);

  /// The canvas above (or on) this element; null outside a canvas.
  Canvas* GetCanvas() const;
  /// Matrix from this element's space (origin at its pivot) to its canvas's space (origin at
  /// the canvas's bottom left, UI units).
  glm::mat4 CanvasMatrix() const;
  /// The four corners in canvas space: bottom left, top left, top right, bottom right.
  void CanvasCorners(glm::vec2 out[4]) const;
  /// Whether a point in canvas space lies inside the (possibly rotated) box.
  bool ContainsCanvasPoint(glm::vec2 point) const;

 private:
  UiRect ParentRect() const;
};

}  // namespace host
