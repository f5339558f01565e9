#include "music/MusicScene.h"

#include <array>
#include <string>

#include "character/MochiCharacter.h"
#include "core/Evento.h"
#include "core/SceneNames.h"
#include "core/geometry/CanvasWidthFit.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/ParticleSystem.h"
#include "host/world/SpriteRenderer.h"
#include "music/Activa_Notas.h"
#include "music/MusicPointerListener.h"
#include "music/MusicSongs.h"
#include "music/MusicUiController.h"
#include "music/PianoKeyLook.h"
#include "music/SwitchMusicButton.h"

namespace mochi {

namespace {

/// Reference pixels (of the 1080 x 1920 portrait art) to a world unit: the sprite sheets' scale.
constexpr float kPixelsPerUnit = 192.0f;

/// One key of the piano, in the note table's order: its picture, and its note's emitter with
/// where the note leaves Mochi (reference pixels from Mochi's root, y down: the middle of the
/// head, low notes to the left, high ones to the right, as on the piano), the emitter's tilt
/// (degrees from straight up, positive to the left) and its link on Activa_Notas.
struct PianoKeyArt {
  const char* sprite;
  const char* particle;
  glm::vec2 from;
  float tilt;
  // A pointer to a member, so the row names a field of Activa_Notas without needing an instance;
  // BuildNoteParticles applies it to the real component.
  host::Ref<host::ParticleSystem> Activa_Notas::*emitter;
};

constexpr std::array<PianoKeyArt, MusicSongs::kKeyCount> kKeys = {{
    {"music_key_do", "particle_note_do", {-270.0f, -560.0f}, 84.0f, &Activa_Notas::Particle_DO},
    {"music_key_re", "particle_note_re", {-193.0f, -560.0f}, 79.0f, &Activa_Notas::Particle_RE},
    {"music_key_mi", "particle_note_mi", {-116.0f, -560.0f}, 74.0f, &Activa_Notas::Particle_MI},
    {"music_key_fa", "particle_note_fa", {-39.0f, -560.0f}, 69.0f, &Activa_Notas::Particle_FA},
    {"music_key_sol", "particle_note_sol", {39.0f, -560.0f}, -69.0f, &Activa_Notas::Particle_SOL},
    {"music_key_la", "particle_note_la", {116.0f, -560.0f}, -74.0f, &Activa_Notas::Particle_LA},
    {"music_key_si", "particle_note_si", {193.0f, -560.0f}, -79.0f, &Activa_Notas::Particle_SI},
    {"music_key_do2",
     "particle_note_do2",
     {270.0f, -560.0f},
     -84.0f,
     &Activa_Notas::Particle_DO_02},
}};

// The piano picture's key bed (music/piano.svg): keys 112 wide, 10 apart, from (37, 150).
constexpr glm::vec2 kPianoSize{1040.0f, 600.0f};
constexpr glm::vec2 kKeySize{112.0f, 380.0f};
// Top left corner of the first key, measured from the picture's top left with y down; BuildPiano
// negates y when it places the keys.
constexpr glm::vec2 kFirstKey{37.0f, 150.0f};
// Key width plus gap, 112 + 10. If kKeySize.x or the picture's gap changes, this must change with
// it, or the touch areas drift off the drawn key bed.
constexpr float kKeyStep = 122.0f;

/// A note tossed out sideways from Mochi's head in a low arc, fading: it rises at most about
/// 40 reference pixels, so it stays well under the song buttons (which sit under a top banner)
/// at every screen shape.
constexpr host::ParticleSettings kNoteParticle{.startSize = 0.42f,
                                               .endSizeFactor = 1.25f,
                                               .startLifetime = 1.3f,
                                               .startSpeed = 1.8f,
                                               .speedVariation = 0.1f,
                                               .spreadAngle = 8.0f,
                                               .gravity = {0.0f, -2.0f, 0.0f},
                                               .duration = 1.3f,
                                               .maxParticles = 40};

void BuildCamera(host::Engine& engine) {
  BuildMainCamera(engine, kWallColour);
}

void BuildRoom(host::Engine& engine) {
  host::GameObject& room = engine.CreateObject("Room");
  room.AddComponent<host::SpriteRenderer>().sprite =
      engine.Service<host::SpriteLibrary>().Load("Sprite/room_music", "room_music");
}

/// The note emitters under Mochi's root and Activa_Notas on the object of Mochi's state machine,
/// where the note animations' events arrive.
void BuildNoteParticles(host::Engine& engine, const MochiCharacter& mochi) {
  auto& notas = mochi.animator->Object().AddComponent<Activa_Notas>();
  auto& sprites = engine.Service<host::SpriteLibrary>();
  for (const PianoKeyArt& key : kKeys) {
    host::GameObject& o = engine.CreateObject(std::string("Particle_") + key.particle, mochi.root);
    o.transform.localPosition = {key.from.x / kPixelsPerUnit, -key.from.y / kPixelsPerUnit, 0.0f};
    o.transform.SetLocalAngleZ(key.tilt);
    auto& p = o.AddComponent<host::ParticleSystem>();
    static_cast<host::ParticleSettings&>(p) = kNoteParticle;
    p.sprite = sprites.Load("Sprite/particles", key.particle);
    p.sortingOrder = 120;  // over Mochi's parts
    notas.*key.emitter = p.RefAs<host::ParticleSystem>();
  }
}

// Plain pointers to hand the new players over; BuildMusicScene turns them into Refs at once, and
// nothing here owns them.
struct MusicPlayers {
  host::AudioSource* key1;
  host::AudioSource* key2;
  host::AudioSource* song1;
  host::AudioSource* song2;
};

MusicPlayers BuildAudio(host::Engine& engine) {
  host::GameObject& audio = engine.CreateObject("Audio");
  auto player = [&](const char* name) {
    return &engine.CreateObject(name, &audio).AddComponent<host::AudioSource>();
  };
  // A braced list is evaluated left to right, so the objects are created in this order and land in
  // the fields of the same place.
  return {player("KeyPlayer1"), player("KeyPlayer2"), player("SongPlayer1"), player("SongPlayer2")};
}

/// The top block: the back button at the top left and the five song buttons in a row.
host::GameObject& BuildTopBlock(host::Engine& engine, host::GameObject& canvas,
                                MusicUiController& controller) {
  host::GameObject& top =
      kit::Element(engine, "MainUI", canvas, {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 420.0f});

  // The back button: the round picture of the UI sheet, darkened while pressed.
  controller.backButton = kit::RoundButton(engine, "BackButton", top, {0.0f, 1.0f}, {40.0f, -40.0f},
                                           150.0f, kit::UiSprite(engine, "ui_icon_back"),
                                           {.face = kit::UiSprite(engine, "ui_button_round_off"),
                                            .iconShare = 100.0f / 150.0f,
                                            .iconLift = 4.0f})
                              .button->RefAs<host::Button>();

  for (int i = 0; i < static_cast<int>(MusicSongs::kSongCount); ++i) {
    host::GameObject& b =
        kit::Element(engine, "SongButton" + std::to_string(i + 1), top, {0.5f, 1.0f},
                     {(static_cast<float>(i) - 2.0f) * 200.0f, -210.0f}, {170.0f, 170.0f});
    kit::Picture(b, nullptr, kit::Touches::Catch);
    auto& button = b.AddComponent<SwitchMusicButton>();
    button.songNumber = i + 1;
    controller.buttons[static_cast<std::size_t>(i)] = button.RefAs<SwitchMusicButton>();
    kit::Label(engine, "Number", b, kit::kCentre, {0.0f, 6.0f}, {120.0f, 120.0f},
               std::to_string(i + 1), kit::Bold(84.0f, kViolet));
  }
  return top;
}

/// The bottom block: the piano and its eight keys.
host::GameObject& BuildPiano(host::Engine& engine, host::GameObject& canvas,
                             MusicUiController& controller) {
  host::GameObject& piano =
      kit::Element(engine, "BottomUI", canvas, {0.5f, 0.0f}, {0.0f, 40.0f}, kPianoSize);
  kit::Picture(piano, kit::SheetSprite(engine, "Sprite/music", "music_piano"),
               kit::Touches::PassThrough);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    host::GameObject& key = kit::Element(
        engine, "Key_" + std::string(MusicSongs::kKeyAnimations[i]), piano, {0.0f, 1.0f},
        {kFirstKey.x + kKeyStep * static_cast<float>(i), -kFirstKey.y}, kKeySize);
    kit::Picture(key, kit::SheetSprite(engine, "Sprite/music", kKeys[i].sprite),
                 kit::Touches::Catch);
    key.AddComponent<host::Animator>().controllerPath = "animation/piano_key.json";
    auto& listener = key.AddComponent<MusicPointerListener>();
    listener.key = static_cast<int>(i) + 1;
    key.AddComponent<PianoKeyLook>();
    controller.keyObjects[i] = listener.RefAs<MusicPointerListener>();
  }
  return piano;
}

}  // namespace

void RegisterMusicScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kMusic, [](host::Engine& e) { BuildMusicScene(e); });
}

void BuildMusicScene(host::Engine& engine) {
  BuildCamera(engine);
  BuildRoom(engine);
  // Mochi's feet stand at (540, 1420) of the room, behind the piano, its hands over the keys.
  MochiOptions options;
  options.position = {0.0f, (960.0f - 1420.0f) / kPixelsPerUnit, -1.0f};
  const MochiCharacter mochi = BuildMochi(engine, nullptr, options);
  BuildNoteParticles(engine, mochi);

  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  canvas.AddComponent<CanvasWidthFit>();  // the song row and the piano are 1080 units wide
  host::GameObject& controllerObject = engine.CreateObject("MusicUiController");
  auto& controller = controllerObject.AddComponent<MusicUiController>();
  controller.canvas = canvas.GetComponent<host::Canvas>()->RefAs<host::Canvas>();
  controller.animator = mochi.animator->RefAs<host::Animator>();
  controller.character = mochi.root->GetRef();
  controller.mainUi = BuildTopBlock(engine, canvas, controller)
                          .GetComponent<host::RectTransform>()
                          ->RefAs<host::RectTransform>();
  controller.bottomUi = BuildPiano(engine, canvas, controller)
                            .GetComponent<host::RectTransform>()
                            ->RefAs<host::RectTransform>();
  // The curtain stays on, off to the right, once open.
  controller.imagenTransicion =
      BuildCurtain(engine, canvas, {.seconds = 0.5f, .switchOffWhenOpen = false}).GetRef();

  const MusicPlayers players = BuildAudio(engine);
  controller.keyPlayer1 = players.key1->RefAs<host::AudioSource>();
  controller.keyPlayer2 = players.key2->RefAs<host::AudioSource>();
  controller.songPlayer1 = players.song1->RefAs<host::AudioSource>();
  controller.songPlayer2 = players.song2->RefAs<host::AudioSource>();
  for (std::size_t i = 0; i < MusicSongs::kKeyCount; ++i) {
    controller.keyClips[i] = engine.Service<host::AudioLibrary>().Load(
        "Sounds/piano/" + std::string(MusicSongs::kChords[i]) + ".wav");
  }
}

}  // namespace mochi
