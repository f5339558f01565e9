/*
 * Turns touches into character reactions and lack of touches into sleep. Start resolves the
 * animator and indexes the scene's reactions by zone; Update then either runs the sleep countdown
 * or follows one touch from its beginning to its end. A touch that moved little goes from
 * ProcessSwipe through the zone lookup to a randomly chosen trigger and sound. Reactions and sleep
 * share one effects channel, so the later sound takes over from the earlier.
 */
#include "talking/AnimationConfig.h"

#include <cmath>

#include "analytics/AnalyticsManager.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/EnumNames.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/ui/Pick.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

constexpr host::EnumName<AnimationConfig::TouchZone> kZoneNames[] = {
    {AnimationConfig::TouchZone::Head, "Head"},
    {AnimationConfig::TouchZone::Body, "Body"},
    {AnimationConfig::TouchZone::LeftArm, "LeftArm"},
    {AnimationConfig::TouchZone::RightArm, "RightArm"},
    {AnimationConfig::TouchZone::Legs, "Legs"},
    {AnimationConfig::TouchZone::None, "None"},
};

const char* AnimationConfig::ZoneName(TouchZone zone) {
  return host::NameOf(kZoneNames, zone, "None").data();
}

void AnimationConfig::Start() {
  if (host::GameObject* c = character.Get()) {
    if (host::Animator* a = c->GetComponent<host::Animator>())
      animator = a->RefAs<host::Animator>();
  }
  // The limit scales with the screen: 20 percent of a 1080 pixel width gives 216 pixels, used for
  // vertical movement too.
  minDragDistance =
      screenWidthPercentageForDrag * static_cast<float>(GetEngine().Os().Screen().width) / 100.0f;
  for (const AnimationTouch& entry : animationTouches) {
    if (!entry.sounds.empty() && entry.sounds.size() != entry.animations.size()) {
      host::LogError(std::string("Reactions of zone ") + ZoneName(entry.touchZone) +
                     ": sounds and animations differ in number; sounds beyond the list are unused");
    }
    // Assignment replaces, so when two entries name the same zone the later one wins.
    animationTouchDict[entry.touchZone] = entry.animations;
    soundTouchDict[entry.touchZone] = entry.sounds;
  }
}

void AnimationConfig::Update() {
  const host::Input& input = GetEngine().Input();
  host::Animator* a = animator.Get();
  // Any finger on the screen, a button's too, keeps the character awake; only a touch that no
  // button or handler took can poke it.
  if (input.TouchCount() == 0 || (a && a->GetBool("IsTalking"))) {
    // A talking character comes this way even with a finger down, which is how its taps are
    // dropped.
    SleepCountdown();
    return;
  }
  // Ends the idle wait, so the next countdown sets a fresh deadline instead of resuming the old
  // one.
  isWaiting = false;
  const std::vector<host::Touch> touches = input.UnclaimedTouches();
  if (touches.empty()) return;
  // Only the first unclaimed touch is followed; phases other than Began and Ended change nothing.
  const host::Touch& touch = touches.front();
  if (touch.phase == host::TouchPhase::Began) {
    beginTouch = touch.position;
  } else if (touch.phase == host::TouchPhase::Ended) {
    endTouch = touch.position;
    ProcessSwipe(beginTouch, endTouch);
  }
}

void AnimationConfig::SleepCountdown() {
  host::Animator* a = animator.Get();
  // Time counts only in this one state. Any other state cancels the wait, and coming back starts
  // the full timeToSleep again.
  if (!a || a->CurrentStateName(0) != "Sweet Dancing 0") {
    isWaiting = false;
    return;
  }
  const float now = GetEngine().Clock().Time();
  if (!isWaiting) {
    isWaiting = true;
    // With the clock at 10 s and timeToSleep at 6 s the deadline is 16 s, and the first countdown
    // after that triggers sleep.
    currentTimeToSleep = now + timeToSleep;
  }
  if (currentTimeToSleep < now && isWaiting) {
    // Cleared before the trigger so that, if the state has not changed by the next frame, a new
    // wait begins rather than a second trigger.
    isWaiting = false;
    a->SetTrigger("SPIN_around");
    if (host::AudioSource* fx = fxAudioSource.Get()) {
      fx->Stop();
      fx->SetClip(sleeping);
      fx->Play();
    }
  }
}

void AnimationConfig::ProcessSwipe(glm::vec2 begin, glm::vec2 end) {
  // Each axis is tested alone: with a limit of 216 pixels, a move of 200 across and 200 down is
  // still a tap.
  if (std::abs(end.x - begin.x) > minDragDistance || std::abs(end.y - begin.y) > minDragDistance) {
    return;  // a drag
  }
  RunAnimationFromTouchEvent(GetTouchZoneFromEvent(end));
}

AnimationConfig::TouchZone AnimationConfig::GetTouchZoneFromEvent(glm::vec2 touch) {
  const host::Picked picked = host::Pick(GetEngine(), touch);
  if (picked.kind != host::Picked::Kind::Box) return TouchZone::None;
  const std::pair<const host::Ref<host::BoxCollider>*, TouchZone> order[] = {
      {&colliderHead, TouchZone::Head},
      {&colliderBody, TouchZone::Body},
      {&colliderLeftArm, TouchZone::LeftArm},
      {&colliderRightArm, TouchZone::RightArm},
      {&colliderLegs, TouchZone::Legs}};
  for (const auto& [collider, zone] : order) {
    // The null test keeps an unset collider link from matching a pick that carries no collider.
    if (collider->Get() && collider->Get() == picked.box.collider) return zone;
  }
  return TouchZone::None;
}

void AnimationConfig::RunAnimationFromTouchEvent(TouchZone touch) {
  if (touch == TouchZone::None) return;
  auto triggers = animationTouchDict.find(touch);
  if (triggers == animationTouchDict.end() || triggers->second.empty()) {
    host::LogError(std::string("No reactions for zone ") + ZoneName(touch) + ": tap ignored");
    return;
  }
  const std::vector<std::shared_ptr<host::AudioClip>>& sounds = soundTouchDict[touch];
  // Both bounds are inclusive, hence the minus one; the empty check above keeps it from wrapping
  // round.
  std::uniform_int_distribution<std::size_t> pick(0, triggers->second.size() - 1);
  const std::size_t index = pick(random_);
  const std::string trigger = triggers->second[index];
  std::shared_ptr<host::AudioClip> sound =
      !sounds.empty() && index < sounds.size() ? sounds[index] : nullptr;

  host::Animator* a = animator.Get();
  // Without an animator the tap ends here, with no sound and no analytics event.
  if (!a) return;
  // Fruit and crumbs show only for the eating trigger, and any other reaction hides them again.
  // The crumbs are reached only when the fruit exists.
  if (host::GameObject* f = fruit.Get()) {
    const bool eating = trigger == "Eating Fruit Slice";
    if (host::ParticleSystem* crumbs = virutilla.Get()) {
      crumbs->Object().SetActive(eating);
      if (eating) {
        crumbs->Play();
      } else {
        crumbs->Stop();
      }
    }
    f->SetActive(eating);
  }
  a->SetTrigger(trigger);
  if (host::AudioSource* fx = fxAudioSource.Get(); fx && sound) {
    fx->SetClip(sound);
    fx->Play();
  }
  AnalyticsManager::Manager().SendInteractionEvent(
      AnalyticsManager::Scene::Talking, AnalyticsManager::InteractionType::AnimationTriggered,
      ZoneName(touch));
}

host::Task AnimationConfig::Sleep() {
  host::AudioSource* fx = fxAudioSource.Get();
  if (fx && fx->IsPlaying()) {
    fx->Stop();
    co_await host::NextFrame{};
  }
  fx = fxAudioSource.Get();  // the channel may have gone during the wait
  if (!fx) co_return;
  fx->SetClip(sleeping);
  fx->Play();
}

}  // namespace mochi
