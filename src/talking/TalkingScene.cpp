#include "talking/TalkingScene.h"

#include <memory>
#include <utility>
#include <vector>

#include "character/MochiCharacter.h"
#include "character/MochiPose.h"
#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "debug/DebugOverlays.h"
#include "debug/VoiceLoopTuning.h"
#include "host/audio/AudioEffect.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/physics/Physics.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/ParticleSystem.h"
#include "host/world/SpriteRenderer.h"
#include "talking/AnimationConfig.h"
#include "talking/ReactionSounds.h"
#include "talking/Talking.h"
#include "talking/TalkingSceneUi.h"

namespace mochi {

namespace {

/// Reference pixels of wall above and of floor below the room's 1080 x 1920 frame.
constexpr float kRoomBeyond = 240.0f;

using Zone = AnimationConfig::TouchZone;

/// One body zone's reactions: trigger names with the sound of each (same index; null ends the
/// list). A tap picks one at random.
struct ZoneReactions {
  Zone zone;
  const char* triggers[3];
  const char* sounds[3];
};

constexpr ZoneReactions kReactions[] = {
    {Zone::Head, {"Head_Bonk", "Head_Shake", "Dizzy"}, {"boing", "giggle", "wobble"}},
    {Zone::Body,
     {"Belly_Tickle", "Eating Fruit Slice", "Belly_Bounce"},
     {"giggle_low", "munch", "boing_high"}},
    {Zone::LeftArm, {"Arm_Left_Wave", "Arm_Left_Ouch"}, {"whee", "ouch"}},
    {Zone::RightArm, {"Arm_Right_Wave", "Arm_Right_Ouch"}, {"whee", "ouch"}},
    {Zone::Legs, {"Legs_Jump", "Culete"}, {"pop", "thump"}},
};

/// The home scene's two channels: reaction sounds, and the voice through the talking mixer.
struct TalkingChannels {
  host::AudioSource* fx = nullptr;
  host::AudioSource* voice = nullptr;
};

/// The main camera: 192 reference pixels to a world unit. The room's whole width stays on the
/// screen up to 20:9 phones, which show the wall and the floor going on above and below the
/// 1080 x 1920 frame (so the wall art at its sides is never cut); tablets cut its top and bottom.
void BuildCamera(host::Engine& engine) {
  host::Camera& camera = BuildMainCamera(engine, kWallColour);
  if (auto* fit = camera.GetComponent<host::CameraFit>()) {
    fit->frame = glm::vec2(1080.0f, 1920.0f + 2.0f * kRoomBeyond) / host::kPixelsPerUnit;
  }
}

/// The room's background, behind everything, with the wall above it and the floor below it.
void BuildRoom(host::Engine& engine) {
  host::GameObject& room = engine.CreateObject("Room");
  auto& sprites = engine.Service<host::SpriteLibrary>();
  room.AddComponent<host::SpriteRenderer>().sprite = sprites.Load("Sprite/room", "room_home");
  const float edge = 960.0f / host::kPixelsPerUnit;  // the frame's top and bottom edges
  for (const auto& [name, y] :
       {std::pair{"room_home_above", edge}, std::pair{"room_home_below", -edge}}) {
    host::GameObject& part = engine.CreateObject(name, &room);
    part.transform.localPosition = {0.0f, y, 0.0f};
    part.AddComponent<host::SpriteRenderer>().sprite = sprites.Load("Sprite/room", name);
  }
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

/// The effects channel and the talking channel through the talking mixer, under "Audio".
TalkingChannels BuildAudio(host::Engine& engine, const TalkingVoiceSettings& voice) {
  host::GameObject& audioObject = engine.CreateObject("Audio");
  TalkingChannels channels;
  channels.fx = &engine.CreateObject("FX", &audioObject).AddComponent<host::AudioSource>();
  channels.voice =
      &engine.CreateObject("TalkingVoice", &audioObject).AddComponent<host::AudioSource>();
  channels.voice->SetOutput(&TalkingMixerGroup(engine.Service<host::AudioSystem>(), voice));
  return channels;
}

/// The voice loop (its defaults are the home scene's) and the touch reactions, on
/// "TalkingController"; answers the voice loop.
Talking& BuildController(host::Engine& engine, const MochiCharacter& mochi,
                         const TalkingChannels& channels) {
  host::GameObject& controller = engine.CreateObject("TalkingController");
  auto& talking = controller.AddComponent<Talking>();
  talking.talkingAudioSource = channels.voice->RefAs<host::AudioSource>();
  talking.talkingAudioMixer = &channels.voice->Output()->Mixer();
  talking.fxAudioSource = channels.fx->RefAs<host::AudioSource>();
  talking.character = mochi.root->GetRef();

  auto& reactions = controller.AddComponent<AnimationConfig>();
  reactions.character = mochi.root->GetRef();
  reactions.fruit = mochi.fruit->GetRef();
  reactions.virutilla = mochi.Effect(MochiEffect::Crumbs).RefAs<host::ParticleSystem>();
  reactions.fxAudioSource = channels.fx->RefAs<host::AudioSource>();
  reactions.sleeping = ReactionSounds::Load(engine, "sleeping");
  for (const ZoneReactions& zone : kReactions) {
    AnimationConfig::AnimationTouch touch{zone.zone, {}, {}};
    for (int i = 0; i < 3 && zone.triggers[i]; ++i) {
      touch.animations.emplace_back(zone.triggers[i]);
      touch.sounds.push_back(ReactionSounds::Load(engine, zone.sounds[i]));
    }
    reactions.animationTouches.push_back(std::move(touch));
  }
  auto volume = [&](MochiZone zone) { return mochi.Volume(zone).RefAs<host::BoxCollider>(); };
  reactions.colliderHead = volume(MochiZone::Head);
  reactions.colliderBody = volume(MochiZone::Body);
  reactions.colliderLeftArm = volume(MochiZone::LeftArm);
  reactions.colliderRightArm = volume(MochiZone::RightArm);
  reactions.colliderLegs = volume(MochiZone::Legs);
  return talking;
}

/// The developer's aids beside Mochi: the voice loop's mute switch and tuning panel, the frame
/// counter, the on-screen log (shown in development builds only).
void BuildDebug(host::Engine& engine, Talking& talking) {
  VoiceLoopTuning tuning;
  tuning.owner = talking.GetRef();
  tuning.muteListening = &talking._debugMuteListening;
  tuning.minimumAudioLevel = &talking.minimumAudioLevel;
  tuning.volumeRetryTimeLongSecs = &talking.volumeRetryTimeLongSecs;
  tuning.minimumRecordTimeMs = &talking.minimumRecordTimeMs;
  tuning.recordingAudioLevel = &talking.recordingAudioLevel;
  BuildDebugOverlays(engine, tuning);
}

}  // namespace

void RegisterTalkingScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kHome, [](host::Engine& e) { BuildTalkingScene(e); });
  // Home's sheets decode side by side while the way here runs (or, on a start straight into
  // home, from its builder's first line): the builder waits for those begun and reads itself
  // those still queued.
  scenes.RegisterReadAhead(scenes::kHome, [](host::Engine& e) {
    e.Service<host::SpriteLibrary>().Preload({"Sprite/room", "Sprite/mochi", "Sprite/ui",
                                              "Sprite/ui_curtain", "Sprite/ui_panel",
                                              "Sprite/ui_selector", "Sprite/particles"});
  });
}

void BuildTalkingScene(host::Engine& engine) {
  engine.Scenes().ReadAhead(scenes::kHome);
  BuildCamera(engine);
  BuildRoom(engine);
  // Mochi's feet stand at (540, 1560) of the room, in the middle of the rug.
  MochiOptions options;
  options.position = {0.0f, (960.0f - 1560.0f) / host::kPixelsPerUnit, -1.0f};
  const MochiCharacter mochi = BuildMochi(engine, nullptr, options);
  // The home scene's canvas, drawn over the room and Mochi, with the home controller's buttons,
  // the game selector and the curtain (TalkingSceneUi.cpp).
  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  const TalkingChannels channels = BuildAudio(engine, TalkingVoiceSettings{});
  mochi.pose->voice = channels.voice->RefAs<host::AudioSource>();
  Talking& talking = BuildController(engine, mochi, channels);
  BuildTalkingUi(engine, canvas, *engine.Find("TalkingController"), *mochi.root);
  BuildDebug(engine, talking);
}

}  // namespace mochi
