#pragma once
// What a tester sees of a scene's objects: where each one is on the screen and whether a finger
// reaches it. Three kinds of object catch touches: UI pictures that are raycast targets, 2D
// shapes (Collider2D) and 3D box colliders, the last two seen through the main camera.
//
// Screen rectangles are in pixels with the origin at the top left, as in a screenshot.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace host {
class Engine;
class GameObject;
}  // namespace host

namespace platform::headless {

/// An object as the screen shows it.
struct ElementOnScreen {
  /// x, y of the top left corner, width, height; valid when `hasRect`.
  glm::vec4 rect{0.0f};
  bool hasRect = false;
  /// Active, with an enabled picture that catches touches or an enabled collider of its own.
  bool catchesTouches = false;
};

/// The box of the object's UI layout, else of its colliders, else of its world picture, around
/// the (possibly rotated) corners. No rectangle when it has none of these, or for world objects
/// when there is no main camera.
ElementOnScreen InspectElement(host::Engine& engine, const host::GameObject& object);

/// Where a finger reaches `object` or something under it, in touch coordinates (pixels, origin
/// bottom left).
struct PressPoint {
  bool found = false;
  glm::vec2 screen{0.0f};
  /// Why there is none: inactive, catches no touches, hidden outside a mask above it, off the
  /// screen, covered by another object.
  std::string reason;
};

/// Tries the centre of the object's own box, then the centre of each touch-catching picture or
/// collider under it (of a UI box, the centre of the part its masks let show), and takes the first
/// point where a press would reach the object's subtree first (nothing on top: no higher UI, no
/// nearer shape).
PressPoint FindPressPoint(host::Engine& engine, const host::GameObject& object);

/// The object at a scene path of names joined by "/" ("Canvas/Panel/Button"). A name may carry
/// an index among the siblings of that name, from 0 ("Canvas/Grid/CollectionCell[2]" is the third
/// CollectionCell); a name without one is the first sibling of that name under which the rest of
/// the path is found. Null when there is none (objects being destroyed do not count).
host::GameObject* FindObject(const host::Engine& engine, std::string_view path);

/// One line per object of the scene, depth first and indented by depth:
/// `<name>  path=<path>  rect=<x>,<y> <w>x<h>  touches=yes|no` (`rect=none` without one;
/// `inactive` appended for an object that is not active in the hierarchy). Paths are those
/// FindObject takes: siblings of one name carry their index ("CollectionCell[1]"). With `root`,
/// only that object and what lies under it.
std::vector<std::string> DumpScene(host::Engine& engine, const host::GameObject* root = nullptr);

}  // namespace platform::headless
