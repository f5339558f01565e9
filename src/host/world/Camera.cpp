/*
 * Converts between screen pixels and world space for orthographic and perspective cameras, and
 * packs the same settings into a WorldView for drawing. The conversions share WorldBasis for the
 * camera's axes and pass through coordinates that run from -1 to 1 across the target.
 */
#include "host/world/Camera.h"

#include "host/core/Engine.h"
#include "host/render/RenderSystem.h"

namespace host {

Camera* Camera::Main(Engine& engine) {
  RenderSystem& render = engine.Service<RenderSystem>();
  Camera* first = nullptr;
  for (RenderView* view : render.Views()) {
    auto* camera = dynamic_cast<Camera*>(view);
    if (!camera) continue;
    if (camera->Object().tag == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

std::shared_ptr<Texture> Camera::RenderToTexture(glm::ivec2 size, PixelFormat format) {
  return GetEngine().Service<RenderSystem>().Capture(*this, size, format);
}

WorldView Camera::View() const {
  const Basis b = WorldBasis();
  WorldView view;
  view.position = b.position;
  view.right = b.right;
  view.up = b.up;
  view.forward = b.forward;
  view.orthographic = orthographic;
  // In perspective this is the half height one unit ahead: about 0.577 for 60 degrees.
  view.halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
  view.targetSize = PixelSize();
  view.nearClip = nearClip;
  view.farClip = farClip;
  return view;
}

float Camera::Aspect() const {
  glm::vec2 size = PixelSize();
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Camera::Basis Camera::WorldBasis() const {
  glm::mat4 m = Object().WorldMatrix();
  // Normalising drops the object's scale, so distances along the axes stay in world units.
  return {glm::vec3(m[3]), glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
          glm::normalize(glm::vec3(m[2]))};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  Basis b = WorldBasis();
  glm::vec2 size = PixelSize();
  // On a 1080 wide target, x = 270 becomes 0.25 * 2 - 1 = -0.5, halfway to the left edge.
  glm::vec2 ndc = screen / size * 2.0f - 1.0f;
  if (orthographic) {
    float halfH = orthographicSize;
    float halfW = halfH * Aspect();
    glm::vec3 origin =
        b.position + b.right * (ndc.x * halfW) + b.up * (ndc.y * halfH) + b.forward * nearClip;
    return {origin, b.forward};
  }
  float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  glm::vec3 dir = b.forward + b.right * (ndc.x * t * Aspect()) + b.up * (ndc.y * t);
  glm::vec3 unit = glm::normalize(dir);
  // Starts the ray on the near plane: where `unit` advances 0.8 forward per unit, a near clip of
  // 0.3 needs 0.375 along it.
  return {b.position + unit * (nearClip / glm::dot(unit, b.forward)), unit};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  Basis b = WorldBasis();
  glm::vec2 ndc = glm::vec2(screen) / PixelSize() * 2.0f - 1.0f;
  if (orthographic) {
    float halfH = orthographicSize;
    float halfW = halfH * Aspect();
    return b.position + b.right * (ndc.x * halfW) + b.up * (ndc.y * halfH) + b.forward * screen.z;
  }
  float t = std::tan(glm::radians(fieldOfView) * 0.5f);
  glm::vec3 dir = b.forward + b.right * (ndc.x * t * Aspect()) + b.up * (ndc.y * t);
  // `dir` stays unnormalised because its forward part is exactly 1, which makes `screen.z` a depth
  // and not a distance along the ray.
  return b.position + dir * screen.z;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  Basis b = WorldBasis();
  glm::vec3 d = world - b.position;
  float x = glm::dot(d, b.right), y = glm::dot(d, b.up), z = glm::dot(d, b.forward);
  glm::vec2 ndc;
  if (orthographic) {
    ndc = {x / (orthographicSize * Aspect()), y / orthographicSize};
  } else {
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point level with the camera would divide by zero, so it maps to the screen's centre.
    // Behind the camera z is negative and x and y come out mirrored, so check z before using the
    // pixels.
    ndc = z != 0.0f ? glm::vec2(x / (z * t * Aspect()), y / (z * t)) : glm::vec2(0.0f);
  }
  glm::vec2 px = (ndc + 1.0f) * 0.5f * PixelSize();
  return {px, z};
}

}  // namespace host
