/*
 * Builds the whole drop game scene in code: camera, seeded random source, parallax layers,
 * spawners, player, sounds, game controller and UI. The spawners hold templates, functions that
 * build a new treat, enemy or decoration when called, so nothing falls until a template is run.
 * BuildDropScene creates the parts in order of need and joins them by references; the spawners
 * share one camera and one GameRandom. Sizes and positions are in world units measured from the
 * screen's centre, with the lower edge at -5.
 */
#include "games/drop/DropScene.h"

#include <string>
#include <vector>

#include "character/MochiCharacter.h"
#include "core/ProductSettings.h"
#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "games/common/GameRandom.h"
#include "games/drop/BackgroundObject.h"
#include "games/drop/Candy.h"
#include "games/drop/Drop_AudioManager.h"
#include "games/drop/Drop_Game.h"
#include "games/drop/Enemy.h"
#include "games/drop/Paralax.h"
#include "games/drop/Player.h"
#include "games/drop/Spawner.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/physics/Collider2D.h"
#include "host/ui/Canvas.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

// [SECTION] Layout of the play field, world units (192 reference pixels to a unit; the camera
// shows ±5 vertically, x as wide as the screen's shape gives).
constexpr float kHalfHeight = 5.0f;
// 0.68 units above the lower edge of the view at -5.
constexpr float kPlayerY = -4.32f;   // Mochi's feet on the path of the near bushes
// At full size Mochi is 3 units wide: 3 x 0.4 = 1.2.
constexpr float kMochiScale = 0.4f;  // Mochi 1.2 units wide: the player's half width is 0.6
constexpr float kFallStartY = kHalfHeight + 0.8f;  // treats appear just above the screen
// Drawing order, back to front.
constexpr int kSkyOrder = -30;
constexpr int kHillsOrder = -20;
// Between the hills (-20) and the bushes (-10), so leaves and balloons pass in front of the hills
// and behind the bushes.
constexpr int kDecorationOrder = -15;
constexpr int kBushesOrder = -10;
constexpr int kFallingOrder = 60;  // behind Mochi's parts (100 to 110): a caught treat goes in

/// Treat pictures, 10 points more for each one further down the list.
constexpr const char* kTreats[] = {"drop_treat_watermelon", "drop_treat_orange",
                                   "drop_treat_cookie", "drop_treat_candy"};

host::SpriteRef DropSprite(host::Engine& engine, const char* name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/drop", name);
}

host::SpriteRenderer& WorldPicture(host::GameObject& o, host::SpriteRef sprite, int order) {
  auto& r = o.AddComponent<host::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingOrder = order;
  return r;
}

// [SECTION] Templates of what falls and drifts

host::Prefab CandyTemplate() {
  // Each call makes a new object with its own components, under the parent given by the caller.
  return [](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& o = engine.CreateObject("Candy", parent);
    o.tag = "Candy";
    o.transform.localScale = glm::vec3(0.9f);
    // The first picture only fills the renderer until the candy picks one of its own list.
    auto& picture = WorldPicture(o, DropSprite(engine, kTreats[0]), kFallingOrder);
    auto& area = o.AddComponent<host::CircleCollider2D>();
    area.isTrigger = true;
    area.radius = 0.34f;
    auto& candy = o.AddComponent<Candy>();
    candy.candySprite = picture.RefAs<host::SpriteRenderer>();
    // The order of kTreats sets the worth: the watermelon, first in the list, gives 10 points and
    // the candy, fourth, gives 40.
    for (const char* name : kTreats) candy.candiesSprites.push_back(DropSprite(engine, name));
    return o;
  };
}

/// An enemy; the rain cloud keeps upright while it falls (a turning cloud reads as a wheel).
host::Prefab EnemyTemplate(const char* sprite, float radius, bool turns) {
  // The sprite name is captured as a bare pointer, not copied, so it must outlive the template;
  // the string literals passed below do.
  return
      [sprite, radius, turns](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
        host::GameObject& o = engine.CreateObject("Enemy", parent);
        o.tag = "Enemy";
        o.transform.localScale = glm::vec3(0.9f);
        WorldPicture(o, DropSprite(engine, sprite), kFallingOrder);
        auto& area = o.AddComponent<host::CircleCollider2D>();
        area.isTrigger = true;
        area.radius = radius;
        o.AddComponent<Enemy>().turns = turns;
        return o;
      };
}

host::Prefab DecorationTemplate(std::vector<const char*> sprites, float minScale, float maxScale) {
  // The list is copied into the template, but its names are still bare pointers and must be
  // literals or live as long. It must hold at least one name, as front() is taken without a check.
  return [sprites, minScale, maxScale](host::Engine& engine,
                                       host::GameObject* parent) -> host::GameObject& {
    host::GameObject& o = engine.CreateObject("Decoration", parent);
    auto& picture = WorldPicture(o, DropSprite(engine, sprites.front()), kDecorationOrder);
    picture.color = {1.0f, 1.0f, 1.0f, 0.9f};
    auto& decoration = o.AddComponent<BackgroundObject>();
    decoration.spriterenderer = picture.RefAs<host::SpriteRenderer>();
    for (const char* name : sprites) decoration.sprites.push_back(DropSprite(engine, name));
    decoration.minScale = minScale;
    decoration.maxScale = maxScale;
    return o;
  };
}

// [SECTION] Builders

host::Camera& BuildCamera(host::Engine& engine) {
  // The view's half height is the same constant the layout below is measured with, so changing it
  // moves the hills, the bushes and the treats' starting height along with the edges.
  return BuildMainCamera(engine, {0x8F / 255.0f, 0xD3 / 255.0f, 0xFA / 255.0f, 1.0f},
                         {.orthographicSize = kHalfHeight, .fitReferenceFrame = false});
}

/// The three layers under the parallax root: sky (farthest), hills, near bushes.
Paralax& BuildParallax(host::Engine& engine) {
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  host::GameObject& root = engine.CreateObject("Paralax");
  auto& paralax = root.AddComponent<Paralax>();
  host::GameObject& sky = engine.CreateObject("ThirtView", &root);
  WorldPicture(sky, sprites.Load("Sprite/drop_sky", "drop_sky"), kSkyOrder);
  host::GameObject& hills = engine.CreateObject("SecondView", &root);
  // The hills' origin is at y = -3.5, 1.5 units above the lower edge; the bushes' origin lies on
  // the edge itself.
  hills.transform.localPosition = {0.0f, -kHalfHeight + 1.5f, 0.0f};
  WorldPicture(hills, sprites.Load("Sprite/drop_field", "drop_hills"), kHillsOrder);
  host::GameObject& bushes = engine.CreateObject("FirstView", &root);
  bushes.transform.localPosition = {0.0f, -kHalfHeight, 0.0f};
  WorldPicture(bushes, sprites.Load("Sprite/drop_field", "drop_bushes"), kBushesOrder);
  // The layers are linked by reference for the parallax to move. Its player link stays unset here,
  // because the player is built later; BuildDropScene fills it in.
  paralax.firstView = bushes.GetRef();
  paralax.secondView = hills.GetRef();
  paralax.thirtView = sky.GetRef();
  return paralax;
}

Spawner& AddSpawner(host::Engine& engine, host::GameObject& parent, const char* name, glm::vec3 at,
                    host::Camera& camera, GameRandom& random, host::GameObject& container) {
  // Sets the links that the treat, leaf and balloon streams all need. Pace, direction and angle
  // keep the Spawner's own defaults unless the caller changes them.
  host::GameObject& o = engine.CreateObject(name, &parent);
  o.transform.localPosition = at;
  auto& spawner = o.AddComponent<Spawner>();
  spawner.gameCamera = camera.RefAs<host::Camera>();
  spawner.random = random.RefAs<GameRandom>();
  spawner.container = container.GetRef();
  return spawner;
}

/// The treat stream (four treats to two enemies) and two decoration streams: leaves drifting
/// right and balloons drifting left across the upper sky.
void BuildSpawners(host::Engine& engine, host::Camera& camera, GameRandom& random,
                   host::GameObject& falling, host::GameObject& decorations) {
  const host::ScreenInfo screen = engine.Os().Screen();
  // Half the view's width in world units: a 1080 x 1920 screen gives 5 / 1920 x 1080 = 2.8125. A
  // height of 0 would divide by zero, so the view is then taken as square.
  const float halfWidth = screen.height > 0 ? kHalfHeight / static_cast<float>(screen.height) *
                                                  static_cast<float>(screen.width)
                                            : kHalfHeight;
  host::GameObject& root = engine.CreateObject("Spawners");
  Spawner& treats =
      AddSpawner(engine, root, "TreatSpawner", {0.0f, kFallStartY, 0.0f}, camera, random, falling);
  // The mix is set by repeating entries: four of the six make treats, so adding or removing an
  // entry shifts the share of enemies too.
  for (int i = 0; i < 4; ++i) treats.spawneables.push_back(CandyTemplate());
  treats.spawneables.push_back(EnemyTemplate("drop_enemy_cloud", 0.34f, false));
  treats.spawneables.push_back(EnemyTemplate("drop_enemy_thorn", 0.32f, true));
  treats.angle = 10.0f;

  // What the two decoration streams have in common. The spawner comes back as a pointer so that a
  // single setting can still be changed for one stream, as for the balloons.
  auto decorate = [&](const char* name, float x, Spawner::Direction direction,
                      host::Prefab prefab) {
    Spawner& s = AddSpawner(engine, root, name, {x, 0.0f, 0.0f}, camera, random, decorations);
    s.spawneables.push_back(std::move(prefab));
    s.direction = direction;
    s.increaseVelocity = false;
    // A decoration takes between half and all of this as its speed, so it drifts at 0.55 to 1.1.
    s.spawnedBaseVelocity = 1.1f;
    s.maxTimeRangeToSpawn = 3.2f;
    s.minTimeRangeToSpawn = 1.4f;
    s.angle = 24.0f;
    // The streams start at the sides, so their range runs along y and is given here instead of
    // coming from the screen: from -0.5, just below the middle, to 3.8, which is 1.2 under the
    // upper edge.
    s.withScreenLimits = false;
    s.minPointToAppear = -0.5f;
    s.maxPointToAppear = kHalfHeight - 1.2f;
    return &s;
  };
  // The start lies 0.6 units outside the left edge (x = -3.4125 on a 1080 x 1920 screen), so
  // leaves drift into view instead of popping up; the balloons mirror this on the right.
  decorate("LeafSpawner", -halfWidth - 0.6f, Spawner::Direction::RIGHT,
           DecorationTemplate({"drop_leaf_green", "drop_leaf_orange"}, 0.7f, 1.1f));
  decorate("BalloonSpawner", halfWidth + 0.6f, Spawner::Direction::LEFT,
           DecorationTemplate({"drop_balloon_pink", "drop_balloon_mint", "drop_balloon_yellow"},
                              0.6f, 0.9f))
      ->isRotable = false;
}

/// The player: a 2D trigger area tagged "Player" around Mochi's head and body, Mochi (scaled to
/// the field) as its look, and the dizzy stars of Mochi's own effects.
Player& BuildPlayer(host::Engine& engine) {
  host::GameObject& o = engine.CreateObject("Player");
  // Falling objects are told the tag of what they touched, so this word is how a treat knows the
  // player.
  o.tag = "Player";
  o.transform.localPosition = {0.0f, kPlayerY, 0.0f};
  auto& area = o.AddComponent<host::BoxCollider2D>();
  area.isTrigger = true;
  // The area is a little narrower than Mochi's 1.2 units and reaches from 0.25 to 1.35 above the
  // feet (0.8 ± 0.55), so a treat passing at foot level does not count as touched.
  area.size = {1.1f, 1.1f};
  area.offset = {0.0f, 0.8f};
  auto& player = o.AddComponent<Player>();

  MochiOptions options;
  options.position = {0.0f, 0.0f, 0.0f};
  options.controllerPath = "animation/drop_player.json";
  options.jumpTrigger = "Legs_Jump";
  const MochiCharacter mochi = BuildMochi(engine, &o, options);
  // The scale goes on Mochi's own root, below the player object, so the trigger area on the player
  // keeps its size in world units.
  mochi.root->transform.localScale = glm::vec3(kMochiScale);
  player.animations = mochi.root->GetRef();
  player.mareo = mochi.Effect(MochiEffect::Dizzy).RefAs<host::ParticleSystem>();
  host::ParticleSystem& stars = mochi.Effect(MochiEffect::Dizzy);
  // The stars' values are scaled one by one to match the smaller Mochi. Speed and gravity shrink
  // to 0.4, but size only to 0.64 (0.4 x 1.6), so the stars look larger beside Mochi than at full
  // scale.
  stars.startSize *= kMochiScale * 1.6f;
  stars.startSpeed *= kMochiScale;
  stars.gravity *= kMochiScale;
  // Switched off until a hit calls for them; the player reaches them through mareo.
  stars.Object().SetActive(false);
  return player;
}

Drop_AudioManager& BuildAudio(host::Engine& engine) {
  host::GameObject& o = engine.CreateObject("Audio");
  auto& audio = o.AddComponent<Drop_AudioManager>();
  // Synthesised by the asset generator into the build's resources; a missing one is logged once
  // by the library and stays silent.
  auto& library = engine.Service<host::AudioLibrary>();
  // Turns a short name into a resource path: "music" becomes "Sounds/drop/music.wav".
  auto clip = [&](const std::string& name) { return library.Load("Sounds/drop/" + name + ".wav"); };
  auto& music = engine.CreateObject("Music", &o).AddComponent<host::AudioSource>();
  music.SetClip(clip("music"));
  music.SetVolume(0.55f);
  // A source of its own lets effects sound over the music and keeps the music's 0.55 volume away
  // from them. It gets no clip here; the four effect clips are kept on the manager.
  auto& sounds = engine.CreateObject("Sounds", &o).AddComponent<host::AudioSource>();
  audio.musicAudioSource = music.RefAs<host::AudioSource>();
  audio.soundsAudioSource = sounds.RefAs<host::AudioSource>();
  audio.eating = clip("eating");
  audio.cataplof = clip("cataplof");
  audio.count = clip("count");
  audio.ending = clip("ending");
  return audio;
}

}  // namespace

void RegisterDropScene(host::SceneManager& scenes) {
  // Only the recipe is stored now. The seed is asked for when the scene is built, so each build
  // gets the seed valid at that moment.
  scenes.Register(scenes::kDrop, [](host::Engine& e) {
    DropSceneOptions options;
    options.seed = GameSeed(e);
    BuildDropScene(e, options);
  });
}

void BuildDropScene(host::Engine& engine, const DropSceneOptions& options) {
  // The camera and the random source come first because the spawners take references to both.
  host::Camera& camera = BuildCamera(engine);
  auto& random = GameRandom::Make(engine, options.seed, "Drop game");

  Paralax& paralax = BuildParallax(engine);
  host::GameObject& decorations = engine.CreateObject("Decorations");
  host::GameObject& falling = engine.CreateObject("Spawneables");
  BuildSpawners(engine, camera, random, falling, decorations);
  Player& player = BuildPlayer(engine);
  // Closes the link BuildParallax left open, now that the player exists.
  paralax.player = player.Object().GetRef();
  BuildAudio(engine);

  host::GameObject& controller = engine.CreateObject("DropGame");
  // The controller is made after the parts it refers to and linked before BuildDropUi receives it,
  // so the UI code can rely on the camera, player and parallax links being set.
  auto& game = controller.AddComponent<Drop_Game>();
  game.gameCamera = camera.RefAs<host::Camera>();
  game.player = player.RefAs<Player>();
  game.paralax = paralax.Object().GetRef();

  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  BuildDropUi(engine, canvas, game);
}

}  // namespace mochi
