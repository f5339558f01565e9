/*
 * Finds scene objects by path and works out where they lie on the screen and whether a finger can
 * reach them. Boxes are gathered as Bounds in touch coordinates, from UI corners directly or from
 * colliders and sprites through the main camera; InspectElement flips them to a top-left origin.
 * FindPressPoint turns such boxes into candidate points and lets host::Pick decide which one
 * really lands on the object. FindObject and DumpScene share one path form, so a dumped path can
 * be given back to a script. Nothing is cached between calls: each answer comes from the scene as
 * it stands.
 */
#include "platform/headless/SceneQuery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Pick.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"

namespace platform::headless {

namespace {

/// Bounds of points in touch coordinates (origin bottom left).
struct Bounds {
  // Starts inside out, with min above max, so that the first point added sets both corners and
  // Empty holds until then.
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // Add moves both axes together, so x alone tells. A single point has min equal to max and does
  // not count as empty.
  bool Empty() const { return min.x > max.x; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
};

float ScreenHeight(host::Engine& engine) {
  return static_cast<float>(engine.Os().Screen().height);
}

bool OnScreen(host::Engine& engine, glm::vec2 p) {
  const host::ScreenInfo s = engine.Os().Screen();
  // The far edges are outside: on a screen 1080 wide, x 1079.5 is on it and 1080 is not.
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(s.width) &&
         p.y < static_cast<float>(s.height);
}

bool CatchingGraphic(const host::Component& c) {
  auto* g = dynamic_cast<const host::Graphic*>(&c);
  // The Rect test is also what allows FindPressPoint to dereference Rect() on a graphic that
  // passed.
  return g && g->Enabled() && g->raycastTarget && g->Rect();
}

bool CatchingCollider(const host::Component& c) {
  if (auto* shape = dynamic_cast<const host::Collider2D*>(&c)) return shape->Enabled();
  if (auto* box = dynamic_cast<const host::BoxCollider*>(&c)) {
    // The layer picks one bit of the mask, so layer 5 tests bit value 32. A 3D box on a layer
    // outside the default raycast mask does not count as catching; 2D colliders are not tested for
    // their layer here.
    return box->Enabled() && (host::Physics::kDefaultRaycastLayers & (1u << box->layer)) != 0;
  }
  return false;
}

/// The box of a UI element, from its canvas's corners.
Bounds UiBounds(const host::RectTransform& rect) {
  Bounds b;
  host::Canvas* canvas = rect.GetCanvas();
  // An element outside a canvas has no place on the screen and stays empty.
  if (!canvas) return b;
  glm::vec2 corners[4];
  rect.CanvasCorners(corners);
  for (const glm::vec2& c : corners) b.Add(canvas->CanvasToScreen(c));
  return b;
}

/// The screen box of one collider (through the main camera); empty for other components.
Bounds ColliderBounds(const host::Component& c, const host::Camera& camera) {
  Bounds b;
  auto add = [&](glm::vec3 world) { b.Add(glm::vec2(camera.WorldToScreenPoint(world))); };
  if (auto* box2 = dynamic_cast<const host::BoxCollider2D*>(&c)) {
    glm::vec2 corners[4];
    box2->Corners(corners);
    // The 2D corners carry no depth, so the object's own z is used to project them.
    const float z = c.Object().WorldPosition().z;
    for (const glm::vec2& p : corners) add({p, z});
  } else if (auto* circle = dynamic_cast<const host::CircleCollider2D*>(&c)) {
    const glm::vec2 centre = circle->WorldCenter();
    const float r = circle->WorldRadius();
    const float z = c.Object().WorldPosition().z;
    // Two opposite corners of the square around the circle: centre (5, 3) with radius 2 gives (3,
    // 1) and (7, 5).
    for (glm::vec2 d : {glm::vec2(-r, -r), glm::vec2(r, r)}) add({centre + d, z});
  } else if (auto* box = dynamic_cast<const host::BoxCollider*>(&c)) {
    const glm::mat4 m = c.Object().WorldMatrix();
    const glm::vec3 h = box->size * 0.5f;
    // The three bits of i choose the side on each axis; i = 5 is +x, -y, +z. All eight corners are
    // needed, because after rotation and projection any of them can be the outermost.
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner =
          box->center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
      add(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
  }
  return b;
}

/// The screen box of the object's world picture.
Bounds SpriteBounds(const host::SpriteRenderer& r, const host::Camera& camera) {
  Bounds b;
  // Also keeps the division below from dividing by zero.
  if (!r.sprite || r.sprite->pixelsPerUnit <= 0.0f) return b;
  const glm::vec2 size = r.sprite->Size() / r.sprite->pixelsPerUnit;
  // The pivot is a fraction of the size. A picture of 200 by 100 pixels at 100 pixels per unit is
  // 2 by 1 units; with pivot (0.5, 0.5) it runs from (-1, -0.5) to (1, 0.5).
  const glm::vec2 min = -r.sprite->pivot * size;
  const glm::mat4 m = r.Object().WorldMatrix();
  for (glm::vec2 f : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
    const glm::vec4 world = m * glm::vec4(min + f * size, 0.0f, 1.0f);
    b.Add(glm::vec2(camera.WorldToScreenPoint(glm::vec3(world))));
  }
  return b;
}

/// The object's own box on the screen (touch coordinates), by the order InspectElement names.
Bounds OwnBounds(host::Engine& engine, const host::GameObject& object) {
  // A RectTransform settles it: even if its box is empty, colliders and sprite are not tried.
  if (auto* rect = object.GetComponent<host::RectTransform>()) return UiBounds(*rect);
  host::Camera* camera = host::Camera::Main(engine);
  if (!camera) return {};
  Bounds b;
  // Joins the boxes of all the object's colliders, disabled ones included; the sprite is used only
  // when they give nothing.
  for (const auto& c : object.Components()) {
    const Bounds one = ColliderBounds(*c, *camera);
    if (!one.Empty()) {
      b.Add(one.min);
      b.Add(one.max);
    }
  }
  if (!b.Empty()) return b;
  if (auto* sprite = object.GetComponent<host::SpriteRenderer>())
    return SpriteBounds(*sprite, *camera);
  return b;
}

/// The part of `b` that the masks above `object` let show (a mask clips what lies below it, not
/// its own pictures); empty when one of them hides it all, which it names in `hiddenBy`.
Bounds Unmasked(const host::GameObject& object, Bounds b, const host::GameObject** hiddenBy) {
  // Climbs from the parent and cuts the box with each enabled mask in turn. A box from x 0 to 100
  // under a mask from 60 to 200 keeps 60 to 100; `hiddenBy` is written only when a mask leaves
  // nothing.
  for (const host::GameObject* o = object.Parent(); o && !b.Empty(); o = o->Parent()) {
    const auto* mask = o->GetComponent<host::RectMask>();
    const auto* rect = o->GetComponent<host::RectTransform>();
    if (!mask || !mask->Enabled() || !rect) continue;
    const Bounds box = UiBounds(*rect);
    b.min = glm::max(b.min, box.min);
    b.max = glm::min(b.max, box.max);
    // A box squeezed to a line shows nothing a finger could press.
    if (b.min.x >= b.max.x || b.min.y >= b.max.y) {
      if (hiddenBy) *hiddenBy = o;
      return {};
    }
  }
  return b;
}

bool Within(const host::GameObject* o, const host::GameObject& root) {
  // The walk starts at `o` itself, so an object lies within itself, and a null `o` lies within
  // nothing.
  for (; o; o = o->Parent()) {
    if (o == &root) return true;
  }
  return false;
}

/// What a finger going down at `p` reaches first, as pointer routing and the scene's own touch
/// readers see it.
const host::GameObject* ReachedAt(host::Engine& engine, glm::vec2 p) {
  return host::Pick(engine, p).Object();
}

std::string Whole(float v) {
  // Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13.
  return std::to_string(static_cast<long>(std::lround(v)));
}

}  // namespace

ElementOnScreen InspectElement(host::Engine& engine, const host::GameObject& object) {
  ElementOnScreen out;
  const Bounds b = OwnBounds(engine, object);
  if (!b.Empty()) {
    out.hasRect = true;
    // The top edge is the largest y in touch coordinates: y from 1200 to 1300 on a screen 1920
    // high becomes top 620 with height 100.
    out.rect = {b.min.x, ScreenHeight(engine) - b.max.y, b.max.x - b.min.x, b.max.y - b.min.y};
  }
  // The rectangle is reported for inactive objects too, but they catch nothing. Only the object's
  // own components count here, while FindPressPoint also looks at its children.
  if (object.ActiveInHierarchy()) {
    for (const auto& c : object.Components()) {
      if (CatchingGraphic(*c) || CatchingCollider(*c)) out.catchesTouches = true;
    }
  }
  return out;
}

PressPoint FindPressPoint(host::Engine& engine, const host::GameObject& object) {
  PressPoint out;
  if (!object.ActiveInHierarchy()) {
    const host::GameObject* off = &object;
    for (const host::GameObject* o = &object; o; o = o->Parent()) {
      // Overwritten on the way up, so it ends as the topmost object that is off. Switching on a
      // lower one would not be enough to show the object.
      if (!o->ActiveSelf()) off = o;
    }
    out.reason = off == &object ? "it is inactive" : "it is inactive (" + off->Path() + " is off)";
    return out;
  }
  std::vector<glm::vec2> candidates;
  // UI boxes count only where their masks let them show.
  const host::GameObject* hiddenBy = nullptr;
  // Masks clip UI only; boxes from colliders and sprites are used whole.
  const bool ui = object.GetComponent<host::RectTransform>() != nullptr;
  if (Bounds own = OwnBounds(engine, object); !own.Empty()) {
    if (ui) own = Unmasked(object, own, &hiddenBy);
    // The object's own centre is tried first, even when it catches nothing itself, since a child
    // may catch the touch there.
    if (!own.Empty()) candidates.push_back(own.Center());
  }
  bool catches = false;
  host::Camera* camera = host::Camera::Main(engine);
  std::function<void(const host::GameObject&)> visit = [&](const host::GameObject& o) {
    // An inactive child hides everything under it, so the whole branch is left out.
    if (!o.ActiveSelf()) return;
    for (const auto& c : o.Components()) {
      if (CatchingGraphic(*c)) {
        // Set before the box is known, so that "catches no touches" stays distinct from being
        // masked or off the screen.
        catches = true;
        const Bounds shown =
            Unmasked(o, UiBounds(*static_cast<host::Graphic&>(*c).Rect()), &hiddenBy);
        if (!shown.Empty()) candidates.push_back(shown.Center());
      } else if (CatchingCollider(*c)) {
        catches = true;
        // Without a main camera a collider still counts as catching but offers no point.
        if (camera) {
          if (const Bounds b = ColliderBounds(*c, *camera); !b.Empty())
            candidates.push_back(b.Center());
        }
      }
    }
    for (const auto& child : o.Children()) visit(*child);
  };
  visit(object);
  if (!catches) {
    out.reason = "it catches no touches";
    return out;
  }
  // hiddenBy may have been set by one child while another gave a usable point, so it explains the
  // failure only when no candidate is left.
  if (candidates.empty() && hiddenBy) {
    out.reason = "it is hidden outside the mask of " + hiddenBy->Path();
    return out;
  }
  // Stands if no candidate lies on the screen; otherwise the last one tried there replaces it with
  // what was reached instead.
  out.reason = "it is off the screen";
  for (const glm::vec2 p : candidates) {
    if (!OnScreen(engine, p)) continue;
    const host::GameObject* reached = ReachedAt(engine, p);
    // Reaching a child counts as reaching the object, as when a label lies on top of its button. A
    // parent or sibling in front does not count.
    if (reached && Within(reached, object)) {
      out.found = true;
      out.screen = p;
      out.reason.clear();
      return out;
    }
    out.reason = reached ? "it is covered by " + reached->Path() : "a press there reaches nothing";
  }
  return out;
}

namespace {

/// A path's name with its index: "Cell[2]" is Cell, 2; "Cell" is Cell, none.
struct PathName {
  std::string_view name;
  std::optional<std::size_t> index;
};

PathName ParsePathName(std::string_view part) {
  // Four characters is the shortest indexed form, as in `a[1]`. Whatever is not well formed comes
  // back whole as a name, and both results are views into the caller's text.
  if (part.size() < 4 || part.back() != ']') return {part, std::nullopt};
  const std::size_t open = part.rfind('[');
  // Refuses `[12]`, which has no name, and `ab[]`, where the bracket at 2 leaves no room for a
  // digit before the one at 3.
  if (open == std::string_view::npos || open == 0 || open + 2 > part.size() - 1) {
    return {part, std::nullopt};
  }
  std::size_t index = 0;
  const char* first = part.data() + open + 1;
  const char* last = part.data() + part.size() - 1;
  const auto [end, error] = std::from_chars(first, last, index);
  // The number has to fill the brackets, so `Cell[2x]` stays a plain name, as does an index too
  // large for size_t.
  if (error != std::errc() || end != last) return {part, std::nullopt};
  return {part.substr(0, open), index};
}

/// Among `siblings`, the object the rest of the path starts from.
template <class List>
host::GameObject* FindAmong(const List& siblings, std::string_view path) {
  // `Canvas/Grid/Cell` splits into `Canvas` and `Grid/Cell`. Without a slash, substr with npos
  // takes the whole path as the last part.
  const std::size_t slash = path.find('/');
  const std::string_view part = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  auto descend = [&](host::GameObject& o) -> host::GameObject* {
    if (slash == std::string_view::npos) return &o;
    return FindAmong(o.Children(), rest);
  };
  const PathName wanted = ParsePathName(part);
  std::size_t seen = 0;
  for (const auto& sibling : siblings) {
    if (sibling->DestroyRequested() || sibling->Name() != wanted.name) continue;
    // Counts only siblings with the wanted name. For `Cell[2]` the first two are passed over with
    // seen at 0 and 1, and the third is used.
    if (wanted.index && seen++ != *wanted.index) continue;
    // Without an index the search backtracks: `Cell/Icon` tries one Cell after another until one
    // has an Icon.
    if (host::GameObject* found = descend(*sibling)) return found;
    // An index names exactly one sibling, so if the rest of the path is not under it, the search
    // ends here.
    if (wanted.index) return nullptr;
  }
  // A name that only looks indexed ("Level[1]" as an object's own name).
  if (wanted.index) {
    // Reached when too few siblings carry the bare name; `part` is now compared with its brackets
    // included.
    for (const auto& sibling : siblings) {
      if (sibling->DestroyRequested() || sibling->Name() != part) continue;
      if (host::GameObject* found = descend(*sibling)) return found;
    }
  }
  return nullptr;
}

/// The object's name as a path part: with its index when a sibling has the same name.
template <class List>
std::string PathPart(const List& siblings, const host::GameObject& o) {
  std::size_t index = 0, named = 0;
  for (const auto& sibling : siblings) {
    // Objects waiting to be destroyed are left out just as in FindAmong; otherwise the index
    // written here would select a different sibling there.
    if (sibling->DestroyRequested() || sibling->Name() != o.Name()) continue;
    if (sibling.get() == &o) index = named;
    ++named;
  }
  // Two siblings named Cell become `Cell[0]` and `Cell[1]`, while a single one stays `Cell`.
  return named > 1 ? o.Name() + "[" + std::to_string(index) + "]" : o.Name();
}

}  // namespace

host::GameObject* FindObject(const host::Engine& engine, std::string_view path) {
  if (path.empty()) return nullptr;
  // Root objects are treated as siblings of one another, so the first part of a path may carry an
  // index too.
  return FindAmong(engine.Roots(), path);
}

std::vector<std::string> DumpScene(host::Engine& engine, const host::GameObject* root) {
  std::vector<std::string> lines;
  std::function<void(const host::GameObject&, const std::string&, int)> visit =
      [&](const host::GameObject& o, const std::string& path, int depth) {
        // Leaves out the whole branch, since children are visited only from here.
        if (o.DestroyRequested()) return;
        const ElementOnScreen e = InspectElement(engine, o);
        std::string line(static_cast<std::size_t>(depth) * 2, ' ');
        line += o.Name() + "  path=" + path + "  rect=";
        line += e.hasRect ? Whole(e.rect.x) + "," + Whole(e.rect.y) + " " + Whole(e.rect.z) + "x" +
                                Whole(e.rect.w)
                          : std::string("none");
        line += e.catchesTouches ? "  touches=yes" : "  touches=no";
        // Inactive objects are still listed, and so are their children.
        if (!o.ActiveInHierarchy()) line += "  inactive";
        lines.push_back(std::move(line));
        for (const auto& child : o.Children()) {
          visit(*child, path + "/" + PathPart(o.Children(), *child), depth + 1);
        }
      };
  if (root) {
    // The root's own path, its parts indexed as the whole dump would show them.
    std::vector<std::string> parts;
    // Gathers the parts from the object up to its root, so they are joined in reverse: `Cell[2]`,
    // `Grid`, `Canvas` becomes `Canvas/Grid/Cell[2]`.
    for (const host::GameObject* o = root; o; o = o->Parent()) {
      parts.push_back(o->Parent() ? PathPart(o->Parent()->Children(), *o)
                                  : PathPart(engine.Roots(), *o));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
      path += (path.empty() ? "" : "/") + *it;
    // Depth 0 starts the indent at the chosen object, however deep it lies in the scene.
    visit(*root, path, 0);
    return lines;
  }
  for (const auto& r : engine.Roots()) visit(*r, PathPart(engine.Roots(), *r), 0);
  return lines;
}

}  // namespace platform::headless
