// The SQLite preference store: types, durability across engines, a broken file.

#include <gtest/gtest.h>

#include <fstream>

#include "host/io/Preferences.h"
#include "platform/headless/HeadlessPlatform.h"

using platform::headless::HeadlessApp;

namespace {
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mochi-prefs-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};
}  // namespace

TEST(Preferences, ValuesKeepTheirTypeAndMissingOnesReadAsDefaults) {
  HeadlessApp app;
  auto& prefs = app.engine.Prefs();
  EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 0);
  EXPECT_EQ(prefs.GetString("JSON_SONGS"), "");
  prefs.SetInt("BEST_SCORE", 42);
  prefs.SetFloat("volume", 0.25f);
  prefs.SetString("JSON_SONGS", "{\"x\": \"it's\"}");
  EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 42);
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("JSON_SONGS"), "{\"x\": \"it's\"}");
  EXPECT_EQ(prefs.GetInt("JSON_SONGS", -1), -1);  // a text is not an integer
  prefs.SetString("BEST_SCORE", "now text");
  EXPECT_EQ(prefs.GetInt("BEST_SCORE", 7), 7);
  prefs.DeleteKey("volume");
  EXPECT_FALSE(prefs.HasKey("volume"));
}

TEST(Preferences, SurviveARestartAndDeleteAllEmptiesTheStore) {
  TempFolder folder;
  {
    HeadlessApp app(folder.path);
    app.engine.Prefs().SetInt("TIMES_APP_OPENED", 3);
  }
  {
    HeadlessApp app(folder.path);
    EXPECT_EQ(app.engine.Prefs().GetInt("TIMES_APP_OPENED"), 3);
    app.engine.Prefs().DeleteAll();
  }
  HeadlessApp app(folder.path);
  EXPECT_FALSE(app.engine.Prefs().HasKey("TIMES_APP_OPENED"));
}

TEST(Preferences, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreIsUsed) {
  TempFolder folder;
  const auto file = folder.path / "preferences.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 73) & 0xFF));
  }
  HeadlessApp app(folder.path);
  auto& prefs = app.engine.Prefs();
  EXPECT_TRUE(prefs.IsOpen());
  EXPECT_TRUE(app.engine.Console().ContainsError("moved to preferences.sqlite.broken-"));
  prefs.SetInt("NOT_FIRST_TIME", 1);
  EXPECT_EQ(prefs.GetInt("NOT_FIRST_TIME"), 1);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    if (entry.path().filename().string().starts_with("preferences.sqlite.broken-")) ++aside;
  }
  EXPECT_EQ(aside, 1);
}
