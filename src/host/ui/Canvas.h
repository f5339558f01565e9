#pragma once
// The root of a scene's UI: scales a reference resolution (portrait 1080 × 1920 units) to the
// pixels it is drawn into, and is drawn over the world (overlay) or by one camera.
//
// Scale factor: the reference width and height are matched to the pixels by a weighted
// geometric mean (`matchWidthOrHeight` 0 matches the width, 1 the height), so the canvas box is
// the pixel size divided by that factor. On a 1080 × 1920 screen the canvas is 1080 × 1920
// units; on 540 × 960 it is the same box at half the pixels.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Ref.h"
#include "host/render/ScreenLayer.h"

namespace host {

class Camera;
class Engine;
class GameObject;

/// A screen layer of the render system: it draws its elements in hierarchy order (later siblings
/// on top), running its layout groups first, and clips to its masks.
class Canvas : public ScreenLayer {
 public:
  enum class RenderMode {
    /// Drawn on the screen over every camera; never in an off-screen capture.
    ScreenSpaceOverlay,
    /// Drawn by `worldCamera` after its world objects, also into its off-screen captures; the
    /// camera's culling mask decides by each element's layer.
    ScreenSpaceCamera
  };
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;
  // sortingOrder (ScreenLayer): overlay canvases draw in increasing order; the highest catches
  // touches first.

  void Awake() override;

  /// No canvas above this one.
  bool IsRoot() const;
  bool IsTopLayer() const override { return IsRoot(); }
  RenderView* DrawnBy() const override;
  void DrawLayer(DrawList& list, const RenderView* view) override;
  /// The topmost touch-catching picture (a Graphic) at a screen point, or null; a picture that a
  /// mask clips away at that point is not there.
  Component* Raycast(glm::vec2 screen) override;
  /// Pixels of what the canvas is drawn into (the screen, or the camera's capture size).
  glm::vec2 PixelSize() const;
  float ScaleFactor() const;
  /// The canvas box in UI units.
  glm::vec2 Size() const;
  /// Screen pixels (origin bottom left) to canvas units and back.
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / ScaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * ScaleFactor(); }
  Camera* GetCamera() const;
};

/// A new canvas object (with its layout box) on the UI layer.
GameObject& CreateCanvas(Engine& engine, std::string name = "Canvas");
/// A new UI element (object with a layout box, UI layer) under `parent`.
GameObject& CreateUiElement(Engine& engine, std::string name, GameObject& parent);
/// The same, placed by its anchor (both corners at `anchor`), position and size
/// (`RectTransform::Place`).
GameObject& CreateUiElement(Engine& engine, std::string name, GameObject& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);

}  // namespace host
