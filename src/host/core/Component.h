#pragma once
// The base of every component: lifecycle hooks, handlers by name, delayed calls, step sequences.
//
// Lifecycle, all on the main thread:
//   Awake      once, when the component exists and its object is first active in the hierarchy;
//              all components a scene builder (or prefab) creates exist before any Awake runs
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, in the first frame in which it is enabled and active: in the frame's start
//              phase, or, for a component made or switched on later in the frame (a scene's
//              builder's too), before that frame is drawn
//   Update     every frame while enabled and active, after Start (in the same frame when Start
//              ran in the start phase, else from the next)
//   OnApplicationPause(true / false) when the app is paused and resumed
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed

#include <cstdint>
#include <functional>
#include <string>

#include "host/core/Handlers.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/core/Value.h"

namespace host {

class Engine;
class GameObject;
struct Transform;

/// Identifies a step sequence of a component; 0 is none.
using SequenceId = std::uint64_t;

/// What a call by name did on one component.
enum class CallResult { NoHandler, Called, WrongType };

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The names this class answers; see Handlers.h.
  virtual const HandlerTable& Handlers() const;

  /// Calls the handler `name` of this component with `arg`. A wrong argument type is logged as
  /// an error here; a missing handler is left to the caller to report.
  CallResult Call(std::string_view name, const Value& arg = {});

  GameObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  Ref<Component> GetRef() { return Ref<Component>(this, token_); }
  template <class T>
  Ref<T> RefAs() {
    return Ref<T>(static_cast<T*>(this), token_);
  }

  template <class T>
  T* GetComponent() const;

  // Delayed calls by name, in scaled engine time. They end with the component.
  void Invoke(std::string name, float seconds);
  void InvokeRepeating(std::string name, float seconds, float repeatRate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  /// Starts a step sequence owned by this component; `onDone` runs once when it finishes.
  SequenceId StartSequence(Task task, std::function<void()> onDone = {});
  void StopSequence(SequenceId id);
  void StopAllSequences();

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  LifeToken token_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroyRequested_ = false;
};

}  // namespace host

#include "host/core/GameObject.h"

template <class T>
T* host::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
