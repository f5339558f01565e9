/*
 * Passes what a component is asked to do on to its engine: delayed calls and step sequences go
 * there with the component as their owner, and switching it on or off leads to the matching
 * lifecycle hook. The engine is reached through object_, so these calls need a component that is
 * already attached to an object. Calls by name are looked up in the class's handler table, and
 * HierarchyKey gives components a sort order that follows the object tree.
 */
#include "host/core/Component.h"

#include "host/core/Engine.h"
#include "host/core/internal/HierarchyList.h"

namespace host {

const HandlerTable& Component::Handlers() const {
  static const HandlerTable empty;
  return empty;
}

CallResult Component::Call(std::string_view name, const Value& arg) {
  const HandlerEntry* entry = Handlers().Find(name);
  if (!entry) return CallResult::NoHandler;
  // Refused is just a handler of one kind given an argument of another. No argument passes for any
  // handler, and a handler without a parameter takes whatever it is given.
  const bool accepts = entry->anyValue || entry->param == Value::Kind::None || arg.IsNone() ||
                       entry->param == arg.GetKind();
  if (!accepts) {
    LogError("Handler " + std::string(name) + " on object '" + Object().Name() + "' takes " +
             Value::KindName(entry->param) + ", was given " + Value::KindName(arg.GetKind()));
    return CallResult::WrongType;
  }
  entry->call(*this, arg);
  return CallResult::Called;
}

Transform& Component::GetTransform() const {
  return object_->transform;
}
Engine& Component::GetEngine() const {
  return object_->GetEngine();
}
const std::string& Component::Name() const {
  return object_->Name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Once destruction is requested the flag still changes but no hook runs from here; Engine's
  // destruction sends the OnDisable that is still owed, going by enabledNotified_.
  if (destroyRequested_) return;
  if (enabled) {
    if (!GetEngine().Building()) GetEngine().Awaken(*this);
  } else if (enabledNotified_) {
    enabledNotified_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_->ActiveInHierarchy();
}

void Component::Invoke(std::string name, float seconds) {
  GetEngine().Invoke(*this, std::move(name), seconds, 0.0f);
}

void Component::InvokeRepeating(std::string name, float seconds, float repeatRate) {
  GetEngine().Invoke(*this, std::move(name), seconds, repeatRate);
}

void Component::CancelInvoke(std::string_view name) {
  GetEngine().CancelInvoke(*this, name, false);
}
void Component::CancelInvoke() {
  GetEngine().CancelInvoke(*this, {}, true);
}
bool Component::IsInvoking(std::string_view name) const {
  return GetEngine().IsInvoking(*this, name);
}

SequenceId Component::StartSequence(Task task, std::function<void()> onDone) {
  return GetEngine().StartSequence(*this, std::move(task), std::move(onDone));
}

void Component::StopSequence(SequenceId id) {
  GetEngine().StopSequence(id);
}
void Component::StopAllSequences() {
  GetEngine().StopSequences(*this);
}

// Keys compare element by element. Component 0 on the second child of the first root gets {1, 2,
// 0, 0}; component 1 on that root gets {1, 0, 1} and sorts first, as 0 < 2.
std::vector<std::uint32_t> HierarchyKey(const Component& component) {
  const GameObject& object = component.Object();
  std::vector<std::uint32_t> key;
  // Sibling indices count from 1 and the path ends in 0, so an object's components come before
  // its children's.
  key.push_back(0);
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    key.push_back(static_cast<std::uint32_t>(o->SiblingIndex()) + 1);
  }
  std::reverse(key.begin(), key.end());
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() == &component) key.push_back(static_cast<std::uint32_t>(i));
  }
  return key;
}

}  // namespace host
