#pragma once
// Touch reactions of the character in the home scene: a tap on a body zone plays a random
// reaction of that zone with its sound on the effects channel; left idle, the character falls
// asleep. Taps are ignored while the character talks (boolean "IsTalking").

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/core/fwd.h"

namespace mochi {

class AnimationConfig : public host::Component {
 public:
  enum class TouchZone : std::int32_t {
    Head = 0,
    Body = 1,
    LeftArm = 2,
    RightArm = 3,
    Legs = 4,
    None = 5
  };

  /// One zone's reactions: trigger names, and either no sounds or one per trigger (same index).
  struct AnimationTouch {
    TouchZone touchZone = TouchZone::None;
    std::vector<std::string> animations;
    std::vector<std::shared_ptr<host::AudioClip>> sounds;
  };

  // Fixed at creation.
  float screenWidthPercentageForDrag = 20.0f;
  float timeToSleep = 6.0f;

  // Scene links and data.
  host::Ref<host::GameObject> fruit;  // may be absent
  host::Ref<host::ParticleSystem> virutilla;
  host::Ref<host::GameObject> character;
  std::vector<AnimationTouch> animationTouches;
  host::Ref<host::BoxCollider> colliderHead, colliderRightArm, colliderLeftArm, colliderBody,
      colliderLegs;
  host::Ref<host::AudioSource> fxAudioSource;
  std::shared_ptr<host::AudioClip> sleeping;

  // State.
  host::Ref<host::Animator> animator;
  std::map<TouchZone, std::vector<std::string>> animationTouchDict;
  std::map<TouchZone, std::vector<std::shared_ptr<host::AudioClip>>> soundTouchDict;
  glm::vec2 beginTouch{0.0f};
  glm::vec2 endTouch{0.0f};
  float minDragDistance = 0.0f;  // pixels
  float currentTimeToSleep = 0.0f;
  bool isWaiting = false;

  void ProcessSwipe(glm::vec2 begin, glm::vec2 end);
  TouchZone GetTouchZoneFromEvent(glm::vec2 touch);
  void RunAnimationFromTouchEvent(TouchZone touch);
  /// Plays the sleeping sound, after one frame of quiet when the effects channel was busy.
  host::Task Sleep();

  /// The zone's member name ("Head").
  static const char* ZoneName(TouchZone zone);
  /// Seeds the choice among a zone's reactions (tests; otherwise seeded at random).
  void SeedChoice(std::uint32_t seed) { random_.seed(seed); }

  void Start() override;
  void Update() override;

 private:
  void SleepCountdown();
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace mochi
