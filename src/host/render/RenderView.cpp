/*
 * Registers views, world pictures and screen layers with the render system while they are enabled,
 * and projects world positions and sizes to target pixels.
 */
#include "host/render/RenderView.h"

#include "host/core/Engine.h"
#include "host/os/OsDevice.h"
#include "host/render/RenderSystem.h"
#include "host/render/ScreenLayer.h"
#include "host/render/WorldRenderer.h"

namespace host {

void RenderView::OnEnable() {
  GetEngine().Service<RenderSystem>().Add(*this);
}
void RenderView::OnDisable() {
  GetEngine().Service<RenderSystem>().Remove(*this);
}

glm::vec2 RenderView::PixelSize() const {
  if (renderSize_.x > 0 && renderSize_.y > 0) return glm::vec2(renderSize_);
  const ScreenInfo screen = GetEngine().Os().Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void WorldRenderer::OnEnable() {
  GetEngine().Service<RenderSystem>().Add(*this);
}
void WorldRenderer::OnDisable() {
  GetEngine().Service<RenderSystem>().Remove(*this);
}

void ScreenLayer::OnEnable() {
  GetEngine().Service<RenderSystem>().Add(*this);
}
void ScreenLayer::OnDisable() {
  GetEngine().Service<RenderSystem>().Remove(*this);
}

glm::vec3 WorldView::ToPixels(glm::vec3 world) const {
  const glm::vec3 d = world - position;
  const float x = glm::dot(d, right), y = glm::dot(d, up), z = glm::dot(d, forward);
  const float aspect = targetSize.y > 0.0f ? targetSize.x / targetSize.y : 1.0f;
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {x / (halfHeight * aspect), y / halfHeight};
  } else {
    // At or behind the eye the division by z is skipped and the point lands at the target's
    // centre; the returned z tells the caller.
    ndc = z > 1e-6f ? glm::vec2(x / (z * halfHeight * aspect), y / (z * halfHeight))
                    : glm::vec2(0.0f);
  }
  // y flips because pixels run down. For a 200 x 100 orthographic target with halfHeight 5, x = 5
  // and y = 0 give ndc (0.5, 0) and pixel (150, 50).
  return {(ndc.x + 1.0f) * 0.5f * targetSize.x, (1.0f - ndc.y) * 0.5f * targetSize.y, z};
}

float WorldView::PixelsPerUnit(float depth) const {
  // In perspective, halfHeight is per unit of depth, and the lower bound on depth prevents
  // dividing by zero.
  const float visible =
      orthographic ? 2.0f * halfHeight : 2.0f * halfHeight * std::max(depth, 1e-4f);
  return targetSize.y / visible;
}

}  // namespace host
