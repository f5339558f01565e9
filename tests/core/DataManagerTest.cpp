/*
 * Checks what DataManager keeps and for how long, with a headless engine standing under each
 * DataManager case. The typed getters and setters go through the engine's preferences, while
 * members such as nextScene or adsConfig live only as long as the engine. The manager is reached
 * through DataManager::Manager(), so an app has to exist before that call, and a new app brings a
 * new manager. Restart cases end one app in an inner block and open a second on the same folder,
 * so what the second reads must have come from disk.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ProductSettings.h"
#include "host/core/Engine.h"
#include "host/io/Preferences.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace {

using mochi::DataField;
using mochi::DataManager;

// The order matters: FieldsAreStoredUnderTheirMemberNames numbers the fields by their position
// here, and its table of expected values follows the same order. NOT_FIRST_TIME and JSON_SONGS are
// left out because they are read as a boolean and a string.
const DataField kIntFields[] = {
    DataField::BEST_SCORE,
    DataField::HEARTS_EASY_BEST_SCORE,
    DataField::HEARTS_NORMAL_BEST_SCORE,
    DataField::HEARTS_HARD_BEST_SCORE,
    DataField::NEW_BEST_SCORE_COUNT,
    DataField::TIMES_APP_OPENED,
    DataField::LAST_VERSION_SHOWED,
};

/// A persistent folder that outlives one engine, removed at the end of the test.
struct KeptFolder : mochi::test::TestFolder {
  // Tests declare the folder before any app, so destruction in reverse order ends the app before
  // its folder is removed.
  KeptFolder() : TestFolder("data") {}
};

TEST(DataManager, FreshInstallReadsDefaults) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  for (DataField field : kIntFields) EXPECT_EQ(data.GetInt(field), 0) << mochi::DataFieldKey(field);
  EXPECT_FALSE(data.GetBool(DataField::NOT_FIRST_TIME));
  EXPECT_EQ(data.GetString(DataField::JSON_SONGS), "");
  EXPECT_EQ(data.nextScene, "");
  EXPECT_FALSE(data.fromPause);
  EXPECT_FALSE(data.fromCollection);
  // Each of these is an optional that stays empty until a load fills it, so the whole expression
  // is true as soon as one of them is set.
  EXPECT_FALSE(data.config || data.adsConfig || data.adsConfigParameters || data.collection ||
               data.songCatalogue || data.text);
  EXPECT_EQ(data.androidOldSongsDataPath, "/storage/emulated/0/.TalkingMochi/songs/");
  EXPECT_FALSE(app.engine.Console().ContainsError(""));
}

TEST(DataManager, FieldsAreStoredUnderTheirMemberNames) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  int value = 10;
  // The increment comes first, so BEST_SCORE gets 11 and LAST_VERSION_SHOWED gets 17. Values that
  // all differ show up two fields that share one key.
  for (DataField field : kIntFields) data.SetInt(field, ++value);
  data.SetBool(DataField::NOT_FIRST_TIME, true);
  data.SetString(DataField::JSON_SONGS, "{\"jukeBox\":{}}");

  // Reads the store by literal key, past DataManager. The keys are what finds the values an
  // earlier run saved, so renaming one would lose them.
  host::Preferences& prefs = app.engine.Prefs();
  const std::pair<const char*, int> ints[] = {
      {"BEST_SCORE", 11},
      {"HEARTS_EASY_BEST_SCORE", 12},
      {"HEARTS_NORMAL_BEST_SCORE", 13},
      {"HEARTS_HARD_BEST_SCORE", 14},
      {"NEW_BEST_SCORE_COUNT", 15},
      {"TIMES_APP_OPENED", 16},
      {"LAST_VERSION_SHOWED", 17},
      {"NOT_FIRST_TIME", 1},
  };
  // The fallback of -1 tells a missing key from a stored value, since none of the expected numbers
  // is negative.
  for (const auto& [key, stored] : ints) EXPECT_EQ(prefs.GetInt(key, -1), stored) << key;
  EXPECT_EQ(prefs.GetString("JSON_SONGS"), "{\"jukeBox\":{}}");
  // The hearts game uses its difficulty number as the field.
  EXPECT_EQ(data.GetInt(static_cast<DataField>(2)), 13);
}

TEST(DataManager, BooleansAreStoredAsOneAndZero) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  data.SetBool(DataField::NOT_FIRST_TIME, true);
  EXPECT_EQ(data.GetInt(DataField::NOT_FIRST_TIME), 1);
  EXPECT_TRUE(data.GetBool(DataField::NOT_FIRST_TIME));
  // SetInt writes to the same key as SetBool, so GetBool meets a 2 here. It compares with 1 and
  // does not take every nonzero number as true.
  data.SetInt(DataField::NOT_FIRST_TIME, 2);
  EXPECT_FALSE(data.GetBool(DataField::NOT_FIRST_TIME)) << "only 1 reads as true";
  data.SetBool(DataField::NOT_FIRST_TIME, false);
  EXPECT_EQ(data.GetInt(DataField::NOT_FIRST_TIME), 0);
}

TEST(DataManager, FieldNumbersWithoutMemberAreRefused) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  for (int number : {4, -1, 10, 99}) {
    SCOPED_TRACE(number);
    const auto field = static_cast<DataField>(number);
    EXPECT_EQ(mochi::DataFieldKey(field), "");
    // The writes come before the reads, so the defaults read below show that nothing was stored.
    // The values 3, true and "x" all differ from those defaults.
    data.SetInt(field, 3);
    data.SetBool(field, true);
    data.SetString(field, "x");
    EXPECT_EQ(data.GetInt(field), 0);
    EXPECT_FALSE(data.GetBool(field));
    EXPECT_EQ(data.GetString(field), "");
  }
  // An empty key would be left by a write that used the empty result of DataFieldKey, and a key
  // "4" by one that fell back to the number.
  EXPECT_FALSE(app.engine.Prefs().HasKey(""));
  EXPECT_FALSE(app.engine.Prefs().HasKey("4"));
  EXPECT_TRUE(app.engine.Console().ContainsError("field 4 does not exist"));
}

TEST(DataManager, ValuesSurviveARestartRunTimeStateDoesNot) {
  KeptFolder folder;
  {
    // The inner block ends this engine before the next one opens the folder, which makes the
    // second app a real restart.
    platform::headless::HeadlessApp app(folder.path());
    DataManager& data = DataManager::Manager();
    data.SetInt(DataField::BEST_SCORE, 42);
    data.SetBool(DataField::NOT_FIRST_TIME, true);
    data.SetString(DataField::JSON_SONGS, "catalogue text");
    data.nextScene = "MusicScene";
    data.fromPause = true;
    // Creates the record and switches the banner on, so ShowBanner() would be true in this run.
    // After the restart it is false because the record itself is gone.
    data.adsConfig.emplace().hasBanner = true;
  }
  platform::headless::HeadlessApp app(folder.path());
  DataManager& data = DataManager::Manager();
  EXPECT_EQ(data.GetInt(DataField::BEST_SCORE), 42);
  EXPECT_TRUE(data.GetBool(DataField::NOT_FIRST_TIME));
  EXPECT_EQ(data.GetString(DataField::JSON_SONGS), "catalogue text");
  EXPECT_EQ(data.nextScene, "");
  EXPECT_FALSE(data.fromPause);
  EXPECT_FALSE(data.ShowBanner());
}

TEST(DataManager, DeleteAllDataRemovesEveryKey) {
  KeptFolder folder;
  {
    platform::headless::HeadlessApp app(folder.path());
    DataManager& data = DataManager::Manager();
    data.SetInt(DataField::BEST_SCORE, 9);
    data.SetString(DataField::JSON_SONGS, "text");
    // This key goes straight to the preferences and belongs to no DataField, so its removal shows
    // that DeleteAllData clears the whole store and not just the manager's own fields.
    app.engine.Prefs().SetInt("talking_analytics_enabled", 1);
    data.DeleteAllData();
    EXPECT_EQ(data.GetInt(DataField::BEST_SCORE), 0);
    EXPECT_EQ(data.GetString(DataField::JSON_SONGS), "");
    EXPECT_FALSE(app.engine.Prefs().HasKey("talking_analytics_enabled"));
  }
  // A second engine on the folder shows that the deletion reached the file and not only the values
  // held in memory.
  platform::headless::HeadlessApp app(folder.path());
  EXPECT_EQ(DataManager::Manager().GetInt(DataField::BEST_SCORE), 0);
}

TEST(DataManager, GarbagePreferenceFileIsMovedAsideAndAFreshStoreWorks) {
  KeptFolder folder;
  const std::string garbage(4096, '\x5a');
  // The stream is a temporary, closed at the end of this statement, so all 4096 bytes are on disk
  // before the app starts. They lack the header of an SQLite database.
  std::ofstream(folder.path() / "preferences.sqlite", std::ios::binary) << garbage;

  platform::headless::HeadlessApp app(folder.path());
  DataManager& data = DataManager::Manager();
  EXPECT_EQ(data.GetInt(DataField::BEST_SCORE), 0);
  EXPECT_TRUE(app.engine.Console().ContainsError("is unreadable"));
  data.SetInt(DataField::BEST_SCORE, 5);
  EXPECT_EQ(data.GetInt(DataField::BEST_SCORE), 5);

  // The unreadable file is kept, untouched, next to the new store.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    // rfind with position 0 matches only at the start of the name, so the new store and any files
    // beside it are skipped.
    if (entry.path().filename().string().rfind("preferences.sqlite.broken-", 0) != 0) continue;
    ++aside;
    std::ifstream in(entry.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
  }
  EXPECT_EQ(aside, 1);
}

TEST(DataManager, GetTextIsOneEmptyRecordUntilTheLanguageFileIsRead) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  // The reference is held across the assignment to data.text below, as a caller might hold it
  // while the language file is read.
  mochi::LanguageTexts& first = data.GetText();
  EXPECT_EQ(&first, &data.GetText());
  for (const auto& key : mochi::LanguageTexts::Keys) EXPECT_EQ(first.*key.member, "") << key.name;
  mochi::LanguageTexts loaded;
  loaded.SCORE = "Score";
  // The optional already has a value after GetText(), so this assigns into the existing record.
  // Emptying it first would end the life of the object that `first` refers to.
  data.text = loaded;
  EXPECT_EQ(&first, &data.GetText());
  EXPECT_EQ(first.SCORE, "Score");
}

TEST(LanguageTexts, KeysCoverEveryMemberInOrder) {
  const auto& keys = mochi::LanguageTexts::Keys;
  EXPECT_EQ(keys.front().name, "SCORE");
  EXPECT_EQ(keys[18].name, "POSTAL_MESSASGE");
  EXPECT_EQ(keys[33].name, "NO_CAMERA");
  EXPECT_EQ(keys.back().name, "AD_MARK");
  mochi::LanguageTexts texts;
  // Writes every key's name through its member pointer first and compares only afterwards.
  for (const auto& key : keys) texts.*key.member = std::string(key.name);
  // Two keys sharing a member would leave one of them overwritten.
  for (const auto& key : keys) EXPECT_EQ(texts.*key.member, key.name);
  // Reads members by name, because the loop above would still pass if two keys had exchanged their
  // member pointers.
  EXPECT_EQ(texts.YES, "YES");
  EXPECT_EQ(texts.RATING_FEEDBACK_BUTTON, "RATING_FEEDBACK_BUTTON");
}

TEST(DataManager, LanguageRule) {
  using host::SystemLanguage;
  // Spanish and Portuguese have texts of their own; the other languages listed, Catalan and
  // Unknown among them, get English.
  const std::pair<SystemLanguage, std::string> cases[] = {
      {SystemLanguage::English, "hello"},  {SystemLanguage::Spanish, "hola"},
      {SystemLanguage::Portuguese, "ola"}, {SystemLanguage::Catalan, "hello"},
      {SystemLanguage::French, "hello"},   {SystemLanguage::German, "hello"},
      {SystemLanguage::Italian, "hello"},  {SystemLanguage::Unknown, "hello"},
  };
  const mochi::ModelTextLanguages greeting{"hello", "hola", "ola"};
  mochi::Languages file;
  file.en.YES = "yes";
  file.es.YES = "si";
  file.pt.YES = "sim";
  for (const auto& [language, expected] : cases) {
    platform::headless::HeadlessApp app;
    app.platform.os.language = language;
    DataManager& data = DataManager::Manager();
    EXPECT_EQ(data.TextLanguages(greeting), expected) << static_cast<int>(language);
    // The expected greeting also tells which record DeviceTextLanguage must pick: "hola" means
    // "si", "ola" means "sim", otherwise "yes". TextLanguages and the language file thus have to
    // follow the same rule.
    EXPECT_EQ(file.For(data.DeviceTextLanguage()).YES, expected == "hola"  ? "si"
                                                       : expected == "ola" ? "sim"
                                                                           : "yes");
  }
}

TEST(DataManager, ShowBannerOnlyWithAnAdvertisingConfigurationThatAsksForIt) {
  platform::headless::HeadlessApp app;
  DataManager& data = DataManager::Manager();
  EXPECT_FALSE(data.ShowBanner());
  // A default record has hasBanner off, so having a configuration is not enough to show a banner.
  data.adsConfig.emplace();
  EXPECT_FALSE(data.ShowBanner());
  data.adsConfig->hasBanner = true;
  EXPECT_TRUE(data.ShowBanner());
}

TEST(DataManager, SdkLevelComesFromThePlatform) {
  platform::headless::HeadlessApp app;
  EXPECT_EQ(DataManager::Manager().getSDKInt(), 0);
  // Changed after a first read in the same engine, so getSDKInt may not keep the earlier 0.
  app.platform.os.sdkLevel = 33;
  EXPECT_EQ(DataManager::Manager().getSDKInt(), 33);
}

TEST(DataManager, RemoteAddressesAndCopyrightComeFromSettings) {
  {
    platform::headless::HeadlessApp app;
    DataManager& data = DataManager::Manager();
    // Without a setting, the host is the config folder inside the app's data folder, written as a
    // file URL.
    const std::string host = "file://" + app.platform.DataPath().string() + "/config/";
    EXPECT_EQ(data.configAndroid, host + "TalkingMochi/android/config_mochi_android.json");
    EXPECT_EQ(data.configIOS, host + "TalkingMochi/ios/config_mochi_ios.json");
    EXPECT_EQ(data.configAdsAndroid, host + "TalkingMochi/android/config_ads_android.json");
    EXPECT_EQ(data.configAdsIOS, host + "TalkingMochi/ios/config_ads_ios.json");
    EXPECT_EQ(data.configSongCatalogueAndroid,
              host + "TalkingMochi/android/config_songs_android.json");
    EXPECT_EQ(data.configSongCatalogueIOS, host + "TalkingMochi/ios/config_songs_ios.json");
    EXPECT_EQ(data.configCollectionAndroid,
              host + "Collection/android/config_collection_android.json");
    EXPECT_EQ(data.configCollectionIOS, host + "Collection/ios/config_collection_ios.json");
    EXPECT_EQ(data.copyrightText, mochi::kDefaultCopyrightText);
  }
  platform::headless::HeadlessApp app;
  host::Settings& settings = app.engine.Settings();
  // This host ends in a slash and the ads path below begins with one, yet the joined address has a
  // single slash between them. The main file has no path setting here and keeps its default path
  // under the new host.
  settings.Set("configHost", "https://config.example.org/");
  settings.Set(mochi::RemoteFileSettingKey(mochi::RemoteFile::Ads, mochi::RemotePlatform::Ios),
               "/v2/ads.json");
  settings.Set("copyrightText", "(c) Example");
  DataManager& data = DataManager::Manager();
  EXPECT_EQ(data.configAndroid,
            "https://config.example.org/TalkingMochi/android/config_mochi_android.json");
  EXPECT_EQ(data.configAdsIOS, "https://config.example.org/v2/ads.json");
  EXPECT_EQ(data.copyrightText, "(c) Example");
}

TEST(DataManager, EachEngineHasItsOwnDataManager) {
  {
    platform::headless::HeadlessApp app;
    DataManager::Manager().nextScene = "DanceScene";
    // GetText() fills the optional `text`, so the check after the restart would fail if the
    // manager were shared between engines.
    DataManager::Manager().GetText().SCORE = "Score";
  }
  platform::headless::HeadlessApp app;
  EXPECT_EQ(DataManager::Manager().nextScene, "");
  EXPECT_FALSE(DataManager::Manager().text.has_value());
}

}  // namespace
