// Mochi built by BuildMochi into a scene of its own, as every room with Mochi builds it: placed
// under the room's object, with its hit volumes on the art, its particle effects linked to the
// helpers that fire them, and its clips' events answered without the home scene around it.
#include <gtest/gtest.h>

#include <string>

#include "character/Activa_Particulas.h"
#include "character/Culete_Shadow_Fix.h"
#include "character/MochiCharacter.h"
#include "character/MochiPose.h"
#include "character/Pacifier_Fix.h"
#include "host/animation/Animator.h"
#include "host/physics/Physics.h"
#include "host/world/ParticleSystem.h"
#include "support/SceneFixture.h"

namespace {

using mochi::MochiCharacter;
using mochi::MochiZone;

class MochiCharacterTest : public ::testing::Test, protected mochi::test::SceneFixture {
 protected:
  /// A stage object moved off the centre, with Mochi built under it.
  MochiCharacter BuildOnStage(mochi::MochiOptions options = mochi::MochiOptions()) {
    MochiCharacter mochi;
    Build([&] {
      AddMainCamera();
      stage = &app.engine.CreateObject("Stage");
      stage->transform.localPosition = {1.5f, -2.0f, 0.0f};
      mochi = mochi::BuildMochi(app.engine, stage, options);
    });
    app.RunFrames(2);
    return mochi;
  }
  host::GameObject* stage = nullptr;
};

}  // namespace

TEST_F(MochiCharacterTest, UnderAnyParentItsVolumesLieOnTheArtAndItsHelpersAreLinked) {
  mochi::MochiOptions options;
  options.position = {0.0f, 1.0f, -1.0f};
  const MochiCharacter mochi = BuildOnStage(options);
  ASSERT_TRUE(mochi.root && mochi.rig && mochi.animator && mochi.pose && mochi.particles);
  EXPECT_EQ(mochi.root->Parent(), stage);
  EXPECT_FALSE(mochi.rig->Parts().empty());
  EXPECT_EQ(mochi.animator->CurrentStateName(0), "Sweet Dancing 0");

  // Each volume sits where its table row says, from the root that the stage carried along.
  const glm::vec3 root = mochi.root->WorldPosition();
  EXPECT_NEAR(root.x, 1.5f, 1e-4f);
  EXPECT_NEAR(root.y, -1.0f, 1e-4f);
  for (const mochi::MochiHitVolume& shape : mochi::kHitVolumes) {
    const host::BoxCollider& box = mochi.Volume(shape.zone);
    EXPECT_EQ(box.Object().Name(), shape.name);
    const glm::vec3 at = box.Object().WorldPosition() - root;
    EXPECT_NEAR(at.x * host::kPixelsPerUnit, shape.centre.x, 1.0f) << shape.name;
    EXPECT_NEAR(-at.y * host::kPixelsPerUnit, shape.centre.y, 8.0f)
        << shape.name;  // idle breathing moves it
    EXPECT_NEAR(box.size.x * host::kPixelsPerUnit, shape.size.x, 0.01f) << shape.name;
  }

  // The particle effects are the table's, each in its helper's link, and only the crumbs wait
  // inactive for the eating reaction.
  const mochi::Activa_Particulas& helpers = *mochi.particles;
  const host::ParticleSystem* linked[] = {helpers.Particle_ZZZ.Get(), helpers.Particle_Polvo.Get(),
                                          helpers.P_virutilla.Get(),
                                          helpers.Particle_Mareo01.Get()};
  for (const mochi::MochiParticles& settings : mochi::kParticles) {
    const host::ParticleSystem& p = mochi.Effect(settings.effect);
    EXPECT_EQ(&p, linked[static_cast<int>(settings.effect)]) << settings.name;
    EXPECT_EQ(p.Object().Name(), settings.name);
    EXPECT_TRUE(p.sprite) << settings.name;
    EXPECT_EQ(p.burstCount, settings.settings.burstCount) << settings.name;
    EXPECT_EQ(p.gravity, settings.settings.gravity) << settings.name;
    EXPECT_EQ(p.Object().ActiveSelf(), settings.active) << settings.name;
  }
  EXPECT_EQ(mochi.root->GetComponent<mochi::Culete_Shadow_Fix>()->shadowAnimator.Get(),
            mochi.shadowAnimator);
  EXPECT_EQ(mochi.root->GetComponent<mochi::Pacifier_Fix>()->pacifier.Get(), mochi.pacifier);
}

TEST_F(MochiCharacterTest, OnItsOwnTheJumpKeyJumpsPuffsDustAndTheLegsVolumeFollowsTheFeet) {
  const MochiCharacter mochi = BuildOnStage();
  host::GameObject& legs = mochi.Volume(MochiZone::Legs).Object();
  const float rest = legs.transform.localPosition.y;
  float highest = rest;
  app.platform.PressLetter('w');
  app.Step();
  EXPECT_EQ(mochi.animator->CurrentStateName(0), "Legs_Jump");
  ASSERT_TRUE(RunUntil(
      [&] {
        highest = std::max(highest, legs.transform.localPosition.y);
        return mochi.animator->CurrentStateName(0) == "Sweet Dancing 0";
      },
      3.0));
  EXPECT_GE(mochi.Effect(mochi::MochiEffect::JumpDust).Plays(), 1);
  EXPECT_GT(highest - rest, 0.1f);  // the feet left the floor, and their volume with them
  EXPECT_FALSE(Log().ContainsError("has no receiver"));
}

TEST_F(MochiCharacterTest, WithoutItsArtTheHelpersGetStandInsAndItsClipsStillRun) {
  mochi::MochiOptions options;
  options.rig.sheet = "Sprite/nowhere";
  const MochiCharacter mochi = BuildOnStage(options);
  EXPECT_TRUE(Log().ContainsError("Sprite/nowhere"));
  ASSERT_TRUE(mochi.fruit && mochi.pacifier && mochi.shadowAnimator);
  EXPECT_EQ(mochi.pacifier->Name(), "prop_pacifier");
  EXPECT_FALSE(mochi.pacifier->ActiveSelf());
  EXPECT_FALSE(mochi.fruit->ActiveSelf());
  for (const mochi::MochiHitVolume& shape : mochi::kHitVolumes) {
    EXPECT_EQ(mochi.Volume(shape.zone).Object().Name(), shape.name);
  }
  mochi.animator->SetTrigger("Culete");
  app.RunSeconds(0.5);
  EXPECT_EQ(mochi.shadowAnimator->CurrentStateName(0), "Culete_Shadow");
  ASSERT_TRUE(
      RunUntil([&] { return mochi.animator->CurrentStateName(0) == "Sweet Dancing 0"; }, 3.0));
}
