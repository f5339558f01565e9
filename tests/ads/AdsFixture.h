#pragma once
// A headless app whose configuration host is a loopback server serving house ads, with the
// advertising configuration already held, two plain scenes to travel between and "AdsScene".

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsLoader.h"
#include "ads/AdsTransition.h"
#include "ads/HouseAdsSdk.h"
#include "ads/HouseAdsView.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "host/image/ImageCodec.h"
#include "host/thread/TimerService.h"
#include "host/ui/Canvas.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"
#include "support/TestServer.h"

namespace mochi::test {

/// A PNG of one colour.
inline std::string PngBytes(int width, int height, glm::u8vec4 colour) {
  auto texture = host::Texture::Create(width, height, host::PixelFormat::RGBA8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->Set(x, y, colour);
  }
  const auto bytes = host::EncodePng(*texture);
  return std::string(bytes.begin(), bytes.end());
}

/// An ad unit file with one creative per picture name, each linking to `link`.
inline std::string AdFile(std::initializer_list<const char*> pictures,
                          const std::string& link = "https://example.com/apps/mochi-piano") {
  std::string creatives;
  for (const char* picture : pictures) {
    if (!creatives.empty()) creatives += ",";
    creatives += std::string(R"({"picture": ")") + picture + R"(", "link": ")" + link + R"("})";
  }
  return R"({"creatives": [)" + creatives + "]}";
}

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    app.platform.os.screen = {540, 960, 160.0f, 960};
    app.engine.Settings().Set(std::string(setting::kConfigHost), server.Base() + "/files");
    // The ads' own behaviour, links opened at once; the gate in front of them has its own tests.
    app.engine.Settings().Set(std::string(setting::kParentalGate), "off");
    DataManager& data = DataManager::Manager();
    ModelAdsConfig ads;
    ads.appId = "mochi-test";
    ads.timeBetweenAds = 60;
    ads.hasBanner = true;
    data.adsConfig = ads;
    data.adsConfigParameters = std::map<std::string, std::string>{
        {"Splash", "unit-splash"}, {"interstitial", "unit-inter"}, {"banner", "unit-banner"}};
    data.nextScene = "Home";
    for (const char* name : {"Home", "Room"}) {
      app.engine.Scenes().Register(name, [name](host::Engine& e) { e.CreateObject(name); });
    }
    RegisterAdsScene(app.engine.Scenes());
    server.Serve("ads/unit-splash.json", AdFile({"ads/splash.png"}));
    server.Serve("ads/unit-inter.json", AdFile({"ads/inter.png"}));
    server.Serve("ads/unit-banner.json", AdFile({"ads/banner.png"}));
    server.Serve("ads/splash.png", PngBytes(90, 160, {255, 200, 90, 255}));
    server.Serve("ads/inter.png", PngBytes(90, 160, {140, 210, 200, 255}));
    server.Serve("ads/banner.png", PngBytes(200, 50, {217, 80, 122, 255}));
  }

  AdsLoader& Loader() { return AdsLoader::Get(); }
  HouseAdsSdk& Sdk() { return static_cast<HouseAdsSdk&>(AdsSdk::Of(app.engine)); }
  host::Console& Console() { return app.engine.Console(); }
  bool Until(const std::function<bool()>& done) { return WaitUntil(app, done); }
  std::string Scene() { return app.engine.Scenes().ActiveSceneName(); }
  /// Engine seconds at a low frame rate (long waits stay cheap); due timers fire.
  void Wait(double seconds) {
    app.RunSeconds(seconds, 10.0);
    app.engine.Timers().Flush();
  }
  /// Leaves through the transition scene to `next` and runs a few frames.
  void Change(const std::string& next) {
    DataManager::Manager().nextScene = next;
    app.engine.Scenes().LoadScene("AdsScene");
    app.RunFrames(3);
  }
  /// Taps a UI element of the ads' overlay at its centre.
  void TapUi(const std::string& path) {
    host::GameObject* object = app.engine.Find("HouseAds/" + path);
    ASSERT_TRUE(object) << path;
    auto* box = object->GetComponent<host::RectTransform>();
    glm::vec2 corners[4];
    box->CanvasCorners(corners);
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f * box->GetCanvas()->ScaleFactor();
    app.platform.touches.Down(0, centre);
    app.Step();
    app.platform.touches.Up(0, centre);
    app.Step();
  }
  /// Waits for the close button and presses it.
  void CloseInterstitial() {
    app.RunSeconds(1.6);
    ASSERT_TRUE(HouseAdsView::InScene(app.engine).CloseButtonShown());
    TapUi("Interstitial/CloseButton");
    app.RunFrames(3);
  }

  TestServer server;
  platform::headless::HeadlessApp app;
};

}  // namespace mochi::test
