#pragma once
// The music room on the headless platform: loaded, its curtain open, with helpers to touch a key
// or a song button where a finger would, and what Mochi and the players are doing.

#include <string>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "music/MusicPointerListener.h"
#include "music/MusicScene.h"
#include "music/MusicUiController.h"
#include "music/SwitchMusicButton.h"
#include "support/SceneFixture.h"

namespace mochi::test {

struct MusicRoom : ::testing::Test {
  SceneFixture scene;
  MusicUiController* controller = nullptr;

  explicit MusicRoom(int width = 1080, int height = 1920) : scene(width, height) {}

  void SetUp() override {
    // The speakers' recording starts at clock 0, so that its frame k sounds at k / rate.
    scene.app.platform.audioOut.Keep(true);
    scene.app.engine.Service<host::AudioSystem>();
    RegisterMusicScene(scene.app.engine.Scenes());
    scene.Load("Mochi_Music", 3);
    controller = scene.app.engine.FindComponent<MusicUiController>();
    ASSERT_NE(controller, nullptr);
    scene.app.RunSeconds(0.6);  // the curtain slides away
  }

  /// The screen point (origin bottom left) of the middle of a UI element.
  glm::vec2 Middle(host::Component& element) {
    auto* rect = element.GetComponent<host::RectTransform>();
    glm::vec2 corners[4];
    rect->CanvasCorners(corners);
    const glm::vec2 middle = (corners[0] + corners[2]) * 0.5f;
    return rect->GetCanvas()->CanvasToScreen(middle);
  }
  MusicPointerListener& Key(int number) { return *controller->keyObjects[number - 1].Get(); }
  SwitchMusicButton& Button(int song) { return *controller->buttons[song - 1].Get(); }
  void TapKey(int number) { scene.Tap(Middle(Key(number))); }
  void TapButton(int song) { scene.Tap(Middle(Button(song))); }
  /// A finger down on a key for one frame (lifted later by Lift).
  void Press(int number, int finger) {
    scene.app.platform.touches.Down(finger, Middle(Key(number)));
    scene.app.Step();
  }
  void Lift(int number, int finger) {
    scene.app.platform.touches.Up(finger, Middle(Key(number)));
    scene.app.Step();
  }
  const std::string& MochiState() { return controller->animator.Get()->CurrentStateName(0); }
  host::AudioSource& Player(const char* name) {
    return *scene.app.engine.FindByName(name)->GetComponent<host::AudioSource>();
  }
  double Now() { return scene.Now(); }
};

}  // namespace mochi::test
