// What a child sees of the ads the app ships, through a scripted run: the banner at the bottom
// of a room, and the interstitial of the transition scene before and after its close button
// appears. MOCHI_RENDER_DUMP=<folder> keeps the screenshots there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "ads/AdsLoader.h"
#include "ads/AdsTransition.h"
#include "ads/HouseAdsView.h"
#include "core/DataManager.h"
#include "host/image/ImageCodec.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/world/SpriteRenderer.h"
#include "platform/headless/HeadlessScript.h"
#include "support/SceneFixture.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

/// A room with the home room's picture and, on its canvas, a button that leaves for "Second"
/// through the transition scene.
void BuildRoom(host::Engine& engine, const char* next) {
  host::GameObject& cam = engine.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform.localPosition = {0, 0, -10};
  cam.AddComponent<host::Camera>();
  engine.CreateObject("Room").AddComponent<host::SpriteRenderer>().sprite =
      engine.Service<host::SpriteLibrary>().Load("Sprite/room", "room_home");
  host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
  host::GameObject& go = host::CreateUiElement(engine, "Go", canvas);
  go.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
  go.AddComponent<host::Image>().color = {0.4f, 0.7f, 1.0f, 1.0f};
  host::Engine* e = &engine;
  go.AddComponent<host::Button>().onClick.Add([e, next] {
    DataManager::Manager().nextScene = next;
    e->Scenes().LoadScene("AdsScene");
  });
}

TEST(AdsScreens, TheBannerSitsAtTheBottomAndTheInterstitialCoversAllWithALateCloseButton) {
  SceneFixture scene(1080, 1920);
  host::Engine& engine = scene.app.engine;
  // The advertising configuration of the app's own host, as the start-up loads it.
  std::optional<bool> loaded;
  scene.Build([&] {
    engine.CreateObject("Loader").AddComponent<host::Component>().StartSequence(
        DataManager::Manager().LoadAdsConfig([&](bool ok) { loaded = ok; }));
  });
  ASSERT_TRUE(scene.WaitUntil([&] { return loaded.has_value(); }));
  ASSERT_TRUE(*loaded);
  engine.Scenes().Register("Room", [](host::Engine& e) { BuildRoom(e, "Second"); });
  engine.Scenes().Register("Second", [](host::Engine& e) { BuildRoom(e, "Room"); });
  RegisterAdsScene(engine.Scenes());
  scene.Load("Room");
  AdsLoader& ads = AdsLoader::Get();
  ads.InitAds();
  ads.LoadBanner();
  ads.CacheInterstitial("interstitial", false);
  // The banner's picture is read and decoded off the main thread, in the machine's own time:
  // frames are run until it has come (as many as that takes), then the script starts.
  ASSERT_TRUE(scene.WaitUntil([&] { return scene.Log().Contains("HandleAdLoadedBanner"); }));

  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  TestFolder scratch("ads-screens");
  const std::filesystem::path folder = dump ? std::filesystem::path(dump) : scratch.path();
  std::filesystem::create_directories(folder);
  platform::headless::HeadlessScript script(scene.app,
                                            platform::headless::HeadlessDevices(scene.app));
  EXPECT_EQ(script.Run("wait 1\n"
                       "expect log HandleAdLoadedBanner\n"
                       "screenshot ads_banner_bottom.png\n"
                       "press Canvas/Go\n"
                       "expect scene AdsScene\n"
                       "wait 0.5\n"
                       "screenshot ads_interstitial_before_close.png\n"
                       "wait 1.2\n"
                       "screenshot ads_interstitial_with_close.png\n"
                       "press HouseAds/Interstitial/CloseButton\n"
                       "expect scene Second\n"
                       "wait 0.2\n"
                       "screenshot ads_after_interstitial.png\n",
                       folder),
            0);

  auto banner = host::LoadImageFile(folder / "ads_banner_bottom.png");
  auto before = host::LoadImageFile(folder / "ads_interstitial_before_close.png");
  auto with = host::LoadImageFile(folder / "ads_interstitial_with_close.png");
  ASSERT_TRUE(banner && before && with);
  auto near = [](glm::u8vec4 a, glm::u8vec4 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
  };
  // The banner: flush with the bottom edge, the shipped creative (Mochi Piano's pink) in it.
  const glm::vec4 band = HouseAdsView::InScene(engine).BannerPixels();
  EXPECT_EQ(band.y + band.w, 1920.0f);
  EXPECT_EQ(band.w, 236.0f);  // 90 points at 420 dpi
  const glm::u8vec4 tint{0xFD, 0xE4, 0xEE, 255};
  // The creative (960 x 150) fills the width: 168.75 pixels high in the middle of the band.
  const float creativeTop = band.y + (band.w - 1080.0f * 150.0f / 960.0f) * 0.5f;
  EXPECT_TRUE(near(banner->At(540, static_cast<int>(creativeTop + 20.0f)), tint));
  EXPECT_FALSE(near(banner->At(540, static_cast<int>(band.y) - 10), tint));
  // The interstitial covers everything, the banner too; its close button comes later.
  const glm::u8vec4 backdrop{0x3A, 0x24, 0x38, 255};
  EXPECT_TRUE(near(before->At(540, 1900), backdrop));
  EXPECT_TRUE(near(before->At(1080 - 100, 100), backdrop));
  EXPECT_FALSE(near(with->At(1080 - 100 + 30, 100), backdrop));
  EXPECT_TRUE(near(with->At(540, 1900), backdrop));
}

}  // namespace
}  // namespace mochi::test
