/*
 * Each frame, both components read their Animator's current state and write the pose outright,
 * with nothing carried over from the frame before. The catch look overwrites its own local
 * position and scale, so placing and sizing belong on a parent object.
 */
#include "games/hearts/HeartsLooks.h"

#include <cmath>

#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {
constexpr float kTau = 6.2831853f;
}

void Hearts_CatchLook::Update() {
  host::Animator* a = animator.Get();
  host::SpriteRenderer* look = picture.Get();
  if (!a || !look) return;
  const host::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(0);
  host::Transform& t = GetTransform();
  if (state.name == "Perfect" || state.name == "Normal") {
    const bool perfect = state.name == "Perfect";
    const float p = std::min(state.normalizedTime, 1.0f);
    // Fast at first, then settling: halfway, p = 0.5 gives ease 0.75, so a perfect catch is 0.675
    // up, 1.675 times as large and still at alpha 0.75.
    const float ease = 1.0f - (1.0f - p) * (1.0f - p);
    t.localPosition = {0.0f, ease * (perfect ? 0.9f : 0.5f), 0.0f};
    const float s = 1.0f + ease * (perfect ? 0.9f : 0.45f);
    t.localScale = {s, s, 1.0f};
    look->color.a = 1.0f - p * p;
    return;
  }
  // In flight: a small bob and a heartbeat, out of step from heart to heart by their depth.
  const float phase = GetEngine().Clock().Time() * 2.2f + Object().WorldPosition().z * 0.7f;
  t.localPosition = {0.0f, 0.06f * std::sin(phase * kTau * 0.5f), 0.0f};
  // The negative half of the sine is cut off, so the heart swells for half a beat and rests for
  // the other half.
  const float beat = 1.0f + 0.06f * std::max(0.0f, std::sin(phase * kTau));
  t.localScale = {beat, beat, 1.0f};
  look->color.a = 1.0f;
}

void Hearts_SpeakerLook::Update() {
  host::Animator* a = animator.Get();
  if (!a) return;
  host::Transform& t = GetTransform();
  if (a->CurrentStateName(0) != "Working") {
    t.localScale = glm::vec3(1.0f);
    return;
  }
  const float phase = a->GetCurrentAnimatorStateInfo(0).time * beatsPerSecond;
  // Jumps to 1 on the beat and drops quickly: half a beat later it is 0.125, a scale of 1.0175.
  const float pump = std::pow(1.0f - (phase - std::floor(phase)), 3.0f);
  const float s = 1.0f + 0.14f * pump;
  t.localScale = {s, s, 1.0f};
}

}  // namespace mochi
