/*
 * Assembles the character in one call and returns raw pointers to its pieces. BuildMochi
 * instantiates the rig, hangs hit volumes and particle objects on its parts, then adds the helper
 * components and links them to what was made. The order matters: effects and volumes must exist
 * before the helpers and the pose take links to them. PartOr supplies the parts that are needed,
 * and OnPart turns the tables' reference pixels into local positions.
 */
#include "character/MochiCharacter.h"

#include "character/Activa_Animacion.h"
#include "character/Activa_Particulas.h"
#include "character/Culete_Shadow_Fix.h"
#include "character/MochiPose.h"
#include "character/Pacifier_Fix.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/physics/Physics.h"
#include "host/world/ParticleSystem.h"

namespace mochi {

namespace {

/// Activa_Particulas's link of each MochiEffect.
constexpr host::Ref<host::ParticleSystem> Activa_Particulas::*kEffectLinks[] = {
    &Activa_Particulas::Particle_ZZZ,
    &Activa_Particulas::Particle_Polvo,
    &Activa_Particulas::P_virutilla,
    &Activa_Particulas::Particle_Mareo01,
};

/// A rig part, or (when the art is missing) an empty stand-in of that name under the root.
host::GameObject& PartOr(host::Engine& engine, MochiRig& rig, const char* name, bool active) {
  if (host::GameObject* part = rig.Part(name)) return *part;
  if (host::GameObject* made = rig.Object().Find(name)) return *made;
  host::GameObject& standIn = engine.CreateObject(name, &rig.Object());
  standIn.SetActive(active);
  return standIn;
}

/// A new object that moves with `part` (null: the root), placed at `at` in reference pixels from
/// Mochi's root (y down) and `depth` toward the camera.
host::GameObject& OnPart(host::Engine& engine, MochiRig& rig, const char* part, const char* name,
                         glm::vec2 at, float depth) {
  host::GameObject& parent = part ? PartOr(engine, rig, part, true) : rig.Object();
  const glm::vec3 rest = part ? parent.transform.localPosition : glm::vec3(0.0f);
  host::GameObject& o = engine.CreateObject(name, &parent);
  // The y axis flips from down to up, so the head volume's -506 becomes 506 pixels upward.
  // Subtracting the part's rest position is right only while the part sits directly under the
  // root, unturned and unscaled.
  const glm::vec2 local = glm::vec2(at.x, -at.y) / host::kPixelsPerUnit - glm::vec2(rest);
  o.transform.localPosition = {local.x, local.y, -depth};
  return o;
}

host::BoxCollider& HitVolume(host::Engine& engine, MochiRig& rig, const MochiHitVolume& shape) {
  host::GameObject& o = OnPart(engine, rig, shape.part, shape.name, shape.centre, shape.depth);
  // `turn` is clockwise but the engine's angle runs the other way: the left arm's 30 becomes -30.
  o.transform.SetLocalAngleZ(-shape.turn);
  auto& box = o.AddComponent<host::BoxCollider>();
  box.size = {shape.size.x / host::kPixelsPerUnit, shape.size.y / host::kPixelsPerUnit, 1.0f};
  return box;
}

host::ParticleSystem& Particles(host::Engine& engine, MochiRig& rig, const MochiParticles& s) {
  host::GameObject& o = OnPart(engine, rig, s.part, s.name, s.at, 0.5f);
  auto& p = o.AddComponent<host::ParticleSystem>();
  p.sprite = engine.Service<host::SpriteLibrary>().Load("Sprite/particles", s.sprite);
  p.sortingOrder = 120;  // over Mochi's parts (100 to 110)
  // Copies only the inherited settings and leaves the rest of the system as it is.
  static_cast<host::ParticleSettings&>(p) = s.settings;
  o.SetActive(s.active);
  return p;
}

}  // namespace

MochiCharacter BuildMochi(host::Engine& engine, host::GameObject* parent,
                          const MochiOptions& options) {
  MochiCharacter m;
  host::GameObject& root = engine.Instantiate(MochiPrefab(options.rig), parent);
  root.transform.localPosition = options.position;
  m.root = &root;
  m.rig = root.GetComponent<MochiRig>();
  // The prefab must carry a MochiRig on its root, since the pointer is used unchecked.
  MochiRig& rig = *m.rig;
  m.animator = &root.AddComponent<host::Animator>();
  m.animator->controllerPath = options.controllerPath;

  for (const MochiHitVolume& shape : kHitVolumes) {
    // Indexed by zone, so the table needs an entry for each MochiZone; Volume() dereferences the
    // slot without a check.
    m.volumes[static_cast<int>(shape.zone)] = &HitVolume(engine, rig, shape);
  }
  for (const MochiParticles& settings : kParticles) {
    m.effects[static_cast<int>(settings.effect)] = &Particles(engine, rig, settings);
  }
  m.particles = &root.AddComponent<Activa_Particulas>();
  for (const MochiParticles& settings : kParticles) {
    const int i = static_cast<int>(settings.effect);
    // The enum's value picks the member pointer, so kEffectLinks must keep MochiEffect's order:
    // Sleep is 0 and gets Particle_ZZZ.
    m.particles->*kEffectLinks[i] = m.effects[i]->RefAs<host::ParticleSystem>();
  }

  m.shadowAnimator = &PartOr(engine, rig, "shadow", true).AddComponent<host::Animator>();
  m.shadowAnimator->controllerPath = options.shadowControllerPath;
  root.AddComponent<Culete_Shadow_Fix>().shadowAnimator = m.shadowAnimator->RefAs<host::Animator>();
  m.pacifier = &PartOr(engine, rig, "prop_pacifier", false);
  root.AddComponent<Pacifier_Fix>().pacifier = m.pacifier->GetRef();
  m.fruit = &PartOr(engine, rig, "prop_fruit_slice", false);
  root.AddComponent<Activa_Animacion>().animacion = options.jumpTrigger;

  m.pose = &root.AddComponent<MochiPose>();
  m.pose->animator = m.animator->RefAs<host::Animator>();
  m.pose->rig = rig.RefAs<MochiRig>();
  m.pose->overlays = {m.shadowAnimator->RefAs<host::Animator>()};
  // The legs' volume hangs on the root, where no single part moves it, so the pose shifts it by
  // the mean offset of both feet.
  m.pose->followers = {{m.Volume(MochiZone::Legs).Object().GetRef(), {"leg_left", "leg_right"}}};
  return m;
}

}  // namespace mochi
