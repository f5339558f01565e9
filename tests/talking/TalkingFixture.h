#pragma once
// The home scene on the headless platform with a scripted microphone and a recording analytics
// SDK, and the speech sample the voice tests speak into it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSdk.h"
#include "core/DataManager.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/physics/Physics.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioAnalysis.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "support/Speech.h"
#include "talking/AnimationConfig.h"
#include "talking/HomeSceneLoad.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"

namespace mochi::test {

using mochi::test::Speech;
using mochi::test::Utterance;

class TalkingFixture : public ::testing::Test, protected mochi::test::SceneFixture {
 protected:
  platform::headless::ScriptedMicrophone& mic = app.platform.microphone;
  std::vector<std::string> analytics;

  /// Loads the home scene and runs until its components have started.
  void Load(double fps = 60.0) {
    RecordAnalytics(analytics);
    talking = mochi::test::LoadHome(*this, 2, fps);
    reactions = app.engine.FindComponent<mochi::AnimationConfig>();
    ASSERT_TRUE(talking && reactions);
    animator = talking->characterAnimator.Get();
    ASSERT_TRUE(animator);
    ASSERT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  }

  /// The hit volume that the reactions test for a body zone.
  host::BoxCollider& Volume(mochi::AnimationConfig::TouchZone zone) {
    using Zone = mochi::AnimationConfig::TouchZone;
    switch (zone) {
      case Zone::Head:
        return *reactions->colliderHead.Get();
      case Zone::Body:
        return *reactions->colliderBody.Get();
      case Zone::LeftArm:
        return *reactions->colliderLeftArm.Get();
      case Zone::RightArm:
        return *reactions->colliderRightArm.Get();
      default:
        return *reactions->colliderLegs.Get();
    }
  }
  host::GameObject& Character() { return *talking->character.Get(); }

  mochi::Talking* talking = nullptr;
  mochi::AnimationConfig* reactions = nullptr;
  host::Animator* animator = nullptr;
};

}  // namespace mochi::test
