#pragma once
// The home scene on the headless platform, loaded as every test and benchmark of it loads it.

#include "support/SceneFixture.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"

namespace mochi::test {

/// Loads the home scene and runs `frames` frames (2: built and started; 3: the sprite sheets
/// uploaded too). Its voice loop, or null when the scene has none.
inline Talking* LoadHome(SceneFixture& scene, int frames = 2, double fps = 60.0) {
  RegisterTalkingScene(scene.app.engine.Scenes());
  scene.Load("TalkingScene", frames, fps);
  return scene.app.engine.FindComponent<Talking>();
}

}  // namespace mochi::test
