#pragma once
// An animation state machine on a scene object (data: AnimatorController).
//
// Triggers and booleans are set at any time on the main thread; the machine advances once per
// frame in the engine's AnimationPhysics phase, after Update, step sequences and delayed calls:
// per layer it advances the state's time, sends the animation events that fall in the frame
// (by name, to the components of its object), then takes at most one transition whose
// conditions hold (from any state first, then from the current state, in file order), using up
// the triggers it tested. Leaving a state runs the state-exit hooks and the state's onExit
// message. A trigger stays set until a transition uses it or it is reset.
// So a trigger set in Update changes the state by the end of the same frame, and the next
// frame's Update reads the new state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/AnimatorController.h"
#include "host/core/Component.h"

namespace host {

struct AnimatorStateInfo {
  std::string name;             // empty when the machine has no controller
  float time = 0.0f;            // seconds in the state
  float normalizedTime = 0.0f;  // time ÷ length; grows past 1 with each loop
  float length = 0.0f;
  bool loop = false;
};

struct PartPose {
  std::string part;
  glm::vec2 offset{0.0f};
  float rotation = 0.0f;  // degrees
  glm::vec2 scale{1.0f};
};

/// What a renderer needs to place the character's parts in the current state.
struct PoseSample {
  std::string pose;       // the pose's name, empty when the state has none
  float progress = 0.0f;  // 0..1 within the state (wrapped for looping states)
  std::vector<PartPose> parts;
  std::vector<std::pair<std::string, std::string>> sprites;  // slot → sprite name
};

class Animator : public Component {
 public:
  /// File of the data folder loaded at Awake when no controller was given.
  std::string controllerPath;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Whether a trigger is set and not yet used.
  bool IsTriggerSet(std::string_view name) const;

  int LayerCount() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The current state's name on `layer`; empty without a controller or for an unknown layer.
  const std::string& CurrentStateName(int layer) const;
  /// Jumps to `state` at `normalizedTime` at the next advance (the old state is left then).
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

  /// The current state's data on `layer` and, in `time`, its seconds since it was entered; null
  /// without a controller or for an unknown layer. Copies nothing: cheap enough for every frame.
  const AnimatorState* CurrentState(int layer, float* time = nullptr) const;
  PoseSample SamplePose(int layer = 0) const;

  using StateExitHook = std::function<void(Animator&, const AnimatorStateInfo& left, int layer)>;
  std::uint64_t AddStateExitHook(StateExitHook hook);
  void RemoveStateExitHook(std::uint64_t id);

  /// Engine side: advances the machine by `seconds`.
  void Advance(float seconds);

  void Awake() override;
  void OnDestroy() override;

 private:
  struct LayerState {
    int state = 0;
    float time = 0.0f;
    int pendingJump = -1;
    float pendingTime = 0.0f;
  };
  int Param(std::string_view name, AnimatorParameterType type) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void AdvanceLayer(int layer, float seconds);
  void FireEvents(const AnimatorState& state, float from, float to);
  void Enter(int layer, int state, float time);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;  // per parameter: trigger set / boolean value
  std::vector<LayerState> layers_;
  std::vector<std::pair<std::uint64_t, StateExitHook>> exitHooks_;
  std::uint64_t nextHook_ = 1;
  mutable std::vector<std::string> reported_;  // unknown names already logged
};

}  // namespace host
