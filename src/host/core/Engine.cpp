/*
 * Owns the object tree, steps it one frame at a time and takes it down at the end. Components are
 * listed as Refs in creation order, and the start, update and pause passes work on copies of that
 * list, so a hook may create components while a pass runs. Destroy just marks and queues;
 * RunDestruction does the removal at fixed points, after which Refs to the removed read as null.
 * Step sequences and delayed calls hold a Ref to their owner and end with it.
 */
#include "host/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "host/io/Preferences.h"
#include "host/thread/FileWorker.h"
#include "host/thread/MainThreadQueue.h"
#include "host/thread/TimerService.h"

namespace host {

namespace {
Engine* current = nullptr;
}

// [SECTION] Internal records

struct Engine::Sequence {
  SequenceId id;
  // Doubles as the removal mark: a sequence whose owner reads null is not resumed again and is
  // dropped at the end of RunSequences.
  Ref<Component> owner;
  Task task;
  std::function<void()> onDone;
  // Frame in which the sequence last ran; it keeps RunSequences from resuming it twice in one
  // frame.
  std::uint64_t suspendedFrame;
};

struct Engine::DelayedCall {
  Ref<Component> target;
  std::string name;
  // In scaled clock time, so delayed calls slow down and stop with the time scale.
  double due;
  float repeatRate;  // 0: once
  // Breaks ties between calls due at the same time: the one queued first runs first.
  std::uint64_t order;
};

struct Engine::Hook {
  HookId id;
  FramePhase phase;
  std::function<void()> run;
};

// [SECTION] Construction

Engine::Engine(host::Platform& platform)
    : platform_(platform),
      scenes_(*this),
      mainThread_(std::make_unique<MainThreadQueue>()),
      timers_(std::make_unique<TimerService>(platform.SimulatedTime())),
      fileWorker_(std::make_unique<host::FileWorker>(*mainThread_)) {
  assert(current == nullptr && "one engine at a time");
  // Set before StartServices, so that code run from there can already use Current().
  current = this;
  Console::SetCurrent(&console_);
  StartServices();
}

Engine::~Engine() {
  // Scene objects first (their OnDestroy may still reach the process-wide objects), then pending
  // file writes, then the process-wide objects, newest first.
  for (auto& root : roots_) root->keepAcrossScenes_ = false;
  // Passes over roots marked to be kept, which is why the marks are cleared first.
  DestroySceneObjects();
  RunDestruction();
  sequences_.clear();
  fileWorker_.reset();
  DestroyAll(globals_);
  DestroyAll(services_);
  timers_.reset();
  prefs_.reset();
  Console::SetCurrent(nullptr);
  current = nullptr;
}

void Engine::DestroyAll(std::vector<GlobalEntry>& entries) {
  while (!entries.empty()) {
    // The entry leaves the list before its object dies, so a destructor that reaches back here
    // finds no half-destroyed entry.
    auto object = std::move(entries.back().object);
    entries.pop_back();
    object.reset();
  }
}

Engine& Engine::Current() {
  assert(current != nullptr && "no engine exists");
  return *current;
}

Engine* Engine::TryCurrent() {
  return current;
}

Preferences& Engine::Prefs() {
  if (!prefs_) {
    prefs_ = std::make_unique<Preferences>(platform_.PersistentDataPath() / "preferences.sqlite");
  }
  return *prefs_;
}

// [SECTION] Objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  ++hierarchyVersion_;
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    // The parent's child list, or roots_, is the sole owner; the returned reference holds until
    // the object is destroyed.
    roots_.push_back(std::move(object));
  }
  return *raw;
}

void Engine::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  // Builds nest, and just the outermost one wakes components. An Instantiate inside a Build takes
  // the depth from 1 to 2 and back to 1, and returns here with its components still asleep.
  if (--buildDepth_ > 0) return;
  // Every component of the build exists now; wake them in creation order. Awake may itself
  // create components, which then wake at once.
  std::vector<Ref<Component>> pending;
  // Taking the list out leaves an empty one for builds that an Awake starts itself; those wake
  // their own components before they return.
  pending.swap(pendingAwake_);
  for (auto& ref : pending) {
    if (Component* c = ref.Get()) Awaken(*c);
  }
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
  GameObject* made = nullptr;
  Build([&] { made = &prefab(*this, parent); });
  return *made;
}

void Engine::Register(Component& component) {
  ++hierarchyVersion_;
  components_.push_back(component.GetRef());
  if (Building()) {
    pendingAwake_.push_back(component.GetRef());
  } else {
    Awaken(component);
  }
}

void Engine::Awaken(Component& component) {
  // May be called repeatedly: the flags let Awake run once and OnEnable once per enabling. On an
  // inactive object nothing is marked, so a later call can still do both.
  if (component.destroyRequested_ || !component.Object().ActiveInHierarchy()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
  }
  // Activity is checked again because Awake may have disabled the component or deactivated its
  // object. The flag is set before the call, so a nested Awaken does not repeat OnEnable.
  if (component.enabled_ && !component.enabledNotified_ && component.Object().ActiveInHierarchy()) {
    component.enabledNotified_ = true;
    component.OnEnable();
  }
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  // The mark keeps an object from being queued twice; it stays usable until RunDestruction.
  object.destroyRequested_ = true;
  destroyObjects_.push_back(object.GetRef());
}

void Engine::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyComponents_.push_back(component.GetRef());
}

void Engine::KeepAcrossScenes(GameObject& root) {
  assert(root.Parent() == nullptr && "only root objects survive scene changes");
  root.keepAcrossScenes_ = true;
}

GameObject* Engine::Find(std::string_view path) const {
  // For "Menu/Play" the head is "Menu" (4 characters) and the search goes on below that root from
  // character 5, "Play". If it fails there, further roots of the same name are tried.
  std::string_view head = path.substr(0, path.find('/'));
  for (const auto& root : roots_) {
    if (root->Name() != head) continue;
    if (head.size() == path.size()) return root.get();
    if (GameObject* found = root->Find(path.substr(head.size() + 1))) return found;
  }
  return nullptr;
}

GameObject* Engine::FindByName(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->Name() == name) return root.get();
    if (GameObject* found = root->FindDeep(name)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.tag == tag) out.push_back(&o);
    for (const auto& child : o.Children()) visit(*child);
  };
  for (const auto& root : roots_) visit(*root);
  return out;
}

void Engine::DestroySceneObjects() {
  std::vector<GameObject*> leaving;
  for (const auto& root : roots_) {
    if (!root->keepAcrossScenes_) leaving.push_back(root.get());
  }
  for (GameObject* root : leaving) Destroy(*root);
  // Removes the objects right here, so they are gone when this returns and not just at the frame's
  // end.
  RunDestruction();
}

// [SECTION] Frame

void Engine::Frame(double seconds) {
  clock_.Advance(seconds);
  // With simulated time the timers have no clock of their own to follow; they are stepped by
  // unscaled time, so the time scale does not affect them.
  if (platform_.SimulatedTime()) timers_->AdvanceTo(clock_.UnscaledTimeDouble());
  input_.BeginFrame();
  platform_.PollInput(*this);
  RunHooks(FramePhase::Input);
  mainThread_->Drain();
  RunStarts();
  RunUpdates();
  RunHooks(FramePhase::BeforeSequences);
  RunSequences();
  RunDelayedCalls();
  RunHooks(FramePhase::AnimationPhysics);
  scenes_.EndOfFrame();
  RunDestruction();
  // Nothing is drawn before its Start: a scene built above, and anything made or switched on
  // since the start phase (or by these starts), starts now; what they destroy goes before the draw.
  // A chain of starts that keeps making components is cut after a few rounds: the rest start in
  // the next frame's start phase, so a frame always ends.
  constexpr int kStartRounds = 8;
  int rounds = 0;
  while (rounds < kStartRounds && RunStarts()) ++rounds;
  if (rounds > 0) RunDestruction();
  RunHooks(FramePhase::Submit);
  platform_.Present(*this);
}

void Engine::SetPaused(bool paused) {
  paused_ = paused;
  std::vector<Ref<Component>> snapshot = components_;
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    // Enabled is not asked for: a disabled component on an active object is told of the pause too.
    if (c && c->awoken_ && !c->destroyRequested_ && c->Object().ActiveInHierarchy()) {
      c->OnApplicationPause(paused);
    }
  }
  // A copy: a hook may remove itself or another.
  const auto hooks = pauseHooks_;
  for (const auto& [id, hook] : hooks) hook(paused);
}

HookId Engine::AddPauseHook(std::function<void(bool)> hook) {
  HookId id = nextId_++;
  pauseHooks_.emplace_back(id, std::move(hook));
  return id;
}

void Engine::RemovePauseHook(HookId id) {
  std::erase_if(pauseHooks_, [id](const auto& h) { return h.first == id; });
}

HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // The hooks are copied, functions included, so one may add or remove hooks while running. A hook
  // removed by an earlier one still runs this time, and an added one waits for the phase's next
  // run.
  std::vector<Hook> snapshot;
  for (const Hook& h : hooks_) {
    if (h.phase == phase) snapshot.push_back(h);
  }
  for (Hook& h : snapshot) h.run();
}

bool Engine::RunStarts() {
  const auto due = [](const Component* c) {
    return c && !c->started_ && c->awoken_ && c->IsActiveAndEnabled() && !c->destroyRequested_;
  };
  // Most frames start nothing: look before copying the list.
  if (std::none_of(components_.begin(), components_.end(),
                   [&](const Ref<Component>& ref) { return due(ref.Get()); })) {
    return false;
  }
  bool started = false;
  std::vector<Ref<Component>> snapshot = components_;
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    // Asked again for each component, since an earlier Start may have disabled or destroyed it.
    // Components made by these starts are not in the copy; the next round in Frame finds them.
    if (!due(c)) continue;
    c->started_ = true;
    c->Start();
    started = true;
  }
  return started;
}

void Engine::RunUpdates() {
  std::vector<Ref<Component>> snapshot = components_;
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    if (c && c->started_ && c->IsActiveAndEnabled() && !c->destroyRequested_) c->Update();
  }
}

// [SECTION] Step sequences

SequenceId Engine::StartSequence(Component& owner, Task task, std::function<void()> onDone) {
  // An empty task gives id 0, which stands for no sequence.
  if (!task.Valid()) return 0;
  SequenceId id = nextId_++;
  task.RunOn(clock_);
  sequences_.push_back(std::make_unique<Sequence>(
      Sequence{id, owner.GetRef(), std::move(task), std::move(onDone), clock_.FrameCount()}));
  // A new sequence runs at once up to its first suspension.
  Sequence* seq = sequences_.back().get();
  // The task may start further sequences here. The list can then move its pointers, but the
  // Sequence itself stays put on the heap, so seq remains valid and its place is looked up afresh
  // below.
  seq->task.Resume();
  if (seq->task.Done()) {
    auto it = std::find_if(sequences_.begin(), sequences_.end(),
                           [seq](const std::unique_ptr<Sequence>& s) { return s.get() == seq; });
    auto finished = std::move(*it);
    sequences_.erase(it);
    if (auto error = finished->task.Error()) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        LogError(std::string("Step sequence failed: ") + e.what());
      }
    }
    if (finished->onDone) finished->onDone();
  }
  return id;
}

void Engine::StopSequence(SequenceId id) {
  for (auto& seq : sequences_) {
    if (seq && seq->id == id) seq->owner = {};
  }
}

void Engine::StopSequences(const Component& owner) {
  for (auto& seq : sequences_) {
    if (seq && seq->owner.Get() == &owner) seq->owner = {};
  }
}

void Engine::RunSequences() {
  const std::uint64_t frame = clock_.FrameCount();
  const std::size_t count = sequences_.size();  // sequences started meanwhile wait a frame
  for (std::size_t i = 0; i < count; ++i) {
    Sequence* seq = sequences_[i].get();
    // A sequence started in Update of frame 10 carries 10 as suspendedFrame, is passed over by
    // this frame's run and resumes in frame 11 at the earliest.
    if (!seq->owner.Get() || seq->suspendedFrame == frame || !seq->task.Ready()) continue;
    seq->task.Resume();
    seq->suspendedFrame = frame;
    if (!seq->task.Done()) continue;
    // A failed sequence is logged and then treated as finished, so its onDone still runs.
    if (auto error = seq->task.Error()) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        LogError(std::string("Step sequence failed: ") + e.what());
      }
    }
    auto onDone = std::move(seq->onDone);
    seq->owner = {};  // finished: dropped below
    if (onDone) onDone();
  }
  // Finished, stopped and orphaned sequences go; their coroutine frames are freed here.
  std::erase_if(sequences_, [](const std::unique_ptr<Sequence>& s) { return !s->owner.Get(); });
}

// [SECTION] Delayed calls

void Engine::Invoke(Component& owner, std::string name, float delay, float repeatRate) {
  delayed_.push_back({owner.GetRef(), std::move(name), clock_.Time() + static_cast<double>(delay),
                      repeatRate, nextId_++});
}

void Engine::CancelInvoke(const Component& owner, std::string_view name, bool all) {
  std::erase_if(delayed_, [&](const DelayedCall& d) {
    return d.target.Identity() == &owner && (all || d.name == name);
  });
}

bool Engine::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
    return d.target.Get() == &owner && d.name == name;
  });
}

void Engine::RunDelayedCalls() {
  const double now = clock_.Time();
  std::vector<DelayedCall> due;
  std::erase_if(delayed_, [&](DelayedCall& d) {
    if (!d.target.Get()) return true;
    if (d.due > now) return false;
    // Due calls are copied out before any handler runs, so handlers can queue and cancel calls
    // without disturbing this pass.
    due.push_back(d);
    return true;
  });
  std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (DelayedCall& call : due) {
    Component* target = call.target.Get();
    if (!target) continue;
    // Queued again before the call, so the handler can cancel its own repetition. The next time
    // counts from the due time, not from now: due at 2.5 with a rate of 1 and run at 2.75, it is
    // next due at 3.5. After a long frame it catches up by one call per frame.
    if (call.repeatRate > 0.0f) {
      delayed_.push_back(
          {call.target, call.name, call.due + call.repeatRate, call.repeatRate, nextId_++});
    }
    if (target->Call(call.name) == CallResult::NoHandler) {
      LogError("Delayed call '" + call.name + "' couldn't be made: no such handler on '" +
               target->Object().Name() + "'");
    }
  }
}

// [SECTION] Destruction

void Engine::RunDestruction() {
  // Destroying may ask for more destruction (an OnDestroy that destroys another object).
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // The queues are emptied into locals, so that what the hooks destroy lands in fresh queues for
    // the next round.
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    }
    for (auto& ref : objects) {
      // Null when the object already went with its parent, as when both were queued and the parent
      // came first.
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
  }
  std::erase_if(components_, [](const Ref<Component>& r) { return !r.Get(); });
  std::erase_if(delayed_, [](const DelayedCall& d) { return !d.target.Get(); });
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.enabledNotified_) {
    component.enabledNotified_ = false;
    component.OnDisable();
  }
  // A component that was never awake gets no OnDestroy.
  if (component.awoken_) component.OnDestroy();
  StopSequences(component);
  // Expired before the memory is freed, so that Refs held elsewhere read null and do not dangle.
  component.token_.Expire();
  auto& list = component.Object().components_;
  ++hierarchyVersion_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Engine::DestroyNow(GameObject& object) {
  // Children first, deepest first; then this object's components in order.
  std::vector<GameObject*> order;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (const auto& child : o.children_) collect(*child);
    order.push_back(&o);
  };
  // For a root with child A and grandchild B the order is B, A, root.
  collect(object);
  for (GameObject* o : order) o->destroyRequested_ = true;
  // The whole subtree is disabled before the first OnDestroy runs.
  for (GameObject* o : order) {
    for (const auto& c : o->components_) {
      if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* o : order) {
    for (const auto& c : o->components_) {
      if (c->awoken_) c->OnDestroy();
      StopSequences(*c);
      c->token_.Expire();
    }
    o->token_.Expire();
  }
  // Freed last and in one go, as the object owns its children. Until then the objects of the
  // subtree still exist in memory while the OnDestroy hooks run.
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  ++hierarchyVersion_;
  std::erase_if(siblings, [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
}

}  // namespace host
