#include "dance/SongMenuPanel.h"

#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/ui/RectTransform.h"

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
  auto* box = list->GetComponent<host::RectTransform>();
  if (!box) return;
  if (!placed_) {
    rest_ = box->anchoredPosition;
    placed_ = true;
  }
  // Closed, the panel waits above the screen rather than being switched off: its rows keep
  // hearing the bus (a download ending while the list is closed).
  const bool shown = open > 0.01f;
  list->transform.localScale.y = shown ? open : 1.0f;
  box->anchoredPosition = shown ? rest_ : rest_ + glm::vec2(0.0f, kParked);
}

}  // namespace mochi
