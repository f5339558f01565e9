// House ads: what the server serves decides what the loader hears; the banner across the screen
// at its edge; links opened only when http or https.

#include <optional>

#include "ads/AdsFixture.h"
#include "core/geometry/TalkingUtils.h"
#include "host/os/RenderDevice.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi::test {
namespace {

// Each case spoils one of the two files a load needs, the ad unit file or the picture it names,
// and expects the reason as text in three places: the caller's handler, the loader's log and the
// loader's state afterwards. The two 404 cases give the same message because a missing unit file
// and a missing picture both fail as an HTTP request.
TEST_F(AdsTest, WhatTheServerServesReachesTheFailedHandler) {
  struct Case {
    const char* name;
    std::function<void(TestServer&)> serve;
    const char* message;
  } cases[] = {
      {"no fill", [](TestServer& s) { s.Serve("ads/unit-inter.json", R"({"creatives": []})"); },
       "No fill"},
      {"404", [](TestServer& s) { s.Remove("ads/unit-inter.json"); }, "Network error: HTTP 404"},
      {"broken picture", [](TestServer& s) { s.Serve("ads/inter.png", "not a picture"); },
       "Broken picture"},
      {"missing picture", [](TestServer& s) { s.Remove("ads/inter.png"); },
       "Network error: HTTP 404"},
      {"not an ad file", [](TestServer& s) { s.Serve("ads/unit-inter.json", "[1, 2]"); },
       "Invalid ad file"},
  };
  AdsLoader& loader = Loader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.serve(server);
    std::string failure;
    // CacheInterstitial sends no request while this flag is up, so it is lowered to make sure that
    // each case really loads.
    loader.isLoadedInterstitial = false;
    loader.CacheInterstitial("interstitial", false, {}, [&](const std::string& m) { failure = m; });
    // The failure arrives some frames later through the handler, so the wait runs frames until the
    // text is filled in. An empty message would never end the wait as a success.
    ASSERT_TRUE(Until([&] { return !failure.empty(); }));
    EXPECT_EQ(failure, c.message);
    EXPECT_TRUE(Console().Contains(
        std::string("--->ADS HandleFailedToReceiveAd event received with message: ") + c.message));
    EXPECT_FALSE(loader.isLoadedInterstitial);
    // The flag belongs to the loader and IsLoaded to the SDK's ad. They can differ for a while,
    // since the SDK's event reaches the loader later, so both are checked along with a refused
    // show.
    EXPECT_FALSE(loader.interstitial->IsLoaded());
    EXPECT_FALSE(loader.ShowInterstitial());
    // Both good files go back after every case because a case replaces only one of them. Without
    // this, the unit file removed by "404" would still be missing in "broken picture", which would
    // then report HTTP 404 instead of the picture's own fault.
    server.Serve("ads/unit-inter.json", AdFile({"ads/inter.png"}));
    server.Serve("ads/inter.png", PngBytes(90, 160, {140, 210, 200, 255}));
  }
}

// The transition asks for an ad but does not wait for it. The scene has to be "Room" after three
// frames while the answer is still on its way, and the ad that comes later is kept for the
// following change.
TEST_F(AdsTest, ASlowAnswerNeverHoldsTheTransitionBack) {
  server.Serve("ads/unit-inter.json", AdFile({"ads/inter.png"}), 200, 1500);
  AdsLoader& loader = Loader();
  // Starting the count at 2 lands on the kind of change that requests an "interstitial" when none
  // is loaded. It also skips the change that would start the pacing timer, so the late ad may be
  // shown at the very next change.
  loader.timesSceneChange = 2;
  Change("Room");  // asks for an interstitial, goes on at once
  EXPECT_EQ(Scene(), "Room");
  EXPECT_FALSE(loader.isLoadedInterstitial);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  Change("Home");  // the late ad is held and shown at the next change
  EXPECT_TRUE(HouseAdsView::InScene(app.engine).InterstitialShown());
}

TEST_F(AdsTest, TheBannerSitsAtItsEdgeAcrossTheScreen) {
  AdsLoader& loader = Loader();
  loader.ToggleBanner(true);  // before LoadBanner: only the log line
  EXPECT_TRUE(Console().Contains("--->ADS banner toggle, visible? True"));
  loader.isBannerTop = false;
  loader.LoadBanner();
  EXPECT_EQ(loader.bannerViewHeight, 90.0f);  // 540 x 960 at 160 dpi: 960 points, 90 points
  ASSERT_TRUE(Until([&] { return HouseAdsView::InScene(app.engine).BannerShown(); }));
  EXPECT_TRUE(Console().Contains("--->ADS HandleAdLoadedBanner event received"));
  EXPECT_EQ(loader.GetBannerHeightInPixels(), 90);
  EXPECT_TRUE(Console().Contains("bannerView: 90"));
  // A frame has to be drawn after the banner is switched on, or the screen read back would not
  // show it yet.
  app.Step();
  auto screen = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  ASSERT_TRUE(screen);
  // The creative (raspberry) fills the band's middle; the cream band runs to both sides.
  EXPECT_EQ(screen->At(270, 960 - 40), (glm::u8vec4{217, 80, 122, 255}));
  // Fitted into the 540 x 90 band, the 200 x 50 creative can be at most 90 / 50 × 200 = 360 pixels
  // wide, from x = 90 to x = 450. So x = 270 falls on the creative and x = 10 on the band beside
  // it.
  EXPECT_EQ(screen->At(10, 960 - 40), (glm::u8vec4{255, 248, 236, 255}));
  // 95 pixels up from the bottom is just above the 90 pixel band, where the creative must not
  // reach.
  EXPECT_NE(screen->At(270, 960 - 95), (glm::u8vec4{217, 80, 122, 255}));

  loader.isBannerTop = true;
  // Toggling applies the edge as well as the visibility: a banner already loaded moves to the top
  // without another request, and its old place at the bottom is free again.
  loader.ToggleBanner(true);
  app.Step();
  screen = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  EXPECT_EQ(screen->At(270, 40), (glm::u8vec4{217, 80, 122, 255}));
  EXPECT_NE(screen->At(270, 960 - 40), (glm::u8vec4{217, 80, 122, 255}));

  loader.ToggleBanner(false);
  EXPECT_TRUE(Console().Contains("--->ADS banner toggle, visible? False"));
  EXPECT_FALSE(HouseAdsView::InScene(app.engine).BannerShown());
  loader.LoadBanner();  // one banner per process
  EXPECT_EQ(server.Requests("/files/ads/unit-banner.json"), 1);
}

// The height in points is pixels × 160 / dpi. Up to 400 points the banner is 32 points tall, up to
// 720 it is 50, above that 90, and the result is turned back into pixels. For 757 pixels at 168
// dpi that is about 721 points, so 90 × 1.05 = 94.5. The table expects 52.5 as 52 and 94.5 as 94
// but 33.6 as 34, so cutting off the fraction would not do.
TEST_F(AdsTest, TheSdksBannerIsAsTallAsTheSmartBannerRuleAtAndAroundItsThresholds) {
  // Screens exactly 720 and 400 points tall take the smaller banner, one pixel more the larger.
  const struct {
    int height;
    float dpi;
    int banner;
  } cases[] = {
      {756, 168.0f, 52},   {757, 168.0f, 94},  // 720 points at factor 1.05: 50 × 1.05 = 52.5
      {420, 168.0f, 34},   {421, 168.0f, 52},  // 400 points: 32 × 1.05 = 33.6
      {1440, 320.0f, 100}, {1441, 320.0f, 180}, {800, 320.0f, 64}, {960, 160.0f, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " px at " + std::to_string(c.dpi) + " dpi");
    app.platform.os.screen = {540, c.height, c.dpi, c.height};
    // No ad is loaded here: the height follows from the screen alone, which is why the screen is
    // set first. TalkingUtils must give the same number as the SDK, since both describe the same
    // banner.
    const auto banner = Sdk().CreateBanner("unit-banner", AdPosition::Bottom);
    EXPECT_EQ(banner->GetHeightInPixels(), static_cast<float>(c.banner));
    EXPECT_EQ(TalkingUtils::Manager().SmartBannerSizeToPixels(), c.banner);
  }
}

// "picture" is the fallback and "pictures" overrides it by language code. French has no entry, so
// it gets the plain picture and the English mark, while Spanish and Portuguese get their own.
TEST_F(AdsTest, ACreativeAndItsAdMarkAreWordedInTheDeviceLanguage) {
  server.Serve("ads/unit-inter.json",
               R"({"creatives": [{"picture": "ads/inter.png", "link": "https://example.com/a",)"
               R"( "pictures": {"es": "ads/inter.es.png", "pt": "ads/inter.pt.png"}}]})");
  server.Serve("ads/inter.es.png", PngBytes(90, 160, {129, 199, 132, 255}));
  server.Serve("ads/inter.pt.png", PngBytes(90, 160, {100, 181, 246, 255}));
  struct Case {
    host::SystemLanguage language;
    glm::u8vec4 colour;  // which picture came
    const char* mark;
  };
  const Case cases[] = {{host::SystemLanguage::English, {140, 210, 200, 255}, "Ad"},
                        {host::SystemLanguage::Spanish, {129, 199, 132, 255}, "Anuncio"},
                        {host::SystemLanguage::Portuguese, {100, 181, 246, 255}, "Anúncio"},
                        {host::SystemLanguage::French, {140, 210, 200, 255}, "Ad"}};
  // ReadLanguages is a sequence and needs a component to run on; this object exists only for that.
  auto& runner = app.engine.CreateObject("Runner").AddComponent<host::Component>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    app.platform.os.language = c.language;
    bool read = false;
    // The words are read again after each change of the device language, and the wait below makes
    // sure they are in before the mark is shown.
    runner.StartSequence(DataManager::Manager().ReadLanguages([&](bool ok) { read = ok; }));
    ASSERT_TRUE(Until([&] { return read; }));
    std::optional<HouseAdsSdk::Creative> got;
    // Loading straight from the SDK leaves out the loader's pacing and its holding of a loaded ad,
    // so every language gets a fresh load and the creative itself can be examined.
    auto load = Sdk().StartLoad("unit-inter", [&](HouseAdsSdk::Creative creative, std::string) {
      got = std::move(creative);
    });
    ASSERT_TRUE(Until([&] { return got.has_value(); }));
    ASSERT_TRUE(got->picture && got->picture->texture);
    // Each picture is of a single colour, so one pixel from its middle tells which file was
    // chosen.
    EXPECT_EQ(got->picture->texture->At(45, 80), c.colour);
    HouseAdsView& view = HouseAdsView::InScene(app.engine);
    view.ShowInterstitial(got->picture, {}, {});
    host::GameObject* mark = app.engine.Find("HouseAds/Interstitial/AdMark/Text");
    ASSERT_TRUE(mark);
    auto* label = mark->GetComponent<host::Text>();
    EXPECT_EQ(label->text, c.mark);
    // The mark's tab holds its words.
    const float tab = mark->Parent()->GetComponent<host::RectTransform>()->sizeDelta.x;
    // "Anuncio" is much longer than "Ad", so the tab has to follow the width of the text; a width
    // that suits one language could cut off another.
    EXPECT_GE(tab, label->PreferredWidth());
    view.HideInterstitial();
  }
}

// The two values together pin the rule down: rounding halves up would turn 150.5 into 151, and
// cutting off the fraction would turn 151.5 into 151. The log line keeps the unrounded height.
TEST_F(AdsTest, BannerHeightRoundsHalvesToEven) {
  AdsLoader& loader = Loader();
  loader.bannerViewHeight = 150.5f;
  EXPECT_EQ(loader.GetBannerHeightInPixels(), 150);
  EXPECT_TRUE(Console().Contains("bannerView: 150.5"));
  loader.bannerViewHeight = 151.5f;
  EXPECT_EQ(loader.GetBannerHeightInPixels(), 152);
}

TEST_F(AdsTest, ATapOpensTheCreativesLinkOnlyWhenItIsHttpOrHttps) {
  struct Case {
    const char* link;
    bool opens;
  } cases[] = {{"https://example.com/apps/star-painter", true},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"intent://scan/#Intent;end", false}};
  AdsLoader& loader = Loader();
  int unit = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // A fresh banner per case: the loader keeps one per process, so each case has its own SDK
    // banner, drawn by the same view.
    const std::string name = "unit-link" + std::to_string(unit++);
    server.Serve("ads/" + name + ".json", AdFile({"ads/banner.png"}, c.link));
    loader.bannerView.reset();
    (*DataManager::Manager().adsConfigParameters)["banner"] = name;
    loader.LoadBanner();
    ASSERT_TRUE(Until([&] { return HouseAdsView::InScene(app.engine).BannerShown(); }));
    // The first case does open its link and logs the leaving event. Left in place, those traces
    // would make the later cases, which expect neither, fail.
    app.platform.os.openedUrls.clear();
    Console().Clear();
    TapUi("Banner");
    app.RunFrames(3);
    EXPECT_EQ(app.platform.os.openedUrls.size(), c.opens ? 1u : 0u);
    // The event goes with the link: a refused link must not make the SDK say that the user is
    // leaving the app.
    EXPECT_EQ(Console().Contains("--->ADS HandleAdLeavingApplicationBanner event received"),
              c.opens);
    // The view is shared by all cases, so this banner has to go before the next one is loaded.
    // Otherwise the next wait for BannerShown could be met by the old banner, and the tap would
    // test the old link.
    loader.bannerView->Destroy();
  }
}

TEST_F(AdsTest, BackFromABannersLinkTheBannerReportsClosed) {
  AdsLoader& loader = Loader();
  loader.LoadBanner();
  ASSERT_TRUE(Until([&] { return HouseAdsView::InScene(app.engine).BannerShown(); }));
  TapUi("Banner");
  app.RunFrames(2);
  EXPECT_TRUE(Console().Contains("--->ADS HandleAdOpenedBanner event received"));
  EXPECT_FALSE(Console().Contains("--->ADS HandleAdClosedBanner event received"));
  // Pausing and resuming stands for the trip to the browser and back. The tap alone does not pause
  // the headless app, so the closed event must be absent before this and present after it.
  app.engine.SetPaused(true);
  app.engine.SetPaused(false);
  app.RunFrames(2);
  EXPECT_TRUE(Console().Contains("--->ADS HandleAdClosedBanner event received"));
}

TEST_F(AdsTest, TheInterstitialsCloseButtonComesAfterAMomentAndItsPictureOpensTheLink) {
  AdsLoader& loader = Loader();
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  ASSERT_TRUE(loader.ShowInterstitial());
  app.RunSeconds(1.0);
  HouseAdsView& view = HouseAdsView::InScene(app.engine);
  EXPECT_TRUE(view.InterstitialShown());
  EXPECT_FALSE(view.CloseButtonShown());
  TapUi("Interstitial/Picture");
  app.RunFrames(2);
  EXPECT_EQ(app.platform.os.openedUrls,
            std::vector<std::string>{"https://example.com/apps/mochi-piano"});
  EXPECT_TRUE(Console().Contains("--->ADS HandleAdLeavingApplication event received"));
  // Together with the second already waited this makes 1.6 seconds, the same wait
  // CloseInterstitial uses. The tap on the picture in between has opened the link but has not
  // closed the ad.
  app.RunSeconds(0.6);
  EXPECT_TRUE(view.CloseButtonShown());
  TapUi("Interstitial/CloseButton");
  app.RunFrames(2);
  EXPECT_FALSE(view.InterstitialShown());
}

TEST_F(AdsTest, NothingAboutTheDeviceLeavesTheApp) {
  // Consent is given before this test first asks for the loader, and the request is still expected
  // to be non-personalised.
  AdsLoader::SetMediationConsent(app.engine, true);
  AdsLoader& loader = Loader();
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  // The request carried "npa" = "1"; what reached the server is the two files, nothing else.
  EXPECT_TRUE(Console().Contains("non-personalised (extras npa=1)"));
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 1);
  EXPECT_EQ(server.Requests("/files/ads/inter.png"), 1);
  EXPECT_EQ(Console().Count("HouseAds: consent for "), 2);
}

}  // namespace
}  // namespace mochi::test

namespace mochi::test {
namespace {

TEST_F(AdsTest, ShownAgainWithTheSameCreativeTheBannerKeepsItsFittedPicture) {
  // Every call makes a new sprite, even though size and contents are the same. The view is thus
  // tested on the creative's identity, not on how it looks.
  auto creative = [] {
    auto texture = host::Texture::Create(200, 50, host::PixelFormat::RGBA8);
    return host::Sprite::FromTexture(std::move(texture));
  };
  HouseAdsView& view = HouseAdsView::InScene(app.engine);
  const host::SpriteRef first = creative();
  view.ShowBanner(first, false, 150.0f, [] {});
  app.Step();
  host::Image& picture = *app.engine.Find("HouseAds/Banner/Picture")->GetComponent<host::Image>();
  const host::SpriteRef fitted = picture.sprite;
  ASSERT_TRUE(fitted);
  EXPECT_NE(fitted, first);  // resampled to the band
  view.HideBanner();
  // Only the edge differs from the first show. The band is still 150 high, so the picture fitted
  // before can be used again and the resampling is saved.
  view.ShowBanner(first, true, 150.0f, [] {});  // the same creative, at the other edge
  app.Step();
  EXPECT_EQ(picture.sprite, fitted);
  view.ShowBanner(creative(), false, 150.0f, [] {});  // another creative is fitted anew
  app.Step();
  EXPECT_NE(picture.sprite, fitted);
}

}  // namespace
}  // namespace mochi::test

namespace mochi::test {
namespace {

TEST_F(AdsTest, AnInterstitialIsFittedWhenItLoadsSoItsShowOnlySwapsPictures) {
  AdsLoader& loader = Loader();
  HouseAdsView& view = HouseAdsView::InScene(app.engine);
  // The picture element is looked up before any ad is shown: the view already has it once InScene
  // has returned, and the same element is used for both shows below.
  host::Image& picture =
      *app.engine.Find("HouseAds/Interstitial/Picture")->GetComponent<host::Image>();
  const float scale = view.GetComponent<host::Canvas>()->ScaleFactor();
  ASSERT_FLOAT_EQ(scale, 0.5f);

  // Loaded means fitted: the 90 x 160 creative at the largest box of its shape in nine tenths
  // of the width and eight of the height (UI units), with the renderer's copy for the canvas's
  // scale made beside it on the worker.
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  ASSERT_TRUE(loader.ShowInterstitial());
  ASSERT_TRUE(picture.sprite && picture.sprite->texture);
  const auto fitted = picture.sprite->texture;
  // At scale 0.5 the 540 x 960 screen is 1080 x 1920 UI units, which leaves a room of 972 x 1536.
  // Its ratio of about 0.63 is wider than the creative's 0.5625, so the height decides: 1536 ×
  // 0.5625 = 864. The copy for the renderer is half of that, 432 x 768.
  EXPECT_EQ(glm::ivec2(fitted->Width(), fitted->Height()), glm::ivec2(864, 1536));
  const auto copy = fitted->ScaledCopy(scale);
  ASSERT_TRUE(copy) << "fitted when shown, not when it loaded";
  EXPECT_EQ(glm::ivec2(copy->Width(), copy->Height()), glm::ivec2(432, 768));
  app.RunFrames(2);
  // Running frames must not replace the texture: the one made at load time is the one that stays
  // on screen.
  EXPECT_EQ(picture.sprite->texture, fitted);
  const auto screen = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  EXPECT_EQ(screen->At(270, 480), (glm::u8vec4{140, 210, 200, 255}));
  CloseInterstitial();

  // Loaded on one screen and shown on another (the window was resized meanwhile): fitted again
  // for the screen it shows on.
  loader.isLoadedInterstitial = false;
  // With the flag lowered the loader asks for a new ad instead of holding on to the one just
  // closed.
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  // The size changes between load and show, so the picture was fitted for the old screen. The
  // frame that follows lets the canvas take up the new size before the ad is shown.
  app.platform.os.screen = {720, 960, 160.0f, 960};
  app.RunFrames(1);
  loader.canShowInterstitial = true;  // the pacing between ads is not what is looked at here
  ASSERT_TRUE(loader.ShowInterstitial());
  app.RunFrames(1);
  const auto refitted = picture.sprite->texture;
  const glm::vec2 room = view.GetComponent<host::Canvas>()->Size() * glm::vec2(0.9f, 0.8f);
  const float aspect = 90.0f / 160.0f;
  // The expected box is worked out from the canvas's present size. For a 720 x 960 screen the
  // room's ratio is 648 / 768, about 0.84, again wider than 0.5625, so the height sets the box.
  const glm::vec2 box = room.x / room.y > aspect ? glm::vec2(room.y * aspect, room.y)
                                                 : glm::vec2(room.x, room.x / aspect);
  EXPECT_EQ(glm::ivec2(refitted->Width(), refitted->Height()), glm::ivec2(glm::round(box)));
  EXPECT_NE(refitted, fitted);
  const auto wide = app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  EXPECT_EQ(wide->At(360, 480), (glm::u8vec4{140, 210, 200, 255}));
}

}  // namespace
}  // namespace mochi::test
