#pragma once
// Mochi as every scene with Mochi uses it, made by one call: the rig (MochiRig) with its state
// machine and pose (MochiPose), the shadow's own state machine, the five hit volumes of the body
// zones, the particle effects its clips fire, and the helpers that answer its animation events
// (Activa_Particulas, Culete_Shadow_Fix, Pacifier_Fix, Activa_Animacion).
//
// Where the art is missing (already logged by the rig), the parts the helpers need are made as
// empty stand-ins of the same names, so that scene links hold and the logic runs without pictures.

#include <cstddef>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "character/MochiRig.h"
#include "host/core/fwd.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

class Activa_Particulas;
class MochiPose;

/// The body zones that have a hit volume, in the order taps test them.
enum class MochiZone : std::int32_t { Head, Body, LeftArm, RightArm, Legs };
inline constexpr std::size_t kMochiZoneCount = 5;

/// A hit volume of one body zone, in reference pixels from Mochi's root (y down, as the art's
/// manifest gives offsets): a box of `size` around `centre`, turned `turn` degrees clockwise on
/// the screen, moving with the part that draws that zone.
struct MochiHitVolume {
  MochiZone zone;
  const char* name;
  const char* part;  // null: the root (the legs' volume follows both feet instead)
  glm::vec2 centre;
  glm::vec2 size;
  float turn;
  /// Toward the camera, in the parts' drawing order: where volumes overlap, the part drawn in
  /// front is the one touched.
  float depth;
};

// The boxes hug the drawn shapes of the art (assets/art/manifest.json and the SVGs): the head
// with its ears, the round body below it, each arm along its slant, both feet.
inline constexpr MochiHitVolume kHitVolumes[] = {
    {MochiZone::Head, "Head", "head", {0.0f, -506.0f}, {580.0f, 432.0f}, 0.0f, 0.4f},
    {MochiZone::Body, "Body", "body", {0.0f, -192.5f}, {410.0f, 305.0f}, 0.0f, 0.1f},
    {MochiZone::LeftArm, "LeftArm", "arm_left", {-188.75f, -238.2f}, {76.0f, 140.0f}, 30.0f, 0.3f},
    {MochiZone::RightArm,
     "RightArm",
     "arm_right",
     {188.75f, -238.2f},
     {76.0f, 140.0f},
     -30.0f,
     0.3f},
    {MochiZone::Legs, "Legs", nullptr, {0.0f, -58.0f}, {316.0f, 106.0f}, 0.0f, 0.2f},
};

/// Where Activa_Particulas keeps an effect (one of its four links).
enum class MochiEffect { Sleep, JumpDust, Crumbs, Dizzy };

/// A particle effect on Mochi: an object `name` moving with `part` (null: the root), placed at
/// `at` (reference pixels from Mochi's root, y down), drawing the picture `sprite` of the sheet
/// "Sprite/particles" over Mochi's parts and emitting as `settings` say.
struct MochiParticles {
  MochiEffect effect;
  const char* name;
  const char* part;
  const char* sprite;
  glm::vec2 at;
  host::ParticleSettings settings;
  bool active = true;
};

// Sleep's letters drift up and right from above the head; a jump's dust puffs out at the feet;
// crumbs fall from the mouth while eating (shown by the eating reaction only); stars circle the
// head when dizzy.
inline constexpr MochiParticles kParticles[] = {
    {.effect = MochiEffect::Sleep,
     .name = "Particle_ZZZ",
     .part = "head",
     .sprite = "particle_zzz",
     .at = {300.0f, -790.0f},
     .settings = {.startSize = 0.28f,
                  .endSizeFactor = 1.7f,
                  .startLifetime = 2.2f,
                  .startSpeed = 0.55f,
                  .spreadAngle = 20.0f,
                  .gravity = {0.3f, 0.1f, 0.0f},
                  .rateOverTime = 1.6f,
                  .duration = 2.0f,
                  .burstCount = 1}},
    {.effect = MochiEffect::JumpDust,
     .name = "Particle_Polvo",
     .part = nullptr,
     .sprite = "particle_dust",
     .at = {0.0f, -10.0f},
     .settings = {.startColor = {1.0f, 1.0f, 1.0f, 0.9f},
                  .startSize = 0.3f,
                  .endSizeFactor = 2.0f,
                  .startLifetime = 0.6f,
                  .startSpeed = 1.3f,
                  .spreadAngle = 85.0f,
                  .gravity = {0.0f, -0.8f, 0.0f},
                  .duration = 0.6f,
                  .burstCount = 10}},
    {.effect = MochiEffect::Crumbs,
     .name = "P_virutilla",
     .part = "head",
     .sprite = "particle_crumb",
     .at = {0.0f, -400.0f},
     .settings = {.endColor = {1.0f, 1.0f, 1.0f, 0.4f},
                  .startSize = 0.18f,
                  .endSizeFactor = 0.8f,
                  .startLifetime = 0.8f,
                  .startSpeed = 1.4f,
                  .spreadAngle = 60.0f,
                  .gravity = {0.0f, -7.0f, 0.0f},
                  .rateOverTime = 8.0f,
                  .duration = 0.5f,
                  .burstCount = 5},
     .active = false},
    {.effect = MochiEffect::Dizzy,
     .name = "Particle_Mareo01",
     .part = "head",
     .sprite = "particle_star",
     .at = {0.0f, -770.0f},
     .settings = {.startSize = 0.3f,
                  .endSizeFactor = 0.5f,
                  .startLifetime = 1.0f,
                  .startSpeed = 0.8f,
                  .spreadAngle = 75.0f,
                  .gravity = {0.0f, -0.5f, 0.0f},
                  .rateOverTime = 5.0f,
                  .duration = 1.4f,
                  .burstCount = 4}},
};

/// What a scene sets on its Mochi; the defaults are the home scene's.
struct MochiOptions {
  /// The root's local position under its parent, world units (the root is between the feet).
  glm::vec3 position{0.0f, 0.0f, -1.0f};
  MochiRigOptions rig;
  /// Mochi's state machine, and the shadow's own one (it grows while Mochi sits).
  std::string controllerPath = "animation/mochi.json";
  std::string shadowControllerPath = "animation/shadow.json";
  /// The trigger the key "w" fires (Activa_Animacion).
  std::string jumpTrigger = "Legs_Jump";
};

/// The Mochi one BuildMochi call made. The pointers are to objects of the scene being built:
/// use them while building it, and keep links (Ref) for anything later.
struct MochiCharacter {
  host::GameObject* root = nullptr;
  MochiRig* rig = nullptr;
  host::Animator* animator = nullptr;
  host::Animator* shadowAnimator = nullptr;
  MochiPose* pose = nullptr;
  Activa_Particulas* particles = nullptr;
  /// The prop shown while eating; the pacifier (its helper shows and hides it).
  host::GameObject* fruit = nullptr;
  host::GameObject* pacifier = nullptr;
  host::BoxCollider* volumes[kMochiZoneCount] = {};
  host::ParticleSystem* effects[std::size(kParticles)] = {};

  host::BoxCollider& Volume(MochiZone zone) const { return *volumes[static_cast<int>(zone)]; }
  host::ParticleSystem& Effect(MochiEffect effect) const {
    return *effects[static_cast<int>(effect)];
  }
};

/// Builds Mochi under `parent` (null: the scene's top level) into the scene being built.
MochiCharacter BuildMochi(host::Engine& engine, host::GameObject* parent,
                          const MochiOptions& options = {});

}  // namespace mochi
