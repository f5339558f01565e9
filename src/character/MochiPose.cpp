/*
 * Turns the current state of Mochi's state machine into what the rig shows. Start resolves the
 * links and hooks Apply into the frame; Apply samples the state's pose, adds the overlays' poses,
 * cross-fades the sum and writes it to the parts. Names are compiled to slot indexes once per
 * controller, and slots_, target_ and from_ stay parallel, with one entry per moved part. A slot's
 * applied key is both what is shown and the start of the next fade. Pictures are not blended:
 * ApplySprites replays the pose's sprite keys, and VoiceMouth picks a mouth from the sound level.
 */
#include "character/MochiPose.h"

#include <algorithm>
#include <cmath>

#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

namespace {

// An unknown name gives -1, which ApplySprites reads as "this key changes nothing", so a misspelt
// picture leaves the earlier eyes in place.
std::int8_t EyesNamed(const std::string& name) {
  if (name == "mochi_eye_open") return static_cast<std::int8_t>(MochiEyes::Open);
  if (name == "mochi_eye_closed") return static_cast<std::int8_t>(MochiEyes::Closed);
  if (name == "mochi_eye_happy") return static_cast<std::int8_t>(MochiEyes::Happy);
  if (name == "mochi_eye_hurt") return static_cast<std::int8_t>(MochiEyes::Hurt);
  return -1;
}

std::int8_t MouthNamed(const std::string& name) {
  if (name == "mochi_mouth_closed") return static_cast<std::int8_t>(MochiMouth::Closed);
  if (name == "mochi_mouth_open_small") return static_cast<std::int8_t>(MochiMouth::OpenSmall);
  if (name == "mochi_mouth_open_medium") return static_cast<std::int8_t>(MochiMouth::OpenMedium);
  if (name == "mochi_mouth_open_wide") return static_cast<std::int8_t>(MochiMouth::OpenWide);
  if (name == "mochi_mouth_hurt") return static_cast<std::int8_t>(MochiMouth::Hurt);
  return -1;
}

// Eases in and out, with no speed at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives
// 0.5. Input beyond 0..1 is held at the ends, so a finished fade stays at 1.
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

}  // namespace

// [SECTION] Start and data

void MochiPose::Start() {
  if (!animator.Get()) {
    if (auto* a = GetComponent<host::Animator>()) animator = a->RefAs<host::Animator>();
  }
  if (!rig.Get()) {
    if (auto* r = GetComponent<MochiRig>()) rig = r->RefAs<MochiRig>();
  }
  if (!animator.Get() || !rig.Get()) {
    host::LogError("Mochi's pose on '" + Object().Name() +
                   "' has no state machine or no rig: Mochi stays in its resting pose");
    return;
  }
  const MochiRig& r = *rig.Get();
  // The rest positions must be read before the first Apply, which moves the followers. All three
  // follower lists share one index, so a missing object still gets an entry.
  followerRest_.clear();
  followerSlots_.clear();
  for (const Follower& f : followers) {
    host::GameObject* o = f.object.Get();
    followerRest_.push_back(o ? o->transform.localPosition : glm::vec3(0.0f));
    std::vector<int> parts;
    for (const std::string& name : f.parts) {
      // Testing the name first skips a part the rig lacks without the error SlotFor would log. A
      // follower left with no parts is never moved.
      if (r.PartIndex(name) >= 0) parts.push_back(SlotFor(name, "follower"));
    }
    followerSlots_.push_back(std::move(parts));
  }
  // After the state machines' own hook (added when the first of them awoke).
  hook_ = GetEngine().AddFrameHook(host::FramePhase::AnimationPhysics, [this] {
    if (IsActiveAndEnabled()) Apply();
  });
  // Places the pose at once instead of waiting for the hook's next turn.
  Apply();
}

void MochiPose::OnDestroy() {
  // The hook's lambda holds `this`, so it must not outlive the component.
  if (hook_) GetEngine().RemoveFrameHook(hook_);
  hook_ = 0;
}

// One rig part has one slot, whoever asks for it: the main poses, the overlays and the followers
// all meet there. The three lists must grow together, since Apply uses one index for all of them.
int MochiPose::SlotFor(const std::string& part, const std::string& pose) {
  const MochiRig* r = rig.Get();
  const int index = r ? r->PartIndex(part) : -1;
  if (index < 0) {
    host::LogError("Pose '" + pose + "' moves '" + part + "', a part Mochi's rig does not have");
    return -1;
  }
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    if (slots_[s].part == index) return static_cast<int>(s);
  }
  slots_.push_back({index, {}});
  target_.emplace_back();
  from_.emplace_back();
  return static_cast<int>(slots_.size() - 1);
}

int MochiPose::PropSlot(const std::string& slot) {
  auto it = std::find(propSlots_.begin(), propSlots_.end(), slot);
  if (it != propSlots_.end()) return static_cast<int>(it - propSlots_.begin());
  propSlots_.push_back(slot);
  return static_cast<int>(propSlots_.size() - 1);
}

// Returns an index into props_, not the rig's part index. Only parts registered here are shown and
// hidden by ApplySprites; propShown_ grows alongside.
int MochiPose::ManagedProp(const std::string& name) {
  const int index = rig.Get() ? rig.Get()->PartIndex(name) : -1;
  if (index < 0) return -1;
  auto it = std::find(props_.begin(), props_.end(), index);
  if (it != props_.end()) return static_cast<int>(it - props_.begin());
  props_.push_back(index);
  propShown_.push_back(0);
  return static_cast<int>(props_.size() - 1);
}

// Keeps poses_ in the order of controller.Poses(), so a state's pose number indexes both. Slots
// and props from an earlier controller are kept, which lets its parts fade back and its props be
// hidden.
void MochiPose::Compile(const host::AnimatorController& controller) {
  compiled_ = &controller;
  poses_.clear();
  for (const host::PoseClip& clip : controller.Poses()) {
    CompiledPose pose;
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
      const int slot = SlotFor(clip.tracks[t].part, clip.name);
      if (slot >= 0) pose.tracks.emplace_back(static_cast<int>(t), slot);
    }
    for (const host::SpriteKey& key : clip.sprites) {
      SpriteStep step;
      step.t = key.t;
      for (const auto& [slot, value] : key.slots) {
        if (slot == "eyes") {
          step.eyes = EyesNamed(value);
          if (step.eyes < 0) host::LogError("Pose '" + clip.name + "': no eyes '" + value + "'");
        } else if (slot == "mouth") {
          step.mouth = value == "voice" ? kVoiceMouth : MouthNamed(value);
          if (step.mouth < 0) host::LogError("Pose '" + clip.name + "': no mouth '" + value + "'");
        } else {
          // An empty value or "none" is still recorded, as -1, because it has to override the prop
          // an earlier key put in the slot.
          const int prop = value.empty() || value == "none" ? -1 : ManagedProp(value);
          if (prop < 0 && !value.empty() && value != "none") {
            host::LogError("Pose '" + clip.name + "': Mochi has no prop '" + value + "'");
          }
          step.props.emplace_back(PropSlot(slot), prop);
        }
      }
      pose.steps.push_back(std::move(step));
    }
    poses_.push_back(std::move(pose));
  }
}

// [SECTION] Every frame

void MochiPose::Apply() {
  host::Animator* a = animator.Get();
  MochiRig* r = rig.Get();
  if (!a || !r || !a->Controller()) return;
  if (compiled_ != a->Controller()) {
    Compile(*a->Controller());
    // The old pointer belongs to the previous controller; clearing it also makes the test below
    // start a cross-fade.
    state_ = nullptr;
  }
  float time = 0.0f;
  const host::AnimatorState* state = a->CurrentState(0, &time);
  if (!state) return;
  const float dt = GetEngine().Clock().DeltaTime();

  // A new state (or the same one entered again) cross-fades from what is shown now.
  bool changed = state != state_ || time < stateTime_;
  overlayData_.resize(overlays.size());
  for (std::size_t i = 0; i < overlays.size(); ++i) {
    host::Animator* o = overlays[i].Get();
    Overlay& data = overlayData_[i];
    const host::AnimatorState* s = o ? o->CurrentState(0) : nullptr;
    // An overlay's first state starts no fade; leaving a state it already had does.
    if (s != data.state) changed = changed || data.state != nullptr;
    data.state = s;
  }
  if (changed) {
    // Starting from the applied keys keeps a fade that is interrupted halfway from jumping.
    for (std::size_t s = 0; s < slots_.size(); ++s) from_[s] = slots_[s].applied;
    blendElapsed_ = 0.0f;
  } else {
    blendElapsed_ += dt;
  }
  state_ = state;
  stateTime_ = time;

  // The state's pose, then what the overlays add.
  std::fill(target_.begin(), target_.end(), Key{});
  const float progress = host::StateProgress(*state, time);
  const CompiledPose* pose =
      state->pose >= 0 && static_cast<std::size_t>(state->pose) < poses_.size()
          ? &poses_[static_cast<std::size_t>(state->pose)]
          : nullptr;
  if (pose) {
    const host::PoseClip& clip = compiled_->Poses()[static_cast<std::size_t>(state->pose)];
    for (const auto& [track, slot] : pose->tracks) {
      const host::PoseKey k =
          host::SamplePoseTrack(clip.tracks[static_cast<std::size_t>(track)], progress);
      target_[static_cast<std::size_t>(slot)] = {k.offset, k.rotation, k.scale};
    }
  }
  for (std::size_t i = 0; i < overlays.size(); ++i) {
    host::Animator* o = overlays[i].Get();
    Overlay& data = overlayData_[i];
    if (!o || !o->Controller() || !data.state || data.state->pose < 0) continue;
    // Track maps are built on first use and again when the overlay's controller changes. SlotFor
    // may enlarge target_ here, so references into it are taken only afterwards.
    if (data.controller != o->Controller()) {
      data.controller = o->Controller();
      data.tracks.clear();
      for (const host::PoseClip& clip : data.controller->Poses()) {
        std::vector<std::pair<int, int>> map;
        for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
          const int slot = SlotFor(clip.tracks[t].part, clip.name);
          if (slot >= 0) map.emplace_back(static_cast<int>(t), slot);
        }
        data.tracks.push_back(std::move(map));
      }
    }
    float overlayTime = 0.0f;
    o->CurrentState(0, &overlayTime);
    const auto poseIndex = static_cast<std::size_t>(data.state->pose);
    const host::PoseClip& clip = data.controller->Poses()[poseIndex];
    const float p = host::StateProgress(*data.state, overlayTime);
    for (const auto& [track, slot] : data.tracks[poseIndex]) {
      const host::PoseKey k =
          host::SamplePoseTrack(clip.tracks[static_cast<std::size_t>(track)], p);
      // Overlays add to the main pose: offsets of 10 and 5 make 15, while scales of 1.1 and 1.1
      // make 1.21.
      Key& t = target_[static_cast<std::size_t>(slot)];
      t.offset += k.offset;
      t.rotation += k.rotation;
      t.scale *= k.scale;
    }
  }

  // Blend and place the parts.
  const float w = blendSeconds > 0.0f ? Smooth(blendElapsed_ / blendSeconds) : 1.0f;
  const std::vector<MochiPart>& parts = r->Parts();
  // Runs over every slot, including those the current pose does not move: their default target
  // brings the part back to rest.
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    Key& k = slots_[s].applied;
    const Key& to = target_[s];
    const Key& from = from_[s];
    k.offset = glm::mix(from.offset, to.offset, w);
    k.rotation = from.rotation + (to.rotation - from.rotation) * w;
    k.scale = glm::mix(from.scale, to.scale, w);
    const MochiPart& part = parts[static_cast<std::size_t>(slots_[s].part)];
    host::GameObject* o = part.object.Get();
    if (!o) continue;
    // Set from the rest position each frame, so nothing accumulates. Keys count pixels with y
    // down: an offset y of 50 at 100 pixels per unit lowers the part by 0.5.
    o->transform.localPosition =
        part.restPosition + glm::vec3(k.offset.x, -k.offset.y, 0.0f) / part.pixelsPerUnit;
    o->transform.SetLocalAngleZ(-k.rotation);
    o->transform.localScale = {k.scale.x, k.scale.y, 1.0f};
  }
  for (std::size_t f = 0; f < followers.size() && f < followerSlots_.size(); ++f) {
    host::GameObject* o = followers[f].object.Get();
    const std::vector<int>& used = followerSlots_[f];
    if (!o || used.empty()) continue;
    // A follower takes the average shift of its parts, without their turn or scale: one foot
    // raised by 0.4 and the other still lift it by 0.2.
    glm::vec3 mean(0.0f);
    for (int s : used) {
      const Key& k = slots_[static_cast<std::size_t>(s)].applied;
      const MochiPart& part =
          parts[static_cast<std::size_t>(slots_[static_cast<std::size_t>(s)].part)];
      mean += glm::vec3(k.offset.x, -k.offset.y, 0.0f) / part.pixelsPerUnit;
    }
    o->transform.localPosition = followerRest_[f] + mean / static_cast<float>(used.size());
  }

  if (pose) {
    ApplySprites(*pose, progress, dt);
  } else {
    // With no steps to replay, this gives open eyes, a closed mouth and every managed prop hidden.
    static const CompiledPose kResting;
    ApplySprites(kResting, progress, dt);
  }
  r->UpdateFacing();
}

// Rebuilds the pictures from defaults each frame, so no key has to undo another. Steps must be in
// order of t, as the loops stop at the first later one: with keys at 0 and 0.5, progress 0.3 shows
// the first.
void MochiPose::ApplySprites(const CompiledPose& pose, float progress, float dt) {
  MochiRig& r = *rig.Get();
  std::int8_t eyes = static_cast<std::int8_t>(MochiEyes::Open);
  std::int8_t mouth = static_cast<std::int8_t>(MochiMouth::Closed);
  std::fill(propShown_.begin(), propShown_.end(), 0);
  // Each prop slot holds the value of its latest key; a prop shows while a slot holds it.
  for (std::size_t slot = 0; slot < propSlots_.size(); ++slot) {
    int shown = -1;
    for (const SpriteStep& step : pose.steps) {
      if (step.t > progress) break;
      for (const auto& [s, prop] : step.props) {
        if (s == static_cast<int>(slot)) shown = prop;
      }
    }
    if (shown >= 0) propShown_[static_cast<std::size_t>(shown)] = 1;
  }
  for (const SpriteStep& step : pose.steps) {
    if (step.t > progress) break;
    if (step.eyes >= 0) eyes = step.eyes;
    if (step.mouth >= 0) mouth = step.mouth;
  }
  r.SetEyes(static_cast<MochiEyes>(eyes));
  if (mouth == kVoiceMouth) {
    r.SetMouth(VoiceMouth(dt));
  } else {
    // Forgets the voice, so the next voiced stretch begins with a closed mouth and no old peak.
    openness_ = 0.0f;
    voicePeak_ = 0.0f;
    r.SetMouth(static_cast<MochiMouth>(mouth));
  }
  const std::vector<MochiPart>& parts = r.Parts();
  for (std::size_t i = 0; i < props_.size(); ++i) {
    host::GameObject* o = parts[static_cast<std::size_t>(props_[i])].object.Get();
    const bool shown = propShown_[i] != 0;
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
  }
}

MochiMouth MochiPose::VoiceMouth(float dt) {
  const host::AudioSource* source = voice.Get();
  const float level = source ? source->OutputLevel() : 0.0f;
  // Loud voices open wide at voiceFullLevel; a quieter one at 80 % of its own recent peak.
  voicePeak_ = std::max(level, voicePeak_ - 0.02f * dt);
  // The lower bound keeps the divisor below at voiceOpenLevel or more; voiceFullLevel must be at
  // least twice voiceOpenLevel for the clamp to be valid. With levels of 0.02 and 0.2 and a peak
  // of 0.1, full is 0.08, and a level of 0.05 gives 0.03 / 0.06 = 0.5, a medium mouth.
  const float full = std::clamp(0.8f * voicePeak_, 2.0f * voiceOpenLevel, voiceFullLevel);
  const float target = std::clamp((level - voiceOpenLevel) / (full - voiceOpenLevel), 0.0f, 1.0f);
  // Opens at once but closes by at most voiceClosing a second, so short dips between syllables do
  // not snap the mouth shut.
  openness_ = target >= openness_ ? target : std::max(target, openness_ - voiceClosing * dt);
  if (openness_ < 0.12f) return MochiMouth::Closed;
  if (openness_ < 0.4f) return MochiMouth::OpenSmall;
  if (openness_ < 0.7f) return MochiMouth::OpenMedium;
  return MochiMouth::OpenWide;
}

}  // namespace mochi
