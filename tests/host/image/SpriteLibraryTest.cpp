#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/image/Sprite.h"
#include "host/image/Texture.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace {

using platform::headless::HeadlessApp;

void WriteSheet(const std::filesystem::path& folder, const std::string& name,
                const std::vector<std::string>& sprites, const std::string& elsewhere = "");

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
  // A second app, because the first one's library already holds the sheet and would have nothing
  // to read ahead.
  HeadlessApp app;
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  int ready = 0;
  std::thread::id readyOn;
  sprites.Preload({"Sprite/particles", "Sprite/nowhere"}, [&] {
    ++ready;
    readyOn = std::this_thread::get_id();
  });
  // The sheet that does not exist counts as pending too. The callback belongs to the whole list,
  // so it runs once for both paths.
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

TEST(SpriteLibrary, ASheetWantedBeforeDuringOrAfterItsDecodeHoldsWhatAPlainLoadHoldsOnce) {
  std::vector<std::string> plain;
  {
    HeadlessApp app;
    plain = Describe(*app.engine.Service<host::SpriteLibrary>().LoadSheet("Sprite/mochi"));
  }
  ASSERT_FALSE(plain.empty());
  enum class When { Queued, Decoding, Decoded, HandedOver };
  for (const When when : {When::Queued, When::Decoding, When::Decoded, When::HandedOver}) {
    SCOPED_TRACE(static_cast<int>(when));
    HeadlessApp app;
    auto& sprites = app.engine.Service<host::SpriteLibrary>();
    // On the file worker alone, the moment of the Load against the decode is the test's to set.
    sprites.SetDecodeThreads(0);
    std::atomic<bool> release = false;
    std::atomic<bool> holding = false;
    if (when == When::Queued) {
      // A file the app waits for holds the worker: the sheet stays queued.
      app.engine.FileWorker().Post([&] {
        holding = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
      });
      while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool ready = false;
    sprites.Preload({"Sprite/mochi"}, [&] { ready = true; });
    if (when == When::Decoding) {
      // Taken by the worker by now, or very nearly: waited for, or read here, alike.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (when == When::Decoded || when == When::HandedOver) app.engine.FileWorker().WaitIdle();
    if (when == When::HandedOver) app.Step();
    const auto now = sprites.LoadSheet("Sprite/mochi");  // the scene could not wait
    EXPECT_EQ(Describe(*now), plain);
    EXPECT_EQ(sprites.Preloading(), 0u);
    release = true;
    app.engine.FileWorker().WaitIdle();
    app.Step();
    EXPECT_TRUE(ready);
    EXPECT_EQ(sprites.LoadSheet("Sprite/mochi"), now);  // a late decode did not replace it
    EXPECT_EQ(sprites.Load("Sprite/mochi", now->Sprites().front()->name), now->Sprites().front());
    EXPECT_FALSE(app.engine.Console().ContainsError("Sprite/mochi"));
  }
}

TEST(SpriteLibrary, SheetsReadAheadSideBySideAreEachTheOnesAPlainLoadReads) {
  const std::vector<std::string> paths = {
      "Sprite/room",     "Sprite/mochi",       "Sprite/ui",       "Sprite/ui_curtain",
      "Sprite/ui_panel", "Sprite/ui_selector", "Sprite/particles"};
  std::vector<std::vector<std::string>> plain;
  {
    HeadlessApp app;
    for (const std::string& path : paths) {
      plain.push_back(Describe(*app.engine.Service<host::SpriteLibrary>().LoadSheet(path)));
      ASSERT_FALSE(plain.back().empty()) << path;
    }
  }
  // Asked for at once, on the decode threads and the worker: queued, being decoded or done.
  for (const bool waitFirst : {false, true}) {
    SCOPED_TRACE(waitFirst ? "after the decodes" : "while they run");
    HeadlessApp app;
    auto& sprites = app.engine.Service<host::SpriteLibrary>();
    int ready = 0;
    sprites.Preload(paths, [&] { ++ready; });
    if (waitFirst) app.engine.FileWorker().WaitIdle();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(Describe(*sprites.LoadSheet(paths[i])), plain[i]) << paths[i];
    }
    app.engine.FileWorker().WaitIdle();
    app.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sprites.Preloading(), 0u);
  }
  {
    SCOPED_TRACE("the library goes with reads still queued");
    HeadlessApp app;
    app.engine.Service<host::SpriteLibrary>().Preload(paths);
  }  // nothing hangs, nothing is touched after it went
}

TEST(SpriteLibrary, AMissingOrBrokenSheetReadAheadIsLoggedOnceAndAMissingOneLookedForAgain) {
  mochi::test::TestFolder folder("sprite-broken");
  std::filesystem::create_directories(folder.path() / "Sprite");
  std::ofstream(folder.path() / "Sprite/broken.json") << R"({"pages": ["broken_0.png"], )";
  std::ofstream(folder.path() / "Sprite/lost_page.json")
      << R"({"pages": ["nowhere_0.png"], "sprites": []})";
  HeadlessApp app;
  app.platform.resourcePath = folder.path();
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  int ready = 0;
  const std::vector<std::string> paths = {"Sprite/late", "Sprite/broken", "Sprite/lost_page"};
  sprites.Preload(paths, [&] { ++ready; });
  app.engine.FileWorker().WaitIdle();
  app.Step();
  EXPECT_EQ(ready, 1);  // found wanting is done too: nobody waits for ever
  for (int i = 0; i < 2; ++i) {
    for (const std::string& path : paths) EXPECT_TRUE(sprites.LoadSheet(path)->Empty()) << path;
    EXPECT_EQ(sprites.Load("Sprite/broken", "any"), nullptr);
  }
  EXPECT_EQ(app.engine.Console().Count("Sprite sheet Sprite/late not found"), 1);
  EXPECT_EQ(app.engine.Console().Count("Sprite sheet Sprite/broken is broken"), 1);
  EXPECT_EQ(app.engine.Console().Count("Sprite sheet Sprite/lost_page lost a page"), 1);
  // The missing one arrives (a package): read when asked for, like any other.
  WriteSheet(folder.path(), "late", {"star"});
  EXPECT_NE(sprites.Load("Sprite/late", "star"), nullptr);
}

/// Writes a one-page sheet of 4 x 4 sprites side by side into `folder`, with `elsewhere` (a
/// JSON object, "" for none) as its description's list of sprites packed apart.
void WriteSheet(const std::filesystem::path& folder, const std::string& name,
                const std::vector<std::string>& sprites, const std::string& elsewhere) {
  std::filesystem::create_directories(folder / "Sprite");
  host::Texture page(static_cast<int>(4 * sprites.size()), 4, host::PixelFormat::RGBA8);
  const auto png = host::EncodePng(page);
  std::ofstream(folder / "Sprite" / (name + "_0.png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream json(folder / "Sprite" / (name + ".json"));
  json << R"({"pages": [")" << name << R"(_0.png"], "sprites": [)";
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    json << (i ? ", " : "") << R"({"name": ")" << sprites[i] << R"(", "page": 0, "rect": [)"
         << 4 * i << R"(, 0, 4, 4], "pivot": [0.5, 0.5]})";
  }
  json << "]" << (elsewhere.empty() ? "" : R"(, "elsewhere": )" + elsewhere) << "}";
}

TEST(SpriteLibrary, ASpritePackedApartIsFoundByItsSheetAndItsPartReadOnlyWhenOneIsAsked) {
  mochi::test::TestFolder folder("sprite-parts");
  WriteSheet(folder.path(), "kit", {"small", "tiny"},
             R"({"big": "Sprite/kit_big", "huge": "Sprite/kit_big", "lost": "Sprite/kit_gone"})");
  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "read ahead" : "read at once");
    std::filesystem::remove_all(folder.path() / "Sprite/kit_big.json");
    HeadlessApp app;
    app.platform.resourcePath = folder.path();
    auto& sprites = app.engine.Service<host::SpriteLibrary>();
    if (readAhead) {
      sprites.Preload({"Sprite/kit"});
      app.engine.FileWorker().WaitIdle();
      app.Step();
    }
    // The sheet's own sprites read nothing else: the part is not there yet and nobody noticed.
    const host::SpriteRef small = sprites.Load("Sprite/kit", "small");
    ASSERT_TRUE(small);
    EXPECT_EQ(sprites.LoadAll("Sprite/kit").size(), 2u);
    EXPECT_FALSE(app.engine.Console().ContainsError("kit_big"));

    WriteSheet(folder.path(), "kit_big", {"huge", "big"});
    const host::SpriteRef big = sprites.Load("Sprite/kit", "big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big, sprites.LoadSheet("Sprite/kit_big")->Find("big"));  // the part's own, shared
    EXPECT_EQ(big->rect, glm::vec4(4.0f, 0.0f, 4.0f, 4.0f));
    EXPECT_NE(big->texture, small->texture);
    EXPECT_EQ(sprites.Load("Sprite/kit", "huge")->texture, big->texture);
    EXPECT_FALSE(app.engine.Console().ContainsError("kit_big"));

    // A part that is missing, and a name that is nowhere, read as nothing and say so.
    EXPECT_EQ(sprites.Load("Sprite/kit", "lost"), nullptr);
    EXPECT_TRUE(app.engine.Console().ContainsError("Sprite sheet Sprite/kit_gone not found"));
    EXPECT_EQ(sprites.Load("Sprite/kit", "nowhere"), nullptr);
    EXPECT_TRUE(app.engine.Console().ContainsError("Sprite nowhere not found in Sprite/kit"));
  }
}

TEST(SpriteLibrary, TheSheetsOfAFolderAreEveryOneTheBuildMade) {
  HeadlessApp app;
  const auto sheets = app.engine.Service<host::SpriteLibrary>().SheetsIn("Sprite");
  for (const char* path : {"Sprite/mochi", "Sprite/ui", "Sprite/particles", "Sprite/room"}) {
    EXPECT_NE(std::find(sheets.begin(), sheets.end(), path), sheets.end()) << path;
  }
  // The list comes back in ascending path order, and a folder without sheets gives an empty list.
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
