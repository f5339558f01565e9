#pragma once
// What the host asks a renderer backend to draw: a list of items in order, in target pixels with
// the origin at the top left and y down (the backend's own convention), colours 0..1. The
// platform's RenderDevice (host/os/RenderDevice.h) draws it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/image/Texture.h"

namespace host {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Regular, Bold };

/// A font by family name; the backend maps "Quicksand" (the app's font) to its file and falls
/// back to another font, with a log line, when that file is missing.
struct TextStyle {
  std::string font = "Quicksand";
  FontStyle fontStyle = FontStyle::Regular;
  /// Pixels of the target.
  int size = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Wraps lines at this many pixels; 0 breaks lines only at '\n'.
  float wrapWidth = 0.0f;
};

struct DrawVertex {
  glm::vec2 position{0.0f};  // target pixels
  glm::vec2 uv{0.0f};        // texture pixels
  glm::vec4 color{1.0f};
};

enum class BlendMode { Blend, None };

struct DrawItem {
  enum class Kind {
    Clear,      // fill the whole target with `color`
    Sprite,     // `src` of `texture` into `dst`, rotated by `angle` about `center`
    Triangles,  // `vertices`, three per triangle, textured when `texture` is set
    Rect,       // `dst` filled with `color`
    Text        // `text` laid out in `dst` with `style`, tinted by `color`
  };
  Kind kind = Kind::Sprite;
  std::shared_ptr<const Texture> texture;
  glm::vec4 src{0.0f};  // x, y, w, h: texture pixels
  glm::vec4 dst{0.0f};  // x, y, w, h: target pixels
  /// Degrees, clockwise on the target, about `center` (relative to dst's top left).
  float angle = 0.0f;
  glm::vec2 center{0.0f};
  bool flipX = false;
  bool flipY = false;
  glm::vec4 color{1.0f};
  BlendMode blend = BlendMode::Blend;
  /// The part of dst size ÷ src size that comes from the screen (reference units to pixels)
  /// rather than from animation. The backend may draw from a copy of the texture pre-scaled by
  /// it, so that art drawn at its resting size is copied unscaled.
  float baseScale = 1.0f;
  std::vector<DrawVertex> vertices;
  std::string text;
  TextStyle style;
  /// Draws only inside `clipRect` (x, y, w, h target pixels) when set.
  bool clip = false;
  glm::ivec4 clipRect{0};
};

struct DrawList {
  std::vector<DrawItem> items;

  void Clear(glm::vec4 color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Clear;
    item.color = color;
    items.push_back(std::move(item));
  }
};

}  // namespace host
