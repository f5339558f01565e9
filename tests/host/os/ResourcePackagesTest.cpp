// Resources that arrive after the start (a browser page's packages): a scene waits for its own,
// the scene on the screen runs on meanwhile, and a sheet or a sound asked for before its file
// arrived is read once it has; a bundle with MP3 sounds answers for the WAV names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioLibrary.h"
#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/image/Sprite.h"
#include "host/image/Texture.h"
#include "host/os/ResourcePackages.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace {

using platform::headless::HeadlessApp;

/// Packages a test hands out by hand: each scene's share that has arrived (1 unless set).
class HandPackages : public host::ResourcePackages {
 public:
  bool SceneReady(const std::string& scene) override {
    asked.push_back(scene);
    return SceneProgress(scene) >= 1.0f;
  }
  float SceneProgress(const std::string& scene) const override {
    auto it = progress.find(scene);
    return it == progress.end() ? 1.0f : it->second;
  }
  int Arrived() const override { return 0; }

  std::map<std::string, float> progress;
  std::vector<std::string> asked;
};

void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(ResourcePackages, ASceneWaitsForItsPackagesWhileTheSceneOnTheScreenRunsOn) {
  HeadlessApp app;
  HandPackages packages;
  app.platform.packages = &packages;
  auto& scenes = app.engine.Scenes();
  scenes.Register("Home", [](host::Engine& e) { e.CreateObject("home-root"); });
  scenes.Register("Room", [](host::Engine& e) { e.CreateObject("room-root"); });
  scenes.LoadScene("Home");
  app.Step();
  ASSERT_NE(app.engine.Find("home-root"), nullptr);

  // A plain load and an asynchronous one, each held until its room's share is in.
  for (bool async : {false, true}) {
    SCOPED_TRACE(async ? "async" : "plain");
    scenes.LoadScene("Home");
    app.Step();
    packages.progress["Room"] = 0.4f;
    packages.asked.clear();
    std::shared_ptr<host::SceneLoad> load;
    if (async) {
      load = scenes.LoadSceneAsync("Room");
    } else {
      scenes.LoadScene("Room");
    }
    app.RunFrames(10);
    EXPECT_EQ(scenes.ActiveSceneName(), "Home");
    EXPECT_NE(app.engine.Find("home-root"), nullptr);
    EXPECT_EQ(app.engine.Find("room-root"), nullptr);
    EXPECT_GE(packages.asked.size(), 10u);  // asked every frame: the fetch is hurried each time
    if (load) {
      EXPECT_LT(load->Progress(), 0.9f);
    }
    packages.progress["Room"] = 1.0f;
    app.RunFrames(2);
    EXPECT_EQ(scenes.ActiveSceneName(), "Room");
    EXPECT_NE(app.engine.Find("room-root"), nullptr);
    if (load) {
      EXPECT_TRUE(load->IsDone());
    }
  }
  EXPECT_TRUE(
      app.engine.Console().Contains("Scene 'Room' waits for its pictures and sounds to arrive"));
}

TEST(ResourcePackages, ASheetAndASoundAskedForBeforeTheyArrivedAreReadOnceTheyHave) {
  mochi::test::TestFolder folder("late-resources");
  HeadlessApp app;
  app.platform.resourcePath = folder.path();
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  auto& sounds = app.engine.Service<host::AudioLibrary>();

  EXPECT_TRUE(sprites.LoadSheet("Sprite/late")->Empty());
  EXPECT_TRUE(sprites.Load("Sprite/late", "dot") == nullptr);
  EXPECT_EQ(sounds.Load("Sounds/late.wav"), nullptr);
  EXPECT_EQ(sounds.Load("Sounds/late.wav"), nullptr);
  EXPECT_TRUE(app.engine.Console().ContainsError("Sprite sheet Sprite/late not found"));
  EXPECT_TRUE(app.engine.Console().ContainsError("Sound Sounds/late.wav not found"));

  // The package lands: a one-sprite sheet, and the sound as the web bundle has it, an MP3.
  host::Texture page(4, 4, host::PixelFormat::RGBA8);
  Write(folder.path() / "Sprite/late_0.png", host::EncodePng(page));
  std::ofstream(folder.path() / "Sprite/late.json")
      << R"({"pages": ["late_0.png"], "sprites": [{"name": "dot", "page": 0,)"
      << R"( "rect": [0, 0, 4, 4], "pivot": [0.5, 0.5]}]})";
  Write(folder.path() / "Sounds/late.mp3", mochi::test::MakeMp3(0.5));

  const auto sheet = sprites.LoadSheet("Sprite/late");
  ASSERT_FALSE(sheet->Empty());
  EXPECT_NE(sheet->Find("dot"), nullptr);
  const auto clip = sounds.Load("Sounds/late.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);  // every frame written, none added
  EXPECT_EQ(sounds.Load("Sounds/late.wav"), clip);
}

}  // namespace
