/*
 * Keeps one Press for each finger it has taken and turns every frame's touches into calls on that
 * press's target. Route runs as an Input-phase hook: Began chooses the target and stores the
 * Press, Held sends drags and may move the Press to another handler, and Ended sends the release
 * and perhaps a click. Targets and the focused field are kept as Refs and looked up again at each
 * use, because they must be able to outlast a single frame.
 */
#include "host/ui/PointerRouter.h"

#include <algorithm>
#include <functional>

#include "host/os/Input.h"
#include "host/render/ScreenLayer.h"
#include "host/ui/Pick.h"

namespace host {

namespace {
// A cross-cast: PointerHandler is a separate base mixed into some components, so the others give
// null.
PointerHandler* AsHandler(Component* c) {
  return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

constexpr const char* kWorldPointerCalls[] = {"OnMouseDown", "OnMouseDrag", "OnMouseUp",
                                              "OnMouseUpAsButton"};

/// Whether a component of the object answers one of the world pointer calls.
bool TakesWorldPointer(const GameObject& object) {
  for (const auto& c : object.Components()) {
    for (const char* name : kWorldPointerCalls) {
      // One name is enough: an object that answers only OnMouseUp still takes the finger from its
      // press.
      if (c->Handlers().Find(name)) return true;
    }
  }
  return false;
}
}  // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddFrameHook(FramePhase::Input, [this] { Route(); });
}

PointerRouter::~PointerRouter() {
  // The hook captured `this`, so it must not outlive the router.
  engine_.RemoveFrameHook(hook_);
}

Component* PointerRouter::RaycastUi(glm::vec2 screen) const {
  return PickUi(engine_, screen);
}

Component* PointerRouter::HandlerFor(Component* hit) const {
  for (GameObject* o = &hit->Object(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      PointerHandler* h = AsHandler(c.get());
      // The nearest enabled handler decides alone. When it is not interactable the search ends
      // with null instead of offering the touch to a handler higher up.
      if (h && c->IsActiveAndEnabled()) return h->Interactable() ? c.get() : nullptr;
    }
    if (o->GetComponent<ScreenLayer>()) break;
  }
  return nullptr;
}

// Starts at the parent, so the pressed control's own object is never the answer.
Component* PointerRouter::DragTakerAbove(Component* handler) const {
  for (GameObject* o = handler->Object().Parent(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      PointerHandler* h = AsHandler(c.get());
      if (h && h->TakesDrags() && c->IsActiveAndEnabled()) return c.get();
    }
    if (o->GetComponent<ScreenLayer>()) break;
  }
  return nullptr;
}

bool PointerRouter::IsOverUi(int fingerId) const {
  return std::any_of(presses_.begin(), presses_.end(),
                     [&](const Press& p) { return p.fingerId == fingerId && p.ui; });
}

void PointerRouter::SetFocus(PointerHandler* handler) {
  Component* now = focus_.Get();
  auto* c = dynamic_cast<Component*>(handler);
  if (now && now != c) {
    // Emptied before the call because OnDeselect may come back through ClearFocus, as InputField's
    // does; that call then finds nothing to clear.
    focus_ = {};
    AsHandler(now)->OnDeselect();
  }
  focus_ = c ? c->GetRef() : Ref<Component>();
}

void PointerRouter::ClearFocus(PointerHandler* handler) {
  // Only the current holder can clear the focus, so a late call from a field that already lost it
  // leaves the new one alone.
  if (focus_.Get() == dynamic_cast<Component*>(handler)) focus_ = {};
}

void PointerRouter::Route() {
  Input& input = engine_.Input();
  const std::vector<Touch> touches = input.Touches();
  for (const Touch& touch : touches) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.fingerId == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
      if (it != presses_.end()) presses_.erase(it);  // a lost end: start afresh
      Began(touch);
      continue;
    }
    if (it == presses_.end()) continue;  // a finger nobody took
    input.Claim(touch.fingerId);
    // A copy, since the entry is erased before Ended runs. Held's changes to the copy are written
    // back through a fresh search, not the old iterator. Inside OnPointerUp and OnPointerClick,
    // IsOverUi is therefore already false for this finger.
    Press press = *it;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      presses_.erase(it);
      Ended(touch, press, touch.phase == TouchPhase::Canceled);
    } else {
      Held(touch, press);
      auto again = std::find_if(presses_.begin(), presses_.end(),
                                [&](const Press& p) { return p.fingerId == touch.fingerId; });
      if (again != presses_.end()) *again = press;
    }
  }
  // Fingers that vanished without an end (the platform lost them) are dropped.
  std::erase_if(presses_, [&](const Press& p) {
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == p.fingerId; });
  });
}

void PointerRouter::Began(const Touch& touch) {
  PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, touch.position};
  Press press;
  press.fingerId = touch.fingerId;
  press.pressPosition = touch.position;
  const Picked picked = Pick(engine_, touch.position);
  Component* hit = picked.kind == Picked::Kind::Ui ? picked.ui : nullptr;
  Component* handler = hit ? HandlerFor(hit) : nullptr;
  // A press anywhere but the focused field ends its editing.
  if (Component* focused = focus_.Get(); focused && focused != handler) {
    // A shielding picture or a world press leaves `handler` null, so those end the focus too. This
    // comes before the new target hears of its press.
    focus_ = {};
    AsHandler(focused)->OnDeselect();
  }
  if (hit) {
    press.ui = true;
    engine_.Input().Claim(touch.fingerId);
    if (handler) {
      press.handler = handler->GetRef();
      // Stored before the call, so IsOverUi already holds for this finger inside OnPointerDown.
      presses_.push_back(press);
      AsHandler(handler)->OnPointerDown(e);
    } else {
      presses_.push_back(press);
    }
    return;
  }
  // The world: the pointer is the first finger down on a shape whose object answers it. A
  // shape nobody answers (a trigger area, a slot) leaves the finger to the scene's readers.
  const bool pointerFree = std::none_of(presses_.begin(), presses_.end(),
                                        [](const Press& p) { return p.world.Get() != nullptr; });
  if (!pointerFree || picked.kind != Picked::Kind::Shape) return;
  GameObject* object = picked.Object();
  if (!TakesWorldPointer(*object)) return;
  press.world = object->GetRef();
  presses_.push_back(press);
  engine_.Input().Claim(touch.fingerId);
  SendIfHandled(*object, "OnMouseDown", touch.fingerId);
}

void PointerRouter::Held(const Touch& touch, Press& press) {
  if (GameObject* world = press.world.Get()) {
    // Sent whether or not the finger moved, unlike OnDrag below, which needs the Moved phase.
    SendIfHandled(*world, "OnMouseDrag", touch.fingerId);
    return;
  }
  Component* handler = press.handler.Get();
  if (!handler || touch.phase != TouchPhase::Moved) return;
  PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, press.pressPosition};
  PointerHandler* h = AsHandler(handler);
  if (h->TakesDrags() || press.handedToDrag) {
    h->OnDrag(e);
    return;
  }
  // With the default 12, a press at (100, 100) moved to (107, 109) has gone about 11.4 and stays
  // with the control; at (109, 112) it has gone 15 and may be handed over.
  if (glm::length(touch.position - press.pressPosition) < dragThreshold) return;
  // A press on a control inside a scroll view became a drag: the scroll view takes it over.
  if (Component* taker = DragTakerAbove(handler)) {
    // The control is released before the taker is pressed, and handedToDrag later keeps Ended from
    // sending a click.
    h->OnPointerUp(e);
    press.handler = taker->GetRef();
    press.handedToDrag = true;
    PointerHandler* t = AsHandler(taker);
    t->OnPointerDown(e);
    // The first drag carries the whole travel since the press, (9, 12) in the example above, so
    // the movement spent reaching the threshold is not lost.
    e.delta = touch.position - press.pressPosition;
    t->OnDrag(e);
  }
}

void PointerRouter::Ended(const Touch& touch, Press& press, bool canceled) {
  if (GameObject* world = press.world.Get()) {
    // Taken before the call so the object can be checked again afterwards, as OnMouseUp may run
    // code that removes it.
    auto ref = world->GetRef();
    SendIfHandled(*world, "OnMouseUp", touch.fingerId);
    // A full Pick, so UI or another shape now in front of the object prevents the button call.
    if (!canceled && ref.Get() && Pick(engine_, touch.position).Object() == ref.Get()) {
      SendIfHandled(*ref.Get(), "OnMouseUpAsButton", touch.fingerId);
    }
    return;
  }
  Component* handler = press.handler.Get();
  if (!handler) return;
  PointerEvent e{touch.fingerId, touch.position, touch.deltaPosition, press.pressPosition};
  auto ref = handler->GetRef();
  AsHandler(handler)->OnPointerUp(e);
  if (canceled || press.handedToDrag || !ref.Get()) return;
  Component* hit = PickUi(engine_, touch.position);
  // Compares handlers, not pictures: pressing one picture of a control and releasing on another of
  // the same control still clicks.
  if (hit && HandlerFor(hit) == ref.Get()) AsHandler(ref.Get())->OnPointerClick(e);
}

}  // namespace host
