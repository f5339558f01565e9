#pragma once
// The photo booth and the postcard room on the headless platform: the scene loaded with its
// curtain open, presses on its buttons where a finger reaches them, and pictures compared the way
// a person would compare them (small differences from JPEG or filtering allowed).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/image/Texture.h"
#include "photo/ExternalCam.h"
#include "photo/MochiPhotoImages.h"
#include "photo/PhotoScene.h"
#include "photo/PostalUIController.h"
#include "platform/headless/SceneQuery.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "support/StandInScenes.h"

namespace mochi::test {

/// Mean difference per channel (0..255) of two pictures over the points where `use` holds,
/// sampled every `step` pixels; both pictures must have one size. -1 when they differ in size.
inline double MeanDifference(const host::Texture& a, const host::Texture& b, int step,
                             const std::function<bool(int, int)>& use) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1.0;
  double sum = 0.0;
  int n = 0;
  for (int y = 0; y < a.Height(); y += step) {
    for (int x = 0; x < a.Width(); x += step) {
      if (!use(x, y)) continue;
      const glm::u8vec4 p = a.At(x, y);
      const glm::u8vec4 q = b.At(x, y);
      for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
      n += 3;
    }
  }
  return n ? sum / n : 0.0;
}

class RoomFixture : public SceneFixture {
 public:
  /// The photos folder's scenes, and stand-ins for the road home ("AdsScene", "TalkingScene":
  /// empty scenes with a camera).
  explicit RoomFixture(int width = 540, int height = 960) : SceneFixture(width, height) {
    RecordAnalytics(analytics);
    RegisterPhotoScene(app.engine.Scenes());
    RegisterStandInScenes(app.engine.Scenes(), {scenes::kAds, scenes::kHome},
                          [this](host::Engine&) { AddMainCamera(); });
  }

  /// Loads `scene` and runs until its curtain has slid away.
  void Open(const std::string& scene) {
    Load(scene);
    ASSERT_TRUE(RunUntil(
        [&] {
          host::GameObject* curtain = app.engine.Find("Canvas/Cortinilla");
          return curtain && !curtain->ActiveSelf();
        },
        3.0))
        << "the curtain did not open";
  }

  /// The analytics events sent, in order.
  std::vector<std::string> analytics;
  bool Sent(const std::string& id) const {
    return std::find(analytics.begin(), analytics.end(), id) != analytics.end();
  }

  host::GameObject& Object(const std::string& path) {
    host::GameObject* o = app.engine.Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  bool Shown(const std::string& path) {
    host::GameObject* o = app.engine.Find(path);
    return o && o->ActiveInHierarchy();
  }

  /// Taps where a finger reaches the object at `path`; fails the test when nothing does.
  void Press(const std::string& path) {
    host::GameObject* o = app.engine.Find(path);
    ASSERT_TRUE(o) << path;
    const platform::headless::PressPoint at = platform::headless::FindPressPoint(app.engine, *o);
    if (!at.found) {
      for (const std::string& line : platform::headless::DumpScene(app.engine))
        std::cerr << line << "\n";
    }
    ASSERT_TRUE(at.found) << path << ": " << at.reason;
    Tap(at.screen);
  }

  /// Fingers: down, moved in `steps` frames from `from` to `to`, each a frame (screen pixels,
  /// origin bottom left).
  void Drag(int finger, glm::vec2 from, glm::vec2 to, int steps = 6) {
    app.platform.touches.Down(finger, from);
    app.Step();
    for (int i = 1; i <= steps; ++i) {
      app.platform.touches.Move(finger, from + (to - from) * (float(i) / float(steps)));
      app.Step();
    }
    app.platform.touches.Up(finger, to);
    app.Step();
  }
};

class BoothFixture : public RoomFixture {
 public:
  using RoomFixture::RoomFixture;

  ExternalCam& Booth() { return *Object("PhotoController").GetComponent<ExternalCam>(); }
  MochiPhotoImages& Mochi() { return *Object("MochiPhoto").GetComponent<MochiPhotoImages>(); }
  platform::headless::HeadlessGallery& Gallery() { return app.platform.gallery; }
  platform::headless::HeadlessCameras& Cameras() { return app.platform.cameras; }

  /// Presses the shutter and runs until the flash has ended in review.
  void TakePhoto() {
    Press("Canvas/BottomButtons/Shutter");
    ASSERT_TRUE(RunUntil([&] { return Booth().isSaving; }, 2.0)) << "no review after the flash";
  }
};

}  // namespace mochi::test
