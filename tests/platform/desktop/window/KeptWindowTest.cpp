// The window's kept picture: a frame that changes a small part of the window, drawn into the
// kept picture only inside the changed band, shows exactly what a whole frame drawn afresh
// shows. In process, on a private virtual display, with the desktop platform's own renderer.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/render/DrawList.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/KeptWindow.h"
#include "platform/render/SdlRenderer.h"
#include "support/TestFolder.h"
#include "window/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define MOCHI_LSAN 1
#endif

using mochi::test::VirtualDisplay;

namespace {

/// While alive, allocations are not reported as leaks. SDL loads the GL driver and D-Bus into this
/// process; at SDL_Quit the driver is unloaded and both leave a few allocations behind, which a
/// suppression cannot name (their frames belong to an unloaded library). The app's own runs in a
/// window are checked by the tests that start it as a process.
struct LibraryLeaksIgnored {
#ifdef MOCHI_LSAN
  LibraryLeaksIgnored() {
    __lsan_disable();
  }
  ~LibraryLeaksIgnored() {
    __lsan_enable();
  }
#else
  LibraryLeaksIgnored() {}
#endif
  LibraryLeaksIgnored(const LibraryLeaksIgnored&) = delete;
  LibraryLeaksIgnored& operator=(const LibraryLeaksIgnored&) = delete;
};

/// A picture with something in every pixel: colour ramps and a translucent corner.
std::shared_ptr<host::Texture> Ramp(int size) {
  auto t = host::Texture::Create(size, size, host::PixelFormat::RGBA8);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t a = x + y < size / 2 ? 96 : 255;
      t->Set(x, y,
             {static_cast<std::uint8_t>(x * 255 / size), static_cast<std::uint8_t>(y * 255 / size),
              static_cast<std::uint8_t>((x ^ y) * 4), a});
    }
  }
  return t;
}

host::DrawItem Sprite(std::shared_ptr<host::Texture> texture, glm::vec4 dst, float angle = 0.0f) {
  host::DrawItem item;
  item.kind = host::DrawItem::Kind::Sprite;
  item.src = {0.0f, 0.0f, static_cast<float>(texture->Width()),
              static_cast<float>(texture->Height())};
  item.texture = std::move(texture);
  item.dst = dst;
  item.angle = angle;
  item.center = {dst.z * 0.5f, dst.w * 0.5f};
  return item;
}

host::DrawItem Rect(glm::vec4 dst, glm::vec4 color) {
  host::DrawItem item;
  item.kind = host::DrawItem::Kind::Rect;
  item.dst = dst;
  item.color = color;
  return item;
}

/// A room: a picture over the whole screen, a turned one, a translucent panel, and a strip with
/// a clipped title in it that starts `title` pixels from the strip's left.
host::DrawList Room(const std::shared_ptr<host::Texture>& ramp, float title, glm::vec4 lamp) {
  host::DrawList list;
  list.Clear({0.9f, 0.95f, 0.93f, 1.0f});
  list.items.push_back(Sprite(ramp, {0.0f, 0.0f, 540.0f, 960.0f}));
  list.items.push_back(Sprite(ramp, {300.0f, 500.0f, 160.0f, 160.0f}, 33.0f));
  list.items.push_back(Rect({40.0f, 60.0f, 460.0f, 160.0f}, {0.2f, 0.1f, 0.5f, 0.6f}));
  host::DrawItem text;
  text.kind = host::DrawItem::Kind::Text;
  text.text = "Mochi dances";
  text.style.size = 52;
  text.dst = {80.0f + title, 100.0f, 600.0f, 80.0f};
  text.color = {1.0f, 0.95f, 0.8f, 1.0f};
  text.clip = true;
  text.clipRect = {80, 100, 380, 80};
  list.items.push_back(text);
  list.items.push_back(Rect({480.0f, 880.0f, 30.0f, 30.0f}, lamp));
  return list;
}

int Differing(const host::Texture& a, const host::Texture& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y) ? 1 : 0;
  }
  return n;
}

}  // namespace

TEST(KeptWindowBands, AreWhereTheChangedItemsWereAndAreNow) {
  using platform::desktop::ChangedBands;
  using Bands = std::vector<glm::ivec4>;
  const auto ramp = Ramp(32);
  const glm::ivec2 screen{540, 960};
  const host::DrawList shown = Room(ramp, 0.0f, {1, 0, 0, 1});
  const std::vector<std::uint64_t> versions(shown.items.size(), ramp->Version());
  // Nothing changed: nothing to draw.
  EXPECT_EQ(ChangedBands(shown, shown, versions, screen), Bands{});
  // The title moved: its strip only (the clip), not the text's whole box.
  EXPECT_EQ(ChangedBands(Room(ramp, -3.0f, {1, 0, 0, 1}), shown, versions, screen),
            (Bands{{80, 100, 380, 80}}));
  // The lamp's colour too: two bands far apart, each with its margin, not one round both.
  EXPECT_EQ(ChangedBands(Room(ramp, -3.0f, {0, 1, 0, 1}), shown, versions, screen),
            (Bands{{80, 100, 380, 80}, {478, 878, 34, 34}}));
  // A picture drawn into since (a newer version) counts as changed where it is drawn: the
  // turned square reaches past its box.
  std::vector<std::uint64_t> older = versions;
  older[2] = ramp->Version() - 1;
  const Bands turned = ChangedBands(shown, shown, older, screen);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_LE(turned[0].x, 300 - 33);
  EXPECT_GE(turned[0].x + turned[0].z, 460 + 33);
  // Another number of items: the whole screen.
  host::DrawList more = shown;
  more.items.push_back(Rect({0, 0, 1, 1}, {1, 1, 1, 1}));
  EXPECT_EQ(ChangedBands(more, shown, versions, screen), (Bands{{0, 0, 540, 960}}));
}

TEST(KeptWindow, ABandDrawnOverTheKeptPictureShowsWhatAWholeFrameShows) {
  mochi::test::TestFolder folder("kept-window", std::getenv("MOCHI_WINDOW_KEEP") != nullptr);
  VirtualDisplay display(folder);
  if (!display.Ok()) GTEST_SKIP() << "No virtual display: " << display.Error();
  for (const std::string& entry : display.Environment()) {
    const auto eq = entry.find('=');
    setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
  }
  for (const bool rectangles : {true, false}) {
    SCOPED_TRACE(rectangles ? "rectangles copied to the window" : "a picture of the window");
    const LibraryLeaksIgnored ignored;
    platform::desktop::DesktopOptions options;
    options.dataFolder = folder / "data";
    platform::desktop::DesktopPlatform platform(options);
    ASSERT_TRUE(platform.Ok()) << platform.Error();
    auto* kept = const_cast<platform::desktop::KeptWindow*>(platform.WindowPicture());
    if (rectangles && !kept->CopiesRectangles()) {
      std::fprintf(stderr, "GLX_MESA_copy_sub_buffer is missing: rectangles not tested\n");
      continue;
    }
    if (!rectangles) kept->CopyWholePicture();
    host::Engine engine(platform);
    const auto window = display.FindWindow(options.title, 10.0);
    ASSERT_TRUE(window);
    const auto ramp = Ramp(32);
    auto* ui = const_cast<platform::render::SdlRenderer*>(platform.WindowUi());
    // Nobody uses the window: the first frame is drawn whole, the next ones (the title
    // scrolled, the lamp's colour) only in their bands.
    for (int step = 0; step < 4; ++step) {
      SCOPED_TRACE(step);
      const host::DrawList room =
          Room(ramp, -4.0f * static_cast<float>(step), {step % 2 ? 1.0f : 0.0f, 0.5f, 0.0f, 1.0f});
      platform.Renderer()->DrawScreen(room);
      platform.Present(engine);
      EXPECT_EQ(kept->BandFrames(), static_cast<std::uint64_t>(step));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const auto shot = display.Screenshot(*window);
      // The same frame drawn whole, off screen, by the same renderer.
      const auto whole = ui->ReadScreen(host::PixelFormat::RGB8);
      ASSERT_TRUE(shot && whole);
      ASSERT_EQ(shot->Width(), whole->Width());
      ASSERT_EQ(shot->Height(), whole->Height());
      EXPECT_EQ(Differing(*shot, *whole), 0);
      if (std::getenv("MOCHI_WINDOW_KEEP")) {
        host::SavePngFile(*shot, folder.path() / ("kept_" + std::to_string(rectangles) + "_" +
                                                  std::to_string(step) + ".png"));
      }
    }
    // Three frames of a title's strip and a lamp: a tenth of the window's pixels each at most.
    EXPECT_LT(kept->BandPixels(), 3u * 540u * 960u / 10u);
  }
}
