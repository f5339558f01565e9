#pragma once
// Keeping Mochi clear of a room's controls: Mochi's root moved up or down so that one height of
// Mochi (its feet, the top of its head picture) keeps a gap from an edge of a UI element, as the
// main orthographic camera shows the world behind the canvas. The music room keeps the head
// under its song buttons, the dance room the feet over its dance strip.

#include <limits>

#include "host/core/fwd.h"

namespace mochi {

class MochiRig;

/// Which edge of a UI element Mochi keeps clear of, and on which side of it Mochi stays.
enum class UiEdge { Top, Bottom };
enum class KeepSide { Above, Below };

struct ClearOfUi {
  /// The element, and the canvas it lies on (the canvas's box is the screen).
  const host::RectTransform* element = nullptr;
  const host::Canvas* canvas = nullptr;
  UiEdge edge = UiEdge::Top;
  KeepSide side = KeepSide::Above;
  /// The height of Mochi kept clear, world units over its feet (0: the feet).
  float heightOverFeet = 0.0f;
  /// World units between the edge and that height.
  float gap = 0.0f;
  /// Mochi moves no further than this (world units), even when it stays short of clear.
  float mostMoved = std::numeric_limits<float>::infinity();
};

/// Moves `mochi` (its root, whose local position is its feet) up or down just as far as `clear`
/// asks, and returns how far it moved: world units, up positive; 0 when it already stood clear,
/// or when something is missing (element, canvas, a canvas without size, a perspective camera).
float KeepMochiClearOf(host::GameObject& mochi, const host::Camera& camera, const ClearOfUi& clear);

/// How high the top of Mochi's head picture (the ears' tips and the picture's margin) stands over
/// its feet as the rig's parts stand now, world units; 0 when the rig has no head picture.
float MochiHeadTop(const MochiRig& rig);

}  // namespace mochi
