// The start-up as a user meets it: the real app binary in scripted headless runs, each from a
// fresh data folder, against the embedded configuration host or a loopback one that fails or
// never answers. Taps are at the pixels of the 1080 x 1920 headless screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/io/Preferences.h"
#include "startup/StartupFixture.h"
#include "support/AppRun.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

// Where the splash's controls are on the 1080 x 1920 screen (panels at rest, centred 40 units
// above the middle).
constexpr const char* kWheelNext = "540 1145";  // the down arrow: one year later
constexpr const char* kGateAccept = "540 1370";
// Yes and No lie 190 pixels to either side of the screen's middle at 540, in the same row.
constexpr const char* kConsentYes = "730 1240";
constexpr const char* kConsentNo = "350 1240";
constexpr const char* kMessageAccept = "540 1120";
constexpr const char* kMessageCancel = "540 1290";
constexpr const char* kMochiHead = "540 1054";  // in the home scene

/// Runs the app headless on `script` with the data folder `data`; `host` is the configuration
/// host (empty: the embedded one).
AppRun RunApp(const fs::path& folder, const fs::path& data, const std::string& script,
              const std::string& host = {}, const std::string& lang = {},
              const std::string& extra = {}) {
  // Numbers the script files, so several runs in one folder each keep their own script.
  static int count = 0;
  // Quoted so that a path with spaces stays one argument; the path itself must not contain a
  // single quote.
  std::string arguments = "--data '" + data.string() + "'";
  if (!host.empty()) arguments += " --set 'configHost=" + host + "'";
  if (!lang.empty()) arguments += " --lang " + lang;
  if (!extra.empty()) arguments += " " + extra;
  return RunAppScript(MOCHI_APP, folder / ("script" + std::to_string(++count) + ".txt"), script,
                      arguments);
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // Moves on by one character after each match, so overlapping matches count too: "aa" is found
  // twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

/// From the splash to the home scene past the shipped "Splash" house ad, which "AdsScene" shows
/// on the way: its close button comes after a moment.
constexpr const char* kPastTheSplashAd =
    "expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n"
    "expect scene TalkingScene\nwait 0.5\n";

std::string Tap(const char* where) {
  // The pause lets one tap take effect before the next, so seven taps on the wheel take 2.1 s.
  return std::string("tap ") + where + "\nwait 0.3\n";
}

/// What the app stored in `data`, read by an app of our own on that folder.
struct Stored {
  // Opens the folder in this process, so the app run must be over. The values are copied out
  // because the reading app ends with the constructor. No scene is opened, so reading adds no
  // start to the count: a test that reads between two runs still finds 2 afterwards.
  explicit Stored(const fs::path& data) {
    platform::headless::HeadlessApp app(data);
    // Gives -1 when no answer was ever stored, which is not the same as a stored 0.
    consent = app.engine.Prefs().GetInt(AnalyticsManager::AnalyticsEnabledTag, -1);
    notFirstTime = DataManager::Manager().GetBool(DataField::NOT_FIRST_TIME);
    opened = DataManager::Manager().GetInt(DataField::TIMES_APP_OPENED);
  }
  int consent;
  bool notFirstTime;
  int opened;
};

std::string Events(const fs::path& data) {
  // A missing file reads as empty text, so a check that an event is absent also holds when nothing
  // was written.
  return ReadText(data / "analytics_events.jsonl");
}

/// A data folder whose start-up questions were answered (analytics off).
void AnsweredBefore(const fs::path& data) {
  platform::headless::HeadlessApp app(data);
  DataManager::Manager().SetBool(DataField::NOT_FIRST_TIME, true);
  AnalyticsManager::Manager().ToggleAnalytics(false);
}

TEST(StartupRun, FirstStartAsAnEightYearOldGetsNoConsentQuestionAndAnalyticsOff) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  // Time for the age gate to slide in; a tap before that could miss its button.
  std::string script = "wait 1.5\n";
  for (int i = 0; i < 7; ++i) script += Tap(kWheelNext);  // from 15 years old to 8
  script += Tap(kGateAccept) + kPastTheSplashAd;
  const AppRun run = RunApp(folder, folder / "data", script);
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(run.Has("the age gate asks for a year of birth")) << run.log;
  EXPECT_TRUE(run.Has("too young for the analytics question")) << run.log;
  EXPECT_FALSE(run.Has("the analytics question is asked")) << run.log;
  EXPECT_TRUE(run.Has("Scene 'TalkingScene' opened")) << run.log;
  const Stored stored(folder / "data");
  // Expects 0 and not -1: for a child the refusal is stored, not left open.
  EXPECT_EQ(stored.consent, 0);
  EXPECT_TRUE(stored.notFirstTime);
  EXPECT_EQ(stored.opened, 1);
}

TEST(StartupRun, AdultConsentSendsTheHeadTapAndTheNextStartAsksNothing) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  const fs::path data = folder / "data";
  // No tap on the wheel: Accept takes the year it opens on, 15 years old, which is old enough for
  // the question.
  const AppRun run = RunApp(folder, data,
                            "wait 1.5\n" + Tap(kGateAccept) + "wait 0.5\n" + Tap(kConsentYes) +
                                kPastTheSplashAd + Tap(kMochiHead) + "wait 0.5\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(run.Has("the analytics question is asked")) << run.log;
  // The answer has to be logged before home opens, so the consent is settled by the time the head
  // is tapped.
  EXPECT_TRUE(run.Before("analytics accepted", "Scene 'TalkingScene' opened")) << run.log;
  EXPECT_EQ(Stored(data).consent, 1);
  EXPECT_NE(Events(data).find("Interaction:Talking:AnimationTriggered:Head"), std::string::npos)
      << run.log;
  EXPECT_FALSE(run.Has("[error]")) << run.log;

  // Same data folder, and the script has no tap for any question, so it gets home only if none is
  // asked.
  const AppRun next = RunApp(folder, data, kPastTheSplashAd);
  EXPECT_EQ(next.status, 0) << next.log;
  EXPECT_FALSE(next.Has("age gate")) << next.log;
  EXPECT_FALSE(next.Has("analytics question")) << next.log;
  EXPECT_TRUE(next.Has("Scene 'TalkingScene' opened")) << next.log;
  EXPECT_EQ(Stored(data).opened, 2);
}

TEST(StartupRun, AdultDecliningSendsNothingAndLogsNoError) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  const fs::path data = folder / "data";
  // The same path as for consent, head tap included, so the missing event comes from the answer
  // and not from a different run.
  const AppRun run = RunApp(folder, data,
                            "wait 1.5\n" + Tap(kGateAccept) + "wait 0.5\n" + Tap(kConsentNo) +
                                kPastTheSplashAd + Tap(kMochiHead) + "wait 0.5\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(run.Before("analytics declined", "Scene 'TalkingScene' opened")) << run.log;
  EXPECT_EQ(Stored(data).consent, 0);
  EXPECT_EQ(Events(data).find("Interaction:"), std::string::npos);
  EXPECT_FALSE(run.Has("[error]")) << run.log;
}

TEST(StartupRun, MainFileAnswering500ShowsNoConnectionWithoutTheAgeGateAndAcceptQuits) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  TestServer server;
  ServeShippedFiles(server, 500);
  // The last log line comes after the tap that quits. If it shows up in the log, the app went on
  // running.
  const AppRun run = RunApp(folder, folder / "data",
                            "wait 2\n" + Tap(kMessageAccept) + "wait 1\nlog not reached\n",
                            server.Base() + "/files");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_FALSE(run.Has("age gate")) << run.log;
  EXPECT_TRUE(run.Before("Splash: no connection", "The app quit")) << run.log;
  EXPECT_FALSE(run.Has("not reached")) << run.log;
  EXPECT_FALSE(run.Has("TalkingScene' opened")) << run.log;
  // A failed configuration leaves the first-time flag unset.
  EXPECT_FALSE(Stored(folder / "data").notFirstTime) << "the questions come again next time";
}

TEST(StartupRun, AHostThatNeverAnswersShowsNoConnectionAt25sOnALaterStart) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  // Makes this a later start; on a first start the 25 s mark would not show the message.
  AnsweredBefore(folder / "data");
  SilentServer silent;
  const AppRun run =
      RunApp(folder, folder / "data", "fps 20\nwait 24.5\nlog at 24.5 s\nwait 1\nlog at 25.5 s\n",
             silent.Base());
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(run.Before("at 24.5 s", "Splash: no connection")) << run.log;
  EXPECT_TRUE(run.Before("Splash: no connection", "at 25.5 s")) << run.log;
}

/// The shipped files with the main file's update request at `minVersion`.
void ServeUpdate(TestServer& server, const std::string& minVersion, bool blocking) {
  // Served first, so that the changed main file below replaces the shipped one.
  ServeShippedFiles(server);
  std::string main =
      ReadText(fs::path(MOCHI_TEST_ASSETS) / "config/TalkingMochi/ios/config_mochi_ios.json");
  auto replace = [&](const std::string& from, const std::string& to) {
    // Throws std::out_of_range if the shipped text is not found, so the test can't go on with an
    // unchanged file.
    main.replace(main.find(from), from.size(), to);
  };
  replace("\"minVersion\": \"0.1.0\"", "\"minVersion\": \"" + minVersion + "\"");
  if (blocking) replace("\"dialogBlocking\": false", "\"dialogBlocking\": true");
  server.Serve(std::string(DefaultRemoteFilePath(RemoteFile::Main, RemotePlatform::Ios)), main);
}

TEST(StartupRun, ANonBlockingUpdateShowsOnceAndABlockingOneKeepsTheAppOnTheSplash) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  const fs::path data = folder / "data";
  AnsweredBefore(data);
  TestServer server;
  ServeUpdate(server, "9.0.1", false);
  // Cancel is an answer too: the start-up goes on to home without opening the store.
  const AppRun first = RunApp(folder, data, "wait 1.5\n" + Tap(kMessageCancel) + "wait 3\n",
                              server.Base() + "/files");
  EXPECT_TRUE(first.Before("Splash: update message shown", "Scene 'TalkingScene' opened"))
      << first.log;
  // No taps this time. The first run stored the number of 9.0.1, so the same request stays silent.
  const AppRun second = RunApp(folder, data, "wait 3\n", server.Base() + "/files");
  EXPECT_FALSE(second.Has("update message")) << second.log;
  EXPECT_TRUE(second.Has("Scene 'TalkingScene' opened")) << second.log;

  // The same version, already stored as shown, is now blocking, and the message appears all the
  // same: the stored number silences only the non-blocking kind.
  ServeUpdate(server, "9.0.1", true);
  const AppRun blocked =
      RunApp(folder, data, "wait 1.5\n" + Tap(kMessageAccept) + "fps 20\nwait 30\n",
             server.Base() + "/files");
  EXPECT_TRUE(blocked.Has("Splash: update message shown, blocking")) << blocked.log;
  EXPECT_FALSE(blocked.Has("TalkingScene' opened")) << blocked.log;
  EXPECT_FALSE(blocked.Has("no connection")) << blocked.log;
}

TEST(StartupRun, TheUpdatesStoreLinkAndAHouseAdWaitBehindTheParentalGateThatAScriptAnswers) {
  const TestFolder scratch("startup-run");
  const fs::path folder = scratch.path();
  const fs::path data = folder / "data";
  AnsweredBefore(data);
  TestServer server;
  ServeUpdate(server, "9.0.1", false);
  // The home scene's banner: one house ad of one colour.
  server.Serve("ads/mochi-ios-banner.json",
               R"({"creatives": [{"picture": "ads/banner.png",)"
               R"( "link": "https://example.com/apps/mochi-piano?platform=ios"}]})");
  // A real picture is made and encoded here, so the banner has something to load and can be
  // pressed.
  auto picture = host::Texture::Create(200, 50, host::PixelFormat::RGBA8);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 200; ++x) picture->Set(x, y, {217, 80, 122, 255});
  }
  const auto png = host::EncodePng(*picture);
  // Built from a pair of iterators because PNG data contains zero bytes, which would cut a C
  // string short.
  server.Serve("ads/banner.png", std::string(png.begin(), png.end()));
  // Seed 20 asks 5 x 4, then 9 x 9, 6 x 4 and 3 x 6.
  const std::string gate = "ParentalGate/Panel/";
  // Each press that leads to a link asks a new question. The first, 5 x 4, gets 21 instead of 20
  // and fails, so the message stays and Accept is tapped again. The second, 9 x 9, gets 81 and
  // opens the store. The banner's first question, 6 x 4, is cancelled, and its next, 3 x 6, gets
  // 18 and opens the ad's link. The 2.5 s wait lets the wrong answer's notice close first.
  const std::string script =
      "wait 1.5\n" + Tap(kMessageAccept) +
      "expect log Parental gate: asking before opening https://example.com/apps/talking-mochi\n"
      "wait 0.5\n"
      "press " +
      gate + "Key2\npress " + gate +
      "Key1\n"
      "expect log Parental gate failed: wrong answer\n"
      "wait 2.5\n" +
      Tap(kMessageAccept) +
      "wait 0.5\n"
      "press " +
      gate + "Key8\npress " + gate +
      "Key1\n"
      "expect log Opened https://example.com/apps/talking-mochi behind the parental gate\n"
      "expect scene TalkingScene\n"
      "wait 3\n"
      "press HouseAds/Banner\n"
      "wait 0.5\n"
      "press " +
      gate +
      "Cancel\n"
      "expect log Parental gate cancelled\n"
      "wait 0.5\n"
      "press HouseAds/Banner\n"
      "wait 0.5\n"
      "press " +
      gate + "Key1\npress " + gate +
      "Key8\n"
      "expect log Opened https://example.com/apps/mochi-piano?platform=ios behind the parental "
      "gate\n"
      "wait 1\n";
  // The fixed seed makes the questions the same in every run; with another seed the keys in the
  // script would be wrong.
  const AppRun run =
      RunApp(folder, data, script, server.Base() + "/files", {}, "--set parentalGate.seed=20");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(run.Has("Script done")) << run.log;
  // The space before the 0 matters: without it, "10 failed lines" would match too.
  EXPECT_TRUE(run.Has("Script done: ") && run.Has(" 0 failed lines")) << run.log;
  // Exactly one, although Accept was tapped twice: the failed answer opened nothing.
  EXPECT_EQ(
      Count(run.log, "Opened https://example.com/apps/talking-mochi behind the parental gate"), 1)
      << run.log;
  // The ad's link opens only after the cancelled attempt, so cancelling did not open it.
  EXPECT_TRUE(run.Before("Parental gate cancelled", "Opened https://example.com/apps/mochi-piano"))
      << run.log;
  // Passing the gate from the banner also raises the ad event for leaving the app.
  EXPECT_TRUE(run.Has("--->ADS HandleAdLeavingApplicationBanner event received")) << run.log;
}

}  // namespace
}  // namespace mochi::test
