/*
 * Plays layered state machines: each frame AnimatorSystem::Run advances the live, enabled
 * animators, and each layer moves its time on, sends the events it passed and takes at most one
 * transition. The layers of an animator share one list of parameter values, which the setters
 * change and transitions test. Play only leaves a request that the next advance carries out. Every
 * change of state goes through Enter, which tells the exit hooks and the object. SamplePose turns
 * the current state and time into a pose without changing anything.
 */
#include "host/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "host/animation/internal/AnimatorSystem.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"

namespace host {

namespace {

// Lives as long as the program, so CurrentStateName can return a reference even when there is no
// such layer.
const std::string kNoState;

}  // namespace

void AnimatorSystem::Run() {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r.Get(); });
  // Events and hooks run during Advance and may add animators, which would upset a loop over the
  // member list. The copy holds Refs, so one destroyed meanwhile resolves to null and is skipped.
  std::vector<Ref<Animator>> snapshot = animators_;
  const float dt = engine_.Clock().DeltaTime();
  for (auto& ref : snapshot) {
    Animator* a = ref.Get();
    if (a && a->IsActiveAndEnabled() && !a->Object().DestroyRequested()) a->Advance(dt);
  }
}

void Animator::Awake() {
  GetEngine().Service<AnimatorSystem>().Add(*this);
  // A controller set before Awake takes precedence over the path.
  if (!controller_ && !controllerPath.empty()) {
    SetController(AnimatorController::Load(GetEngine().Platform().DataPath() / controllerPath));
  }
}

void Animator::OnDestroy() {
  exitHooks_.clear();
}

// Values and layer states are rebuilt in the controller's order, since both are looked up by its
// indices. A null controller leaves no layers, so layer queries take their out-of-range path.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
  for (const AnimatorLayer& l : controller_->Layers()) layers_.push_back({l.defaultState, 0.0f});
}

// Gives the parameter's index, or -1 if it is missing or of another type; setters then do nothing
// and getters answer false. Each name is logged once per animator, so a call made every frame
// doesn't flood the log.
int Animator::Param(std::string_view name, AnimatorParameterType type) const {
  if (!controller_) return -1;
  const int i = controller_->FindParameter(name);
  if (i >= 0 && controller_->Parameters()[static_cast<std::size_t>(i)].type == type) return i;
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    LogError("Animator on '" + Object().Name() + "': parameter '" + std::string(name) +
             (i < 0 ? "' does not exist" : "' is of another type"));
  }
  return -1;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0)
    values_[static_cast<std::size_t>(i)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0)
    values_[static_cast<std::size_t>(i)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimatorParameterType::Bool); i >= 0)
    values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Param(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)];
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Param(name, AnimatorParameterType::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)];
}

int Animator::LayerCount() const {
  return static_cast<int>(layers_.size());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& s = controller_->Layers()[static_cast<std::size_t>(layer)]
                               .states[static_cast<std::size_t>(ls.state)];
  // The time isn't wrapped on looping states, so the normalized time can pass 1: 2.5 seconds into
  // a 2 second state gives 1.25.
  return {s.name, ls.time, ls.time / s.length, s.length, s.loop};
}

const std::string& Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return kNoState;
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  return controller_->Layers()[static_cast<std::size_t>(layer)]
      .states[static_cast<std::size_t>(ls.state)]
      .name;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= LayerCount()) {
    LogError("Animator on '" + Object().Name() + "': no layer " + std::to_string(layer));
    return;
  }
  const AnimatorLayer& l = controller_->Layers()[static_cast<std::size_t>(layer)];
  const int s = l.FindState(state);
  if (s < 0) {
    LogError("Animator on '" + Object().Name() + "': no state '" + std::string(state) + "'");
    return;
  }
  // The jump waits for the layer's next advance, and a second Play before then replaces it. The
  // time is stored in seconds: 0.5 of a 2 second state becomes 1.
  layers_[static_cast<std::size_t>(layer)].pendingJump = s;
  layers_[static_cast<std::size_t>(layer)].pendingTime =
      normalizedTime * l.states[static_cast<std::size_t>(s)].length;
}

std::uint64_t Animator::AddStateExitHook(StateExitHook hook) {
  exitHooks_.emplace_back(nextHook_, std::move(hook));
  return nextHook_++;
}

void Animator::RemoveStateExitHook(std::uint64_t id) {
  std::erase_if(exitHooks_, [id](const auto& h) { return h.first == id; });
}

// All conditions must hold, and an empty list does. Mode False wants a false value; every other
// mode wants a true one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const bool v = values_[static_cast<std::size_t>(c.parameter)];
    if (c.mode == AnimatorCondition::Mode::False ? v : !v) return false;
  }
  return true;
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  if (state.events.empty() || to <= from) return;
  // Events fall in [from, to); a looping state sends them again on every loop.
  const float len = state.length;
  // A long step can span several loops: with length 1, going from 0.9 to 2.1 checks loops 0 to 2,
  // and an event at 0 is sent at 1.0 and 2.0. A state that doesn't loop checks only loop 0.
  const int firstLoop = state.loop ? static_cast<int>(std::floor(from / len)) : 0;
  const int lastLoop = state.loop ? static_cast<int>(std::floor(to / len)) : 0;
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const AnimationEvent& e : state.events) {
      const float at = static_cast<float>(loop) * len + e.time;
      if (at >= from && at < to) Object().SendMessage(e.function, e.argument);
    }
  }
}

void Animator::Enter(int layer, int state, float time) {
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  // Copied before the state changes, so hooks receive the state being left with its final time,
  // while queries they make on the animator already see the new one.
  const AnimatorStateInfo left = GetCurrentAnimatorStateInfo(layer);
  const AnimatorState& old = controller_->Layers()[static_cast<std::size_t>(layer)]
                                 .states[static_cast<std::size_t>(ls.state)];
  ls.state = state;
  ls.time = time;
  auto hooks = exitHooks_;  // a hook may remove itself
  for (auto& [id, hook] : hooks) hook(*this, left, layer);
  if (!old.onExit.empty()) Object().SendMessage(old.onExit);
}

void Animator::AdvanceLayer(int layer, float seconds) {
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  const AnimatorLayer& data = controller_->Layers()[static_cast<std::size_t>(layer)];
  if (ls.pendingJump >= 0) {
    const int jump = ls.pendingJump;
    // Cleared before Enter, so a Play called from an exit hook leaves a new request instead of
    // being wiped out.
    ls.pendingJump = -1;
    Enter(layer, jump, ls.pendingTime);
  }
  const AnimatorState& state = data.states[static_cast<std::size_t>(ls.state)];
  const float before = ls.time;
  ls.time += seconds * state.speed;
  FireEvents(state, before, ls.time);
  if (!IsActiveAndEnabled()) return;  // an event handler may have turned the machine off

  const float n0 = before / state.length, n1 = ls.time / state.length;
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) return true;
    if (!state.loop) return n1 >= t.exitTime;
    // Looping states: the exit time is met each time the loop passes it.
    const float crossing = std::floor(n1 - t.exitTime);
    // Comparing whole loops before and after the step finds the crossing. With exit time 0.75,
    // going from 1.7 to 1.8 raises the floor from 0 to 1 and passes; 1.8 to 1.9 keeps it at 1 and
    // doesn't. The test for n0 at zero lets an exit time of 0 count on the first step.
    return n1 >= t.exitTime && (crossing > std::floor(n0 - t.exitTime) || n0 == 0.0f);
  };
  // Transitions from any state are tried first, then those of the current state; within a pass the
  // first match in the list wins.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : data.transitions) {
      const bool any = t.from == AnimatorTransition::kAnyState;
      if ((pass == 0) != any) continue;
      if (!any && t.from != ls.state) continue;
      if (any && t.to == ls.state && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t) || !exitReached(t)) continue;
      // Triggers are used up by the transition they cause, while bools keep their value.
      for (const AnimatorCondition& c : t.conditions) {
        if (c.mode == AnimatorCondition::Mode::Trigger)
          values_[static_cast<std::size_t>(c.parameter)] = false;
      }
      Enter(layer, t.to, 0.0f);
      // Further transitions wait for the next advance, and the new state starts at 0 without any
      // time left over from this step.
      return;
    }
  }
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Layers run in index order on shared values, so a trigger used by a lower layer is already off
  // for the higher ones.
  for (int l = 0; l < LayerCount(); ++l) AdvanceLayer(l, seconds);
}

// The pointer leads into the controller's data. For a layer out of range it is null and `time` is
// left untouched.
const AnimatorState* Animator::CurrentState(int layer, float* time) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  if (time) *time = ls.time;
  return &controller_->Layers()[static_cast<std::size_t>(layer)]
              .states[static_cast<std::size_t>(ls.state)];
}

PoseSample Animator::SamplePose(int layer) const {
  PoseSample out;
  float time = 0.0f;
  const AnimatorState* s = CurrentState(layer, &time);
  if (!s) return out;
  const float p = StateProgress(*s, time);
  out.progress = p;
  // A state without a pose still reports its progress.
  if (s->pose < 0) return out;
  const PoseClip& pose = controller_->Poses()[static_cast<std::size_t>(s->pose)];
  out.pose = pose.name;
  for (const PoseTrack& track : pose.tracks) {
    const PoseKey k = SamplePoseTrack(track, p);
    out.parts.push_back({track.part, k.offset, k.rotation, k.scale});
  }
  for (const SpriteKey& key : pose.sprites) {
    // Stopping here relies on keys sorted by time. Later keys overwrite earlier ones slot by slot:
    // at progress 0.6 with keys at 0, 0.5 and 0.8, the second wins where it names a slot, and the
    // first fills the rest.
    if (key.t > p) break;
    for (const auto& [slot, sprite] : key.slots) {
      auto it = std::find_if(out.sprites.begin(), out.sprites.end(),
                             [&s = slot](const auto& e) { return e.first == s; });
      if (it == out.sprites.end()) {
        out.sprites.emplace_back(slot, sprite);
      } else {
        it->second = sprite;
      }
    }
  }
  return out;
}

}  // namespace host
