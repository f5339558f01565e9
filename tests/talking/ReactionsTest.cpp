#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "character/Culete_Shadow_Fix.h"
#include "character/Pacifier_Fix.h"
#include "host/os/Input.h"
#include "host/physics/Physics.h"
#include "host/world/Camera.h"
#include "host/world/ParticleSystem.h"
#include "support/AudioAnalysis.h"
#include "talking/ReactionSounds.h"
#include "talking/TalkingFixture.h"

using Zone = mochi::AnimationConfig::TouchZone;

namespace {

/// Share of the energy of `s` below `hz`, from the spectra of Hann-windowed frames of 4096
/// samples (a plain radix-2 transform).
double ShareBelow(std::span<const float> s, int rate, double hz) {
  constexpr std::size_t n = 4096;
  double below = 0.0, total = 0.0;
  std::vector<std::complex<double>> f(n);
  for (std::size_t at = 0; at + n <= s.size(); at += n / 2) {
    for (std::size_t i = 0; i < n; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1));
      f[i] = s[at + i] * w;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {  // bit reversal
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(f[i], f[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / double(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> w(1.0);
        for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
          const std::complex<double> u = f[i + k], v = f[i + k + len / 2] * w;
          f[i + k] = u + v;
          f[i + k + len / 2] = u - v;
        }
      }
    }
    for (std::size_t k = 1; k < n / 2; ++k) {
      const double e = std::norm(f[k]);
      total += e;
      if (double(k) * rate / double(n) < hz) below += e;
    }
  }
  return total > 0.0 ? below / total : 0.0;
}

class Reactions : public mochi::test::TalkingFixture {
 protected:
  void SetUp() override { Load(); }

  /// Screen point (pixels) of the centre of a hit volume.
  glm::vec2 ScreenPointOf(const host::BoxCollider& box) {
    return TouchPoint(box.Object().WorldPosition());
  }
  /// Until the scene's curtain has slid open: while it covers Mochi it shields him from taps.
  void WaitForCurtain() {
    host::GameObject* curtain = app.engine.FindByName("Cortinilla");
    ASSERT_TRUE(curtain);
    ASSERT_TRUE(RunUntil([&] { return !curtain->ActiveInHierarchy(); }, 2.0));
  }
  /// A finger down at `from`, moved to `to`, lifted there, a frame each (once the curtain is open).
  void Swipe(glm::vec2 from, glm::vec2 to) {
    WaitForCurtain();
    app.platform.touches.Down(0, from);
    app.Step();
    app.platform.touches.Move(0, to);
    app.Step();
    app.platform.touches.Up(0, to);
    app.Step();
    app.Step();  // the state machine takes the trigger at the end of the tap's frame
  }
  bool InZoneReaction(Zone zone) {
    const auto& list = reactions->animationTouchDict.at(zone);
    return std::find(list.begin(), list.end(), animator->CurrentStateName(0)) != list.end();
  }
};

}  // namespace

TEST_F(Reactions, EachZoneFoundByRayCastPlaysOneOfItsReactionsWithItsSound) {
  const Zone zones[] = {Zone::Head, Zone::Body, Zone::LeftArm, Zone::RightArm, Zone::Legs};
  // The closed curtain covers Mochi: no zone is found through it.
  EXPECT_EQ(reactions->GetTouchZoneFromEvent(ScreenPointOf(Volume(Zone::Body))), Zone::None);
  WaitForCurtain();
  for (Zone zone : zones) {
    const glm::vec2 at = ScreenPointOf(Volume(zone));
    EXPECT_EQ(reactions->GetTouchZoneFromEvent(at), zone) << mochi::AnimationConfig::ZoneName(zone);
    analytics.clear();
    Swipe(at, at);
    EXPECT_TRUE(InZoneReaction(zone)) << animator->CurrentStateName(0);
    EXPECT_TRUE(talking->fxAudioSource->IsPlaying());
    EXPECT_EQ(analytics,
              (std::vector<std::string>{std::string("Interaction:Talking:AnimationTriggered:") +
                                        mochi::AnimationConfig::ZoneName(zone)}));
    app.RunSeconds(3.0);  // back to idle
  }
  EXPECT_EQ(reactions->GetTouchZoneFromEvent({5.0f, 5.0f}), Zone::None);  // a corner: nothing
}

TEST_F(Reactions, TapThresholdIsTwentyPercentOfA1080PixelScreen) {
  EXPECT_FLOAT_EQ(reactions->minDragDistance, 216.0f);
  // The finger goes down beside the head and ends over it: the end point decides.
  const glm::vec2 head = ScreenPointOf(Volume(Zone::Head));
  struct Case {
    glm::vec2 move;
    bool plays;
  } cases[] = {{{216, 0}, true}, {{217, 0}, false}, {{0, -216}, true}, {{0, 217}, false}};
  for (const Case& c : cases) {
    Swipe(head - c.move, head);
    EXPECT_EQ(InZoneReaction(Zone::Head), c.plays) << c.move.x << "," << c.move.y;
    app.RunSeconds(3.0);
  }
}

TEST_F(Reactions, TapsAreIgnoredWhileTalkingAndEmptySoundListsPlaySilently) {
  animator->SetBool("IsTalking", true);
  const glm::vec2 head = ScreenPointOf(Volume(Zone::Head));
  Swipe(head, head);
  EXPECT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  animator->SetBool("IsTalking", false);
  talking->_debugMuteListening = true;  // keep the voice loop out of it

  reactions->soundTouchDict[Zone::Head].clear();
  Swipe(head, head);
  EXPECT_TRUE(InZoneReaction(Zone::Head));
  EXPECT_FALSE(talking->fxAudioSource->IsPlaying());
  EXPECT_TRUE(talking->isAudioListening);  // the voice loop is not paused
}

TEST_F(Reactions, FruitIsShownWhileEatingAndHiddenByTheNextReaction) {
  host::GameObject* fruit = reactions->fruit.Get();
  host::ParticleSystem* crumbs = reactions->virutilla.Get();
  ASSERT_TRUE(fruit && crumbs);
  EXPECT_FALSE(fruit->ActiveSelf());
  reactions->animationTouchDict[Zone::Body] = {"Eating Fruit Slice"};
  reactions->RunAnimationFromTouchEvent(Zone::Body);
  EXPECT_TRUE(fruit->ActiveSelf());
  EXPECT_TRUE(crumbs->Object().ActiveSelf());
  EXPECT_TRUE(crumbs->IsPlaying());
  app.RunSeconds(1.4);  // the clip's own events throw crumbs too
  EXPECT_GE(crumbs->Plays(), 3);
  reactions->animationTouchDict[Zone::Head] = {"Head_Bonk"};
  reactions->RunAnimationFromTouchEvent(Zone::Head);
  EXPECT_FALSE(fruit->ActiveSelf());
  EXPECT_FALSE(crumbs->Object().ActiveSelf());
}

TEST_F(Reactions, LaterEntryForTheSameZoneReplacesTheEarlierOne) {
  auto& config = app.engine.CreateObject("Other").AddComponent<mochi::AnimationConfig>();
  config.character = talking->character;
  config.animationTouches = {{Zone::Head, {"Head_Bonk"}, {}}, {Zone::Head, {"Dizzy"}, {}}};
  app.Step();
  EXPECT_EQ(config.animationTouchDict.at(Zone::Head), (std::vector<std::string>{"Dizzy"}));
}

TEST_F(Reactions, IdleCharacterFallsAsleepEverySixSecondsUnlessAFingerRests) {
  talking->_debugMuteListening = true;
  auto& fx = *talking->fxAudioSource.Get();
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "SPIN_around"; }, 7.0));
  EXPECT_NEAR(Now(), 2.0 / 60.0 + 6.0, 0.1);
  EXPECT_TRUE(fx.IsPlaying());
  EXPECT_EQ(fx.Clip(), reactions->sleeping);
  // Asleep: pacifier in, zzz out; then awake and idle again.
  app.RunSeconds(2.0);
  EXPECT_EQ(animator->CurrentStateName(0), "Sleep");
  host::GameObject* pacifier = Character().GetComponent<mochi::Pacifier_Fix>()->pacifier.Get();
  ASSERT_TRUE(pacifier);
  EXPECT_TRUE(pacifier->ActiveSelf());
  EXPECT_GE(app.engine.FindByName("Particle_ZZZ")->GetComponent<host::ParticleSystem>()->Plays(),
            1);
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 6.0));
  EXPECT_FALSE(pacifier->ActiveSelf());

  // A resting finger (away from Mochi) holds the countdown; lifting it starts a full 6 s.
  app.platform.touches.Down(0, {20.0f, 20.0f});
  app.RunSeconds(8.0);
  EXPECT_EQ(animator->CurrentStateName(0), "Sweet Dancing 0");
  app.platform.touches.Up(0, {20.0f, 20.0f});
  app.RunFrames(2);
  const double lifted = Now();
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "SPIN_around"; }, 7.0));
  EXPECT_NEAR(Now() - lifted, 6.0, 0.1);
}

TEST_F(Reactions, SleepSequencePlaysTheSleepingSoundAfterAFrameOfQuiet) {
  auto& fx = *talking->fxAudioSource.Get();
  fx.SetClip(reactions->animationTouches.front().sounds.front());
  fx.Play();
  reactions->StartSequence(reactions->Sleep());
  EXPECT_FALSE(fx.IsPlaying());
  app.Step();
  EXPECT_TRUE(fx.IsPlaying());
  EXPECT_EQ(fx.Clip(), reactions->sleeping);
}

TEST_F(Reactions, TheSnoreAfterTheYawnIsSoftLowAndBreathesTwice) {
  const auto& clip = reactions->sleeping;
  ASSERT_TRUE(clip);
  const int rate = clip->Frequency();
  std::vector<float> all(static_cast<std::size_t>(clip->Samples()));
  clip->GetData(all, 0);
  const auto yawn = static_cast<std::size_t>(1.1 * rate);
  ASSERT_GT(all.size(), yawn + static_cast<std::size_t>(rate));
  const std::span<const float> sleep(all.data() + yawn, all.size() - yawn);

  // Soft: well below the other reactions' peaks.
  EXPECT_LT(mochi::test::Peak(sleep), 0.35f);
  // Low: nearly all the spectrum's energy lies below 300 Hz (a hiss, noise through one gentle
  // low-pass, keeps a seventh of it even above 500 Hz).
  EXPECT_GT(ShareBelow(sleep, rate, 300.0), 0.97) << "share of the energy below 300 Hz";
  EXPECT_GT(mochi::test::DominantFrequency(sleep, rate, 40.0, 1000.0), 50.0);
  EXPECT_LT(mochi::test::DominantFrequency(sleep, rate, 40.0, 1000.0), 160.0);

  // Breathing: two loud stretches (the snores in) with a quiet one (the breath out) between,
  // about a second apart; loudness in 50 ms windows.
  const auto window = static_cast<std::size_t>(0.05 * rate);
  std::vector<float> level;
  for (std::size_t at = 0; at + window <= sleep.size(); at += window) {
    level.push_back(mochi::test::Rms(sleep.subspan(at, window)));
  }
  const float loudest = *std::max_element(level.begin(), level.end());
  std::vector<std::size_t> starts;
  bool loud = false, quietBetween = false;
  for (std::size_t i = 0; i < level.size(); ++i) {
    if (!loud && level[i] > 0.5f * loudest) {
      starts.push_back(i);
      loud = true;
    } else if (loud && level[i] < 0.2f * loudest) {
      loud = false;
      if (!starts.empty()) quietBetween = true;
    }
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(quietBetween);
  const double apart = static_cast<double>(starts[1] - starts[0]) * 0.05;
  EXPECT_GT(apart, 0.8);
  EXPECT_LT(apart, 1.6);
}

TEST_F(Reactions, KeyWFiresTheTestTriggerAndShadowAndPacifierFollowTheClips) {
  talking->_debugMuteListening = true;
  app.platform.PressLetter('w');
  app.Step();
  EXPECT_EQ(animator->CurrentStateName(0), "Legs_Jump");
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 3.0));
  EXPECT_GE(app.engine.FindByName("Particle_Polvo")->GetComponent<host::ParticleSystem>()->Plays(),
            1);

  host::Animator* shadow =
      Character().GetComponent<mochi::Culete_Shadow_Fix>()->shadowAnimator.Get();
  ASSERT_TRUE(shadow);
  animator->SetTrigger("Culete");
  app.RunSeconds(0.5);
  EXPECT_EQ(shadow->CurrentStateName(0), "Culete_Shadow");
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 3.0));
  app.Step();
  EXPECT_EQ(shadow->CurrentStateName(0), "Feet");  // the clip's exit turned it off
  EXPECT_FALSE(Log().ContainsError("has no receiver"));
}

TEST_F(Reactions, EverySoundIsTheBuildsClipLoadedOnceForEveryUseAndEveryLoadOfTheScene) {
  // Each sound of the reaction lists and the sleep sound: a clip the build made, short, audible,
  // and the very clip every list and later load of the scene plays.
  std::vector<std::shared_ptr<host::AudioClip>> sounds = {reactions->sleeping};
  for (const auto& entry : reactions->animationTouches) {
    sounds.insert(sounds.end(), entry.sounds.begin(), entry.sounds.end());
  }
  for (const auto& clip : sounds) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, mochi::ReactionSounds::Load(app.engine, clip->Name())) << clip->Name();
    EXPECT_EQ(clip->Frequency(), 44100) << clip->Name();
    EXPECT_GT(clip->Length(), 0.1f) << clip->Name();
    EXPECT_LT(clip->Length(), 3.5f) << clip->Name();
    std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
    clip->GetData(samples, 0);
    EXPECT_GT(mochi::test::Peak(samples), 0.1f) << clip->Name();
  }
  const auto boing = mochi::ReactionSounds::Load(app.engine, "boing");
  // Marks the first scene's component, since a new one may be made at the same address.
  reactions->animationTouchDict.clear();
  app.engine.Scenes().LoadScene("TalkingScene");
  app.RunFrames(2);
  auto* again = app.engine.FindComponent<mochi::AnimationConfig>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->animationTouchDict.size(), 5u);
  EXPECT_EQ(again->soundTouchDict.at(Zone::Head).front(), boing);

  // A sound the resources lack: null, and one log line however often it is asked for.
  EXPECT_FALSE(mochi::ReactionSounds::Load(app.engine, "no_such_sound"));
  EXPECT_FALSE(mochi::ReactionSounds::Load(app.engine, "no_such_sound"));
  EXPECT_EQ(Log().Count("Sounds/no_such_sound.wav"), 1);
}
