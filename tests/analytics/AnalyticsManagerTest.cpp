/*
 * Drives AnalyticsManager on a headless engine and checks what ends up in the events file, one
 * JSON object per line. An event passes the consent check and the SDK's initialisation, is written
 * by the file worker, and a failed write is reported on the main thread at the next step. The file
 * is therefore read back only after the worker is idle and the app has stepped once. Most tests
 * share a fixture that initialises the SDK; those about its life start from a bare app instead,
 * because there the moment of initialisation is what matters.
 */
#include "analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "analytics/AnalyticsInitializer.h"
#include "analytics/FileAnalyticsSdk.h"
#include "host/core/Engine.h"
#include "host/io/Preferences.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace {

using mochi::AnalyticsManager;
using Scene = AnalyticsManager::Scene;
using Type = AnalyticsManager::InteractionType;

/// Every line of the events file once the file writer is idle; empty when there is no file.
std::vector<nlohmann::json> WrittenEvents(platform::headless::HeadlessApp& app) {
  // The wait has to come before the step: stepping first could miss the completion of a job still
  // running.
  app.engine.FileWorker().WaitIdle();
  app.Step();  // completions reach the main thread
  std::vector<nlohmann::json> events;
  std::ifstream in(app.platform.PersistentDataPath() / mochi::FileAnalyticsSdk::kFileName);
  // A malformed line makes parse throw, which fails the test, so each read also checks that every
  // line is complete JSON.
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

std::vector<std::string> Ids(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> ids;
  // at() throws when "id" is absent, so an event without an identifier cannot pass unnoticed.
  for (const auto& event : events) ids.push_back(event.at("id").get<std::string>());
  return ids;
}

/// Sends one event of every kind.
void SendOneOfEach(AnalyticsManager& analytics) {
  analytics.SendEnterSceneEvent(Scene::Talking);
  analytics.SendInteractionEvent(Scene::Talking, Type::ButtonPressed, "Collection");
  analytics.SendDesignEvent("GameCompleted", Scene::GameHearts);
  analytics.SendResourceEvent(mochi::ResourceFlowType::Source, "stars", 3.0f, "game", "drop");
  analytics.SendProgressionEvent(mochi::ProgressionStatus::Start, "hearts", "", "", 0);
}

// Members are constructed before the constructor's body runs, so the engine exists by the time
// Initialize() is called, although `app` is declared last.
class Analytics : public ::testing::Test {
 protected:
  Analytics() { AnalyticsManager::Manager().Initialize(); }
  AnalyticsManager& analytics() { return AnalyticsManager::Manager(); }
  platform::headless::HeadlessApp app;
};

// Two ways to lack consent: no stored value at all, and a stored value other than 1.
TEST_F(Analytics, WithoutConsentNothingIsWritten) {
  EXPECT_FALSE(analytics().IsAnalyticsActive());
  SendOneOfEach(analytics());
  app.engine.Prefs().SetInt(AnalyticsManager::AnalyticsEnabledTag, 2);  // only 1 is consent
  EXPECT_FALSE(analytics().IsAnalyticsActive());
  SendOneOfEach(analytics());
  EXPECT_TRUE(WrittenEvents(app).empty());
  // An empty list would also come from an empty file; this asks that none was created.
  EXPECT_FALSE(std::filesystem::exists(app.platform.PersistentDataPath() /
                                       mochi::FileAnalyticsSdk::kFileName));
}

TEST_F(Analytics, WithConsentTheExactIdentifiersAreWritten) {
  analytics().ToggleAnalytics(true);
  // The key is spelled out instead of taken from AnalyticsEnabledTag: a renamed constant would
  // lose the consent already stored on a device, and this line would catch it.
  EXPECT_EQ(app.engine.Prefs().GetInt("talking_analytics_enabled"), 1);
  EXPECT_TRUE(analytics().IsAnalyticsActive());
  analytics().SendEnterSceneEvent(Scene::Splash);
  analytics().SendInteractionEvent(Scene::Collection, Type::ButtonPressed, "GoToStore_Zebra");
  analytics().SendInteractionEvent(Scene::Talking, Type::ButtonPressed, "GameSelector");
  analytics().SendInteractionEvent(Scene::GameHearts, Type::DifficultyModeSelected, "Hard");
  // The detail has a colon of its own and is passed through unescaped, so the identifier gets five
  // parts; splitting on colons does not always give back the arguments.
  analytics().SendInteractionEvent(Scene::Photos, Type::PhotoTaken, "FrontCamera:Image_3");
  // The comma and the quotes must survive being written as JSON and parsed again.
  analytics().SendInteractionEvent(Scene::Dance, Type::SongPlayed, "song 7, \"live\"");
  analytics().SendDesignEvent("GameCompleted", Scene::GameDrop);
  analytics().SendDesignEvent("AppInstalled_Zebra", Scene::Collection);
  analytics().SendEnterSceneEvent(Scene::Puzzle);

  const auto events = WrittenEvents(app);
  EXPECT_EQ(Ids(events), (std::vector<std::string>{
                             "EnterScene:Splash",
                             "Interaction:Collection:ButtonPressed:GoToStore_Zebra",
                             "Interaction:Talking:ButtonPressed:GameSelector",
                             "Interaction:GameHearts:DifficultyModeSelected:Hard",
                             "Interaction:Photos:PhotoTaken:FrontCamera:Image_3",
                             "Interaction:Dance:SongPlayed:song 7, \"live\"",
                             "GameCompleted:GameDrop",
                             "AppInstalled_Zebra:Collection",
                             "EnterScene:Puzzle",
                         }));
  // UTC time with exactly three digits of milliseconds and a closing Z; regex_match needs the
  // whole text to fit.
  const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
  for (const auto& event : events) {
    EXPECT_EQ(event.at("kind"), "design");
    EXPECT_TRUE(std::regex_match(event.at("time").get<std::string>(), utc)) << event.dump();
  }
}

TEST_F(Analytics, ToggleOffStopsSends) {
  analytics().ToggleAnalytics(true);
  analytics().SendEnterSceneEvent(Scene::Music);
  analytics().ToggleAnalytics(false);
  // The default of -1 tells a stored 0 from a missing key: switching off has to write the refusal
  // down.
  EXPECT_EQ(app.engine.Prefs().GetInt("talking_analytics_enabled", -1), 0);
  SendOneOfEach(analytics());
  analytics().ToggleAnalytics(true);  // nothing was queued while off
  EXPECT_EQ(Ids(WrittenEvents(app)), (std::vector<std::string>{"EnterScene:Music"}));
}

TEST_F(Analytics, ResourceAndProgressionEventsCarryTheirFields) {
  analytics().ToggleAnalytics(true);
  analytics().SendResourceEvent(mochi::ResourceFlowType::Sink, "hearts", 2.5f, "game", "retry");
  analytics().SendProgressionEvent(mochi::ProgressionStatus::Complete, "hearts", "hard", "", 120);
  const auto events = WrittenEvents(app);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("kind"), "resource");
  // The identifier joins flow type, currency, item type and item id; the amount is left out and
  // has its own field.
  EXPECT_EQ(events[0].at("id"), "Sink:hearts:game:retry");
  EXPECT_EQ(events[0].at("flowType"), "Sink");
  EXPECT_EQ(events[0].at("currency"), "hearts");
  EXPECT_FLOAT_EQ(events[0].at("amount").get<float>(), 2.5f);
  EXPECT_EQ(events[0].at("itemType"), "game");
  EXPECT_EQ(events[0].at("itemId"), "retry");
  EXPECT_EQ(events[1].at("kind"), "progression");
  // The empty third step adds no trailing colon to the identifier, yet it is still written as an
  // empty field below.
  EXPECT_EQ(events[1].at("id"), "Complete:hearts:hard");
  EXPECT_EQ(events[1].at("status"), "Complete");
  EXPECT_EQ(events[1].at("progression01"), "hearts");
  EXPECT_EQ(events[1].at("progression02"), "hard");
  EXPECT_EQ(events[1].at("progression03"), "");
  EXPECT_EQ(events[1].at("score"), 120);
}

// Enum values cast from numbers outside the enum: the event is dropped with an error in the
// console, whether the bad value is the interaction type or the scene.
TEST_F(Analytics, NumbersWithoutMemberAreNeverSent) {
  analytics().ToggleAnalytics(true);
  EXPECT_EQ(AnalyticsManager::InteractionTypeName(static_cast<Type>(5)), "");
  analytics().SendInteractionEvent(Scene::Talking, static_cast<Type>(5), "x");
  analytics().SendInteractionEvent(static_cast<Scene>(9), Type::ButtonPressed, "x");
  analytics().SendEnterSceneEvent(static_cast<Scene>(-1));
  analytics().SendDesignEvent("GameCompleted", static_cast<Scene>(42));
  EXPECT_TRUE(WrittenEvents(app).empty());
  EXPECT_TRUE(app.engine.Console().ContainsError("interaction type 5 does not exist"));
  EXPECT_TRUE(app.engine.Console().ContainsError("scene 9 does not exist"));
}

// The byte FF cannot occur in UTF-8. It is replaced by the three bytes EF BF BD, the encoding of
// U+FFFD, and the rest of the identifier stays as it was.
TEST_F(Analytics, TextThatIsNotUtf8IsWrittenWithReplacements) {
  analytics().ToggleAnalytics(true);
  analytics().SendDesignEvent("AppInstalled_Bad\xff", Scene::Collection);
  const auto events = WrittenEvents(app);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("id"), "AppInstalled_Bad\xEF\xBF\xBD:Collection");
}

TEST_F(Analytics, AFailedWriteIsReportedOnTheMainThread) {
  // A folder where the events file should be: the worker cannot open it.
  std::filesystem::create_directories(app.platform.PersistentDataPath() /
                                      mochi::FileAnalyticsSdk::kFileName);
  analytics().ToggleAnalytics(true);
  analytics().SendEnterSceneEvent(Scene::Dance);
  app.engine.FileWorker().WaitIdle();
  // The worker has already failed here, but the error must wait for the step that brings the
  // completion to the main thread.
  EXPECT_FALSE(app.engine.Console().ContainsError("could not be written"));
  app.Step();
  EXPECT_TRUE(
      app.engine.Console().ContainsError("Analytics event EnterScene:Dance could not be written"));
}

// Consent is switched on first, so the missing initialisation is the one reason left for the drop.
// The fixture would not do here, as it initialises the SDK.
TEST(AnalyticsSdkLife, EventsBeforeInitialisationAreDroppedAndReported) {
  platform::headless::HeadlessApp app;
  AnalyticsManager& analytics = AnalyticsManager::Manager();
  analytics.ToggleAnalytics(true);
  analytics.SendEnterSceneEvent(Scene::Splash);
  EXPECT_TRUE(app.engine.Console().ContainsError(
      "Analytics event EnterScene:Splash dropped: the analytics SDK is not initialised"));
  EXPECT_TRUE(WrittenEvents(app).empty());
}

TEST(AnalyticsSdkLife, TheInitializerInitialisesWhenItsSceneStarts) {
  platform::headless::HeadlessApp app;
  app.engine.CreateObject("Analytics").AddComponent<mochi::AnalyticsInitializer>();
  // Earlier tests in the same process may have initialised the SDK, so this relies on a new app
  // starting with an uninitialised one.
  EXPECT_FALSE(AnalyticsManager::Manager().Sdk().IsInitialized());
  app.Step();
  EXPECT_TRUE(AnalyticsManager::Manager().Sdk().IsInitialized());
  // Consent absent: initialised all the same, and still nothing is written.
  AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Splash);
  EXPECT_TRUE(WrittenEvents(app).empty());
}

// Two apps run one after the other on the same folder. The inner scopes matter: the first app must
// be gone, its writes finished, before the second opens the same files.
TEST(AnalyticsSdkLife, ConsentAndEventsOutliveARestart) {
  const mochi::test::TestFolder folder("analytics");
  {
    platform::headless::HeadlessApp app(folder);
    AnalyticsManager::Manager().Initialize();
    AnalyticsManager::Manager().ToggleAnalytics(true);
    AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Splash);
  }  // the file writer finishes its jobs before the engine goes
  {
    platform::headless::HeadlessApp app(folder);
    AnalyticsManager::Manager().Initialize();
    // No toggle in this run: the consent comes from the preferences saved by the first.
    EXPECT_TRUE(AnalyticsManager::Manager().IsAnalyticsActive());
    AnalyticsManager::Manager().SendEnterSceneEvent(Scene::Talking);
    // Both events in order show that the second run appends to the file instead of starting it
    // anew.
    EXPECT_EQ(Ids(WrittenEvents(app)),
              (std::vector<std::string>{"EnterScene:Splash", "EnterScene:Talking"}));
  }
}

}  // namespace
