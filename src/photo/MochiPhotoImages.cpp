/*
 * Holds the picture laid over the camera view: which of `images` it shows, and its place, size and
 * turn, changed in small steps by the gesture code. Awake finds or adds the renderer that Show and
 * DrawnWidth rely on.
 */
#include "photo/MochiPhotoImages.h"

#include <algorithm>
#include <numbers>

#include "analytics/AnalyticsManager.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

void MochiPhotoImages::Awake() {
  renderer_ = GetComponent<host::SpriteRenderer>();
  if (!renderer_) renderer_ = &Object().AddComponent<host::SpriteRenderer>();
}

void MochiPhotoImages::Start() {
  Restart();
  Show();
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::Photos);
}

// Next and Prev do not come through here, so a new picture keeps the place, size and turn of the
// last.
void MochiPhotoImages::Restart() {
  host::Transform& t = GetTransform();
  t.localPosition = {0.0f, 0.0f, -1.0f};
  t.SetLocalAngleZ(0.0f);
  t.localScale = glm::vec3(0.5f);
}

void MochiPhotoImages::Next() {
  if (images.empty()) return;
  currentImage = (currentImage + 1) % static_cast<int>(images.size());
  Show();
}

void MochiPhotoImages::Prev() {
  if (images.empty()) return;
  const int n = static_cast<int>(images.size());
  // Adding n keeps the left side of % from going negative: from 0 of 5 it gives 4.
  currentImage = (currentImage - 1 + n) % n;
  Show();
}

void MochiPhotoImages::Position(glm::vec3 delta, glm::vec2 bounds) {
  glm::vec3& p = GetTransform().localPosition;
  // At 2.5 with a bound of 2.81, a move of 0.5 stops at 2.81.
  p.x = std::clamp(p.x + delta.x, -bounds.x, bounds.x);
  p.y = std::clamp(p.y + delta.y, -bounds.y, bounds.y);
  p.z += delta.z;
}

void MochiPhotoImages::Scale(float distance) {
  host::Transform& t = GetTransform();
  const float width = DrawnWidth();
  if (width <= 0.0f) return;  // no picture: nothing to measure the fingers against
  // Drawn 2 units wide at scale 0.5, fingers spreading by 0.5 add 0.25, giving 0.75 before the
  // clamp.
  const float s = std::clamp(t.localScale.x + distance / width, kMinScale, kMaxScale);
  t.localScale = {s, s, 1.0f};
}

void MochiPhotoImages::Rotate(float rotation) {
  host::Transform& t = GetTransform();
  t.SetLocalAngleZ(t.LocalAngleZ() + rotation * 180.0f / std::numbers::pi_v<float>);
}

float MochiPhotoImages::DrawnWidth() const {
  if (!renderer_ || !renderer_->sprite) return 0.0f;
  const host::Sprite& sprite = *renderer_->sprite;
  return sprite.Size().x / sprite.pixelsPerUnit * GetTransform().localScale.x;
}

void MochiPhotoImages::Show() {
  if (!renderer_) return;
  if (currentImage < 0 || currentImage >= static_cast<int>(images.size())) {
    host::LogError("MochiPhotoImages: no picture " + std::to_string(currentImage) + " of " +
                   std::to_string(images.size()));
    // Without a sprite DrawnWidth is 0, so Scale does nothing.
    renderer_->sprite = nullptr;
    return;
  }
  renderer_->sprite = images[static_cast<std::size_t>(currentImage)];
}

}  // namespace mochi
