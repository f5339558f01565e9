#include <gtest/gtest.h>

#include <cstdlib>

#include "character/MochiRig.h"
#include "host/image/ImageCodec.h"
#include "host/os/RenderDevice.h"
#include "host/render/RenderSystem.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

struct Scene {
  platform::headless::HeadlessApp app;
  host::Camera* camera = nullptr;

  explicit Scene(int w = 1080, int h = 1920) {
    app.platform.os.screen.width = w;
    app.platform.os.screen.height = h;
    app.engine.Build([&] {
      host::GameObject& cam = app.engine.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.transform.localPosition = {0.0f, 0.0f, -10.0f};
      camera = &cam.AddComponent<host::Camera>();
      camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    });
  }
  host::SpriteRenderer& AddSprite(const std::string& sheet, const std::string& name, glm::vec3 at) {
    host::GameObject& o = app.engine.CreateObject(name);
    o.transform.localPosition = at;
    auto& r = o.AddComponent<host::SpriteRenderer>();
    r.sprite = app.engine.Service<host::SpriteLibrary>().Load(sheet, name);
    return r;
  }
  std::shared_ptr<host::Texture> Frame() {
    app.Step();
    return app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  }
};

bool MochiPink(glm::u8vec4 c) {
  // Mochi's skins and blush: red high, clearly above green, blue above green.
  return c.r >= 225 && c.r >= c.g + 20 && c.b >= c.g;
}

}  // namespace

TEST(Render, HomeRoomWithMochiShowsMochiWhereMochiStands) {
  Scene scene;
  scene.AddSprite("Sprite/room", "room_home", {0, 0, 0});
  auto background = scene.Frame();

  host::GameObject& character = scene.app.engine.Instantiate(mochi::MochiPrefab());
  character.transform.localPosition = {0.0f, -2.5f, -1.0f};  // root 480 px below the centre
  EXPECT_EQ(character.ChildCount(), 7u);  // shadow, body, head, two arms, two legs
  EXPECT_EQ(character.GetComponentsInChildren<host::SpriteRenderer>(true).size(), 23u);
  if (const char* dump = std::getenv("MOCHI_RENDER_DUMP")) {
    scene.app.Step();
    host::SavePngFile(*scene.app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8), dump);
  }
  auto frame = scene.Frame();
  ASSERT_TRUE(background && frame);

  // Mochi spans about 590 x 710 reference pixels above its root (x 540, y 1440 from the top).
  const glm::ivec2 root{540, 1440};
  const int left = root.x - 310, right = root.x + 310, top = root.y - 740, bottom = root.y + 60;
  int changedInside = 0, changedOutside = 0, pinkInside = 0, inside = 0;
  for (int y = 0; y < 1920; ++y) {
    for (int x = 0; x < 1080; ++x) {
      const bool in = x >= left && x < right && y >= top && y < bottom;
      const bool changed = frame->At(x, y) != background->At(x, y);
      if (in) {
        ++inside;
        changedInside += changed;
        pinkInside += MochiPink(frame->At(x, y));
      } else {
        changedOutside += changed;
      }
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, inside / 3);
  EXPECT_GT(pinkInside, inside / 4);
  // The forehead, the belly and a cheek are Mochi's colours; the wall beside Mochi is not.
  EXPECT_TRUE(MochiPink(frame->At(540, 780)));
  EXPECT_TRUE(MochiPink(frame->At(370, 1025)));
  EXPECT_FALSE(MochiPink(frame->At(100, 700)));
  EXPECT_EQ(frame->At(100, 700), background->At(100, 700));
  // The belly is cream, not skin.
  const glm::u8vec4 belly = frame->At(540, 1280);
  EXPECT_GT(belly.g, 225);

  // Closing the eyes swaps the eye pictures: the pupil's dark pixels go.
  auto* rig = character.GetComponent<mochi::MochiRig>();
  ASSERT_TRUE(rig);
  auto dark = [](const host::Texture& t) {
    int n = 0;
    for (int y = 910; y < 1030; ++y) {
      for (int x = 395; x < 485; ++x) n += t.At(x, y).r < 90;
    }
    return n;
  };
  const int openDark = dark(*frame);
  rig->SetEyes(mochi::MochiEyes::Closed);
  auto closed = scene.Frame();
  EXPECT_GT(openDark, 1000);
  EXPECT_LT(dark(*closed), openDark / 2);
}

TEST(Render, SameSceneAtHalfTheScreenIsTheSamePictureHalved) {
  auto render = [](int w, int h) {
    Scene s(w, h);
    s.AddSprite("Sprite/room", "room_home", {0, 0, 0});
    s.app.engine.Instantiate(mochi::MochiPrefab()).transform.localPosition = {0, -2.5f, -1};
    return s.Frame();
  };
  auto a = render(1080, 1920);
  auto b = render(540, 960);
  ASSERT_EQ(b->Width(), 540);
  double error = 0.0;
  for (int y = 0; y < 960; y += 3) {
    for (int x = 0; x < 540; x += 3) {
      for (int c = 0; c < 3; ++c)
        error += std::abs(int(b->At(x, y)[c]) - int(a->At(2 * x, 2 * y)[c]));
    }
  }
  EXPECT_LT(error / (3.0 * 180 * 320), 12.0);
  EXPECT_TRUE(MochiPink(b->At(270, 390)));
}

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
  host::GameObject& character =
      scene.app.engine.Instantiate(mochi::MochiPrefab({"Sprite/nowhere"}));
  EXPECT_EQ(character.ChildCount(), 0u);
  auto frame = scene.Frame();
  EXPECT_EQ(frame->At(540, 960), glm::u8vec4(0, 0, 0, 255));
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
