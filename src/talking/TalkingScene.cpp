#include "talking/TalkingScene.h"

#include <memory>
#include <vector>

#include "host/Animator.h"
#include "host/AudioEffect.h"
#include "host/AudioMixer.h"
#include "host/AudioSource.h"
#include "host/AudioSystem.h"
#include "host/Camera.h"
#include "host/Engine.h"
#include "host/ParticleSystem.h"
#include "host/Physics.h"
#include "talking/Activa_Animacion.h"
#include "talking/Activa_Particulas.h"
#include "talking/AnimationConfig.h"
#include "talking/Culete_Shadow_Fix.h"
#include "talking/Pacifier_Fix.h"
#include "talking/ReactionSounds.h"
#include "talking/Talking.h"

namespace mochi {

namespace {

using Zone = AnimationConfig::TouchZone;

/// A box volume under `parent` at `center` (world units from Mochi's feet), `depth` toward the
/// camera so that an arm in front of the body wins where their boxes overlap.
host::BoxCollider& HitVolume(host::Engine& engine, host::GameObject& parent, const char* name,
                             glm::vec2 center, glm::vec2 size, float depth) {
  host::GameObject& o = engine.CreateObject(name, &parent);
  o.transform.localPosition = {center.x, center.y, -depth};
  auto& box = o.AddComponent<host::BoxCollider>();
  box.size = {size.x, size.y, 1.0f};
  return box;
}

host::ParticleSystem& Particles(host::Engine& engine, host::GameObject& parent, const char* name,
                                float duration, glm::vec2 at) {
  host::GameObject& o = engine.CreateObject(name, &parent);
  o.transform.localPosition = {at.x, at.y, -1.0f};
  auto& p = o.AddComponent<host::ParticleSystem>();
  p.duration = duration;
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
  host::AudioSystem& audio = host::AudioSystem::Of(engine);
  const TalkingVoiceSettings voice;
  const int soundRate = audio.SampleRate();

  // [SECTION] Camera: 1 world unit is 100 pixels of the 1080 x 1920 reference screen.
  host::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
  auto& camera = cameraObject.AddComponent<host::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 9.6f;

  // [SECTION] Mochi: state machine, event helpers, hit volumes (sizes from the art's boxes).
  host::GameObject& mochi = engine.CreateObject("Mochi");
  mochi.transform.localPosition = {0.0f, -4.0f, 0.0f};
  auto& animator = mochi.AddComponent<host::Animator>();
  animator.controllerPath = "animation/mochi.json";
  host::BoxCollider& head = HitVolume(engine, mochi, "Head", {0.0f, 5.3f}, {5.6f, 4.2f}, 0.1f);
  host::BoxCollider& body = HitVolume(engine, mochi, "Body", {0.0f, 2.15f}, {3.6f, 2.1f}, 0.0f);
  host::BoxCollider& leftArm =
      HitVolume(engine, mochi, "LeftArm", {-1.86f, 2.34f}, {1.3f, 1.8f}, 0.3f);
  host::BoxCollider& rightArm =
      HitVolume(engine, mochi, "RightArm", {1.86f, 2.34f}, {1.3f, 1.8f}, 0.3f);
  host::BoxCollider& legs = HitVolume(engine, mochi, "Legs", {0.0f, 0.55f}, {3.4f, 1.1f}, 0.05f);

  auto& zzz = Particles(engine, mochi, "Particle_ZZZ", 2.0f, {1.7f, 6.5f});
  auto& dust = Particles(engine, mochi, "Particle_Polvo", 0.6f, {0.0f, 0.0f});
  auto& crumbs = Particles(engine, mochi, "P_virutilla", 1.5f, {0.0f, 3.6f});
  auto& dizzy = Particles(engine, mochi, "Particle_Mareo01", 1.6f, {0.0f, 7.3f});
  crumbs.Object().SetActive(false);
  auto& particles = mochi.AddComponent<Activa_Particulas>();
  particles.Particle_ZZZ = zzz.RefAs<host::ParticleSystem>();
  particles.Particle_Polvo = dust.RefAs<host::ParticleSystem>();
  particles.P_virutilla = crumbs.RefAs<host::ParticleSystem>();
  particles.Particle_Mareo01 = dizzy.RefAs<host::ParticleSystem>();

  host::GameObject& shadow = engine.CreateObject("Shadow", &mochi);
  auto& shadowAnimator = shadow.AddComponent<host::Animator>();
  shadowAnimator.controllerPath = "animation/shadow.json";
  mochi.AddComponent<Culete_Shadow_Fix>().shadowAnimator = shadowAnimator.RefAs<host::Animator>();

  host::GameObject& pacifier = engine.CreateObject("Pacifier", &mochi);
  pacifier.SetActive(false);
  mochi.AddComponent<Pacifier_Fix>().pacifier = pacifier.GetRef();
  host::GameObject& fruit = engine.CreateObject("Fruit", &mochi);
  fruit.transform.localPosition = {0.0f, 3.84f, -0.5f};
  fruit.SetActive(false);
  mochi.AddComponent<Activa_Animacion>().animacion = "Legs_Jump";

  // [SECTION] Audio: the effects channel and the talking channel through the talking mixer.
  host::GameObject& audioObject = engine.CreateObject("Audio");
  auto& fx = engine.CreateObject("FX", &audioObject).AddComponent<host::AudioSource>();
  auto& talkingVoice =
      engine.CreateObject("TalkingVoice", &audioObject).AddComponent<host::AudioSource>();
  talkingVoice.SetOutput(&TalkingMixerGroup(audio, voice));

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
  reactions.colliderHead = head.RefAs<host::BoxCollider>();
  reactions.colliderBody = body.RefAs<host::BoxCollider>();
  reactions.colliderLeftArm = leftArm.RefAs<host::BoxCollider>();
  reactions.colliderRightArm = rightArm.RefAs<host::BoxCollider>();
  reactions.colliderLegs = legs.RefAs<host::BoxCollider>();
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
