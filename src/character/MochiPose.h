#pragma once
// Poses Mochi's rig every frame from its state machine: the current state's pose (part offsets,
// turns and scales as functions of the state's time, and which eyes, mouth and props show),
// cross-faded from whatever was shown when the state began; the mouth follows the loudness of
// the voice where a pose says so.
//
// The poses are data of the state machine (AnimatorController, "poses" of its file). Part tracks
// name rig parts ("head", "arm_left", "shadow"); their keys are reference pixels (y down) and
// degrees clockwise on the screen, relative to the part's resting place. Sprite slots:
//   "eyes"   "mochi_eye_open" (default) | "mochi_eye_closed" | "mochi_eye_happy" | "mochi_eye_hurt"
//   "mouth"  "mochi_mouth_closed" (default) | "mochi_mouth_open_small" | "mochi_mouth_open_medium"
//            | "mochi_mouth_open_wide" | "mochi_mouth_hurt" | "voice": opened by the loudness of
//            `voice` right now
//   other    a prop shown while the key holds ("bubble": "prop_zzz_bubble"). A prop that some
//            pose shows is hidden while none does; props no pose names (the pacifier) are left
//            to their owners.
// Further state machines (`overlays`, the shadow's own machine) add their tracks on top: offsets
// and turns add, scales multiply.
//
// When: in the AnimationPhysics phase, after the state machines have advanced (its frame hook is
// added at Start, after theirs), so the frame drawn shows that frame's state. Per frame it
// samples a handful of tracks and writes the moved parts' transforms; nothing is allocated.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "character/MochiRig.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/core/Component.h"

namespace mochi {

class MochiPose : public host::Component {
 public:
  /// The state machine whose state and time choose the pose; default: the one on this object.
  host::Ref<host::Animator> animator;
  /// The rig posed; default: the one on this object.
  host::Ref<MochiRig> rig;
  /// State machines whose poses add onto the parts they name.
  std::vector<host::Ref<host::Animator>> overlays;
  /// The channel whose output opens the mouth where a pose's mouth is "voice".
  host::Ref<host::AudioSource> voice;

  /// An object under the rig's root kept at the mean moved offset of some parts (the legs' hit
  /// volume follows both feet).
  struct Follower {
    host::Ref<host::GameObject> object;
    std::vector<std::string> parts;
  };
  std::vector<Follower> followers;

  /// Seconds of the cross-fade into a new state's pose.
  float blendSeconds = 0.18f;
  /// Loudness (RMS, 0..1) below which the voice leaves the mouth closed.
  float voiceOpenLevel = 0.012f;
  /// Loudness that opens the mouth wide; a quieter voice reaches wide at 80 % of its own peak.
  float voiceFullLevel = 0.09f;
  /// How fast the mouth closes when the voice goes quiet (openness 0..1 per second).
  float voiceClosing = 8.0f;

  /// How open the voice holds the mouth now, 0..1 (0 outside "voice" mouths).
  float MouthOpenness() const { return openness_; }

  /// Poses the rig for the current state now (the frame hook calls it every frame).
  void Apply();

  void Start() override;
  void OnDestroy() override;

 private:
  struct Key {  // offset and scale in reference units, rotation in screen degrees
    glm::vec2 offset{0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
  };
  struct Slot {  // a rig part that some pose moves
    int part = -1;
    Key applied;
  };
  struct SpriteStep {
    float t = 0.0f;
    std::int8_t eyes = -1;                   // MochiEyes, -1 unchanged
    std::int8_t mouth = -1;                  // MochiMouth, kVoiceMouth, -1 unchanged
    std::vector<std::pair<int, int>> props;  // prop slot → managed prop index (-1: none)
  };
  struct CompiledPose {
    std::vector<std::pair<int, int>> tracks;  // track index → slot
    std::vector<SpriteStep> steps;
  };
  struct Overlay {
    const host::AnimatorController* controller = nullptr;
    std::vector<std::vector<std::pair<int, int>>> tracks;  // per pose: track → slot
    const host::AnimatorState* state = nullptr;
  };
  static constexpr std::int8_t kVoiceMouth = 100;  // beyond every MochiMouth

  void Compile(const host::AnimatorController& controller);
  int SlotFor(const std::string& part, const std::string& pose);
  int PropSlot(const std::string& slot);
  int ManagedProp(const std::string& name);
  void ApplySprites(const CompiledPose& pose, float progress, float dt);
  MochiMouth VoiceMouth(float dt);

  std::uint64_t hook_ = 0;
  const host::AnimatorController* compiled_ = nullptr;
  std::vector<CompiledPose> poses_;
  std::vector<Slot> slots_;
  std::vector<Key> target_, from_;
  std::vector<std::string> propSlots_;
  std::vector<int> props_;       // rig part indices of the managed props
  std::vector<char> propShown_;  // scratch, one per managed prop
  std::vector<Overlay> overlayData_;
  std::vector<glm::vec3> followerRest_;          // per follower: its resting local position
  std::vector<std::vector<int>> followerSlots_;  // per follower: the slots it follows
  const host::AnimatorState* state_ = nullptr;
  float stateTime_ = 0.0f;
  float blendElapsed_ = 0.0f;
  float openness_ = 0.0f;
  float voicePeak_ = 0.0f;
};

}  // namespace mochi
