#include "games/puzzle/PuzzleScene.h"

#include <algorithm>
#include <string>

#include "core/Evento.h"
#include "core/ProductSettings.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "games/common/GameRandom.h"
#include "games/puzzle/ButtonControllerPuzzle.h"
#include "games/puzzle/PuzzleAudioManager.h"
#include "games/puzzle/PuzzleCut.h"
#include "games/puzzle/PuzzleGame.h"
#include "games/puzzle/PuzzleUIController.h"
#include "games/puzzle/drag.h"
#include "games/puzzle/feedback.h"
#include "games/puzzle/reset.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/os/Log.h"
#include "host/physics/Collider2D.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/world/Camera.h"
#include "host/world/ParticleSystem.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

// [SECTION] Layout, in pixels of the 1080 x 1920 reference screen (origin top left, y down).
// The top block of the canvas (back and difficulty buttons) is kTopBlock tall; the container of
// the puzzles hangs from its bottom edge and fills the rest.
constexpr float kTopBlock = 300.0f;
constexpr float kReferenceHeight = 1920.0f;
constexpr glm::vec2 kBoardCentre{540.0f, 700.0f};
constexpr float kPictureSize = 720.0f;
constexpr glm::vec2 kTrayCentre{540.0f, 1545.0f};
// Where the shuffled pieces' pictures lie: inside the tray's rim (x0, y0, x1, y1), kTrayGap apart.
constexpr glm::vec4 kTrayInside{40.0f, 1230.0f, 1040.0f, 1870.0f};
constexpr float kTrayGap = 12.0f;
constexpr float kArrowX = 85.0f;
constexpr float kArrowSize = 130.0f;
constexpr glm::vec2 kResetAt{540.0f, 1142.0f};
constexpr float kResetSize = 104.0f;
constexpr float kButton = 160.0f;
/// Share of a cell that a slot's trigger area covers: a piece snaps when its box reaches it.
constexpr float kSlotCatch = 0.3f;

// Drawing order of the world pictures.
enum Order : int {
  kBackground = 0,
  kTray = 1,
  kBoard = 2,
  kGhost = 3,
  kSlots = 4,
  kButtons = 5,
  kPieces = 10,
  kSmile = 20,
  kConfetti = 30
};

constexpr PuzzleLevel kLevels[] = {
    {"Easy",
     2,
     2,
     3,
     {{"puzzle_pic_garden", 11}, {"puzzle_pic_piano", 12}, {"puzzle_pic_picnic", 13}}},
    {"Medium",
     3,
     3,
     4,
     {{"puzzle_pic_home", 21}, {"puzzle_pic_dance", 22}, {"puzzle_pic_bedtime", 23}}},
    {"Hard",
     4,
     3,
     6,
     {{"puzzle_pic_bedtime", 31}, {"puzzle_pic_piano", 32}, {"puzzle_pic_garden", 33}}},
};

/// A point of the reference screen in the container's space (world units, y up): the container
/// sits at the top block's bottom edge, in the middle.
glm::vec3 InContainer(glm::vec2 reference, float z = 0.0f) {
  return {(reference.x - 540.0f) / host::kPixelsPerUnit,
          (kTopBlock - reference.y) / host::kPixelsPerUnit, z};
}

float Units(float referencePixels) {
  return referencePixels / host::kPixelsPerUnit;
}

host::SpriteRef PuzzleSprite(host::Engine& engine, const std::string& name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/puzzle", name);
}

host::SpriteRenderer& WorldPicture(host::Engine& engine, const char* name, host::GameObject& parent,
                                   glm::vec3 at, const std::string& sprite, int order) {
  host::GameObject& o = engine.CreateObject(name, &parent);
  o.transform.localPosition = at;
  auto& renderer = o.AddComponent<host::SpriteRenderer>();
  if (!sprite.empty()) renderer.sprite = PuzzleSprite(engine, sprite);
  renderer.sortingOrder = order;
  return renderer;
}

/// Keeps the whole 1080 x 1920 frame of the puzzles on the screen at any aspect (taller screens
/// show more above and below, wider ones more at the sides), and the background covering it all.
class PuzzleCameraFit : public host::Component {
 public:
  host::Ref<host::GameObject> background;
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    host::Camera* camera = GetComponent<host::Camera>();
    if (!camera) return;
    const float aspect = std::max(camera->Aspect(), 0.01f);
    const float frameHalfHeight = Units(kReferenceHeight) * 0.5f;
    const float frameHalfWidth = Units(1080.0f) * 0.5f;
    camera->orthographicSize = std::max(frameHalfHeight, frameHalfWidth / aspect);
    if (host::GameObject* b = background.Get()) {
      const float cover = std::max(camera->orthographicSize / frameHalfHeight,
                                   camera->orthographicSize * aspect / frameHalfWidth);
      b->transform.localScale = glm::vec3(cover, cover, 1.0f);
    }
  }
};

// [SECTION] Sounds: synthesised by the asset generator into the build's resources (Sounds/); a
// missing one is logged once by the library and its event plays nothing.
void BuildSounds(host::Engine& engine) {
  host::GameObject& o = engine.CreateObject("PuzzleAudioManager");
  o.AddComponent<host::AudioSource>();
  auto& audio = o.AddComponent<PuzzleAudioManager>();
  using E = PuzzleAudioManager::PuzzleEvents;
  const struct {
    E event;
    const char* file;
  } table[] = {{E::PuzzlePick, "puzzle_pick.wav"},
               {E::PuzzleCorrect, "puzzle_correct.wav"},
               {E::PuzzleIncorrect, "puzzle_incorrect.wav"},
               {E::PuzzleFinish, "puzzle_finish.wav"}};
  auto& library = engine.Service<host::AudioLibrary>();
  for (const auto& entry : table) {
    audio.puzzleSounds.push_back({entry.event, library.Load(std::string("Sounds/") + entry.file)});
  }
}

// [SECTION] One puzzle: its board, the ghost of its picture, a slot and a piece per cell, the
// start points, its reset button, smiling face and confetti.
host::GameObject& BuildPuzzle(host::Engine& engine, host::GameObject& group, int index,
                              const PuzzleLevel& level, const PuzzleEntry& entry) {
  host::GameObject& root = engine.CreateObject("Puzzle" + std::to_string(index + 1), &group);
  const host::SpriteRef picture = PuzzleSprite(engine, entry.picture);
  WorldPicture(engine, "Board", root, InContainer(kBoardCentre, 0.2f), "puzzle_board", kBoard);
  auto& ghost = WorldPicture(engine, "Ghost", root, InContainer(kBoardCentre, 0.1f), "", kGhost);
  ghost.sprite = picture;
  ghost.color = {1.0f, 1.0f, 1.0f, 0.28f};

  auto& cutter = root.AddComponent<PuzzleCutter>();
  cutter.picture = picture;
  cutter.rows = level.cells;
  cutter.columns = level.cells;
  cutter.seed = entry.seed;
  auto& watcher = root.AddComponent<feedback>();
  auto& shuffle =
      WorldPicture(engine, "Reset", root, InContainer(kResetAt, -0.5f), "puzzle_reset", kButtons)
          .Object()
          .AddComponent<reset>();
  shuffle.Object().AddComponent<host::BoxCollider2D>().size = glm::vec2(Units(kResetSize));
  shuffle.parent_puzzle = root.GetRef();

  const float cell = kPictureSize / static_cast<float>(level.cells);
  const glm::vec2 pictureTopLeft = kBoardCentre - glm::vec2(kPictureSize * 0.5f);
  // Start points on the tray, row by row, centred on it. Neighbouring pieces' pictures (the cell
  // and the room for its knobs) never overlap: the shuffled scale is the largest, up to
  // baseScale's default, at which the grid of pictures fits inside the tray kTrayGap apart.
  const float extent = static_cast<float>(PieceTextureSize(cell));
  const float columns = static_cast<float>(level.pointColumns);
  const float rows = static_cast<float>(level.pointRows);
  shuffle.baseScale =
      std::min({shuffle.baseScale,
                (kTrayInside.z - kTrayInside.x - (columns - 1.0f) * kTrayGap) / (columns * extent),
                (kTrayInside.w - kTrayInside.y - (rows - 1.0f) * kTrayGap) / (rows * extent)});
  std::vector<host::GameObject*> slots;
  for (int r = 0; r < level.cells; ++r) {
    for (int c = 0; c < level.cells; ++c) {
      const glm::vec2 centre = pictureTopLeft + glm::vec2((c + 0.5f) * cell, (r + 0.5f) * cell);
      const std::string n = std::to_string(r * level.cells + c + 1);
      auto& slot =
          WorldPicture(engine, ("Slot" + n).c_str(), root, InContainer(centre), "", kSlots);
      auto& area = slot.Object().AddComponent<host::BoxCollider2D>();
      area.isTrigger = true;
      area.size = glm::vec2(Units(cell * kSlotCatch));
      slot.Object().tag = "Slot";
      cutter.slots.push_back(slot.RefAs<host::SpriteRenderer>());
      slots.push_back(&slot.Object());
    }
  }
  // Pieces after the slots: where a placed piece and its slot meet, the piece is on top.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto& piece = WorldPicture(engine, ("Piece" + std::to_string(i + 1)).c_str(), root,
                               slots[i]->transform.localPosition, "", kPieces);
    piece.Object().tag = "Piece";
    piece.Object().transform.localScale = glm::vec3(shuffle.baseScale);
    auto& box = piece.Object().AddComponent<host::BoxCollider2D>();
    box.isTrigger = true;
    box.size = glm::vec2(Units(cell));
    auto& d = piece.Object().AddComponent<drag>();
    d.detector = slots[i]->GetRef();
    cutter.pieces.push_back(piece.RefAs<host::SpriteRenderer>());
    watcher.piezas.push_back(d.RefAs<drag>());
    shuffle.piezas.push_back(d.RefAs<drag>());
  }
  const float step = extent * shuffle.baseScale + kTrayGap;
  const glm::vec2 trayMiddle{(kTrayInside.x + kTrayInside.z) * 0.5f,
                             (kTrayInside.y + kTrayInside.w) * 0.5f};
  for (int r = 0; r < level.pointRows; ++r) {
    for (int c = 0; c < level.pointColumns; ++c) {
      const glm::vec2 at =
          trayMiddle + step * glm::vec2(static_cast<float>(c) - (columns - 1.0f) * 0.5f,
                                        static_cast<float>(r) - (rows - 1.0f) * 0.5f);
      host::GameObject& point =
          engine.CreateObject("Point" + std::to_string(r * level.pointColumns + c + 1), &root);
      point.transform.localPosition = InContainer(at);
      shuffle.positionPoints.push_back(point.GetRef());
    }
  }
  auto& smile =
      WorldPicture(engine, "Smile", root, InContainer(kBoardCentre, -1.0f), "puzzle_smile", kSmile);
  smile.Object().SetActive(false);
  watcher.senyum = smile.Object().GetRef();
  shuffle.senyum = smile.Object().GetRef();

  host::GameObject& confettiObject = engine.CreateObject("Confetti", &root);
  confettiObject.transform.localPosition = InContainer({540.0f, 380.0f}, -1.5f);
  auto& confetti = confettiObject.AddComponent<host::ParticleSystem>();
  confetti.sprite = PuzzleSprite(engine, "puzzle_confetti");
  confetti.sortingOrder = kConfetti;
  confetti.startSize = 0.32f;
  confetti.endSizeFactor = 0.8f;
  confetti.startLifetime = 2.2f;
  confetti.startSpeed = 6.5f;
  confetti.speedVariation = 0.45f;
  confetti.spreadAngle = 65.0f;
  confetti.gravity = {0.0f, -7.0f, 0.0f};
  confetti.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  confetti.burstCount = 70;
  confetti.duration = 0.1f;
  confetti.Seed(entry.seed);
  watcher.pConfeti = confetti.RefAs<host::ParticleSystem>();
  root.SetActive(false);
  return root;
}

// [SECTION] The canvas: the top block with the back and difficulty buttons, and the curtain.

/// A round button on the round picture of the UI sheet, placed by its top corner; answers the
/// button's picture (the difficulty buttons swap it).
host::Image& TopButton(host::Engine& engine, const char* name, host::GameObject& parent,
                       glm::vec2 anchor, glm::vec2 position, const char* icon,
                       std::function<void()> onClick) {
  const kit::RoundButtonParts parts =
      kit::RoundButton(engine, name, parent, anchor, position, kButton, kit::UiSprite(engine, icon),
                       {.face = kit::UiSprite(engine, "ui_button_round_off"), .iconShare = 0.62f});
  parts.button->onClick.Add(std::move(onClick));
  return *parts.face;
}

}  // namespace

std::span<const PuzzleLevel> PuzzleLevels() {
  return kLevels;
}

PuzzleUIController& BuildPuzzleScene(host::Engine& engine, std::optional<std::uint64_t> seed) {
  GameRandom::Make(engine, seed, "Puzzle game");
  // Camera and background.
  // The camera keeps the whole frame on the screen in its own way (PuzzleCameraFit, below).
  host::GameObject& cameraObject =
      BuildMainCamera(engine, kWallColour, {.fitReferenceFrame = false}).Object();
  host::GameObject& background = engine.CreateObject("Background");
  background.transform.localPosition = {0.0f, 0.0f, 5.0f};
  auto& backgroundPicture = background.AddComponent<host::SpriteRenderer>();
  backgroundPicture.sprite = PuzzleSprite(engine, "puzzle_background");
  backgroundPicture.sortingOrder = kBackground;
  cameraObject.AddComponent<PuzzleCameraFit>().background = background.GetRef();

  BuildSounds(engine);

  // The container of every puzzle: its origin is the top block's bottom edge.
  host::GameObject& container = engine.CreateObject("Contenedor");
  container.transform.localPosition = {
      0.0f, (kReferenceHeight * 0.5f - kTopBlock) / host::kPixelsPerUnit, 0.0f};
  WorldPicture(engine, "Tray", container, InContainer(kTrayCentre, 0.4f), "puzzle_tray", kTray);
  host::GameObject& gameObject = engine.CreateObject("PuzzleGame");
  auto& chooser = gameObject.AddComponent<PuzzleGame>();
  auto& shower = gameObject.AddComponent<ButtonControllerPuzzle>();
  chooser.buttonControllerPuzzle = shower.RefAs<ButtonControllerPuzzle>();
  host::Ref<host::GameObject>* groups[] = {&chooser.easyPuzzle, &chooser.mediumPuzzle,
                                           &chooser.hardPuzzle};
  reset* firstMedium = nullptr;
  for (std::size_t l = 0; l < std::size(kLevels); ++l) {
    host::GameObject& group = engine.CreateObject(kLevels[l].group, &container);
    *groups[l] = group.GetRef();
    for (int p = 0; p < 3; ++p) {
      host::GameObject& puzzle = BuildPuzzle(engine, group, p, kLevels[l], kLevels[l].puzzles[p]);
      if (l == 1 && p == 0) firstMedium = puzzle.Find("Reset")->GetComponent<reset>();
    }
  }
  for (const char* name : {"prev", "next"}) {
    const bool next = std::string(name) == "next";
    auto& arrow =
        WorldPicture(engine, name, container,
                     InContainer({next ? 1080.0f - kArrowX : kArrowX, kBoardCentre.y}, -0.5f),
                     "puzzle_arrow", kButtons);
    arrow.flipX = !next;
    arrow.Object().AddComponent<host::BoxCollider2D>().size = glm::vec2(Units(kArrowSize));
    arrow.Object().AddComponent<control>().controllerPuzzle =
        shower.RefAs<ButtonControllerPuzzle>();
  }

  // The canvas, matched to the screen's height as the world is, so the top block keeps its place
  // over the container on every screen shape.
  host::GameObject& canvasObject = host::CreateCanvas(engine, "Canvas");
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();
  canvas.matchWidthOrHeight = 1.0f;
  host::GameObject& controllerObject = engine.CreateObject("PuzzleUIController");
  auto& controller = controllerObject.AddComponent<PuzzleUIController>();
  host::Ref<PuzzleUIController> ui = controller.RefAs<PuzzleUIController>();
  controller.canvas = canvas.RefAs<host::Canvas>();
  controller.contenedor = container.GetRef();
  if (firstMedium) controller.res = firstMedium->RefAs<reset>();

  host::GameObject& top = host::CreateUiElement(engine, "MainUi", canvasObject);
  auto* topRect = top.GetComponent<host::RectTransform>();
  topRect->Stretch({0.0f, kReferenceHeight - kTopBlock, 0.0f, 0.0f});
  controller.mainUi = topRect->RefAs<host::RectTransform>();
  controller.bottomUi = controller.mainUi;
  // Back at the top left, the difficulties at the top right: on the narrowest canvas (a 20:9
  // phone, 864 units wide) they stay apart.
  TopButton(engine, "Back", top, {0.0f, 1.0f}, {50.0f, -150.0f}, "ui_icon_back", [ui] {
    if (ui) ui->GoBack();
  });
  host::Ref<PuzzleGame> game = chooser.RefAs<PuzzleGame>();
  const struct {
    const char* name;
    const char* icon;
    float x;
    host::Ref<host::Image> PuzzleGame::*picture;
    void (PuzzleGame::*activate)();
  } levels[] = {
      {"Easy", "ui_puzzle_easy", -400.0f, &PuzzleGame::button_easy, &PuzzleGame::ActivateEasy},
      {"Medium", "ui_puzzle_medium", -225.0f, &PuzzleGame::button_medium,
       &PuzzleGame::ActivateMedium},
      {"Hard", "ui_puzzle_hard", -50.0f, &PuzzleGame::button_hard, &PuzzleGame::ActivateHard},
  };
  for (const auto& level : levels) {
    auto activate = level.activate;
    host::Image& button = TopButton(engine, level.name, top, {1.0f, 1.0f}, {level.x, -150.0f},
                                    level.icon, [game, activate] {
                                      if (PuzzleGame* g = game.Get()) (g->*activate)();
                                    });
    chooser.*level.picture = button.RefAs<host::Image>();
  }
  chooser.button_on = kit::UiSprite(engine, "ui_button_round_on");
  chooser.button_off = kit::UiSprite(engine, "ui_button_round_off");

  // The curtain, over everything: open as the scene starts, closing when it leaves (EXIT).
  host::GameObject& curtain = BuildCurtain(engine, canvasObject);
  controller.cortinilla = curtain.GetRef();
  return controller;
}

void RegisterPuzzleScene(host::SceneManager& scenes) {
  scenes.Register(kPuzzleScene, [](host::Engine& e) { BuildPuzzleScene(e, GameSeed(e)); });
}

}  // namespace mochi
