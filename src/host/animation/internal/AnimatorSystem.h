#pragma once
// Engine-internal: the animation service. Animators register when they awake (and drop out when
// they go); the engine makes it at start so that animation events come before trigger notices
// in the AnimationPhysics phase.

#include <vector>

#include "host/animation/Animator.h"
#include "host/core/Engine.h"

namespace host {

/// Advances every animator once per frame in the AnimationPhysics phase.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::AnimationPhysics, [this] { Run(); });
  }
  ~AnimatorSystem() { engine_.RemoveFrameHook(hook_); }
  void Add(Animator& a) { animators_.push_back(a.RefAs<Animator>()); }

 private:
  void Run();
  Engine& engine_;
  HookId hook_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace host
