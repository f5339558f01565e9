#pragma once
// What the render system draws the world through: the base of scene cameras. While enabled and
// active it is one of the engine's views; views draw in increasing `depth`.

#include <cstdint>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ray.h"
#include "host/render/WorldView.h"

namespace host {

class RenderView : public Component {
 public:
  /// Views draw in increasing depth.
  float depth = 0.0f;
  /// Layers drawn: bit n set draws objects of layer n.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// When false the view draws over what earlier views drew.
  bool clearBackground = true;

  void OnEnable() override;
  void OnDisable() override;

  /// Whether objects of `layer` are drawn by this view.
  bool DrawsLayer(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
  }
  /// Pixel size of what the view draws into: the screen, or the image of a capture under way.
  glm::vec2 PixelSize() const;
  /// The projection into PixelSize().
  virtual WorldView View() const = 0;
  /// The ray through a screen point (pixels, origin bottom left).
  virtual Ray ScreenPointToRay(glm::vec2 screen) const = 0;

 private:
  friend class RenderSystem;
  glm::ivec2 renderSize_{0};  // set during a capture
};

}  // namespace host
