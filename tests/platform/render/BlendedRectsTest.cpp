// Translucent rectangles (dimming backdrops, panels' shades) on the headless screen are blended
// by the renderer itself, several pixels at a time: the screen must be, to the bit, what SDL's
// own blended fill draws (as it still does into off-screen targets).

#include <gtest/gtest.h>

#include <algorithm>

#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

host::DrawList Shades() {
  host::DrawList list;
  list.Clear({0.1f, 0.2f, 0.3f, 1.0f});
  // Something uneven underneath: stripes of colours and alphas.
  for (int i = 0; i < 12; ++i) {
    host::DrawItem stripe;
    stripe.kind = host::DrawItem::Kind::Rect;
    stripe.blend = host::BlendMode::None;
    stripe.dst = {static_cast<float>(i * 25), 0, 25, 300};
    stripe.color = {i / 11.0f, 1.0f - i / 11.0f, (i % 3) / 2.0f, 0.3f + i / 20.0f};
    list.items.push_back(stripe);
  }
  const glm::vec4 colours[] = {{0.23f, 0.14f, 0.22f, 0.55f},
                               {1.0f, 0.97f, 0.92f, 0.07f},
                               {0.85f, 0.31f, 0.48f, 0.93f},
                               {0.0f, 0.0f, 0.0f, 1.0f}};
  const glm::vec4 boxes[] = {
      {-40, -40, 400, 400}, {33.4f, 51.6f, 120.2f, 80.7f}, {200, 250, 200, 200}, {10, 10, 5, 5}};
  for (int i = 0; i < 4; ++i) {
    host::DrawItem shade;
    shade.kind = host::DrawItem::Kind::Rect;
    shade.dst = boxes[i];
    shade.color = colours[i];
    if (i == 2) {  // clipped to a box of its own
      shade.clip = true;
      shade.clipRect = {220, 100, 60, 170};
    }
    list.items.push_back(shade);
  }
  return list;
}

}  // namespace

TEST(BlendedRects, TheScreenIsWhatSdlsOwnBlendedFillDraws) {
  auto screen = SdlRenderer::CreateSoftware({300, 300});
  ASSERT_TRUE(screen);
  const host::DrawList list = Shades();
  screen->DrawScreen(list);
  auto ours = screen->ReadScreen(host::PixelFormat::RGB8);
  // Off screen, into a target texture (a picture not the screen's size): SDL's own fill.
  auto other = SdlRenderer::CreateSoftware({301, 300});
  ASSERT_TRUE(other);
  auto sdls = other->DrawOffscreen(list, {300, 300}, host::PixelFormat::RGB8);
  ASSERT_TRUE(ours && sdls);
  EXPECT_TRUE(std::equal(ours->Pixels().begin(), ours->Pixels().end(), sdls->Pixels().begin()));
  // And it did blend: the dimmed corner is neither the stripe nor the shade's colour.
  EXPECT_NE(ours->At(5, 150), (glm::u8vec4{0, 255, 0, 255}));
}
