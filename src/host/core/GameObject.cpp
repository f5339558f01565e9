/*
 * Keeps the scene tree: parents own their children, the engine owns the roots, and activity, paths
 * and world matrices are worked out by walking parent links on demand, so no cached copy can go
 * stale. Moving an object hands its owning pointer from one list to another and raises the
 * engine's hierarchy version. Activation changes and messages first gather their targets, then
 * call them through Refs, since a callback may alter the lists being walked.
 */
#include "host/core/GameObject.h"

#include <algorithm>

#include "host/core/Component.h"
#include "host/core/Engine.h"

namespace host {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
  // The engine has run every callback by now; this only frees.
  token_.Expire();
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

bool GameObject::BeingDestroyed() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o->destroyRequested_) return true;
  }
  return false;
}

// Gathers in parent-before-child order. A child whose own flag is off is skipped with its whole
// subtree, because its activity is false both before and after the change.
void GameObject::CollectActivationChange(bool /*wasActive*/, std::vector<GameObject*>& out) {
  out.push_back(this);
  for (const auto& child : children_) {
    if (child->activeSelf_) child->CollectActivationChange(true, out);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  const bool isActive = ActiveInHierarchy();
  // Under an inactive ancestor only the flag changes and no component is told; the flag takes
  // effect when that ancestor is switched on.
  if (wasActive == isActive) return;
  // Only the objects whose hierarchy activity changed: this one and its active descendants.
  std::vector<GameObject*> changed;
  CollectActivationChange(wasActive, changed);
  for (GameObject* o : changed) {
    std::vector<Ref<Component>> components;
    for (const auto& c : o->components_) components.push_back(c->GetRef());
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c || c->destroyRequested_) continue;
      if (isActive) {
        // While a build is open nothing awakes here; the components wait until it closes.
        if (!engine_->Building()) engine_->Awaken(*c);
      } else if (c->enabledNotified_) {
        // Cleared before the call, so a nested deactivation from inside OnDisable cannot notify
        // the same component twice.
        c->enabledNotified_ = false;
        c->OnDisable();
      }
    }
  }
}

GameObject* GameObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  // A cycle would cut the subtree off from the roots and make every walk up the parent links
  // endless.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      LogError("Object '" + name_ + "' cannot become a child of its own descendant");
      return;
    }
  }
  auto& from = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find_if(from.begin(), from.end(),
                         [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
  // Ownership is taken out before the erase; erasing a filled slot would destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  ++engine_->hierarchyVersion_;
  auto& to = parent ? parent->children_ : engine_->roots_;
  // The object becomes the last sibling in its new list.
  to.push_back(std::move(self));
}

std::size_t GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : engine_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

// The index is the final position, counted after removal: in A, B, C, D, moving A to 2 gives B, C,
// A, D. Anything past the end means last.
void GameObject::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : engine_->roots_;
  std::size_t from = SiblingIndex();
  index = std::min(index, list.size() - 1);
  ++engine_->hierarchyVersion_;
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// An empty path yields this object. Each step takes the first child of that name without
// backtracking, so with two children named "Panel" only the first is searched for "Panel/Button".
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == head) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

glm::mat4 GameObject::WorldMatrix() const {
  glm::mat4 local = transform.LocalMatrix();
  return parent_ ? parent_->WorldMatrix() * local : local;
}

glm::vec3 GameObject::WorldPosition() const {
  return glm::vec3(WorldMatrix()[3]);
}

void GameObject::SetWorldPosition(const glm::vec3& position) {
  if (!parent_) {
    transform.localPosition = position;
    return;
  }
  glm::mat4 inverse = glm::inverse(parent_->WorldMatrix());
  // With an unrotated, unscaled parent at x = 10, world x = 12 becomes local x = 2.
  transform.localPosition = glm::vec3(inverse * glm::vec4(position, 1.0f));
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before registering, so the engine meets it already
  // attached.
  raw->object_ = this;
  components_.push_back(std::move(component));
  engine_->Register(*raw);
  return *raw;
}

bool GameObject::SendMessage(std::string_view name, const Value& arg) {
  // Walk a snapshot: a handler may add or destroy components.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : components_) receivers.push_back(c->GetRef());
  bool received = false;
  for (auto& ref : receivers) {
    Component* c = ref.Get();
    if (!c) continue;
    // Anything but NoHandler counts as received, so the missing-receiver error is kept for names
    // no component answers.
    if (c->Call(name, arg) != CallResult::NoHandler) received = true;
  }
  if (!received) {
    LogError("SendMessage " + std::string(name) + " has no receiver on object '" + name_ + "'");
  }
  return received;
}

bool SendIfHandled(GameObject& object, std::string_view name, const Value& arg) {
  std::vector<Ref<Component>> targets;
  for (const auto& c : object.Components()) {
    if (c->Handlers().Find(name)) targets.push_back(c->GetRef());
  }
  for (auto& ref : targets) {
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) c->Call(name, arg);
  }
  // Reports that a handler exists, not that it ran: true even if every target was disabled or gone
  // when its turn came.
  return !targets.empty();
}

}  // namespace host
