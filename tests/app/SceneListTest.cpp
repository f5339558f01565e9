// The scene list of src/app/CMakeLists.txt against what the app registers: the rooms its
// folders declare are the game selector's buttons in the same order, every scene the app
// registers is a room or one of the app's own, the folders' analytics scenes are the
// enumeration's members once each, and each room's art is in the built sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "app/AppScenes.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"
#include "talking/TalkingSceneUi.h"

namespace {

using Scene = mochi::AnalyticsManager::Scene;

TEST(SceneList, TheSelectorShowsTheRegisteredRoomsInTheListsOrder) {
  platform::headless::HeadlessApp app;
  RegisterAppScenes(app.engine.Scenes());
  ASSERT_EQ(std::size(mochi::kGameSelectorRooms), AppRooms().size());
  std::vector<std::string> order;
  for (std::size_t i = 0; i < AppRooms().size(); ++i) {
    const AppRoom& room = AppRooms()[i];
    EXPECT_STREQ(mochi::kGameSelectorRooms[i].scene, room.scene);
    EXPECT_STREQ(mochi::kGameSelectorRooms[i].sprite, room.sprite);
    EXPECT_TRUE(app.engine.Scenes().Has(room.scene)) << room.scene << " is not registered";
    order.push_back(room.scene);
  }
  // The selector's order, three to a row.
  EXPECT_EQ(order, (std::vector<std::string>{mochi::scenes::kMusic, mochi::scenes::kDance,
                                             mochi::scenes::kPhoto, mochi::scenes::kPostcards,
                                             mochi::scenes::kDrop, mochi::scenes::kHearts,
                                             mochi::scenes::kPuzzle}));

  // A scene the app registers that is neither a room nor one of the app's own is a room left
  // out of its folder's ROOMS.
  const std::set<std::string> own = {mochi::scenes::kSplash, mochi::scenes::kHome,
                                     mochi::scenes::kAds};
  for (const std::string& name : app.engine.Scenes().Names()) {
    const bool room = std::any_of(AppRooms().begin(), AppRooms().end(),
                                  [&](const AppRoom& r) { return name == r.scene; });
    EXPECT_TRUE(room || own.count(name)) << name << " is registered but not a room of the list";
  }
}

TEST(SceneList, TheFoldersReportUnderEveryAnalyticsSceneOnce) {
  std::multiset<Scene> declared(AppAnalyticsScenes().begin(), AppAnalyticsScenes().end());
  for (Scene scene : declared) {
    EXPECT_FALSE(mochi::AnalyticsManager::SceneName(scene).empty())
        << static_cast<int>(scene) << " has no name";
    EXPECT_EQ(declared.count(scene), 1u) << mochi::AnalyticsManager::SceneName(scene);
  }
  // Every member the enumeration names (its values run from 0) belongs to a folder.
  int members = 0;
  for (int value = 0; value < 64; ++value) {
    const Scene scene = static_cast<Scene>(value);
    if (mochi::AnalyticsManager::SceneName(scene).empty()) continue;
    ++members;
    EXPECT_EQ(declared.count(scene), 1u)
        << mochi::AnalyticsManager::SceneName(scene) << " is declared by no scene folder";
  }
  EXPECT_EQ(members, 9);
}

TEST(SceneList, EveryRoomsButtonAndArtIsInTheBuiltSheets) {
  platform::headless::HeadlessApp app;
  auto& sprites = app.engine.Service<host::SpriteLibrary>();
  // The rooms' buttons are found by asking the shared UI sheet; they are packed apart, in the
  // selector's own sheet, and so are the rooms' own UI pieces: what home and the splash decode
  // of the shared UI holds none of them.
  const auto ui = sprites.LoadSheet("Sprite/ui");
  const auto selector = sprites.LoadSheet("Sprite/ui_selector");
  for (const AppRoom& room : AppRooms()) {
    EXPECT_EQ(selector->CountNamed(room.sprite), 1) << room.sprite;
    EXPECT_EQ(sprites.Load("Sprite/ui", room.sprite), selector->Find(room.sprite)) << room.sprite;
    EXPECT_EQ(ui->CountNamed(room.sprite), 0) << room.sprite;
  }
  for (const auto& [name, part] :
       std::vector<std::pair<std::string, std::string>>{{"ui_curtain", "Sprite/ui_curtain"},
                                                        {"ui_panel", "Sprite/ui_panel"},
                                                        {"ui_room_locked", "Sprite/ui_selector"},
                                                        {"ui_icon_camera", "Sprite/ui_photo"},
                                                        {"ui_icon_send", "Sprite/ui_photo"},
                                                        {"ui_puzzle_easy", "Sprite/ui_puzzle"}}) {
    EXPECT_EQ(ui->CountNamed(name), 0) << name;
    ASSERT_TRUE(ui->Elsewhere(name)) << name;
    EXPECT_EQ(*ui->Elsewhere(name), part) << name;
    EXPECT_TRUE(sprites.Load("Sprite/ui", name)) << name;
  }
  EXPECT_TRUE(ui->Find("ui_icon_games"));
  // A sheet of each room's art.json, packed with the shared art.
  for (const char* sheet : {"Sprite/music", "Sprite/room_music", "Sprite/dance", "Sprite/photo",
                            "Sprite/postcards", "Sprite/drop", "Sprite/hearts", "Sprite/puzzle"}) {
    EXPECT_FALSE(sprites.LoadSheet(sheet)->Empty()) << sheet;
  }
  EXPECT_TRUE(sprites.LoadSheet("Sprite/particles")->Find("particle_note_do"));
  EXPECT_TRUE(sprites.LoadSheet("Sprite/particles")->Find("particle_zzz"));
}

}  // namespace
