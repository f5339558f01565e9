/*
 * Takes the deeper of the finger's press and the animation's each frame and derives the key's
 * position and shade from it.
 */
#include "music/PianoKeyLook.h"

#include <algorithm>

#include "host/animation/Animator.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "music/MusicPointerListener.h"

namespace mochi {

void PianoKeyLook::Start() {
  rect_ = GetComponent<host::RectTransform>();
  image_ = GetComponent<host::Image>();
  animator_ = GetComponent<host::Animator>();
  key_ = GetComponent<MusicPointerListener>();
  if (rect_) rest_ = rect_->anchoredPosition;
}

void PianoKeyLook::Update() {
  float sink = key_ && key_->IsHeld() ? heldDepth : 0.0f;
  if (animator_) {
    for (const host::PartPose& part : animator_->SamplePose().parts) {
      if (part.part == "key") sink = std::max(sink, part.offset.y);  // art units, y down
    }
  }
  // A sink beyond heldDepth still moves the key further, but the depth stays at 1.
  depth_ = heldDepth > 0.0f ? std::clamp(sink / heldDepth, 0.0f, 1.0f) : 0.0f;
  // Starts from rest_ every time, so sinks never add up.
  if (rect_) rect_->anchoredPosition = rest_ - glm::vec2(0.0f, sink);
  if (image_) {
    // With pressedShade 0.9, depth 0.5 gives 0.95.
    const float shade = 1.0f - (1.0f - pressedShade) * depth_;
    image_->color = {shade, shade, shade, image_->color.a};
  }
}

}  // namespace mochi
