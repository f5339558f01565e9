// The software screen starts a frame from a copy of itself after the items that draw what they
// drew the frame before, and does not draw a frame the same as the last at all: what it shows
// must be, to the bit, what drawing every frame whole shows, whatever changes and where.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "host/render/DrawList.h"
#include "platform/render/ScreenDifference.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

std::shared_ptr<host::Texture> Picture(int w, int h, int seed) {
  auto t = host::Texture::Create(w, h, host::PixelFormat::RGBA8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      t->Set(x, y,
             {static_cast<std::uint8_t>((x * 7 + seed) & 255),
              static_cast<std::uint8_t>((y * 5 + seed * 3) & 255), 140,
              static_cast<std::uint8_t>(255 - 230 * x / w)});
    }
  }
  return t;
}

struct Scene {
  std::shared_ptr<host::Texture> room = Picture(300, 500, 1), card = Picture(90, 70, 2);
  host::DrawList Frame(float cardX, glm::vec4 dim, const std::string& label, bool clipped,
                       bool extra, float curtainX = -1.0f) const {
    host::DrawList list;
    list.Clear({0.2f, 0.4f, 0.3f, 1.0f});
    host::DrawItem backdrop;
    backdrop.kind = host::DrawItem::Kind::Sprite;
    backdrop.texture = room;
    backdrop.src = {0, 0, 300, 500};
    backdrop.dst = {0, 0, 300, 500};
    list.items.push_back(backdrop);
    host::DrawItem scaled = backdrop;  // scaled at draw time, see-through
    scaled.dst = {20, 30, 200, 260};
    scaled.color = {1.0f, 0.8f, 0.9f, 0.7f};
    list.items.push_back(scaled);
    host::DrawItem shade;
    shade.kind = host::DrawItem::Kind::Rect;
    shade.dst = {0, 0, 300, 500};
    shade.color = dim;
    list.items.push_back(shade);
    host::DrawItem text;
    text.kind = host::DrawItem::Kind::Text;
    text.text = label;
    text.dst = {10, 400, 280, 60};
    text.style.size = 28;
    text.color = {1, 1, 1, 1};
    list.items.push_back(text);
    host::DrawItem card1 = backdrop;
    card1.texture = card;
    card1.src = {0, 0, 90, 70};
    card1.dst = {cardX, 200, 90, 70};
    card1.clip = clipped;
    card1.clipRect = {0, 0, 150, 500};
    list.items.push_back(card1);
    if (extra) {
      host::DrawItem top = card1;
      top.dst = {150, 300, 120, 100};
      top.clip = false;
      list.items.push_back(top);
    }
    if (curtainX >= 0.0f) {  // an opaque curtain over the screen, drawn without blending
      host::DrawItem curtain = backdrop;
      curtain.dst = {curtainX, 0, 300, 500};
      curtain.blend = host::BlendMode::None;
      list.items.push_back(curtain);
    }
    return list;
  }
};

}  // namespace

TEST(KeptScreen, EveryFrameShowsWhatDrawingItWholeShows) {
  Scene scene;
  const glm::vec4 dim{0.1f, 0.0f, 0.2f, 0.4f}, darker{0.1f, 0.0f, 0.2f, 0.6f};
  struct Case {
    const char* what;
    std::function<host::DrawList(int)> frame;
    std::function<void(int)> before = [](int) {};
  };
  const Case cases[] = {
      {"the same frame", [&](int) { return scene.Frame(40, dim, "Hello", false, false); }},
      {"the top item moving",
       [&](int f) { return scene.Frame(40 + 3 * f, dim, "Hi", false, false); }},
      {"a middle item changing once",
       [&](int f) { return scene.Frame(40, f < 3 ? dim : darker, "Hi", false, false); }},
      {"a text changing",
       [&](int f) { return scene.Frame(40, dim, f % 2 ? "One" : "Two", false, false); }},
      {"a clip coming and going",
       [&](int f) { return scene.Frame(120, dim, "Hi", f % 3 == 1, false); }},
      {"an item added and removed",
       [&](int f) { return scene.Frame(40, dim, "Hi", false, f == 2 || f == 3); }},
      {"a curtain closed and then opening",
       [&](int f) {
         return scene.Frame(40 + f, dim, "Hi", false, false, f < 3 ? 0.0f : 50.0f * (f - 2));
       }},
      {"the bottom picture drawn into",
       [&](int) { return scene.Frame(40, dim, "Hi", false, false); },
       [&](int f) {
         if (f != 3) return;
         for (int x = 0; x < 300; ++x) scene.room->Set(x, 100, {255, 0, 0, 255});
         scene.room->MarkChanged();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto screen = SdlRenderer::CreateSoftware({300, 500});
    auto whole = SdlRenderer::CreateSoftware({300, 500});
    ASSERT_TRUE(screen && whole);
    whole->SetKeepScreen(false);
    for (int f = 0; f < 7; ++f) {
      c.before(f);
      const host::DrawList list = c.frame(f);
      screen->DrawScreen(list);
      whole->DrawScreen(list);
      auto a = screen->ReadScreen(host::PixelFormat::RGBA8);
      auto b = whole->ReadScreen(host::PixelFormat::RGBA8);
      ASSERT_TRUE(a && b);
      ASSERT_TRUE(std::equal(a->Pixels().begin(), a->Pixels().end(), b->Pixels().begin(),
                             b->Pixels().end()))
          << "frame " << f;
    }
  }
}

TEST(KeptScreen, SkipsWhatIsTheSameAndStartsFromTheKeptBottom) {
  Scene scene;
  auto screen = SdlRenderer::CreateSoftware({300, 500});
  ASSERT_TRUE(screen);
  const glm::vec4 dim{0.1f, 0.0f, 0.2f, 0.4f};
  for (int f = 0; f < 3; ++f) screen->DrawScreen(scene.Frame(40, dim, "Hi", false, false));
  EXPECT_EQ(screen->UnchangedScreens(), 2u);
  // The top card moves: from the third moving frame on, the frame starts from the screen kept
  // after the text (two frames agree on the bottom before it is kept).
  for (int f = 0; f < 5; ++f) screen->DrawScreen(scene.Frame(41 + f, dim, "Hi", false, false));
  EXPECT_EQ(screen->UnchangedScreens(), 2u);
  EXPECT_EQ(screen->ScreensFromKeptBottom(), 3u);
  // Off: every frame is drawn.
  screen->SetKeepScreen(false);
  for (int f = 0; f < 3; ++f) screen->DrawScreen(scene.Frame(40, dim, "Hi", false, false));
  EXPECT_EQ(screen->UnchangedScreens(), 2u);
  EXPECT_EQ(screen->ScreensFromKeptBottom(), 3u);
}

TEST(KeptScreen, WhatACurtainHidesIsMadeReadyAndShowsAsDrawnDirectly) {
  Scene scene;
  // A mesh and a turned picture under a closed curtain for three frames, then the curtain gone.
  auto frame = [&](bool closed) {
    host::DrawList list = scene.Frame(40, {0.1f, 0.0f, 0.2f, 0.4f}, "Hi", false, false);
    host::DrawItem mesh;
    mesh.kind = host::DrawItem::Kind::Triangles;
    mesh.texture = scene.room;
    mesh.color = {0.9f, 0.8f, 1.0f, 0.9f};
    const glm::vec4 one(1.0f);
    const host::DrawVertex a{{20, 300}, {0, 0}, one}, b{{280, 300}, {200, 0}, one},
        c{{290, 480}, {200, 150}, one}, d{{10, 480}, {0, 150}, one};
    mesh.vertices = {a, b, c, a, c, d};
    list.items.insert(list.items.begin() + 3, mesh);
    host::DrawItem turned = list.items[1];
    turned.dst = {60, 60, 150, 120};
    turned.center = {75, 60};
    turned.angle = 17.0f;
    turned.color = {1.0f, 1.0f, 1.0f, 0.8f};
    list.items.insert(list.items.begin() + 4, turned);
    if (closed) {
      host::DrawItem curtain = list.items[1];
      curtain.blend = host::BlendMode::None;
      list.items.push_back(curtain);
    }
    return list;
  };
  auto screen = SdlRenderer::CreateSoftware({300, 500});
  ASSERT_TRUE(screen);
  screen->SetMakeBudget(1e9);  // however slow the build
  for (int f = 0; f < 3; ++f) screen->DrawScreen(frame(true));
  EXPECT_GE(screen->KeptPictures(), 2u);  // made while hidden
  const host::DrawList open = frame(false);
  screen->DrawScreen(open);
  auto fresh = SdlRenderer::CreateSoftware({300, 500});
  fresh->DrawScreen(open);
  auto a = screen->ReadScreen(host::PixelFormat::RGBA8);
  auto b = fresh->ReadScreen(host::PixelFormat::RGBA8);
  ASSERT_TRUE(a && b);
  // A kept picture's colours are rounded once more, a few levels at most.
  EXPECT_LE(mochi::test::WorstColourDifference(*a, *b), 6);
}

TEST(KeptScreen, AStillTopOverAMovingMiddleIsBlendedFromItsPictureAsDrawnDirectly) {
  Scene scene;
  // A card moving under a menu that holds still: a dimming shade, a see-through panel, a text
  // and a clipped picture, over the whole screen.
  auto frame = [&](int f) {
    host::DrawList list = scene.Frame(10.0f + 7.0f * f, {0.1f, 0.0f, 0.2f, 0.0f}, "", false, false);
    host::DrawItem shade;
    shade.kind = host::DrawItem::Kind::Rect;
    shade.dst = {0, 0, 300, 500};
    shade.color = {0.2f, 0.1f, 0.2f, 0.45f};
    list.items.push_back(shade);
    host::DrawItem panel = list.items[1];
    panel.dst = {30, 60, 240, 300};
    panel.color = {1.0f, 0.9f, 0.8f, 0.85f};
    list.items.push_back(panel);
    host::DrawItem text;
    text.kind = host::DrawItem::Kind::Text;
    text.text = "Play";
    text.dst = {40, 380, 220, 60};
    text.style.size = 30;
    text.color = {1, 1, 1, 0.9f};
    list.items.push_back(text);
    host::DrawItem button = panel;
    button.texture = scene.card;
    button.src = {0, 0, 90, 70};
    button.dst = {100, 150, 120, 90};
    button.color = {1, 1, 1, 1};
    button.clip = true;
    button.clipRect = {110, 0, 200, 500};
    list.items.push_back(button);
    return list;
  };
  auto screen = SdlRenderer::CreateSoftware({300, 500});
  auto whole = SdlRenderer::CreateSoftware({300, 500});
  ASSERT_TRUE(screen && whole);
  whole->SetKeepScreen(false);
  screen->SetTopWorth(0.0);  // however fast the items draw, kept once they hold still
  for (int f = 0; f < 16; ++f) {
    const host::DrawList list = frame(f);
    screen->DrawScreen(list);
    whole->DrawScreen(list);
    auto a = screen->ReadScreen(host::PixelFormat::RGBA8);
    auto b = whole->ReadScreen(host::PixelFormat::RGBA8);
    ASSERT_TRUE(a && b);
    // The top's picture is rounded once more than drawing its items: a few levels at most.
    EXPECT_LE(mochi::test::WorstColourDifference(*a, *b), 6) << "frame " << f;
  }
  EXPECT_GE(screen->ScreensWithKeptTop(), 6u);
}
