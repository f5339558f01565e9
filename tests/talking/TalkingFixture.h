#pragma once
// The home scene on the headless platform with a scripted microphone and a recording analytics
// SDK, and the speech sample the voice tests speak into it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSdk.h"
#include "core/DataManager.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioAnalysis.h"
#include "support/Speech.h"
#include "talking/AnimationConfig.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"

namespace mochi::test {

/// Keeps the design events the app sends (the analytics SDK's side of the interface).
class RecordingSdk : public mochi::AnalyticsSdk {
 public:
  explicit RecordingSdk(std::vector<std::string>& events) : events_(events) {}
  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void DesignEvent(const std::string& id) override { events_.push_back(id); }
  void ResourceEvent(mochi::ResourceFlowType, const std::string&, float, const std::string&,
                     const std::string&) override {}
  void ProgressionEvent(mochi::ProgressionStatus, const std::string&, const std::string&,
                        const std::string&, int) override {}

 private:
  std::vector<std::string>& events_;
  bool initialized_ = false;
};

using mochi::test::Speech;
using mochi::test::Utterance;

class TalkingFixture : public ::testing::Test {
 protected:
  platform::headless::HeadlessApp app;
  platform::headless::ScriptedMicrophone& mic = app.platform.microphone;
  std::vector<std::string> analytics;

  /// Loads the home scene and runs until its components have started.
  void Load(double fps = 60.0) {
    mochi::AnalyticsManager::Manager().UseSdk(std::make_unique<RecordingSdk>(analytics));
    mochi::AnalyticsManager::Manager().Initialize();
    mochi::AnalyticsManager::Manager().ToggleAnalytics(true);
    mochi::RegisterTalkingScene(app.engine);
    app.engine.Scenes().LoadScene("TalkingScene");
    app.RunFrames(2, fps);
    talking = app.engine.FindComponent<mochi::Talking>();
    reactions = app.engine.FindComponent<mochi::AnimationConfig>();
    ASSERT_TRUE(talking && reactions);
    animator = talking->characterAnimator.Get();
    ASSERT_TRUE(animator);
    ASSERT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  }

  double Now() { return app.engine.Clock().UnscaledTimeDouble(); }
  const host::Console& Log() { return app.engine.Console(); }

  /// Runs frames until `done` holds or `seconds` pass; false on time-out.
  template <class F>
  bool RunUntil(F done, double seconds, double fps = 60.0) {
    const double end = Now() + seconds;
    while (Now() < end) {
      app.Step(1.0 / fps);
      if (done()) return true;
    }
    return false;
  }

  mochi::Talking* talking = nullptr;
  mochi::AnimationConfig* reactions = nullptr;
  host::Animator* animator = nullptr;
};

}  // namespace mochi::test
