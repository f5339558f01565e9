#pragma once
// The dance room on the headless platform against a loopback configuration host: the catalogue
// and the song files served by a test server, the data folder a scratch folder of the test, the
// analytics events kept, and lookups of the room's pieces.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "dance/DanceButtonController.h"
#include "dance/DanceController.h"
#include "dance/DanceScene.h"
#include "dance/DropDown.h"
#include "dance/ListItemSong.h"
#include "dance/SongLoader.h"
#include "host/audio/AudioSource.h"
#include "host/core/SceneManager.h"
#include "support/AudioFixtures.h"
#include "support/RecordingSdk.h"
#include "support/SceneFixture.h"
#include "support/StandInScenes.h"
#include "support/TestFolder.h"
#include "support/TestServer.h"

namespace mochi::test {

/// A catalogue entry: id, file, title, built in.
struct CatalogueSong {
  std::string id;
  std::string file;
  bool free;
};

class DanceFixture : public ::testing::Test {
 protected:
  DanceFixture() : folder_("dance"), scene_(540, 960, folder_.path() / "data") {
    app().engine.Settings().Set(std::string(setting::kConfigHost), server.Base() + "/files");
    auto& scenes = app().engine.Scenes();
    RegisterDanceScene(scenes);
    RegisterStandInScenes(scenes);
    RecordAnalytics(analytics);
  }

  // The server outlives the app (declared first).
  TestServer server;

  platform::headless::HeadlessApp& app() { return scene_.app; }
  SceneFixture& Scene() { return scene_; }
  std::filesystem::path DataFolder() const { return folder_.path() / "data"; }

  /// Serves a catalogue of `songs` whose files lie under "songs/" of the server.
  void ServeCatalogue(const std::vector<CatalogueSong>& songs) {
    std::string list;
    for (const CatalogueSong& s : songs) {
      if (!list.empty()) list += ",";
      list += R"({"file": ")" + s.file + R"(", "fileOld": "old_)" + s.file +
              R"(", "title": "Title )" + s.id + R"(", "inAppID": ")" + s.id + R"(", "free": )" +
              (s.free ? "true" : "false") + "}";
    }
    server.Serve(std::string(DefaultRemoteFilePath(RemoteFile::SongCatalogue, RemotePlatform::Ios)),
                 R"({"jukeBox": {"jukeBoxName": "test", "jukeboxDownloadUrl": ")" + server.Base() +
                     R"(/files/songs/", "jukeBoxSongs": [)" + list + "]}}");
  }
  /// The usual catalogue: two built-in songs of the app and two to download.
  void ServeUsualCatalogue() {
    ServeCatalogue({{"bounce", "mochi_bounce.mp3", true},
                    {"hop", "happy_hop.mp3", true},
                    {"sunny", "sunny.mp3", false},
                    {"robot", "robot.mp3", false}});
  }

  /// Opens the room and runs until the catalogue has been processed (or `seconds` pass).
  void Open(double seconds = 5.0) {
    scene_.Load("Mochi_Dance");
    room = app().engine.FindComponent<DanceButtonController>();
    music = app().engine.FindComponent<DanceController>();
    loader = app().engine.FindComponent<SongLoader>();
    drop = app().engine.FindComponent<DropDown>();
    ASSERT_TRUE(room && music && loader && drop);
    RunUntil(
        [&] {
          return !music->songs.empty() || Logged("DC no song catalogue:") ||
                 Logged("catalogue rejected");
        },
        seconds);
  }

  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    // Downloads and decodes happen on other threads: wall-clock waits, frame by frame.
    return scene_.WaitUntil(done, seconds);
  }
  std::string DumpLog() {
    std::string out;
    for (const auto& line : app().engine.Console().Lines()) out += line.text + "\n";
    return out;
  }
  bool Logged(const std::string& text) { return app().engine.Console().Contains(text); }
  ListItemSong* Row(const std::string& id) { return loader->Row(id); }
  host::AudioSource& Player() { return *music->musicPlayer; }
  bool Playing(const std::string& clipName) {
    return Player().IsPlaying() && Player().Clip() && Player().Clip()->Name() == clipName;
  }
  bool Sent(const std::string& event) const {
    return std::find(analytics.begin(), analytics.end(), event) != analytics.end();
  }
  /// Files in the data folder whose name contains `part` (temporary files of a write included).
  int FilesNamed(const std::string& part) const {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec)) {
      if (entry.path().filename().string().find(part) != std::string::npos) ++n;
    }
    return n;
  }

  std::vector<std::string> analytics;
  DanceButtonController* room = nullptr;
  DanceController* music = nullptr;
  SongLoader* loader = nullptr;
  DropDown* drop = nullptr;

 private:
  TestFolder folder_;
  SceneFixture scene_;
};

}  // namespace mochi::test
