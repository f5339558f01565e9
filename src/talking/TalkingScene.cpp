#include "talking/TalkingScene.h"

#include <memory>
#include <vector>

#include "character/MochiPose.h"
#include "character/MochiRig.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioEffect.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/ui/Canvas.h"
#include "host/core/Engine.h"
#include "host/world/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/world/SpriteRenderer.h"
#include "character/Activa_Animacion.h"
#include "character/Activa_Particulas.h"
#include "talking/AnimationConfig.h"
#include "character/Culete_Shadow_Fix.h"
#include "character/Pacifier_Fix.h"
#include "talking/ReactionSounds.h"
#include "talking/Talking.h"

namespace mochi {

namespace {

using Zone = AnimationConfig::TouchZone;

/// Reference pixels (of the 1080 x 1920 portrait art) to a world unit: the sprite sheets' scale.
constexpr float kPixelsPerUnit = 192.0f;

/// A rig part, or (when the art is missing, already logged by the rig) an empty stand-in of
/// that name under the root, so the scene's links hold and its logic runs without pictures.
host::GameObject& PartOr(host::Engine& engine, MochiRig& rig, const char* name, bool active) {
  if (host::GameObject* part = rig.Part(name)) return *part;
  if (host::GameObject* made = rig.Object().Find(name)) return *made;
  host::GameObject& standIn = engine.CreateObject(name, &rig.Object());
  standIn.SetActive(active);
  return standIn;
}

/// A hit volume of one body zone, in reference pixels from Mochi's root (y down, as the art's
/// manifest gives offsets): a box of `size` around `centre`, turned `turn` degrees clockwise on
/// the screen, moving with the part that draws that zone.
struct HitVolumeShape {
  Zone zone;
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
constexpr HitVolumeShape kHitVolumes[] = {
    {Zone::Head, "Head", "head", {0.0f, -506.0f}, {580.0f, 432.0f}, 0.0f, 0.4f},
    {Zone::Body, "Body", "body", {0.0f, -192.5f}, {410.0f, 305.0f}, 0.0f, 0.1f},
    {Zone::LeftArm, "LeftArm", "arm_left", {-188.75f, -238.2f}, {76.0f, 140.0f}, 30.0f, 0.3f},
    {Zone::RightArm, "RightArm", "arm_right", {188.75f, -238.2f}, {76.0f, 140.0f}, -30.0f, 0.3f},
    {Zone::Legs, "Legs", nullptr, {0.0f, -58.0f}, {316.0f, 106.0f}, 0.0f, 0.2f},
};

host::BoxCollider& HitVolume(host::Engine& engine, MochiRig& rig, const HitVolumeShape& shape) {
  host::GameObject& parent = shape.part ? PartOr(engine, rig, shape.part, true) : rig.Object();
  const glm::vec3 rest = shape.part ? parent.transform.localPosition : glm::vec3(0.0f);
  host::GameObject& o = engine.CreateObject(shape.name, &parent);
  const glm::vec2 local =
      glm::vec2(shape.centre.x, -shape.centre.y) / kPixelsPerUnit - glm::vec2(rest);
  o.transform.localPosition = {local.x, local.y, -shape.depth};
  o.transform.SetLocalAngleZ(-shape.turn);
  auto& box = o.AddComponent<host::BoxCollider>();
  box.size = {shape.size.x / kPixelsPerUnit, shape.size.y / kPixelsPerUnit, 1.0f};
  return box;
}

/// A particle effect that moves with `part` (null: the root), placed at `at` (reference pixels
/// from Mochi's root, y down) and drawn over Mochi with a picture of the "Sprite/particles" sheet.
host::ParticleSystem& Particles(host::Engine& engine, MochiRig& rig, const char* part,
                                const char* name, const char* sprite, glm::vec2 at) {
  host::GameObject& parent = part ? PartOr(engine, rig, part, true) : rig.Object();
  const glm::vec3 rest = part ? parent.transform.localPosition : glm::vec3(0.0f);
  host::GameObject& o = engine.CreateObject(name, &parent);
  const glm::vec2 local = glm::vec2(at.x, -at.y) / kPixelsPerUnit - glm::vec2(rest);
  o.transform.localPosition = {local.x, local.y, -0.5f};
  auto& p = o.AddComponent<host::ParticleSystem>();
  p.sprite = engine.Service<host::SpriteLibrary>().Load("Sprite/particles", sprite);
  p.sortingOrder = 120;  // over Mochi's parts (100 to 110)
  p.startColor = glm::vec4(1.0f);
  p.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  return p;
}

/// The talking mixer: pitch shift (tempo kept), then the "TalkVolume" gain. An asset of the
/// audio system: made on the first build and reused by later loads of the scene.
host::AudioMixerGroup& TalkingMixerGroup(host::AudioSystem& audio,
                                         const TalkingVoiceSettings& voice) {
  host::AudioMixer& mixer = audio.Mixer("TalkingMixer");
  host::AudioMixerGroup* group = mixer.FindGroup("Voice");
  if (!group) {
    std::vector<std::unique_ptr<host::AudioEffect>> effects;
    effects.push_back(std::make_unique<host::PitchShiftEffect>(audio.SampleRate(), audio.Channels(),
                                                               voice.pitchSemitones,
                                                               host::AudioRenderer::kBlockFrames));
    effects.push_back(std::make_unique<host::GainEffect>(audio.Channels(), voice.talkVolumeDb));
    group = &mixer.AddGroup("Voice", std::move(effects));
    mixer.ExposeParameter("TalkPitch", *group, 0, "pitchSemitones");
    mixer.ExposeParameter("TalkVolume", *group, 1, "gainDb");
  }
  mixer.SetFloat("TalkPitch", voice.pitchSemitones);
  mixer.SetFloat("TalkVolume", voice.talkVolumeDb);
  return *group;
}

}  // namespace

void RegisterTalkingScene(host::Engine& engine) {
  engine.Scenes().Register("TalkingScene", [](host::Engine& e) { BuildTalkingScene(e); });
}

void BuildTalkingScene(host::Engine& engine) {
  host::AudioSystem& audio = engine.Service<host::AudioSystem>();
  const TalkingVoiceSettings voice;
  const int soundRate = audio.SampleRate();

  // [SECTION] Camera: 192 reference pixels to a world unit, the 1080 x 1920 room filling the
  // screen at any aspect (cut at the sides of tall phones, at top and bottom of tablets).
  host::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
  auto& camera = cameraObject.AddComponent<host::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = {0xDD / 255.0f, 0xF3 / 255.0f, 0xEE / 255.0f, 1.0f};  // the wall
  cameraObject.AddComponent<host::CameraFit>().frame = glm::vec2(1080.0f, 1920.0f) / kPixelsPerUnit;

  // [SECTION] Room: the background, behind everything.
  host::GameObject& room = engine.CreateObject("Room");
  room.AddComponent<host::SpriteRenderer>().sprite =
      engine.Service<host::SpriteLibrary>().Load("Sprite/room", "room_home");

  // [SECTION] Mochi: the rig with its state machine, pose, event helpers and hit volumes. Its
  // feet stand at (540, 1560) of the room, in the middle of the rug.
  host::GameObject& mochi = engine.Instantiate(MochiPrefab());
  mochi.transform.localPosition = {0.0f, (960.0f - 1560.0f) / kPixelsPerUnit, -1.0f};
  MochiRig& rig = *mochi.GetComponent<MochiRig>();
  auto& animator = mochi.AddComponent<host::Animator>();
  animator.controllerPath = "animation/mochi.json";
  host::BoxCollider* volumes[5] = {};
  for (const HitVolumeShape& shape : kHitVolumes) {
    volumes[static_cast<int>(shape.zone)] = &HitVolume(engine, rig, shape);
  }

  auto& zzz = Particles(engine, rig, "head", "Particle_ZZZ", "particle_zzz", {300.0f, -790.0f});
  zzz.duration = 2.0f;
  zzz.burstCount = 1;
  zzz.rateOverTime = 1.6f;
  zzz.startLifetime = 2.2f;
  zzz.startSpeed = 0.55f;
  zzz.spreadAngle = 20.0f;
  zzz.gravity = {0.3f, 0.1f, 0.0f};
  zzz.startSize = 0.28f;
  zzz.endSizeFactor = 1.7f;
  auto& dust = Particles(engine, rig, nullptr, "Particle_Polvo", "particle_dust", {0.0f, -10.0f});
  dust.duration = 0.6f;
  dust.burstCount = 10;
  dust.startLifetime = 0.6f;
  dust.startSpeed = 1.3f;
  dust.spreadAngle = 85.0f;
  dust.gravity = {0.0f, -0.8f, 0.0f};
  dust.startSize = 0.3f;
  dust.endSizeFactor = 2.0f;
  dust.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
  auto& crumbs = Particles(engine, rig, "head", "P_virutilla", "particle_crumb", {0.0f, -400.0f});
  crumbs.duration = 0.5f;
  crumbs.burstCount = 5;
  crumbs.rateOverTime = 8.0f;
  crumbs.startLifetime = 0.8f;
  crumbs.startSpeed = 1.4f;
  crumbs.spreadAngle = 60.0f;
  crumbs.gravity = {0.0f, -7.0f, 0.0f};
  crumbs.startSize = 0.18f;
  crumbs.endSizeFactor = 0.8f;
  crumbs.endColor = {1.0f, 1.0f, 1.0f, 0.4f};
  crumbs.Object().SetActive(false);
  auto& dizzy =
      Particles(engine, rig, "head", "Particle_Mareo01", "particle_star", {0.0f, -770.0f});
  dizzy.duration = 1.4f;
  dizzy.burstCount = 4;
  dizzy.rateOverTime = 5.0f;
  dizzy.startLifetime = 1.0f;
  dizzy.startSpeed = 0.8f;
  dizzy.spreadAngle = 75.0f;
  dizzy.gravity = {0.0f, -0.5f, 0.0f};
  dizzy.startSize = 0.3f;
  dizzy.endSizeFactor = 0.5f;
  auto& particles = mochi.AddComponent<Activa_Particulas>();
  particles.Particle_ZZZ = zzz.RefAs<host::ParticleSystem>();
  particles.Particle_Polvo = dust.RefAs<host::ParticleSystem>();
  particles.P_virutilla = crumbs.RefAs<host::ParticleSystem>();
  particles.Particle_Mareo01 = dizzy.RefAs<host::ParticleSystem>();

  // The shadow's own state machine (it grows while Mochi sits) lives on the shadow part.
  auto& shadowAnimator = PartOr(engine, rig, "shadow", true).AddComponent<host::Animator>();
  shadowAnimator.controllerPath = "animation/shadow.json";
  mochi.AddComponent<Culete_Shadow_Fix>().shadowAnimator = shadowAnimator.RefAs<host::Animator>();
  host::GameObject& pacifier = PartOr(engine, rig, "prop_pacifier", false);
  mochi.AddComponent<Pacifier_Fix>().pacifier = pacifier.GetRef();
  host::GameObject& fruit = PartOr(engine, rig, "prop_fruit_slice", false);
  mochi.AddComponent<Activa_Animacion>().animacion = "Legs_Jump";

  auto& pose = mochi.AddComponent<MochiPose>();
  pose.animator = animator.RefAs<host::Animator>();
  pose.rig = rig.RefAs<MochiRig>();
  pose.overlays = {shadowAnimator.RefAs<host::Animator>()};
  pose.followers = {
      {volumes[static_cast<int>(Zone::Legs)]->Object().GetRef(), {"leg_left", "leg_right"}}};

  // [SECTION] UI: the home scene's canvas, drawn over the room and Mochi; the home controller's
  // buttons and the curtain go under it.
  host::CreateCanvas(engine, "Canvas");

  // [SECTION] Audio: the effects channel and the talking channel through the talking mixer.
  host::GameObject& audioObject = engine.CreateObject("Audio");
  auto& fx = engine.CreateObject("FX", &audioObject).AddComponent<host::AudioSource>();
  auto& talkingVoice =
      engine.CreateObject("TalkingVoice", &audioObject).AddComponent<host::AudioSource>();
  talkingVoice.SetOutput(&TalkingMixerGroup(audio, voice));
  pose.voice = talkingVoice.RefAs<host::AudioSource>();

  // [SECTION] Voice loop and touch reactions.
  host::GameObject& controller = engine.CreateObject("TalkingController");
  auto& talking = controller.AddComponent<Talking>();
  talking.minimumRecordTimeMs = 300;
  talking.maximumRecordTimeMs = 10000;
  talking.volumeRetryTimeShortSecs = 0.4f;
  talking.volumeRetryTimeLongSecs = 0.8f;
  talking.minimumAudioLevel = 0.006f;
  talking.recordingAudioLevel = 0.002f;
  talking.talkingAudioSource = talkingVoice.RefAs<host::AudioSource>();
  talking.talkingAudioMixer = &talkingVoice.Output()->Mixer();
  talking.fxAudioSource = fx.RefAs<host::AudioSource>();
  talking.character = mochi.GetRef();

  auto& reactions = controller.AddComponent<AnimationConfig>();
  reactions.character = mochi.GetRef();
  reactions.fruit = fruit.GetRef();
  reactions.virutilla = crumbs.RefAs<host::ParticleSystem>();
  auto volume = [&](Zone zone) {
    return volumes[static_cast<int>(zone)]->RefAs<host::BoxCollider>();
  };
  reactions.colliderHead = volume(Zone::Head);
  reactions.colliderBody = volume(Zone::Body);
  reactions.colliderLeftArm = volume(Zone::LeftArm);
  reactions.colliderRightArm = volume(Zone::RightArm);
  reactions.colliderLegs = volume(Zone::Legs);
  reactions.fxAudioSource = fx.RefAs<host::AudioSource>();
  reactions.sleeping = ReactionSounds::Make("sleeping", soundRate);
  auto sound = [&](const char* name) { return ReactionSounds::Make(name, soundRate); };
  reactions.animationTouches = {
      {Zone::Head,
       {"Head_Bonk", "Head_Shake", "Dizzy"},
       {sound("boing"), sound("giggle"), sound("wobble")}},
      {Zone::Body,
       {"Belly_Tickle", "Eating Fruit Slice", "Belly_Bounce"},
       {sound("giggle_low"), sound("munch"), sound("boing_high")}},
      {Zone::LeftArm, {"Arm_Left_Wave", "Arm_Left_Ouch"}, {sound("whee"), sound("ouch")}},
      {Zone::RightArm, {"Arm_Right_Wave", "Arm_Right_Ouch"}, {sound("whee"), sound("ouch")}},
      {Zone::Legs, {"Legs_Jump", "Culete"}, {sound("pop"), sound("thump")}},
  };
}

}  // namespace mochi
