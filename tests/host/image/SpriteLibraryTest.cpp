#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using platform::headless::HeadlessApp;

/// What a sheet holds, for comparing two loads of it.
std::vector<std::string> Describe(const host::SpriteSheet& sheet) {
  std::vector<std::string> out;
  for (const host::SpriteRef& s : sheet.Sprites()) {
    out.push_back(s->name + " " + std::to_string(s->rect.x) + "," + std::to_string(s->rect.y) +
                  " " + std::to_string(s->texture->Width()));
  }
  return out;
}

TEST(SpriteLibrary, SheetsReadAheadArriveOnTheMainThreadOnceAndHoldWhatAPlainLoadHolds) {
  std::vector<std::string> plain;
  {
    HeadlessApp app;
    plain = Describe(*app.engine.Service<host::SpriteLibrary>().LoadSheet("Sprite/particles"));
  }
  HeadlessApp app;
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  int ready = 0;
  std::thread::id readyOn;
  sprites.Preload({"Sprite/particles", "Sprite/nowhere"}, [&] {
    ++ready;
    readyOn = std::this_thread::get_id();
  });
  EXPECT_EQ(sprites.Preloading(), 2u);
  app.engine.FileWorker().WaitIdle();
  EXPECT_EQ(ready, 0);  // decoded, but handed over only by the main thread's frame
  app.Step();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(readyOn, std::this_thread::get_id());
  EXPECT_EQ(sprites.Preloading(), 0u);
  EXPECT_TRUE(app.engine.Console().ContainsError("Sprite sheet Sprite/nowhere not found"));
  EXPECT_TRUE(sprites.LoadSheet("Sprite/nowhere")->Empty());

  const auto read = sprites.LoadSheet("Sprite/particles");
  ASSERT_FALSE(read->Empty());
  EXPECT_EQ(Describe(*read), plain);

  // Asking again for what is loaded answers at once and reads nothing.
  sprites.Preload({"Sprite/particles"}, [&] { ++ready; });
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(sprites.Preloading(), 0u);
  app.Step();
  EXPECT_EQ(ready, 2);
}

TEST(SpriteLibrary, ASheetWantedBeforeItsDecodeIsBackIsReadAtOnceAndKept) {
  HeadlessApp app;
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  bool ready = false;
  sprites.Preload({"Sprite/mochi"}, [&] { ready = true; });
  const auto now = sprites.LoadSheet("Sprite/mochi");  // the scene could not wait
  ASSERT_FALSE(now->Empty());
  app.engine.FileWorker().WaitIdle();
  app.Step();
  EXPECT_TRUE(ready);
  EXPECT_EQ(sprites.LoadSheet("Sprite/mochi"), now);  // the late decode did not replace it
}

TEST(SpriteLibrary, TheSheetsOfAFolderAreEveryOneTheBuildMade) {
  HeadlessApp app;
  const auto sheets = app.engine.Service<host::SpriteLibrary>().SheetsIn("Sprite");
  for (const char* path : {"Sprite/mochi", "Sprite/ui", "Sprite/particles", "Sprite/room"}) {
    EXPECT_NE(std::find(sheets.begin(), sheets.end(), path), sheets.end()) << path;
  }
  EXPECT_TRUE(std::is_sorted(sheets.begin(), sheets.end()));
  EXPECT_TRUE(app.engine.Service<host::SpriteLibrary>().SheetsIn("Nowhere").empty());
}

}  // namespace

namespace {

TEST(SpriteLibrary, PagesReadAheadCarryTheirCopiesForTheScreensDrawScales) {
  HeadlessApp app;
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  // Repeats and 1 (drawn as it is) are left out.
  sprites.SetDrawScales({0.5f, 1.0f, 0.5002f, 0.75f});
  ASSERT_EQ(sprites.DrawScales().size(), 2u);
  sprites.Preload({"Sprite/particles"});
  app.engine.FileWorker().WaitIdle();
  app.RunFrames(1);
  const auto sheet = sprites.LoadSheet("Sprite/particles");
  ASSERT_FALSE(sheet->Sprites().empty());
  const auto& page = *sheet->Sprites().front()->texture;
  for (float scale : {0.5f, 0.75f}) {
    const auto copy = page.ScaledCopy(scale);
    ASSERT_TRUE(copy) << scale;
    EXPECT_EQ(glm::ivec2(copy->Width(), copy->Height()), page.ScaledSize(scale));
  }
  EXPECT_FALSE(page.ScaledCopy(1.0f));
  // A sheet read on the main thread is left to the renderer, which resamples what it draws.
  const auto plain = sprites.LoadSheet("Sprite/mochi");
  ASSERT_FALSE(plain->Sprites().empty());
  EXPECT_FALSE(plain->Sprites().front()->texture->ScaledCopy(0.5f));
}

}  // namespace
