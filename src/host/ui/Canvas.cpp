#include "host/ui/Canvas.h"

#include <cmath>

#include "host/world/Camera.h"
#include "host/core/Engine.h"
#include "host/ui/PointerRouter.h"
#include "host/ui/RectTransform.h"
#include "host/render/RenderSystem.h"

namespace host {

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
  GetEngine().Global<RenderSystem>();
  GetEngine().Global<PointerRouter>();
}

bool Canvas::IsRoot() const {
  for (const GameObject* o = Object().Parent(); o; o = o->Parent()) {
    if (o->GetComponent<Canvas>()) return false;
  }
  return true;
}

Camera* Canvas::GetCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

glm::vec2 Canvas::PixelSize() const {
  if (Camera* camera = GetCamera()) return camera->PixelSize();
  const ScreenInfo screen = GetEngine().Os().Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::ScaleFactor() const {
  const glm::vec2 px = PixelSize();
  if (px.x <= 0.0f || px.y <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  const float w = std::log2(px.x / referenceResolution.x);
  const float h = std::log2(px.y / referenceResolution.y);
  const float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * m);
}

glm::vec2 Canvas::Size() const {
  return PixelSize() / ScaleFactor();
}

GameObject& CreateCanvas(Engine& engine, std::string name) {
  GameObject& object = engine.CreateObject(std::move(name));
  object.layer = GameObject::kUiLayer;
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>();
  return object;
}

GameObject& CreateUiElement(Engine& engine, std::string name, GameObject& parent) {
  GameObject& object = engine.CreateObject(std::move(name), &parent);
  object.layer = parent.layer;
  object.AddComponent<RectTransform>();
  return object;
}

}  // namespace host
