// The house ads the app ships: every creative of the embedded host's ad units loads in each of
// the app's languages, its picture made by the build from the art and the language file.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "ads/AdsSdk.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"

namespace mochi::test {
namespace {

TEST(EmbeddedHouseAds, EveryCreativeOfTheShippedUnitsLoadsOnTheAppsOwnHost) {
  for (host::SystemLanguage language :
       {host::SystemLanguage::English, host::SystemLanguage::Spanish,
        host::SystemLanguage::Portuguese}) {
    for (const char* platform : {"android", "ios"}) {
      for (const char* unit : {"banner", "interstitial", "splash"}) {
        const std::string id = std::string("mochi-") + platform + "-" + unit;
        SCOPED_TRACE(id + " " + std::to_string(static_cast<int>(language)));
        platform::headless::HeadlessApp app;  // the configuration host is the app's own folder
        app.platform.os.language = language;
        AdsSdk& sdk = AdsSdk::Of(app.engine);
        sdk.Initialize("mochi-test");
        std::atomic<int> loaded{0}, failed{0};
        auto count = [&](AdEvents& events) {
          events.loaded.Add([&] { ++loaded; });
          events.failedToLoad.Add([&](const std::string&) { ++failed; });
        };
        // Creatives are taken in turn: four loads show each of the four apps once.
        if (std::string(unit) == "banner") {
          auto banner = sdk.CreateBanner(id, AdPosition::Bottom);
          count(banner->events);
          for (int i = 0; i < 4; ++i) {
            banner->LoadAd({});
            ASSERT_TRUE(WaitUntil(app, [&] { return loaded + failed == i + 1; }));
          }
          banner->Destroy();
        } else {
          auto ad = sdk.CreateInterstitial(id);
          count(ad->events);
          for (int i = 0; i < 4; ++i) {
            ad->LoadAd({});
            ASSERT_TRUE(WaitUntil(app, [&] { return loaded + failed == i + 1; }));
          }
          ad->Destroy();
        }
        EXPECT_EQ(loaded, 4);
        EXPECT_EQ(failed, 0);
        for (const auto& line : app.engine.Console().Lines()) {
          EXPECT_NE(line.level, host::LogLevel::Error) << line.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace mochi::test
