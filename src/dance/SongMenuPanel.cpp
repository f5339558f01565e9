#include "dance/SongMenuPanel.h"

#include "host/animation/Animator.h"
#include "host/core/Engine.h"

namespace mochi {

void SongMenuPanel::Start() {
  // Added at start, after the state machines' own hook: the pose shown is this frame's.
  hook_ = GetEngine().AddFrameHook(host::FramePhase::AnimationPhysics, [this] { Apply(); });
  Apply();
}

void SongMenuPanel::OnDestroy() {
  if (hook_) GetEngine().RemoveFrameHook(hook_);
  hook_ = 0;
}

void SongMenuPanel::Apply() {
  host::Animator* machine = animator.Get();
  host::GameObject* list = panel.Get();
  if (!machine || !list) return;
  float open = 0.0f;
  for (const host::PartPose& part : machine->SamplePose().parts) {
    if (part.part == "panel") open = part.scale.y;
  }
  list->transform.localScale.y = open;
  const bool shown = open > 0.01f;
  if (list->ActiveSelf() != shown) list->SetActive(shown);
}

}  // namespace mochi
