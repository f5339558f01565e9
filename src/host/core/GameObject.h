#pragma once
// A scene object: name, tag, active flag, parent and children, a transform and components.
// Objects are owned by the engine (roots) or by their parent; components by their object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/core/Value.h"

namespace host {

class Component;
class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  /// Drawing layer 0..31: a camera draws the objects whose layer bit is in its culling mask
  /// (UI elements use kUiLayer by convention).
  int layer = 0;
  static constexpr int kUiLayer = 5;
  Transform transform;

  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool ActiveInHierarchy() const;
  /// Activation runs Awake / OnEnable / OnDisable of the subtree's components as they change.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* Child(std::size_t index) const;
  std::size_t ChildCount() const { return children_.size(); }
  /// Moves this object under `parent` (null: to the scene root), keeping its local transform.
  void SetParent(GameObject* parent);
  /// Index among its siblings (drawing and UI order follow it).
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  /// A descendant by path of child names, "Panel/Button/Label". Null when absent.
  GameObject* Find(std::string_view path) const;
  /// The first descendant (depth first) with that name.
  GameObject* FindDeep(std::string_view name) const;
  /// Full path from the scene root, "Canvas/Panel/Button".
  std::string Path() const;

  /// World matrix from the transforms of this object and its ancestors.
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& position);

  /// Adds a component; its Awake runs now, or when the current build (scene, prefab) closes.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Delivers a call by name to every component of this object that has the handler.
  /// Returns false and writes the host's missing-receiver error when none has it.
  bool SendMessage(std::string_view name, const Value& arg = {});

  Engine& GetEngine() const { return *engine_; }
  Ref<GameObject> GetRef() { return Ref<GameObject>(this, token_); }
  bool DestroyRequested() const { return destroyRequested_; }
  /// Destruction was asked for this object or one of its ancestors (it goes at the end of the
  /// frame; services leave it out already).
  bool BeingDestroyed() const;

 private:
  friend class Engine;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> component);
  void CollectActivationChange(bool wasActive, std::vector<GameObject*>& out);

  Engine* engine_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool keepAcrossScenes_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken token_;
};

/// Calls `name` on every enabled component of `object` that answers it, silently otherwise (no
/// missing-receiver error): for notices an object may or may not care about (touches, triggers).
/// True when some component has the handler.
bool SendIfHandled(GameObject& object, std::string_view name, const Value& arg = {});

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from host::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_) {
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace host
