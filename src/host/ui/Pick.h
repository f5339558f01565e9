#pragma once
// What a finger at a screen point touches, the one answer every touch reader asks for: the
// pointer router (which UI element or world object takes a finger), the scenes' own readers of
// unclaimed touches (3D boxes under a finger) and the headless scene queries.
//
// In this order, the first that answers:
//  1. the topmost UI picture that catches touches (overlay screen layers by decreasing sorting
//     order, later siblings first, masks clipping what they hold);
//  2. the topmost 2D shape where the view's ray meets the world: the plane z = 0 under a
//     perspective view, the ray's start under an orthographic one (a shape answers in its own
//     x-y plane, so a flattened object still catches touches);
//  3. the nearest 3D box the view's ray enters (the default ray-cast layers).
// A picture in front shields the shapes and boxes behind it, and a shape the boxes behind it.

#include <glm/glm.hpp>

#include "host/physics/Physics.h"

namespace host {

class Collider2D;
class Component;
class Engine;
class GameObject;
class RenderView;

struct Picked {
  enum class Kind { Nothing, Ui, Shape, Box };
  Kind kind = Kind::Nothing;
  Component* ui = nullptr;      // Kind::Ui: the touch-catching picture (a Graphic)
  Collider2D* shape = nullptr;  // Kind::Shape
  RaycastHit box;               // Kind::Box: the box the ray enters first, where and how far
  /// The object that was touched, or null for nothing.
  GameObject* Object() const;
  explicit operator bool() const { return kind != Kind::Nothing; }
};

/// What a finger at `screen` (pixels, origin bottom left) touches, seen through `view` (the main
/// view when null: the one tagged "MainCamera", else the first). Without a view only the UI
/// answers. Valid within the calling frame.
Picked Pick(Engine& engine, glm::vec2 screen, const RenderView* view = nullptr);

/// Step 1 alone: the topmost touch-catching UI picture at `screen`, or null.
Component* PickUi(Engine& engine, glm::vec2 screen);

}  // namespace host
