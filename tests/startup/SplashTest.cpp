// The splash: the version encoding, the timer's marks on first and later starts, the update
// message and its mends, the start count.

#include <gtest/gtest.h>

#include <optional>

#include "analytics/AnalyticsManager.h"
#include "host/io/Preferences.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "startup/StartupFixture.h"
#include "support/GateDriver.h"

namespace mochi::test {
namespace {

using Item = LoadingWindow::LoadingItems;

TEST(GetIntFromVersion, DropsTheDotsAndReadsTheDigits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The digits are read as one decimal number once the dots are gone: 0.1.0 becomes 010, which is
  // 10. Text with any other character, or with no digit at all, gives nullopt rather than 0, so a
  // caller can tell a bad version from a low one. The last number, 9999999999, is above the 32-bit
  // limit of 2147483647.
  const Case cases[] = {
      {"1.2.3", 123},         {"2.0", 20},
      {"1.10.0", 1100},       {"1.9.9", 199},
      {"0.1.0", 10},          {"7", 7},
      {"", std::nullopt},     {"1.2-beta", std::nullopt},
      {"v1.0", std::nullopt}, {" 1.0", std::nullopt},
      {"-1.0", std::nullopt}, {"9.999.999.999", std::nullopt},  // does not fit 32 bits
      {"...", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Splash::GetIntFromVersion(c.text), c.value) << c.text;
  EXPECT_GT(*Splash::GetIntFromVersion("1.10.0"), *Splash::GetIntFromVersion("1.9.9"));
  // The app's own version has to be readable as well, or there would be nothing to compare a
  // minimum version with.
  EXPECT_TRUE(Splash::GetIntFromVersion(Splash::AppVersion()).has_value());
}

// What one run against the silent host saw on either side of the two timer marks.
struct Marks {
  bool catalogueAt15;
  bool catalogueBefore15;
  bool noConnectionAt25;
};

// Runs one timeline and samples it at 14.8, 15.2, 24.8 and 25.2 s. Frames are 0.1 s long, so 0.2 s
// on each side of a mark is enough to show that the change belongs to the mark. The host never
// answers, so whatever gets reported comes from the timer and not from a load.
Marks RunAgainstASilentHost(bool laterStart) {
  SilentServer silent;
  SplashApp s(silent.Base());
  // Set before Open, so the splash already finds the flag when it starts.
  if (laterStart) s.Data().SetBool(DataField::NOT_FIRST_TIME, true);
  s.Open();
  Marks m{};
  s.Run(14.8);
  m.catalogueBefore15 = s.Bar().control[static_cast<int>(Item::CATALOGUE)];
  s.Run(0.4);
  // Both arrays are checked: control says the catalogue was reported, values that it was reported
  // as a success, though nothing arrived from the host.
  m.catalogueAt15 = s.Bar().control[static_cast<int>(Item::CATALOGUE)] &&
                    s.Bar().values[static_cast<int>(Item::CATALOGUE)];
  s.Run(9.6);  // 24.8 s
  EXPECT_FALSE(s.Shown("PopUpVersionAndNoConnection"));
  s.Run(0.4);
  m.noConnectionAt25 = s.Shown("PopUpVersionAndNoConnection");
  EXPECT_FALSE(s.Shown("PopUpAgeGate")) << "the configuration never came";
  EXPECT_EQ(s.Scene(), "Splash");
  return m;
}

TEST(SplashTimer, LaterStartTakesTheCatalogueAt15sAndShowsNoConnectionAt25s) {
  const Marks m = RunAgainstASilentHost(true);
  EXPECT_FALSE(m.catalogueBefore15);
  EXPECT_TRUE(m.catalogueAt15);
  EXPECT_TRUE(m.noConnectionAt25);
}

TEST(SplashTimer, FirstStartTakesTheCatalogueAt15sAndKeepsWaitingAt25s) {
  const Marks m = RunAgainstASilentHost(false);
  EXPECT_FALSE(m.catalogueBefore15);
  EXPECT_TRUE(m.catalogueAt15);
  // On a first start the 25 s mark alone does not bring up the message, unlike on a later start.
  EXPECT_FALSE(m.noConnectionAt25);
}

TEST(SplashTimer, TheQuestionsAnsweredAroundThe25sMarkWithEveryLoadInGoOnHome) {
  struct Case {
    double answeredAt;  // seconds after the splash started
    bool adsAnswer;     // false: the advertising configuration never answers
    bool noConnection;
  };
  // With every load in, an answer on either side of the 25 s mark leads home. In the last case the
  // advertising configuration is still out, so an answer at 24.0 s can't complete the set and the
  // mark brings the message.
  const Case cases[] = {
      {24.0, true, false},  {24.5, true, false}, {24.8, true, false},
      {24.95, true, false}, {25.1, true, false}, {24.0, false, true},
  };
  for (const Case& c : cases) {
    TestServer server;
    ServeShippedFiles(server);
    if (!c.adsAnswer) {
      // Replaces the advertising file that ServeShippedFiles has just set up, so it has to come
      // after that call.
      server.Serve(std::string(DefaultRemoteFilePath(RemoteFile::Ads, RemotePlatform::Ios)), "{}",
                   200, 120000);
    }
    SplashApp s(server.Base() + "/files");
    s.Open();
    // secondPassToScene is the engine time of the 25 s mark, so taking 25 off gives the time the
    // splash started, which answeredAt counts from.
    const double start = s.SplashOf().secondPassToScene - 25.0;
    // Shown is already true while a panel slides in, so the test also waits for the movement to
    // end before it presses.
    ASSERT_TRUE(
        s.RunUntil([&] { return s.Shown("PopUpAgeGate") && !s.PanelOf("PopUpAgeGate").isMoving; }));
    s.app.engine.FindByName("PopUpAgeGate")
        ->Find("Accept")
        ->GetComponent<host::Button>()
        ->onClick.Invoke();
    // Time for the age gate's answer to bring in the next panel.
    s.app.RunFrames(40);
    ASSERT_TRUE(s.Shown("PopUpAnalytics"));
    const auto& control = s.Bar().control;
    if (c.adsAnswer) {
      ASSERT_TRUE(s.RunUntil([&] {
        return control[static_cast<int>(Item::LANGUAGES)] && control[static_cast<int>(Item::ADS)] &&
               control[static_cast<int>(Item::CATALOGUE)];
      }));
    }
    const double answerAt = start + c.answeredAt;
    // The waits above take as many frames as the real server needs. If they had run past the
    // planned moment, the case would test a different time, so it stops here.
    ASSERT_LT(s.app.engine.Clock().Time(), answerAt) << c.answeredAt;
    while (s.app.engine.Clock().Time() < answerAt - 1e-4) {
      // Steps are at most 0.25 s and the last one is cut to land on the moment: from 24.6 to 24.95
      // they are 0.25 and 0.10. The 1e-4 in the loop condition keeps rounding from adding a tiny
      // extra step.
      s.app.Step(std::min(0.25, answerAt - s.app.engine.Clock().Time()));
    }
    s.app.engine.FindByName("PopUpAnalytics")
        ->Find("Accept")
        ->GetComponent<host::Button>()
        ->onClick.Invoke();
    // Takes even the earliest answer past the mark, 24.0 + 4 = 28 s, with time left for the bar to
    // fill.
    s.Run(4.0);
    ASSERT_EQ(s.Scene(), c.noConnection ? "Splash" : "TalkingScene") << c.answeredAt;
    if (c.noConnection) {
      EXPECT_TRUE(s.Shown("PopUpVersionAndNoConnection"));
    }
  }
}

/// A later start against a server that serves the shipped files with the main configuration's
/// update request changed.
struct UpdateFixture {
  /// Without `gate` the store link opens at once (the parental gate switched off).
  UpdateFixture(const std::string& minVersion, bool blocking, const std::string& url,
                int lastShown = 0, bool gate = false) {
    // Has to come before the changed main file is served below, or the shipped one would take its
    // place again.
    ServeShippedFiles(server);
    std::string main = ReadText(std::filesystem::path(MOCHI_TEST_ASSETS) /
                                "config/TalkingMochi/ios/config_mochi_ios.json");
    auto replace = [&](const std::string& from, const std::string& to) {
      // Changes the first match only. If the shipped file no longer has the exact text, find gives
      // npos and replace throws std::out_of_range, so a reworded file stops the test instead of
      // passing unchanged.
      main.replace(main.find(from), from.size(), to);
    };
    replace("\"minVersion\": \"0.1.0\"", "\"minVersion\": \"" + minVersion + "\"");
    replace("\"dialogBlocking\": false",
            blocking ? "\"dialogBlocking\": true" : "\"dialogBlocking\": false");
    replace("\"urlStore\": \"https://example.com/apps/talking-mochi\"",
            "\"urlStore\": \"" + url + "\"");
    server.Serve(std::string(DefaultRemoteFilePath(RemoteFile::Main, RemotePlatform::Ios)), main);
    // Built only now, in an optional, because the app takes the server's address when it is made
    // and the files should be in place first.
    s.emplace(server.Base() + "/files");
    // The gate setting and the stored values go in before Open, so the splash starts with them.
    if (!gate) s->app.engine.Settings().Set(std::string(setting::kParentalGate), "off");
    s->Data().SetBool(DataField::NOT_FIRST_TIME, true);
    if (lastShown) s->Data().SetInt(DataField::LAST_VERSION_SHOWED, lastShown);
    s->Open();
    // The configuration comes over a real loopback connection, so its frame isn't fixed. The 40
    // frames after it let the message slide in.
    EXPECT_TRUE(s->RunUntil([&] { return s->Data().config.has_value(); }));
    s->app.RunFrames(40);
  }
  void Press(const char* button) {
    host::GameObject* panel = s->app.engine.FindByName("PopUpVersionAndNoConnection");
    // Invokes the click directly, without a tap on the screen, so it does not depend on where the
    // panel is or what covers it.
    panel->Find(button)->GetComponent<host::Button>()->onClick.Invoke();
  }
  // Declared before the app, so it is destroyed after it and is still there while the app shuts
  // down.
  TestServer server;
  std::optional<SplashApp> s;
};

TEST(UpdateMessage, NonBlockingShowsOnceForAMinimumVersionAndStoresItsNumber) {
  {
    // The inner scope ends the first app before the next one is built. The number stored for 9.0.1
    // is 901.
    UpdateFixture f("9.0.1", false, "https://example.com/store");
    EXPECT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
    EXPECT_EQ(f.s->Data().GetInt(DataField::LAST_VERSION_SHOWED), 901);
    EXPECT_FALSE(f.s->Bar().control[static_cast<int>(Item::CONFIG)]) << "waits for the answer";
    f.Press("Accept");
    EXPECT_EQ(f.s->app.platform.os.openedUrls,
              (std::vector<std::string>{"https://example.com/store"}));
    // Opening the store counts as an answer: CONFIG is reported as a success and the start-up goes
    // on.
    EXPECT_TRUE(f.s->Bar().values[static_cast<int>(Item::CONFIG)]);
    EXPECT_TRUE(f.s->RunUntil([&] { return f.s->Scene() == "TalkingScene"; }));
  }
  // The next start, with what the first one stored.
  UpdateFixture again("9.0.1", false, "https://example.com/store", 901);
  EXPECT_FALSE(again.s->Shown("PopUpVersionAndNoConnection"));
  EXPECT_TRUE(again.s->RunUntil([&] { return again.s->Scene() == "TalkingScene"; }));
}

TEST(UpdateMessage, BlockingHasNoCancelAnInertBackgroundAndKeepsTheAppOnTheSplash) {
  UpdateFixture f("9.0.1", true, "https://example.com/store");
  EXPECT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
  EXPECT_FALSE(
      f.s->app.engine.FindByName("PopUpVersionAndNoConnection")->Find("Cancel")->ActiveSelf());
  EXPECT_FALSE(
      f.s->app.engine.FindByName("BackgroundButton")->GetComponent<host::Button>()->interactable);
  // Two presses open the link twice, because a blocking message stays up after an answer.
  f.Press("Accept");
  f.Press("Accept");
  EXPECT_EQ(f.s->app.platform.os.openedUrls.size(), 2u);
  // Thirty seconds go past both the 15 s and the 25 s marks, so neither may lead home or change
  // the text.
  f.s->Run(30.0);
  EXPECT_EQ(f.s->Scene(), "Splash");
  EXPECT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
  EXPECT_EQ(f.s->SplashOf().popUpText->text, "A new version of Mochi is ready, with new surprises!")
      << "the update text, never replaced by the no-connection one";
  EXPECT_FALSE(f.s->Bar().control[static_cast<int>(Item::CONFIG)]);
}

TEST(UpdateMessage, TheStoreLinkWaitsBehindTheParentalGateAndTheStartUpGoesOnOnceItOpened) {
  UpdateFixture f("9.0.1", false, "https://example.com/store", 0, true);
  auto& app = f.s->app;
  // A lambda and not a value, because the flag is read again after each attempt at the gate.
  const auto configReported = [&] { return f.s->Bar().control[static_cast<int>(Item::CONFIG)]; };
  // Cancelled, then failed: nothing opens and the message stays, waiting for its answer.
  f.Press("Accept");
  // A cancelled gate is not an answer to the message, so Accept can be pressed again and asks
  // again.
  CancelGate(app);
  f.Press("Accept");
  AnswerGate(app, false);
  app.RunSeconds(2.5);  // a wrong answer says so before the gate closes
  EXPECT_TRUE(app.platform.os.openedUrls.empty());
  EXPECT_FALSE(configReported());
  EXPECT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
  EXPECT_EQ(f.s->Scene(), "Splash");
  // Passed: the store page opens once and the start-up goes on.
  f.Press("Accept");
  AnswerGate(app, true);
  EXPECT_EQ(app.platform.os.openedUrls, (std::vector<std::string>{"https://example.com/store"}));
  EXPECT_TRUE(configReported());
  EXPECT_TRUE(f.s->RunUntil([&] { return f.s->Scene() == "TalkingScene"; }));
  // Counted again at home, to show that going on with the start-up did not open the page a second
  // time.
  EXPECT_EQ(app.platform.os.openedUrls.size(), 1u);
}

TEST(UpdateMessage, ABlockingMessagesStoreLinkAlsoWaitsBehindTheGate) {
  UpdateFixture f("9.0.1", true, "https://example.com/store", 0, true);
  auto& app = f.s->app;
  f.Press("Accept");
  // Two seconds with the gate open and unanswered: the press alone opens nothing.
  app.RunSeconds(2.0);
  EXPECT_TRUE(app.platform.os.openedUrls.empty());
  AnswerGate(app, true);
  EXPECT_EQ(app.platform.os.openedUrls.size(), 1u);
  // Passing the gate opens the store but doesn't release a blocking message, so the splash stays.
  f.s->Run(3.0);
  EXPECT_EQ(f.s->Scene(), "Splash");
  EXPECT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
}

TEST(UpdateMessage, AMinimumVersionThatIsNotDigitsAndDotsShowsNothingAndSaysSoOnce) {
  for (const char* bad : {"2.0-beta", "", "latest"}) {
    UpdateFixture f(bad, false, "https://example.com/store");
    EXPECT_FALSE(f.s->Shown("PopUpVersionAndNoConnection")) << bad;
    EXPECT_TRUE(f.s->Logged("Update message skipped: the configuration's minVersion")) << bad;
    // The stored number stays at 0, so a bad version does not mark any message as shown.
    EXPECT_EQ(f.s->Data().GetInt(DataField::LAST_VERSION_SHOWED), 0);
    EXPECT_TRUE(f.s->RunUntil([&] { return f.s->Scene() == "TalkingScene"; })) << bad;
  }
}

TEST(UpdateMessage, AStoreLinkThatIsNotHttpIsNotOpenedAndTheMessageStillWorks) {
  UpdateFixture f("9.0.1", false, "file:///etc/passwd");
  ASSERT_TRUE(f.s->Shown("PopUpVersionAndNoConnection"));
  f.Press("Accept");
  // Only the link is refused. The press still answers the message, so the start-up goes on to
  // home.
  EXPECT_TRUE(f.s->app.platform.os.openedUrls.empty());
  EXPECT_TRUE(f.s->Logged("Update link not opened"));
  EXPECT_TRUE(f.s->RunUntil([&] { return f.s->Scene() == "TalkingScene"; }));
}

TEST(Splash, CountsEveryStartAndSetsTheLegalNotice) {
  SplashApp s("");
  // Starting from 4 shows that the count goes up by one and is not simply set to 1.
  s.Data().SetInt(DataField::TIMES_APP_OPENED, 4);
  s.Open();
  s.app.Step();
  EXPECT_EQ(s.Data().GetInt(DataField::TIMES_APP_OPENED), 5);
  EXPECT_EQ(s.SplashOf().copyright->text, s.Data().copyrightText);
  // Without this, two empty texts would pass the comparison above.
  EXPECT_FALSE(s.SplashOf().copyright->text.empty());
}

TEST(Splash, ALaterStartWithEverythingAtHandReachesHomeInAboutTwoSeconds) {
  SplashApp s("");
  s.Data().SetBool(DataField::NOT_FIRST_TIME, true);
  s.Open();
  int frames = 0;
  bool popUp = false;
  // The scene is checked before Shown is called, because Shown dereferences panels that belong to
  // the splash. The 600 frames, 10 s at 60 a second, end the loop if home never comes.
  while (s.Scene() != "TalkingScene" && frames < 600) {
    // Sampled every frame, so a pop-up that came and went is caught as well.
    popUp = popUp || s.Shown("PopUpAgeGate") || s.Shown("PopUpVersionAndNoConnection");
    s.app.Step();
    ++frames;
  }
  EXPECT_EQ(s.Scene(), "TalkingScene");
  EXPECT_EQ(s.Data().nextScene, "TalkingScene");
  // 400 units at 200 a second take 2 s, or 120 frames at 60 a second; fewer would mean that the
  // bar skipped part of its way.
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 140) << "the 400-unit bar at 200 units per second, plus the loads' frames";
  EXPECT_FALSE(popUp);
}

TEST(Splash, ASplashAdWhosePictureTricklesInDoesNotHoldTheStartUp) {
  TestServer server;
  ServeShippedFiles(server);
  server.Serve("ads/mochi-ios-splash.json",
               R"({"creatives": [{"picture": "ads/slow.png", "link": "https://example.com/a"}]})");
  server.ServeTrickling("ads/slow.png", std::string(20000, 'x'), 100);
  SplashApp s(server.Base() + "/files");
  s.Data().SetBool(DataField::NOT_FIRST_TIME, true);
  s.Open();
  const float start = s.app.engine.Clock().Time();
  // Stops at home or at the no-connection message, whichever comes first, so a failure shows at
  // once. The scene is checked first because the panels go with the splash.
  ASSERT_TRUE(s.RunUntil(
      [&] { return s.Scene() != "Splash" || s.Shown("PopUpVersionAndNoConnection"); }, 20.0));
  EXPECT_EQ(s.Scene(), "TalkingScene");
  // The ad had its 8 s; the start-up went on well before the 15 s and 25 s marks.
  EXPECT_GT(s.app.engine.Clock().Time() - start, 8.0f);
  EXPECT_LT(s.app.engine.Clock().Time() - start, 12.0f);
  EXPECT_TRUE(s.app.engine.Console().Contains("the start-up goes on without it"));
  EXPECT_FALSE(s.app.engine.Console().Contains("no connection"));
}

TEST(Splash, FirstStartWithTheConfigurationFailingShowsNoGateAndAsksAgainNextTime) {
  TestServer server;
  // Only the main file answers 500; the other two are served as usual.
  ServeShippedFiles(server, 500);
  SplashApp s(server.Base() + "/files");
  s.Open();
  EXPECT_TRUE(s.RunUntil([&] { return s.Shown("PopUpVersionAndNoConnection"); }));
  EXPECT_FALSE(s.Shown("PopUpAgeGate"));
  EXPECT_FALSE(s.Data().GetBool(DataField::NOT_FIRST_TIME));
  EXPECT_FALSE(
      s.app.engine.FindByName("PopUpVersionAndNoConnection")->Find("Cancel")->ActiveSelf());
  EXPECT_EQ(s.SplashOf().popUpText->text, s.Data().GetText().NO_CONNECTION);
  // The background quits as the accept button does.
  s.app.engine.FindByName("BackgroundButton")->GetComponent<host::Button>()->onClick.Invoke();
  // The headless platform only counts quits and the app keeps running, so a second button can be
  // tried in the same test.
  EXPECT_EQ(s.app.platform.os.quits, 1);
  s.SplashOf().acceptButton->onClick.Invoke();
  EXPECT_EQ(s.app.platform.os.quits, 2);
}

TEST(Splash, FirstStartAnswersSetTheConsentAndTheFirstTimeFlag) {
  struct Case {
    int stepsForward;  // from the youngest passing year
    bool acceptConsent;
    bool consentShown;
    int stored;
  };
  // One step past the youngest passing year is too young: no question is asked and 0 is stored. At
  // the passing year the question comes, and 1 or 0 is stored by its answer.
  const Case cases[] = {{1, true, false, 0}, {0, true, true, 1}, {0, false, true, 0}};
  for (const Case& c : cases) {
    SplashApp s("");
    s.Open();
    ASSERT_TRUE(
        s.RunUntil([&] { return s.Shown("PopUpAgeGate") && !s.PanelOf("PopUpAgeGate").isMoving; }));
    for (int i = 0; i < c.stepsForward; ++i) {
      s.Gate().NextYear();
      // Lets the wheel finish one step before the next.
      s.app.RunFrames(20);
    }
    s.app.engine.FindByName("PopUpAgeGate")
        ->Find("Accept")
        ->GetComponent<host::Button>()
        ->onClick.Invoke();
    s.app.RunFrames(40);
    EXPECT_EQ(s.Shown("PopUpAnalytics"), c.consentShown);
    if (c.consentShown) {
      EXPECT_FALSE(s.Data().GetBool(DataField::NOT_FIRST_TIME)) << "until the parent answers";
      host::GameObject* panel = s.app.engine.FindByName("PopUpAnalytics");
      panel->Find(c.acceptConsent ? "Accept" : "Cancel")
          ->GetComponent<host::Button>()
          ->onClick.Invoke();
    }
    // After an answered question no frame runs before this check, so the button's handler itself
    // must set the flag.
    EXPECT_TRUE(s.Data().GetBool(DataField::NOT_FIRST_TIME));
    // The default of -1 tells a consent that was never stored from a stored 0.
    EXPECT_EQ(s.app.engine.Prefs().GetInt(AnalyticsManager::AnalyticsEnabledTag, -1), c.stored);
    EXPECT_TRUE(s.RunUntil([&] { return s.Scene() == "TalkingScene"; }));
  }
}

}  // namespace
}  // namespace mochi::test
