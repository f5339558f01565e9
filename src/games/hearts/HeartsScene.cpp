/*
 * Builds the whole hearts stage in code: camera, scenery, dancer and lights, audio, three lanes,
 * their heart spawners and the UI. BuildHeartsScene runs the builders in an order that later ones
 * rely on, and hands one seeded random source to the show and the spawners. The lanes write their
 * touch shapes and cones into the Hearts_Game component. Hearts themselves are not made here: each
 * spawner gets a template function that assembles one on demand. Small helpers lay pictures flat
 * or upright and add trigger boxes.
 */
#include "games/hearts/HeartsScene.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "character/MochiCharacter.h"
#include "core/ProductSettings.h"
#include "core/SceneNames.h"
#include "core/geometry/FrustumWidthFit.h"
#include "core/ui/ProgressiveVisibility.h"
#include "games/common/GameRandom.h"
#include "games/hearts/HeartsLooks.h"
#include "games/hearts/Hearts_Altavoz.h"
#include "games/hearts/Hearts_AudioManager.h"
#include "games/hearts/Hearts_Cono.h"
#include "games/hearts/Hearts_Game.h"
#include "games/hearts/Hearts_Light.h"
#include "games/hearts/Hearts_Player.h"
#include "games/hearts/Hearts_Spawneable.h"
#include "games/hearts/Hearts_Spawner.h"
#include "games/hearts/Hearts_StateB.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/physics/Physics.h"
#include "host/ui/Canvas.h"
#include "host/world/BlobShadow.h"
#include "host/world/Camera.h"
#include "host/world/ParticleSystem.h"
#include "host/world/QuadRenderer.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

using namespace hearts_stage;

// [SECTION] Look of the stage: colours, drawing order (back to front), sizes

constexpr glm::vec4 kLaneColours[3] = {{1.0f, 0.44f, 0.56f, 1.0f},   // red
                                       {0.44f, 0.71f, 1.0f, 1.0f},   // blue
                                       {0.5f, 0.85f, 0.54f, 1.0f}};  // green
// Lane tables share one index: 0 red, 1 blue, 2 green. Colours, names, materials and the member
// tables in BuildLanes must be reordered together, or a plate would get another lane's colour or
// cone.
constexpr const char* kLaneNames[3] = {"Red", "Blue", "Green"};
constexpr HeartMaterial kLaneMaterials[3] = {HeartMaterial::RED, HeartMaterial::BLUE,
                                             HeartMaterial::GREEN};
// Higher orders draw later, on top. The gaps leave room for neighbours made by adding or taking
// one: the surround lies at -51, the woofers at 96 and the lamps at 121.
constexpr int kBackdropOrder = -60;
constexpr int kFloorOrder = -50;
constexpr int kLaneOrder = -40;
constexpr int kPlateOrder = -30;
constexpr int kPodiumOrder = 90;
constexpr int kSpeakerOrder = 95;
constexpr int kBeamOrder = 120;  // over Mochi (100 to 110): the light falls on the dancer
constexpr int kShadowOrder = 150;
constexpr int kHeartOrder = 200;  // the hearts among themselves: farther first
constexpr int kConeOrder = 210;
constexpr int kBurstOrder = 230;
/// Layer the touches' rays pass through (hearts and cones must not hide the plates).
constexpr int kIgnoreRaycast = 2;
// Also the step between the shapes' centres, so the boxes touch without a gap or overlap: the
// perfect one covers -0.15 to 0.15, the normal ones reach out to -0.45 and 0.45.
constexpr float kCatchDepth = 0.3f;  // each of a heart's three shapes, along z
constexpr float kHeartSize = 0.6f;

host::SpriteRef HeartsSprite(host::Engine& engine, const char* name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/hearts", name);
}

/// Scale that gives a sprite `width` world units across.
float WidthScale(const host::SpriteRef& sprite, float width) {
  // A missing or zero-width picture keeps its natural scale instead of causing a division by zero.
  if (!sprite || sprite->rect.z <= 0.0f) return 1.0f;
  // A picture 200 pixels wide at 100 pixels per unit is 2 units across, so a wanted width of 0.6
  // gives a scale of 0.3.
  return width / (sprite->rect.z / sprite->pixelsPerUnit);
}

/// A flat picture lying on the floor (its picture's top toward +z).
host::QuadRenderer& FloorPiece(host::Engine& engine, const char* name, host::GameObject* parent,
                               host::SpriteRef sprite, glm::vec3 at, glm::vec2 scale, int order,
                               glm::vec4 color = glm::vec4(1.0f)) {
  host::GameObject& o = engine.CreateObject(name, parent);
  o.transform.localPosition = at;
  // A quarter turn about x takes the picture's own y axis to +z. The scale applies before the
  // turn, so scale.y stretches the piece in depth, not in height.
  o.transform.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  o.transform.localScale = {scale.x, scale.y, 1.0f};
  auto& quad = o.AddComponent<host::QuadRenderer>();
  quad.sprite = std::move(sprite);
  quad.sortingOrder = order;
  quad.color = color;
  return quad;
}

// Returns the renderer rather than the object, so callers can hang further components or children
// on it through Object(). The scale is uniform; a caller that needs another shape sets localScale
// afterwards.
host::SpriteRenderer& Upright(host::Engine& engine, const char* name, host::GameObject* parent,
                              host::SpriteRef sprite, glm::vec3 at, float scale, int order,
                              glm::vec4 color = glm::vec4(1.0f)) {
  host::GameObject& o = engine.CreateObject(name, parent);
  o.transform.localPosition = at;
  o.transform.localScale = glm::vec3(scale);
  auto& picture = o.AddComponent<host::SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.sortingOrder = order;
  picture.color = color;
  return picture;
}

// Catch volumes only: being triggers, they report overlaps and don't push anything. Callers set
// the same layer on the object as they pass here.
host::BoxCollider& Shape(host::GameObject& o, glm::vec3 center, glm::vec3 size, int layer) {
  auto& box = o.AddComponent<host::BoxCollider>();
  box.center = center;
  box.size = size;
  box.layer = layer;
  box.isTrigger = true;
  return box;
}

// [SECTION] The heart template

host::Prefab HeartTemplate(std::shared_ptr<const host::AnimatorController> controller) {
  // Runs at each spawn, long after HeartTemplate has returned, so the controller is captured by
  // value; the shared pointer keeps it alive as long as the template exists.
  return [controller](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& o = engine.CreateObject("Heart", parent);
    auto& heart = o.AddComponent<Hearts_Spawneable>();
    auto& animator = o.AddComponent<host::Animator>();
    animator.SetController(controller);
    o.AddComponent<Hearts_StateB>().states = {"Perfect", "Normal"};
    heart.animator = animator.RefAs<host::Animator>();
    // The template doesn't know its lane, so a heart carries all three pictures; the colour is set
    // on the spawner in BuildSpawners.
    heart.materialRojo = HeartsSprite(engine, "hearts_heart_red");
    heart.materialAzul = HeartsSprite(engine, "hearts_heart_blue");
    heart.materialVerde = HeartsSprite(engine, "hearts_heart_green");

    // The three catch shapes, front to back along the way the heart travels (toward -z); the
    // perfect one first, so that when a cone rises over two at once the perfect catch wins.
    const struct {
      const char* name;
      float z;
    } shapes[] = {{"PerfectCollider", 0.0f},
                  {"NormalCollider", -kCatchDepth},
                  {"NormalColliderBack", kCatchDepth}};
    for (const auto& s : shapes) {
      host::GameObject& shape = engine.CreateObject(s.name, &o);
      shape.layer = kIgnoreRaycast;
      shape.transform.localPosition = {0.0f, 0.0f, s.z};
      // The list keeps the order of the table above, so the perfect shape is at index 0 and must
      // stay there.
      heart.listCollider.push_back(
          Shape(shape, glm::vec3(0.0f), {kHeartSize, kHeartSize, kCatchDepth}, kIgnoreRaycast)
              .RefAs<host::BoxCollider>());
    }

    // The picture's size lives on a parent, so the catch look may move and scale it freely.
    host::GameObject& size = engine.CreateObject("MeshSize", &o);
    // The red picture sets the scale for all colours. Blue and green come out 0.6 wide only while
    // their sprites share its width and pixels per unit.
    size.transform.localScale = glm::vec3(WidthScale(heart.materialRojo, kHeartSize));
    host::SpriteRenderer& look =
        Upright(engine, "Mesh", &size, heart.materialRojo, glm::vec3(0.0f), 1.0f, kHeartOrder);
    auto& catchLook = look.Object().AddComponent<Hearts_CatchLook>();
    // The look reads the animator on the heart's root but sits on the picture, below the sized
    // parent, so its own movement starts from scale 1.
    catchLook.animator = animator.RefAs<host::Animator>();
    catchLook.picture = look.RefAs<host::SpriteRenderer>();
    heart.mesh = look.RefAs<host::SpriteRenderer>();

    host::GameObject& shadowObject = engine.CreateObject("Shadow", &o);
    auto& shadow = shadowObject.AddComponent<host::BlobShadow>();
    shadow.sprite = HeartsSprite(engine, "hearts_shadow");
    shadow.color = {0.12f, 0.04f, 0.16f, 0.45f};
    shadow.size = {0.55f, 0.4f};
    // Long enough to reach the floor at y = 0 from a heart flying at kHeartY, with 0.6 to spare.
    shadow.farClipPlane = kHeartY + 0.6f;
    shadow.fadeDistance = 0.45f;
    shadow.sortingOrder = kShadowOrder;
    heart.shadow = shadow.RefAs<host::BlobShadow>();
    return o;
  };
}

// [SECTION] Builders

host::Camera& BuildCamera(host::Engine& engine) {
  host::GameObject& o = engine.CreateObject("Main Camera");
  o.tag = "MainCamera";
  o.transform.localPosition = {0.0f, 2.4f, -4.5f};
  // Tilts the view slightly down: from 2.4 high, the centre line drops about 1.04 over the 21.3
  // units to the podium and meets it near y = 1.36.
  o.transform.localRotation = glm::angleAxis(glm::radians(2.8f), glm::vec3(1, 0, 0));
  auto& camera = o.AddComponent<host::Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 60.0f;
  // The three lanes keep their width on 20:9 phones.
  o.AddComponent<FrustumWidthFit>().referenceFieldOfView = camera.fieldOfView;
  camera.nearClip = 0.3f;
  // The backdrop stands 24 units from the camera, well inside this range.
  camera.farClip = 100.0f;
  camera.backgroundColor = {0x2E / 255.0f, 0x1C / 255.0f, 0x3A / 255.0f, 1.0f};
  return camera;
}

void BuildStage(host::Engine& engine) {
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  host::GameObject& stage = engine.CreateObject("Stage");
  const host::SpriteRef floor = sprites.Load("Sprite/hearts_stage", "stage_floor");
  const host::SpriteRef backdrop = sprites.Load("Sprite/hearts_stage", "stage_backdrop");
  // The room around the stage, then the stage boards from behind the camera to the backdrop.
  FloorPiece(engine, "Surround", &stage, floor, {0.0f, -0.01f, -4.0f}, {9.0f, 5.0f},
             kFloorOrder - 1, {0.45f, 0.4f, 0.5f, 1.0f});
  // Same picture as the surround, but 0.01 higher and one order later, so the bright boards cover
  // the middle of the dark room.
  FloorPiece(engine, "Floor", &stage, floor, {0.0f, 0.0f, -2.5f}, {1.75f, 4.2f}, kFloorOrder);
  Upright(engine, "Backdrop", &stage, backdrop, {0.0f, -0.2f, 19.5f}, 3.0f, kBackdropOrder);
  const host::SpriteRef lane = HeartsSprite(engine, "hearts_lane");
  for (int i = 0; i < 3; ++i) {
    glm::vec4 c = kLaneColours[i];
    // Partly transparent, so the boards show through the lane's tint.
    c.a = 0.75f;
    const std::string name = std::string("Lane") + kLaneNames[i];
    // Floor pieces are stacked in tiny steps of height that match their drawing orders: boards at
    // 0, lanes at 0.003, pads at 0.006.
    FloorPiece(engine, name.c_str(), &stage, lane, {kLaneX[i], 0.003f, -1.2f}, {1.2f, 3.2f},
               kLaneOrder, c);
  }
  // Order 90 keeps the podium behind Mochi's 100 to 110, and it stands 0.2 farther back than the
  // dancer.
  host::SpriteRenderer& podium =
      Upright(engine, "Podium", &stage, HeartsSprite(engine, "hearts_podium"), {0.0f, 1.08f, 16.8f},
              1.3f, kPodiumOrder);
  podium.Object().transform.localScale = glm::vec3(1.3f);
}

/// The plates, their touch shapes, the cones with their catch volumes and the bursts.
void BuildLanes(host::Engine& engine, Hearts_Game& game) {
  host::GameObject& lanes = engine.CreateObject("Lanes");
  const host::SpriteRef plate = HeartsSprite(engine, "hearts_plate");
  const host::SpriteRef cone = HeartsSprite(engine, "hearts_cone");
  // Pointers to members let one loop fill the game's separate fields for each colour; their order
  // must follow the lane tables.
  host::Ref<host::BoxCollider> Hearts_Game::*plates[] = {
      &Hearts_Game::colliderRojo, &Hearts_Game::colliderAzul, &Hearts_Game::colliderVerde};
  host::Ref<host::GameObject> Hearts_Game::*cones[] = {
      &Hearts_Game::conoRojo, &Hearts_Game::conoAzul, &Hearts_Game::conoVerde};
  for (int i = 0; i < 3; ++i) {
    const std::string colour = kLaneNames[i];
    host::GameObject& plateObject = engine.CreateObject("Plate" + colour, &lanes);
    plateObject.transform.localPosition = {kLaneX[i], 0.0f, kPlateZ};
    // The touch shape is larger than the pad: a child's finger need not be exact.
    auto& touch = plateObject.AddComponent<host::BoxCollider>();
    touch.size = {0.9f, 0.3f, 1.3f};
    // Solid and left on the default layer, unlike the hearts and cones, so that a touch ray can
    // hit it.
    touch.isTrigger = false;
    game.*plates[i] = touch.RefAs<host::BoxCollider>();
    FloorPiece(engine, "Pad", &plateObject, plate, {0.0f, 0.006f, 0.0f}, glm::vec2(0.6f),
               kPlateOrder, kLaneColours[i]);

    // The bursts hang from the lanes and not from the cone, because the cone is switched off when
    // it fades out.
    host::GameObject& bursts = engine.CreateObject("Bursts" + colour, &lanes);
    bursts.transform.localPosition = {kLaneX[i], kHeartY, kPlateZ};
    auto burst = [&](const char* name, const char* sprite, int count, float size, float speed) {
      host::GameObject& o = engine.CreateObject(name, &bursts);
      auto& p = o.AddComponent<host::ParticleSystem>();
      p.sprite = HeartsSprite(engine, sprite);
      // Blends the lane colour 35% toward white: a red lane's green part goes from 0.44 to about
      // 0.64.
      p.startColor = glm::mix(kLaneColours[i], glm::vec4(1.0f), 0.35f);
      p.burstCount = count;
      p.startSize = size;
      p.startSpeed = speed;
      p.spreadAngle = 70.0f;
      p.startLifetime = 0.7f;
      p.endSizeFactor = 0.4f;
      p.gravity = {0.0f, -3.0f, 0.0f};
      p.duration = 0.1f;
      p.sortingOrder = kBurstOrder;
      // Fixed seeds 11, 12 and 13 by lane give the bursts a repeatable scatter without drawing
      // from the game's random source.
      p.Seed(static_cast<std::uint32_t>(11 + i));
      return p.RefAs<host::ParticleSystem>();
    };
    host::Ref<host::ParticleSystem> perfectBurst =
        burst("ParticlePerfect", "hearts_mini_heart", 16, 0.22f, 3.2f);
    host::Ref<host::ParticleSystem> normalBurst =
        burst("ParticleNormal", "hearts_sparkle", 8, 0.16f, 2.2f);

    host::SpriteRenderer& look =
        Upright(engine, ("Cono" + colour).c_str(), &lanes, cone, {kLaneX[i], 0.0f, kPlateZ},
                WidthScale(cone, 0.8f), kConeOrder, kLaneColours[i]);
    host::GameObject& coneObject = look.Object();
    coneObject.layer = kIgnoreRaycast;
    // The collider lives in the cone's scaled space, so its measures are divided by the scale. At
    // s = 0.5 the height is 2.4 locally and 1.2 in the world, from the floor up.
    const float s = coneObject.transform.localScale.x;
    Shape(coneObject, {0.0f, 0.6f / s, 0.0f}, {0.75f / s, 1.2f / s, 0.2f / s}, kIgnoreRaycast);
    auto& fade = coneObject.AddComponent<ProgressiveVisibility3D>();
    fade.velocity = 6.0f;
    fade.maxAlpha = 0.9f;
    fade.showInstant = true;
    fade.setActiveFalseOn0 = true;  // faded out, the cone stops catching
    auto& catcher = coneObject.AddComponent<Hearts_Cono>();
    catcher.particlePerfect = perfectBurst;
    catcher.particleNormal = normalBurst;
    // Switched off only after its components are attached, so the cone starts hidden and catches
    // nothing until it is activated. The reference given to the game is taken from the inactive
    // object.
    coneObject.SetActive(false);
    game.*cones[i] = coneObject.GetRef();
  }
}

void BuildSpawners(host::Engine& engine, GameRandom& random) {
  // Loaded once and shared by the templates of all three lanes.
  auto controller = host::AnimatorController::Load(engine.Platform().DataPath() / "animation" /
                                                   "hearts_heart.json");
  host::GameObject& root = engine.CreateObject("Spawners");
  for (int i = 0; i < 3; ++i) {
    host::GameObject& o = engine.CreateObject(std::string("Spawner") + kLaneNames[i], &root);
    // The object fixes only the lane's x and the flying height; where hearts appear and end along
    // z comes from the two positions set below.
    o.transform.localPosition = {kLaneX[i], kHeartY, 0.0f};
    auto& spawner = o.AddComponent<Hearts_Spawner>();
    spawner.spawneable = HeartTemplate(controller);
    spawner.appearPosition = kAppearZ;
    spawner.destroyPosition = kDestroyZ;
    spawner.color = kLaneMaterials[i];
    // The same source also serves the dancer and the lights, so an extra draw in one of them
    // shifts the numbers the others get.
    spawner.random = random.RefAs<GameRandom>();
  }
}

/// Mochi dancing on the podium, two loudspeakers beside it and four beams over the stage.
void BuildShow(host::Engine& engine, GameRandom& random) {
  host::GameObject& show = engine.CreateObject("Show");
  host::GameObject& dancer = engine.CreateObject("Dancer", &show);
  MochiOptions options;
  options.position = {0.0f, 1.05f, 16.6f};
  const MochiCharacter mochi = BuildMochi(engine, &dancer, options);
  mochi.root->transform.localScale = glm::vec3(1.5f);
  for (host::BoxCollider* volume : mochi.volumes) {
    if (volume) volume->SetEnabled(false);  // Mochi is not for tapping here
  }
  // A character without an animator still stands on the podium, but gets no Hearts_Player.
  if (mochi.animator) {
    auto& player = mochi.animator->Object().AddComponent<Hearts_Player>();
    player.random = random.RefAs<GameRandom>();
  }

  auto speakerController = host::AnimatorController::Load(engine.Platform().DataPath() /
                                                          "animation" / "hearts_speaker.json");
  const float sides[] = {-3.7f, 3.7f};
  for (int i = 0; i < 2; ++i) {
    host::SpriteRenderer& box = Upright(engine, i == 0 ? "AltavozLeft" : "AltavozRight", &show,
                                        HeartsSprite(engine, "hearts_speaker"),
                                        {sides[i], 0.0f, 16.0f}, 1.7f, kSpeakerOrder);
    auto& animator = box.Object().AddComponent<host::Animator>();
    animator.SetController(speakerController);
    auto& speaker = box.Object().AddComponent<Hearts_Altavoz>();
    speaker.animator = animator.RefAs<host::Animator>();
    // The right loudspeaker's value is 0.3 higher, so the two don't share the same start.
    speaker.startAfter = i == 0 ? 0.6f : 0.9f;
    // As a child of the box the cone inherits its scale of 1.7: the local height 158/192, about
    // 0.82, becomes about 1.4 in the world. A slight step toward the camera and one order more
    // keep it in front.
    host::SpriteRenderer& woofer =
        Upright(engine, "Woofer", &box.Object(), HeartsSprite(engine, "hearts_woofer"),
                {0.0f, 158.0f / 192.0f, -0.01f}, 1.0f, kSpeakerOrder + 1);
    // Reads the box's own animator, so the cone follows the state of its loudspeaker and not the
    // other one's.
    woofer.Object().AddComponent<Hearts_SpeakerLook>().animator = animator.RefAs<host::Animator>();
  }

  // The four beams mirror each other about the middle in position and angle; only their colours
  // differ from side to side.
  const struct {
    float x, angle;
    glm::vec4 colour;
  } beams[] = {{-5.2f, -28.0f, {1.0f, 0.5f, 0.7f, 0.45f}},
               {-1.9f, -10.0f, {1.0f, 0.85f, 0.4f, 0.4f}},
               {1.9f, 10.0f, {0.5f, 0.75f, 1.0f, 0.4f}},
               {5.2f, 28.0f, {0.55f, 0.95f, 0.7f, 0.45f}}};
  int index = 0;
  for (const auto& b : beams) {
    const std::string name = "Light" + std::to_string(++index);
    host::SpriteRenderer& lamp =
        Upright(engine, name.c_str(), &show, HeartsSprite(engine, "hearts_lamp"),
                {b.x, 11.2f, 17.5f}, 2.0f, kBeamOrder + 1);
    host::SpriteRenderer& beam =
        Upright(engine, "ConoLuz", &lamp.Object(), HeartsSprite(engine, "hearts_beam"),
                {0.0f, -0.05f, 0.0f}, 1.0f, kBeamOrder, b.colour);
    // Replaces the uniform scale from Upright with a long, narrow one. The lamp's scale of 2
    // applies on top, giving 2.2 by 4.6.
    beam.Object().transform.localScale = {1.1f, 2.3f, 1.0f};
    beam.Object().transform.SetLocalAngleZ(b.angle);
    auto& light = lamp.Object().AddComponent<Hearts_Light>();
    light.conoLuz = beam.Object().GetRef();
    light.random = random.RefAs<GameRandom>();
  }
}

// Used by both the read-ahead and BuildAudio; the early decoding helps only while the two ask for
// the same path.
constexpr const char* kSong = "Sounds/hearts_song.wav";

void BuildAudio(host::Engine& engine) {
  host::GameObject& o = engine.CreateObject("Audio");
  auto& library = engine.Service<host::AudioLibrary>();
  auto& music = engine.CreateObject("Music", &o).AddComponent<host::AudioSource>();
  music.SetClip(library.Load(kSong));
  music.SetVolume(0.6f);
  // This source gets no clip here: the short sounds are handed to the audio manager as separate
  // clips, while the song is set on its own source.
  auto& sounds = engine.CreateObject("Sounds", &o).AddComponent<host::AudioSource>();
  auto& audio = o.AddComponent<Hearts_AudioManager>();
  audio.musicAudioSource = music.RefAs<host::AudioSource>();
  audio.soundsAudioSource = sounds.RefAs<host::AudioSource>();
  audio.count = library.Load("Sounds/hearts_count.wav");
  audio.perfect = library.Load("Sounds/hearts_perfect.wav");
  audio.normal = library.Load("Sounds/hearts_normal.wav");
}

}  // namespace

void RegisterHeartsScene(host::SceneManager& scenes) {
  // Only stores the builder under the scene's name. The seed is asked for when the scene is built,
  // not at registration.
  scenes.Register(scenes::kHearts, [](host::Engine& e) {
    HeartsSceneOptions options;
    options.seed = GameSeed(e);
    BuildHeartsScene(e, options);
  });
  // The song (megabytes of samples) is decoded on the file worker while the way here runs: the
  // scene's first frame only takes it.
  scenes.RegisterReadAhead(
      scenes::kHearts, [](host::Engine& e) { e.Service<host::AudioLibrary>().Preload({kSong}); });
}

void BuildHeartsScene(host::Engine& engine, const HeartsSceneOptions& options) {
  host::Camera& camera = BuildCamera(engine);
  // Made before the show and the spawners, which both keep a reference to it.
  auto& random = GameRandom::Make(engine, options.seed, "Hearts game");

  BuildStage(engine);
  BuildShow(engine, random);
  // The audio manager before the score bar: the bar reads the song's length when it is made.
  BuildAudio(engine);

  host::GameObject& controller = engine.CreateObject("HeartsGame");
  // The component must exist before the lanes, which write their touch shapes and cones into it,
  // and before the UI, which receives it.
  auto& game = controller.AddComponent<Hearts_Game>();
  game.camara = camera.RefAs<host::Camera>();
  BuildLanes(engine, game);
  BuildSpawners(engine, random);

  // Last, when the game already holds its camera, plates and cones and the audio manager is in
  // place.
  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  BuildHeartsUi(engine, canvas, game);
}

}  // namespace mochi
