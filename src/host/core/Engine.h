#pragma once
// The engine: owns the scene's objects, the clock, the console, the threads' hand-over points and
// the process-wide objects, and runs the frame. One engine exists at a time (Engine::Current()).
//
// [SECTION] Frame order — Engine::Frame() is the only place it is written:
//   1. clock advance, platform input, Input hooks
//   2. main-thread queue (timer hand-overs, SDK events, file-writer completions)
//   3. Start of components that have not started and are enabled and active
//   4. Update over a copy of the component list
//   5. BeforeSequences hooks (request polling), then step sequences in start order
//   6. delayed calls that are due, by due time then by order asked
//   7. AnimationPhysics hooks (animation events, trigger notifications)
//   8. scene change asked for this frame (the old scene's objects are destroyed, the builder runs)
//   9. destruction of everything Destroy was asked for
//  10. Start of components that have not started and are enabled and active (a scene built in 8,
//      anything made or switched on since 3), then the destruction those starts asked for: nothing
//      is drawn before its Start
//  11. Submit hooks (render, audio), then the platform's Present

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "host/core/Clock.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/core/Settings.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"

namespace host {

class FileWorker;
class MainThreadQueue;
class Preferences;
class TimerService;

enum class FramePhase { Input, BeforeSequences, AnimationPhysics, Submit };

using HookId = std::uint64_t;

/// A prefab: builds a new object (with its children and components) under `parent`.
using Prefab = std::function<GameObject&(Engine&, GameObject* parent)>;

class Engine {
 public:
  explicit Engine(host::Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine of this process. Asserts in debug builds when none exists.
  static Engine& Current();
  static Engine* TryCurrent();

  // [SECTION] Objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// Builds a prefab under `parent`; the new components awake when it is complete.
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  /// Runs `build`, deferring Awake of every component it creates until it returns.
  void Build(const std::function<void()>& build);
  /// Destruction happens at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  /// A root object by path ("Canvas/Panel"), or null.
  GameObject* Find(std::string_view path) const;
  /// The first object of that name anywhere in the scene, or null.
  GameObject* FindByName(std::string_view name) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  /// A root object that survives scene changes.
  void KeepAcrossScenes(GameObject& root);
  template <class T>
  T* FindComponent() const;

  // [SECTION] Frame
  /// Runs one frame of `seconds` (headless: the test's step; desktop: the measured frame time).
  void Frame(double seconds);
  /// Calls OnApplicationPause on every component of active objects.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(HookId id);
  /// Engine services that hold devices hear of pause and resume here, after the components.
  HookId AddPauseHook(std::function<void(bool paused)> hook);
  void RemovePauseHook(HookId id);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // [SECTION] Services
  // Accessors are named after what they return; inside Engine those names are the accessors,
  // so the types are written qualified.
  host::Clock& Clock() { return clock_; }
  /// This frame's touches and keys.
  host::Input& Input() { return input_; }
  host::Console& Console() { return console_; }
  SceneManager& Scenes() { return scenes_; }
  host::Settings& Settings() { return settings_; }
  host::Platform& Platform() { return platform_; }
  OsDevice& Os() { return platform_.Os(); }
  MainThreadQueue& MainThread() { return *mainThread_; }
  TimerService& Timers() { return *timers_; }
  host::FileWorker& FileWorker() { return *fileWorker_; }
  /// The preference store, opened on first use in the persistent data folder.
  Preferences& Prefs();

  /// The engine's service of type T, the one way a component reaches one. The scene services
  /// (drawing, pointer routing, physics) exist from the engine's construction and components
  /// register with them as they are enabled; the others (audio, web requests, sprites, cameras,
  /// animation) are made with T(Engine&) on first use. Services go last when the engine goes,
  /// after the process-wide objects, newest first.
  template <class T>
  T& Service();
  template <class T>
  T* TryService() const;

  /// A process-wide object of the app, created on first use (as T(Engine&) where T takes the
  /// engine, as services are, else T()) and destroyed with the engine (after the scene's objects,
  /// in reverse order of creation).
  template <class T>
  T& Global();
  template <class T>
  T* TryGlobal() const;

  /// Changes whenever an object is created, moved, reordered or destroyed or a component is added
  /// or removed: lists kept in hierarchy order re-sort when it moves (see HierarchyList).
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

  // Used by components and objects.
  void Register(Component& component);
  void Awaken(Component& component);
  SequenceId StartSequence(Component& owner, Task task, std::function<void()> onDone);
  void StopSequence(SequenceId id);
  void StopSequences(const Component& owner);
  void Invoke(Component& owner, std::string name, float delay, float repeatRate);
  void CancelInvoke(const Component& owner, std::string_view name, bool all);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool Building() const { return buildDepth_ > 0; }
  void DestroySceneObjects();

 private:
  friend class GameObject;
  struct Sequence;
  struct DelayedCall;
  struct Hook;
  struct GlobalEntry {
    std::type_index type;
    std::shared_ptr<void> object;
  };

  /// Makes the scene services; defined above every domain folder
  /// (host/services/EngineServices.cpp), since the engine's own folder may not name them.
  void StartServices();
  static void DestroyAll(std::vector<GlobalEntry>& entries);
  void RunHooks(FramePhase phase);
  /// Starts every component due to start; whether there was one.
  bool RunStarts();
  void RunUpdates();
  void RunSequences();
  void RunDelayedCalls();
  void RunDestruction();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);

  host::Platform& platform_;
  host::Clock clock_;
  host::Input input_;
  host::Console console_;
  host::Settings settings_;
  SceneManager scenes_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::unique_ptr<TimerService> timers_;
  std::unique_ptr<host::FileWorker> fileWorker_;
  std::unique_ptr<Preferences> prefs_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Component>> components_;  // creation order; dead entries dropped at frame end
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::vector<DelayedCall> delayed_;
  std::vector<Hook> hooks_;
  std::vector<std::pair<HookId, std::function<void(bool)>>> pauseHooks_;
  std::vector<GlobalEntry> globals_;
  std::vector<GlobalEntry> services_;
  std::uint64_t hierarchyVersion_ = 0;
  int buildDepth_ = 0;
  std::uint64_t nextId_ = 1;
  bool paused_ = false;
  bool quitRequested_ = false;
};

template <class T>
T& Engine::Global() {
  if (T* existing = TryGlobal<T>()) return *existing;
  std::shared_ptr<T> object;
  if constexpr (std::is_constructible_v<T, Engine&>) {
    object = std::make_shared<T>(*this);
  } else {
    object = std::make_shared<T>();
  }
  T* raw = object.get();
  globals_.push_back({std::type_index(typeid(T)), std::move(object)});
  return *raw;
}

template <class T>
T* Engine::TryGlobal() const {
  for (const GlobalEntry& entry : globals_) {
    if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.object.get());
  }
  return nullptr;
}

template <class T>
T& Engine::Service() {
  if (T* existing = TryService<T>()) return *existing;
  auto service = std::make_shared<T>(*this);
  T* raw = service.get();
  services_.push_back({std::type_index(typeid(T)), std::move(service)});
  return *raw;
}

template <class T>
T* Engine::TryService() const {
  for (const GlobalEntry& entry : services_) {
    if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.object.get());
  }
  return nullptr;
}

template <class T>
T* Engine::FindComponent() const {
  for (const auto& root : roots_) {
    if (T* t = root->GetComponentInChildren<T>()) return t;
  }
  return nullptr;
}

}  // namespace host
