// A tap on a house ad waits behind the parental gate: the creative's link opens, and the SDK says
// the user leaves the app, only once an adult has passed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "core/ui/ParentalGate.h"
#include "support/GateDriver.h"

namespace mochi::test {
namespace {

class HouseAdsGateTest : public AdsTest {
 protected:
  HouseAdsGateTest() {
    app.engine.Settings().Set(std::string(setting::kParentalGate), "on");
    app.engine.Settings().Set(std::string(setting::kParentalGateSeed), "3");
  }
  const std::vector<std::string>& Opened() { return app.platform.os.openedUrls; }
};

TEST_F(HouseAdsGateTest, ABannerTapOpensItsLinkOnlyOnceTheGateIsPassed) {
  AdsLoader& loader = Loader();
  loader.LoadBanner();
  ASSERT_TRUE(Until([&] { return HouseAdsView::InScene(app.engine).BannerShown(); }));
  const char* leaving = "--->ADS HandleAdLeavingApplicationBanner event received";

  // Cancelled, then answered wrong: nothing opens, the SDK says nothing.
  TapUi("Banner");
  CancelGate(app);
  app.RunSeconds(1.0);
  TapUi("Banner");
  AnswerGate(app, false);
  app.RunSeconds(2.5);  // a wrong answer says so before the gate closes
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(Console().Contains(leaving));
  EXPECT_FALSE(Console().Contains("--->ADS HandleAdOpenedBanner event received"));

  TapUi("Banner");
  ASSERT_TRUE(GateShown(app));
  app.RunSeconds(2.0);
  EXPECT_TRUE(Opened().empty());
  AnswerGate(app, true);
  app.RunFrames(3);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.com/apps/mochi-piano"});
  EXPECT_EQ(Console().Count(leaving), 1);
}

TEST_F(HouseAdsGateTest, TheGateComesOverAShownInterstitialAndPassingItOpensTheAdsLink) {
  AdsLoader& loader = Loader();
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  ASSERT_TRUE(loader.ShowInterstitial());
  app.RunFrames(2);
  TapUi("Interstitial/Picture");
  ASSERT_TRUE(GateShown(app));
  // The gate takes the touches now, not the ad beneath.
  TapUi("Interstitial/Picture");
  EXPECT_TRUE(Opened().empty());
  AnswerGate(app, true);
  app.RunFrames(3);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.com/apps/mochi-piano"});
  EXPECT_EQ(Console().Count("--->ADS HandleAdLeavingApplication event received"), 1);
  EXPECT_TRUE(HouseAdsView::InScene(app.engine).InterstitialShown()) << "the ad stays until closed";
}

}  // namespace
}  // namespace mochi::test
