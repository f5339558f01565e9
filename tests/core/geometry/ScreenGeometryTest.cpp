// Screen geometry: the distance conversions between pixels, UI units and scene units, banner
// heights in pixels, and the resize that keeps a scene's blocks clear of the banner and of the
// navigation strip, at phone and tablet shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/BannerManager.h"
#include "core/geometry/CanvasWidthFit.h"
#include "core/geometry/FrustumWidthFit.h"
#include "core/geometry/TalkingUtils.h"
#include "core/geometry/UIScreenResizer.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using mochi::TalkingUtils;

/// The advertising SDK's side of the banner, at a fixed height: what the layout reads of it.
class FixedBanner : public mochi::AdsBanner {
 public:
  bool top = false;
  int height = 0;
  std::vector<bool> toggles;
  bool IsBannerTop() override { return top; }
  void SetBannerTop(bool t) override { top = t; }
  int GetBannerHeightInPixels() override { return height; }
  void ToggleBanner(bool show) override { toggles.push_back(show); }
  void LoadBanner() override {}
};

struct Screen {
  int width, height;
  float dpi;
  int fullDisplayHeight;
};

class Geometry : public ::testing::Test {
 protected:
  platform::headless::HeadlessApp app;
  host::Canvas* canvas = nullptr;
  host::Camera* camera = nullptr;

  /// A scene with the main camera (orthographic size 5) and a canvas; the canvas box is
  /// `reference` matched by height (1: its height is always the reference height).
  void Build(Screen screen, glm::vec2 reference = {1080.0f, 1920.0f}, float match = 0.5f) {
    app.platform.os.screen = {screen.width, screen.height, screen.dpi, screen.fullDisplayHeight};
    app.engine.Build([&] {
      host::GameObject& cam = app.engine.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      camera = &cam.AddComponent<host::Camera>();
      camera->orthographic = true;
      camera->orthographicSize = 5.0f;
      host::GameObject& root = host::CreateCanvas(app.engine, "Canvas");
      canvas = root.GetComponent<host::Canvas>();
      canvas->referenceResolution = reference;
      canvas->matchWidthOrHeight = match;
    });
  }
};

TEST_F(Geometry, DistancesConvertBetweenPixelsUiAndSceneUnits) {
  // A canvas 1080 units tall on a screen 1920 pixels tall; the camera's view is 10 units tall.
  Build({1080, 1920, 420.0f, 1920}, {1080.0f, 1080.0f}, 1.0f);
  ASSERT_FLOAT_EQ(canvas->Size().y, 1080.0f);
  const TalkingUtils& utils = TalkingUtils::Manager();
  EXPECT_FLOAT_EQ(utils.DistanceFromPixelsToUi(*canvas, 100.0f), 56.25f);
  EXPECT_FLOAT_EQ(utils.DistanceFromUiToPixels(*canvas, 56.25f), 100.0f);
  EXPECT_FLOAT_EQ(utils.DistanceFromPixelsToScene(192.0f), 1.0f);
  EXPECT_FLOAT_EQ(utils.DistanceFromSceneToPixels(1.0f), 192.0f);
  EXPECT_FLOAT_EQ(utils.DistanceFromUiToScene(*canvas, 108.0f), 1.0f);
  EXPECT_FLOAT_EQ(utils.DistanceFromSceneToUi(*canvas, 1.0f), 108.0f);
  // The scene height follows the camera.
  camera->orthographicSize = 2.5f;
  EXPECT_FLOAT_EQ(utils.DistanceFromPixelsToScene(192.0f), 0.5f);
  EXPECT_FALSE(utils.IsIPhoneX());
}

TEST_F(Geometry, BannerHeightsInPixelsRoundHalvesToEven) {
  struct Case {
    float dpi;
    int screenHeight;
    float points;  // BannerSizeToPixels' argument
    int banner;    // BannerSizeToPixels
    int smart;     // SmartBannerSizeToPixels
  };
  const Case cases[] = {
      {400.0f, 1920, 50.0f, 100, 225},  // factor 2.5 rounds to 2; 768 points: 90 × 2.5
      {420.0f, 1920, 50.0f, 150, 236},  // factor 2.625 rounds to 3; 90 × 2.625 = 236.25
      {480.0f, 1920, 50.0f, 150, 150},  // 640 points: 50 points, factor 3
      {160.0f, 800, 50.0f, 50, 90},     // 800 points: 90
      {320.0f, 800, 50.0f, 100, 64},    // exactly 400 points: 32
      {560.0f, 2560, 50.0f, 200, 315},  // factor 3.5 rounds to 4; 731 points: 90 × 3.5
      {172.5f, 400, 32.0f, 32, 34},     // 371 points: 32 × 1.078125 = 34.5 rounds to 34
      {187.5f, 400, 32.0f, 32, 38},     // 341 points: 32 × 1.171875 = 37.5 rounds to 38
      {168.0f, 1000, 32.0f, 32, 94},    // 952 points: 90 × 1.05 = 94.5 rounds to 94
      {168.0f, 756, 50.0f, 50, 52},     // exactly 720 points: 50 × 1.05 = 52.5 rounds to 52
      {168.0f, 757, 50.0f, 50, 94},     // a pixel more: 90 points
      {168.0f, 420, 50.0f, 50, 34},     // exactly 400 points: 32 × 1.05 = 33.6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dpi " + std::to_string(c.dpi) + ", height " + std::to_string(c.screenHeight));
    app.platform.os.screen = {1080, c.screenHeight, c.dpi, c.screenHeight};
    EXPECT_EQ(TalkingUtils::Manager().BannerSizeToPixels(c.points), c.banner);
    EXPECT_EQ(TalkingUtils::Manager().SmartBannerSizeToPixels(), c.smart);
  }
  EXPECT_EQ(mochi::RoundHalfToEven(150.5f), 150);
  EXPECT_EQ(mochi::RoundHalfToEven(151.5f), 152);
}

/// A scene laid out as a top block and a bottom block, with its resizer and a banner of the
/// SDK's side plugged in.
class Resize : public Geometry {
 protected:
  FixedBanner banner;
  host::RectTransform* mainUi = nullptr;
  host::RectTransform* bottomUi = nullptr;

  void PlugBanner(bool hasBanner, bool top, int bannerPx) {
    mochi::AdsBanner::Use(app.engine, [this]() -> mochi::AdsBanner& { return banner; });
    banner.top = top;
    banner.height = bannerPx;
    if (hasBanner) {
      mochi::DataManager::Manager().adsConfig = mochi::ModelAdsConfig{.hasBanner = true};
    }
  }
  /// The blocks at `mainAt` and `bottomAt` with a resizer over them; runs the frame it starts in.
  void Blocks(glm::vec2 mainAt = {}, glm::vec2 bottomAt = {}) {
    app.engine.Build([&] {
      host::GameObject& root = canvas->Object();
      mainUi = host::CreateUiElement(app.engine, "Main", root).GetComponent<host::RectTransform>();
      mainUi->Stretch();
      mainUi->anchoredPosition = mainAt;
      bottomUi =
          host::CreateUiElement(app.engine, "Bottom", root).GetComponent<host::RectTransform>();
      bottomUi->Place({0.5f, 0.0f}, bottomAt, {1080.0f, 300.0f});
      auto& resizer = app.engine.CreateObject("Controller").AddComponent<mochi::UIScreenResizer>();
      resizer.mainUi = mainUi->RefAs<host::RectTransform>();
      resizer.bottomUi = bottomUi->RefAs<host::RectTransform>();
      resizer.canvas = canvas->RefAs<host::Canvas>();
    });
    app.Step();
  }
  const host::Console& Log() { return app.engine.Console(); }
};

struct ResizeCase {
  const char* name;
  Screen screen;
  bool hasBanner;
  bool top;
  float mainDownPx;  // how far the top block moves down, in screen pixels
  float bottomUpPx;  // how far the bottom block moves up
};

class ResizeShapes : public Resize, public ::testing::WithParamInterface<ResizeCase> {};

// The banner is the smart banner of each screen: 236 pixels on the phone at 420 dpi (90 points),
// 180 on the tablet at 320 dpi. The strips are 120 and 96 pixels.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndTablet, ResizeShapes,
    ::testing::Values(
        ResizeCase{"PhoneNoBanner", {1080, 1920, 420.0f, 1920}, false, false, 0, 0},
        ResizeCase{"PhoneBottomBanner", {1080, 1920, 420.0f, 1920}, true, false, 0, 236},
        ResizeCase{"PhoneTopBanner", {1080, 1920, 420.0f, 1920}, true, true, 236, 0},
        ResizeCase{"PhoneStrip", {1080, 1920, 420.0f, 2040}, false, false, 0, 120},
        ResizeCase{"PhoneBottomBannerAndStrip", {1080, 1920, 420.0f, 2040}, true, false, 0, 356},
        ResizeCase{"PhoneTopBannerAndStrip", {1080, 1920, 420.0f, 2040}, true, true, 236, 120},
        ResizeCase{"TabletNoBanner", {1536, 2048, 320.0f, 2048}, false, false, 0, 0},
        ResizeCase{"TabletBottomBanner", {1536, 2048, 320.0f, 2048}, true, false, 0, 180},
        ResizeCase{"TabletBottomBannerAndStrip", {1536, 2048, 320.0f, 2144}, true, false, 0, 276},
        ResizeCase{"TabletTopBannerAndStrip", {1536, 2048, 320.0f, 2144}, true, true, 180, 96}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ResizeShapes, BlocksMoveClearOfTheBannerAndTheNavigationStrip) {
  const ResizeCase& c = GetParam();
  app.platform.os.screen = {c.screen.width, c.screen.height, c.screen.dpi,
                            c.screen.fullDisplayHeight};
  PlugBanner(c.hasBanner, c.top, TalkingUtils::Manager().SmartBannerSizeToPixels());
  ASSERT_EQ(banner.height, c.screen.dpi == 420.0f ? 236 : 180);
  Build(c.screen);
  Blocks();
  const float unitsPerPixel = canvas->Size().y / static_cast<float>(c.screen.height);
  EXPECT_FLOAT_EQ(mainUi->anchoredPosition.x, 0.0f);
  EXPECT_NEAR(mainUi->anchoredPosition.y, -c.mainDownPx * unitsPerPixel, 1e-3f);
  EXPECT_NEAR(bottomUi->anchoredPosition.y, c.bottomUpPx * unitsPerPixel, 1e-3f);
  // Once, at start: later frames (and a banner measured again) change nothing.
  banner.height = 999;
  app.RunFrames(3);
  EXPECT_NEAR(bottomUi->anchoredPosition.y, c.bottomUpPx * unitsPerPixel, 1e-3f);
}

TEST_F(Resize, LogsWhereEachBlockWent) {
  // A top banner of 150 pixels on a 1920-pixel screen with a canvas 1080 units tall moves the top
  // block down by 84.375 units; a strip of 120 pixels raises the bottom block by 67.5.
  PlugBanner(true, true, 150);
  Build({1080, 1920, 420.0f, 2040}, {1080.0f, 1080.0f}, 1.0f);
  Blocks({10.0f, 500.0f}, {0.0f, -400.0f});
  EXPECT_FLOAT_EQ(mainUi->anchoredPosition.y, 500.0f - 84.375f);
  EXPECT_FLOAT_EQ(bottomUi->anchoredPosition.y, -400.0f + 67.5f);
  for (const char* line : {"Screen has top banner, going to move main ui from (10.0, 500.0)",
                           "Screen has top banner, moved main ui to (10.0, 415.6)",
                           "Screen has reserved space: 120 going to move bottom ui from (0.0, "
                           "-400.0)",
                           "Screen has reserved space: moved bottom ui to (0.0, -332.5)"}) {
    EXPECT_TRUE(Log().Contains(line)) << line;
  }
  EXPECT_FALSE(Log().Contains("bottom banner"));
}

TEST_F(Resize, WithoutABannerInTheConfigurationOnlyTheStripCounts) {
  PlugBanner(false, false, 236);
  Build({1080, 1920, 420.0f, 1920});
  Blocks();
  EXPECT_EQ(bottomUi->anchoredPosition, glm::vec2(0.0f));
  EXPECT_EQ(mainUi->anchoredPosition, glm::vec2(0.0f));
  EXPECT_FALSE(Log().Contains("Screen has"));
}

TEST_F(Resize, MissingBlocksAreReportedAndNothingMoves) {
  Build({1080, 1920, 420.0f, 2040});
  host::RectTransform* bottom = nullptr;
  app.engine.Build([&] {
    bottom = host::CreateUiElement(app.engine, "Bottom", canvas->Object())
                 .GetComponent<host::RectTransform>();
    auto& r = app.engine.CreateObject("Controller").AddComponent<mochi::UIScreenResizer>();
    r.bottomUi = bottom->RefAs<host::RectTransform>();
    r.canvas = canvas->RefAs<host::Canvas>();
  });
  app.Step();
  EXPECT_TRUE(Log().ContainsError(
      "Can't resize UI, null checks: mainUI False\ncanvas True\nbottomUI True"));
  EXPECT_EQ(bottom->anchoredPosition, glm::vec2(0.0f));
}

TEST_F(Resize, BannerManagerShowsAndHidesTheBannerOnTheBus) {
  mochi::AdsBanner::Use(app.engine, [this]() -> mochi::AdsBanner& { return banner; });
  Build({1080, 1920, 420.0f, 1920});
  app.engine.Build([&] {
    auto& m = app.engine.CreateObject("Controller").AddComponent<mochi::BannerManager>();
    m.mainUi = canvas->GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
    m.bottomUi = m.mainUi;
    m.canvas = canvas->RefAs<host::Canvas>();
  });
  app.Step();
  mochi::EventManager::Manager().Send(mochi::Evento::SHOW_BANNER);
  mochi::EventManager::Manager().Send(mochi::Evento::HIDE_BANNER);
  EXPECT_EQ(banner.toggles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Log().Contains(">ADS show banner"));
  EXPECT_TRUE(Log().Contains(">ADS hide banner"));
}

TEST(ScreenShapes, CanvasesAndPerspectiveViewsKeepTheReferenceWidthOnTallScreens) {
  // A canvas keeps at least the reference's 1080 units across; a perspective camera at least
  // the reference's horizontal view. Screens as wide as the reference's shape or wider keep the
  // scene's own match and field of view.
  const struct {
    Screen screen;
    float canvasWidth;  // UI units
    float fieldOfView;  // degrees
  } cases[] = {
      {{1080, 1920, 420.0f, 1920}, 1080.0f, 60.0f},
      {{540, 960, 160.0f, 960}, 1080.0f, 60.0f},
      {{1080, 2400, 420.0f, 2520}, 1080.0f, 71.6f},  // 2 atan(tan 30° × 1.25)
      {{1536, 2048, 320.0f, 2048}, 1246.9f, 60.0f},  // match 0.5: wider than the reference
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    platform::headless::HeadlessApp fresh;
    fresh.platform.os.screen = {c.screen.width, c.screen.height, c.screen.dpi,
                                c.screen.fullDisplayHeight};
    host::Canvas* ui = nullptr;
    host::Camera* view = nullptr;
    fresh.engine.Build([&] {
      host::GameObject& cam = fresh.engine.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      view = &cam.AddComponent<host::Camera>();
      view->orthographic = false;
      cam.AddComponent<mochi::FrustumWidthFit>().referenceFieldOfView = 60.0f;
      host::GameObject& root = host::CreateCanvas(fresh.engine, "Canvas");
      root.AddComponent<mochi::CanvasWidthFit>();
      ui = root.GetComponent<host::Canvas>();
    });
    fresh.RunFrames(1);
    EXPECT_NEAR(ui->Size().x, c.canvasWidth, 0.5f);
    EXPECT_NEAR(view->fieldOfView, c.fieldOfView, 0.05f);
    const float across = std::tan(view->fieldOfView * 3.14159265f / 360.0f) * view->Aspect();
    EXPECT_GE(across, std::tan(30.0f * 3.14159265f / 180.0f) * 1080.0f / 1920.0f - 1e-4f);
  }
}

}  // namespace
