#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "host/image/ImageCodec.h"
#include "host/render/RenderSystem.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/world/BlobShadow.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/QuadRenderer.h"
#include "host/world/SpriteRenderer.h"
#include "support/SceneFixture.h"

namespace {

// A scene of the test's own with a main camera on a black background.
struct Scene : mochi::test::SceneFixture {
  host::Camera* camera = nullptr;

  explicit Scene(int w = 1080, int h = 1920) : SceneFixture(w, h) {
    Build([&] {
      camera = &AddMainCamera();
      camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    });
  }
  std::shared_ptr<host::Texture> Frame() { return NextFrame(); }
};

}  // namespace

TEST(Render, RadialFillAtAQuarterCoversTheTopRightQuarter) {
  Scene scene;
  host::Image* image = nullptr;
  scene.app.engine.Build([&] {
    host::GameObject& canvas = host::CreateCanvas(scene.app.engine);
    host::GameObject& o = host::CreateUiElement(scene.app.engine, "Spinner", canvas);
    o.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    image = &o.AddComponent<host::Image>();
    image->type = host::Image::Type::Filled;
    image->SetFillAmount(0.25f);
  });
  auto frame = scene.Frame();
  int lit = 0, litOutsideQuarter = 0;
  for (int y = 760; y < 1160; ++y) {
    for (int x = 340; x < 740; ++x) {
      if (frame->At(x, y).r < 128) continue;
      ++lit;
      if (x < 538 || y > 962) ++litOutsideQuarter;
    }
  }
  EXPECT_NEAR(lit, 400 * 400 / 4, 400 * 400 * 0.01);
  EXPECT_EQ(litOutsideQuarter, 0);

  image->SetFillAmount(1.7f);  // clamped
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
  image->SetFillAmount(0.5f);
  auto half = scene.Frame();
  int lit2 = 0;
  for (int y = 760; y < 1160; ++y) {
    for (int x = 340; x < 740; ++x) lit2 += half->At(x, y).r >= 128 && x >= 538;
  }
  EXPECT_NEAR(lit2, 400 * 400 / 2, 400 * 400 * 0.01);
}

TEST(Render, OffscreenCaptureLeavesOutExcludedLayersAndOverlays) {
  Scene scene;
  scene.AddSprite("Sprite/room", "room_home", {0, 0, 0});
  scene.app.engine.Build([&] {
    host::GameObject& canvasObject = host::CreateCanvas(scene.app.engine, "Booth");
    auto* canvas = canvasObject.GetComponent<host::Canvas>();
    canvas->renderMode = host::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = scene.camera->RefAs<host::Camera>();
    canvasObject.layer = 0;
    host::GameObject& photo = host::CreateUiElement(scene.app.engine, "Sticker", canvasObject);
    photo.layer = 0;
    photo.GetComponent<host::RectTransform>()->Place({0.25f, 0.5f}, {0, 0}, {300, 300});
    photo.AddComponent<host::Image>().color = {1, 0, 0, 1};
    host::GameObject& button = host::CreateUiElement(scene.app.engine, "Button", canvasObject);
    button.layer = host::GameObject::kUiLayer;
    button.GetComponent<host::RectTransform>()->Place({0.75f, 0.5f}, {0, 0}, {300, 300});
    button.AddComponent<host::Image>().color = {0, 1, 0, 1};

    host::GameObject& overlay = host::CreateCanvas(scene.app.engine, "Overlay");
    host::GameObject& banner = host::CreateUiElement(scene.app.engine, "Banner", overlay);
    banner.GetComponent<host::RectTransform>()->Place({0.5f, 0.0f}, {0, 0}, {1080, 200});
    banner.AddComponent<host::Image>().color = {0, 0, 1, 1};
  });
  auto count = [](const host::Texture& t, glm::u8vec4 colour) {
    int n = 0;
    for (int y = 0; y < t.Height(); ++y) {
      for (int x = 0; x < t.Width(); ++x) n += t.At(x, y) == colour;
    }
    return n;
  };
  const glm::u8vec4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  auto screen = scene.Frame();
  EXPECT_GT(count(*screen, green), 80000);
  EXPECT_GT(count(*screen, blue), 200000);

  scene.camera->cullingMask = ~(1u << host::GameObject::kUiLayer);
  auto photo = scene.camera->RenderToTexture({540, 960}, host::PixelFormat::RGB8);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Width(), 540);
  EXPECT_NEAR(count(*photo, red), 150 * 150, 700);  // the sticker, at half size
  EXPECT_EQ(count(*photo, green), 0);
  EXPECT_EQ(count(*photo, blue), 0);

  auto withUi = scene.camera->RenderToTexture({540, 960}, host::PixelFormat::RGBA8);
  scene.camera->cullingMask = 0xFFFFFFFFu;
  withUi = scene.camera->RenderToTexture({540, 960}, host::PixelFormat::RGBA8);
  EXPECT_GT(count(*withUi, green), 20000);
  EXPECT_EQ(count(*withUi, blue), 0);
  // The capture left the screen as it was.
  EXPECT_EQ(scene.camera->PixelSize(), glm::vec2(1080, 1920));

  EXPECT_EQ(scene.camera->RenderToTexture({0, 10}), nullptr);
  EXPECT_TRUE(scene.app.engine.Console().ContainsError("Camera capture refused"));
}

TEST(Render, MissingSpritesAreLoggedAndDrawNothing) {
  Scene scene;
  auto& lib = scene.app.engine.Service<host::SpriteLibrary>();
  EXPECT_EQ(lib.Load("Sprite/nowhere", "x"), nullptr);
  EXPECT_TRUE(scene.app.engine.Console().ContainsError("Sprite sheet Sprite/nowhere not found"));
  EXPECT_EQ(lib.Load("Sprite/mochi", "no_such_part"), nullptr);
  EXPECT_TRUE(scene.app.engine.Console().ContainsError("no_such_part"));
  // The named button sheets hold their two pictures once each.
  for (auto [sheet, off, on] : {std::tuple{"Sprite/normal_sprite", "normal_off", "normal_on"},
                                std::tuple{"Sprite/sprite_general", "boton_off", "boton_on"}}) {
    auto s = lib.LoadSheet(sheet);
    EXPECT_EQ(s->CountNamed(off), 1) << sheet;
    EXPECT_EQ(s->CountNamed(on), 1) << sheet;
    EXPECT_EQ(lib.LoadSheet(sheet), s);  // loaded once, shared
  }
}

TEST(Render, CameraFitKeepsTheReferenceFrameCoveringEveryScreenShape) {
  struct Case {
    int w, h;
    float orthographicSize;          // half the visible height in world units
  } cases[] = {{1080, 1920, 5.0f},   // the frame's own shape
               {540, 960, 5.0f},     // the same shape, fewer pixels
               {900, 2000, 5.0f},    // a tall phone: the frame's sides are cut
               {1200, 1600, 3.75f},  // a tablet: top and bottom are cut
               {1920, 1080, 1.582f}};
  for (const Case& c : cases) {
    Scene scene(c.w, c.h);
    scene.camera->backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};
    scene.camera->Object().AddComponent<host::CameraFit>();
    scene.AddSprite("Sprite/room", "room_home", {0, 0, 0});
    auto frame = scene.Frame();
    EXPECT_NEAR(scene.camera->orthographicSize, c.orthographicSize, 0.001f) << c.w << "x" << c.h;
    // The room fills the screen: no pixel of the camera's magenta background shows.
    int uncovered = 0;
    for (int y = 0; y < c.h; y += 7) {
      for (int x = 0; x < c.w; x += 7)
        uncovered += frame->At(x, y) == glm::u8vec4(255, 0, 255, 255);
    }
    EXPECT_EQ(uncovered, 0) << c.w << "x" << c.h;
  }
}

namespace {

// A picture of four coloured quarters, 80 x 160, whose pivot sits off its middle (as a head's
// pivot sits at its neck), and where each quarter's middle lies (u, v from its bottom left).
struct Quarters {
  static constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
      kWhite{255, 255, 255, 255};
  static constexpr glm::vec2 kSize{80.0f, 160.0f};
  static constexpr glm::vec2 kPivot{0.3f, 0.1f};
  static constexpr std::tuple<float, float, glm::u8vec4> kMiddles[] = {
      {0.25f, 0.75f, kRed}, {0.75f, 0.75f, kGreen}, {0.25f, 0.25f, kBlue}, {0.75f, 0.25f, kWhite}};

  static std::shared_ptr<host::Sprite> Make() {
    auto texture = host::Texture::Create(80, 160, host::PixelFormat::RGBA8);
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 80; ++x) {
        texture->Set(x, y, y < 80 ? (x < 40 ? kRed : kGreen) : (x < 40 ? kBlue : kWhite));
      }
    }
    auto sprite = host::Sprite::FromTexture(texture, "quarters");
    sprite->pivot = kPivot;
    return sprite;
  }
};

struct Placing {
  glm::vec2 scale;
  float angle;  // degrees, counter-clockwise
  bool flipX;
};
constexpr Placing kPlacings[] = {
    {{1, 1}, 0, false},   {{-1, 1}, 0, false},        {{1, -1}, 0, false}, {{-1, -1}, 0, false},
    {{-1, 1}, 90, false}, {{0.5f, -1.5f}, 30, false}, {{1, 1}, 0, true},   {{-1, 1}, 45, true}};

std::string Label(const Placing& c) {
  return std::to_string(c.scale.x) + "," + std::to_string(c.scale.y) + " " +
         std::to_string(c.angle) + (c.flipX ? " flipX" : "");
}

}  // namespace

// However a picture's object is mirrored, turned or flipped, each quarter of the picture is drawn
// where the object's transform puts that quarter: turned over, a part stays on its pivot.
TEST(Render, TurnedOverPicturesStayOnTheirPivotAndShowTheMirroredPicture) {
  const auto sprite = Quarters::Make();
  for (const Placing& c : kPlacings) {
    Scene scene;
    scene.camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    host::SpriteRenderer* r = nullptr;
    scene.app.engine.Build([&] {
      host::GameObject& o = scene.app.engine.CreateObject("Quarters");
      o.transform.localPosition = {0.5f, -0.5f, 0.0f};
      o.transform.localScale = {c.scale.x, c.scale.y, 1.0f};
      o.transform.SetLocalAngleZ(c.angle);
      r = &o.AddComponent<host::SpriteRenderer>();
      r->sprite = sprite;
      r->flipX = c.flipX;
    });
    const auto frame = scene.Frame();
    const glm::mat4 m = r->Object().WorldMatrix();
    for (auto [u, v, colour] : Quarters::kMiddles) {
      glm::vec2 local = (glm::vec2(u, v) - Quarters::kPivot) * Quarters::kSize / 192.0f;
      if (c.flipX) local.x = -local.x;
      const glm::vec3 screen =
          scene.camera->WorldToScreenPoint(glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)));
      const int x = static_cast<int>(screen.x), y = 1920 - static_cast<int>(screen.y);
      EXPECT_EQ(frame->At(x, y), colour) << Label(c) << " quarter " << u << "," << v;
    }
  }
}

// The same for a picture on a canvas (UI images have no flip of their own).
TEST(Render, TurnedOverCanvasPicturesStayOnTheirPivotAndShowTheMirroredPicture) {
  const auto sprite = Quarters::Make();
  for (const Placing& c : kPlacings) {
    if (c.flipX) continue;
    Scene scene;
    host::RectTransform* rect = nullptr;
    host::Canvas* canvas = nullptr;
    scene.app.engine.Build([&] {
      host::GameObject& root = host::CreateCanvas(scene.app.engine);
      canvas = root.GetComponent<host::Canvas>();
      host::GameObject& o = host::CreateUiElement(scene.app.engine, "Quarters", root);
      rect = o.GetComponent<host::RectTransform>();
      rect->Place({0.5f, 0.5f}, {60.0f, -40.0f}, Quarters::kSize);
      rect->pivot = Quarters::kPivot;  // after Place, which sets the pivot to the anchor
      o.transform.localScale = {c.scale.x, c.scale.y, 1.0f};
      o.transform.SetLocalAngleZ(c.angle);
      o.AddComponent<host::Image>().sprite = sprite;
    });
    const auto frame = scene.Frame();
    const glm::mat4 m = rect->CanvasMatrix();
    for (auto [u, v, colour] : Quarters::kMiddles) {
      const glm::vec2 local = (glm::vec2(u, v) - Quarters::kPivot) * Quarters::kSize;
      const glm::vec2 screen = canvas->CanvasToScreen(glm::vec2(m * glm::vec4(local, 0.0f, 1.0f)));
      const int x = static_cast<int>(screen.x), y = 1920 - static_cast<int>(screen.y);
      EXPECT_EQ(frame->At(x, y), colour) << Label(c) << " quarter " << u << "," << v;
    }
  }
}

namespace {

std::shared_ptr<host::Sprite> WhiteSprite(int w, int h) {
  auto texture = host::Texture::Create(w, h, host::PixelFormat::RGBA8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) texture->Set(x, y, {255, 255, 255, 255});
  }
  auto sprite = host::Sprite::FromTexture(texture, "white");
  sprite->pixelsPerUnit = 100.0f;
  return sprite;
}

/// Lit pixels of one row of a frame: first and last x, or {-1, -1}.
std::pair<int, int> LitSpan(const host::Texture& frame, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < frame.Width(); ++x) {
    if (frame.At(x, y).r < 128) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

}  // namespace

TEST(Render, AFloorQuadSeenInPerspectiveNarrowsTowardTheHorizon) {
  Scene scene(540, 960);
  host::QuadRenderer* floor = nullptr;
  host::BlobShadow* shadow = nullptr;
  scene.Build([&] {
    scene.camera->orthographic = false;
    scene.camera->fieldOfView = 60.0f;
    scene.camera->Object().transform.localPosition = {0.0f, 2.0f, -4.0f};
    host::GameObject& o = scene.app.engine.CreateObject("Floor");
    // 2 × 8 units lying on y = 0 from z = 0 to z = 8 (the pivot at the near edge).
    o.transform.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    floor = &o.AddComponent<host::QuadRenderer>();
    auto sprite = WhiteSprite(200, 800);
    sprite->pivot = {0.5f, 0.0f};
    floor->sprite = sprite;
  });
  auto frame = scene.Frame();
  // The camera at height 2, 4 units behind the near edge: that edge is 2 ÷ 4 below the centre
  // line (tan), at 1/√3 per half screen; the far edge 2 ÷ 12 below.
  const float halfTan = std::tan(glm::radians(30.0f));
  const int nearY = 480 + static_cast<int>(480.0f * (2.0f / 4.0f) / halfTan);
  const int farY = 480 + static_cast<int>(480.0f * (2.0f / 12.0f) / halfTan);
  const auto nearSpan = LitSpan(*frame, nearY - 3);
  const auto farSpan = LitSpan(*frame, farY + 3);
  ASSERT_GE(nearSpan.first, 0);
  ASSERT_GE(farSpan.first, 0);
  // Width in pixels of 2 units at depth d: 2 ÷ (d · tan 30°) × 480.
  EXPECT_NEAR(nearSpan.second - nearSpan.first, 2.0f / (4.0f * halfTan) * 480.0f, 12.0f);
  EXPECT_NEAR(farSpan.second - farSpan.first, 2.0f / (12.0f * halfTan) * 480.0f, 6.0f);
  EXPECT_EQ(LitSpan(*frame, farY - 6).first, -1);  // nothing above the far edge
  EXPECT_EQ(LitSpan(*frame, 100).first, -1);

  // A shadow under an object: full at rest, fading over the last part of its reach, gone past it.
  floor->Object().SetActive(false);
  scene.Build([&] {
    host::GameObject& o = scene.app.engine.CreateObject("Heart");
    o.transform.localPosition = {0.0f, 0.5f, 4.0f};
    shadow = &o.AddComponent<host::BlobShadow>();
    shadow->sprite = WhiteSprite(100, 100);
    shadow->color = {1, 1, 1, 1};
    shadow->size = {1.0f, 1.0f};
    shadow->farClipPlane = 2.0f;
  });
  const int shadowY = 480 + static_cast<int>(480.0f * (2.0f / 8.0f) / halfTan);
  EXPECT_FLOAT_EQ(shadow->Strength(), 1.0f);
  EXPECT_GT(scene.Frame()->At(270, shadowY).r, 200);
  shadow->farClipPlane = 0.65f;  // half way through its fade
  EXPECT_NEAR(shadow->Strength(), 0.5f, 1e-4f);
  const int half = scene.Frame()->At(270, shadowY).r;
  EXPECT_GT(half, 90);
  EXPECT_LT(half, 170);
  shadow->farClipPlane = 0.4f;  // the ground is out of its reach
  EXPECT_FLOAT_EQ(shadow->Strength(), 0.0f);
  EXPECT_LT(scene.Frame()->At(270, shadowY).r, 20);
}
