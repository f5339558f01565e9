#pragma once
// The drop game on the headless platform, seeded, with a recording analytics SDK: the scene
// built in place with its controller and panels at hand, presses of UI elements at their screen
// places, fingers at world x, and what falls counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/CountDown.h"
#include "core/ui/MoveUIelement.h"
#include "games/common/GameRandom.h"
#include "games/drop/Candy.h"
#include "games/drop/DropScene.h"
#include "games/drop/Drop_AudioManager.h"
#include "games/drop/Drop_Game.h"
#include "games/drop/Enemy.h"
#include "games/drop/FinalScore.h"
#include "games/drop/Player.h"
#include "games/drop/ScoreDrop.h"
#include "games/drop/Spawner.h"
#include "games/drop/StartMenu.h"
#include "games/drop/UIcontrol.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "support/StandInScenes.h"

namespace mochi::test {

/// Its members are public: whole games are also played by helpers outside a test body.
class DropFixture : public ::testing::Test, public SceneFixture {
 public:
  explicit DropFixture(int width = 1080, int height = 1920, std::filesystem::path data = {})
      : SceneFixture(width, height, std::move(data)) {}

  std::vector<std::string> analytics;

  /// Builds the scene with `seed` and runs until the curtain has opened on the start menu.
  void Open(std::uint64_t seed = 7) {
    RecordAnalytics(analytics);
    RegisterStandInScenes(app.engine.Scenes(), {scenes::kAds});
    app.engine.Scenes().Register(
        "Game_Drop", [seed](host::Engine& e) { BuildDropScene(e, DropSceneOptions{seed}); });
    Load("Game_Drop");
    game = app.engine.FindComponent<Drop_Game>();
    control = app.engine.FindComponent<UIcontrol>();
    ASSERT_TRUE(game && control);
    player = game->player.Get();
    treats = app.engine.Find("Spawners/TreatSpawner")->GetComponent<Spawner>();
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }, 2.0));
  }

  mochi::StartMenu& Menu() { return *control->startMenu.Get(); }
  ScoreDrop& Bar() { return *control->scoreDrop.Get(); }
  FinalScore& Final() { return *control->finalScore.Get(); }
  CountDown& Count() { return *control->countDown.Get(); }
  static MoveUIelement& Slide(host::Component& panel) {
    return *panel.GetComponent<MoveUIelement>();
  }
  /// The panel rests on screen.
  static bool OnScreen(host::Component& panel) {
    MoveUIelement& s = Slide(panel);
    return panel.Object().ActiveInHierarchy() && !s.isMoving && !s.IsStartPosition();
  }
  bool MenuShown() { return OnScreen(Menu()); }

  /// Presses and releases the middle of a UI element, as a finger would.
  void Press(host::Component& element) {
    auto* rect = element.GetComponent<host::RectTransform>();
    ASSERT_TRUE(rect);
    glm::vec2 corners[4];
    rect->CanvasCorners(corners);
    const glm::vec2 screen = rect->GetCanvas()->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    Tap(screen, 5);
  }

  /// The start button, then the count-down to the end.
  void StartGame() {
    Press(*Menu().startButton.Get());
    ASSERT_TRUE(RunUntil([&] { return treats->isOn; }, 5.0));
  }

  /// A finger held at world x (on the field, half way up).
  glm::vec2 At(float x) { return TouchPoint({x, 0.0f, 0.0f}); }

  /// Objects falling now.
  std::vector<Spawneable*> Falling() {
    host::GameObject* container = app.engine.Find("Spawneables");
    std::vector<Spawneable*> out;
    for (const auto& child : container->Children()) {
      if (child->BeingDestroyed()) continue;
      if (auto* s = child->GetComponent<Spawneable>()) out.push_back(s);
    }
    return out;
  }
  bool Has(const std::string& id) {
    return std::find(analytics.begin(), analytics.end(), id) != analytics.end();
  }
  int Best() { return DataManager::Manager().GetInt(DataField::BEST_SCORE); }

  Drop_Game* game = nullptr;
  UIcontrol* control = nullptr;
  Player* player = nullptr;
  Spawner* treats = nullptr;
};

}  // namespace mochi::test
