// The song menu as a child meets it: built-in songs at once, catalogue songs downloaded the first
// time with the row's indicator turning and read from the device afterwards; downloads that fail
// (not found, cut off, not audio) end the row's downloading state with a message and store
// nothing; a catalogue with one id twice is refused.

#include <gtest/gtest.h>

#include <fstream>

#include "core/ui/MessageWindow.h"
#include "core/ui/ScrollingTextManager.h"
#include "dance/DanceFixture.h"
#include "host/io/Files.h"
#include "host/thread/FileWorker.h"
#include "host/ui/Image.h"
#include "host/ui/PointerRouter.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "platform/headless/SceneQuery.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

// Drives the dance room's song menu against a local test server and checks what plays, what is
// stored and what the rows show. A test sets up the catalogue and the server's answers before
// Open(), because the rows are made as the room opens; a touch on a song is its row's OnClick().
// Reading, decoding, downloading and storing end some frames later, so RunUntil steps the app
// until the expected state comes. ListShown() looks at where the list is, while the showMenu flag
// says only where it was told to go.
class DanceSongs : public DanceFixture {
 protected:
  /// The list is on the screen (closed, it waits above it).
  bool ListShown() {
    // Any height below zero counts as shown, even part-way through the slide, so tests run frames
    // after a change of showMenu before they ask.
    auto* box = app().engine.Find("Canvas/SongMenu/SongList")->GetComponent<host::RectTransform>();
    return box->anchoredPosition.y < 0.0f;
  }
};

// The title carries two spaces on each side, which the expected strings repeat. A missing start
// text gives an empty string, so a comparison fails instead of crashing.
std::string Title(DanceController& music) {
  host::Text* text = music.textPlayingSong.Get()->textStart.Get();
  return text ? text->text : "";
}

TEST_F(DanceSongs, ABuiltInSongPlaysAtOnceClosesTheListAndScrollsItsTitle) {
  ServeUsualCatalogue();
  Open();
  // The usual catalogue has bounce and hop built in, sunny and robot to download.
  ASSERT_EQ(loader->RowCount(), 4u);
  drop->ButtonShowMenu();
  Scene().app.RunFrames(20);
  EXPECT_TRUE(ListShown());
  Row("bounce")->OnClick();
  // The title changes within the click itself, while the sound may start only after the clip has
  // been read.
  EXPECT_EQ(Title(*music), "  Title bounce  ");
  ASSERT_TRUE(RunUntil([&] { return Playing("mochi_bounce.mp3"); }, 5.0));
  EXPECT_FALSE(drop->showMenu) << "a song starting closes the list";
  // The flag turns at once but the list needs these frames to slide away.
  Scene().app.RunFrames(20);
  EXPECT_FALSE(ListShown());
  EXPECT_TRUE(Player().Loop());
  EXPECT_GT(Player().Clip()->Length(), 20.0f) << "a song long enough to dance to";
  EXPECT_EQ(server.Requests("/files/songs/mochi_bounce.mp3"), 0) << "built in: never downloaded";

  // Play/pause pauses and resumes where the song was.
  Scene().app.RunFrames(30);
  // One button does both: the first click pauses, the next resumes.
  music->PlaySongClick();
  EXPECT_FALSE(Player().IsPlaying());
  const float at = Player().Time();
  // Half a second at 60 frames a second. A player that ran on while paused would be about 0.5 s
  // further, ten times the tolerance below.
  Scene().app.RunFrames(30);
  music->PlaySongClick();
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_NEAR(Player().Time(), at, 0.05f);
}

// Plays the same song by both roads: the first click downloads it, the later one reads the stored
// file. The request count and the analytics event tell the two apart.
TEST_F(DanceSongs, ACatalogueSongDownloadsOnceThenPlaysFromTheDevice) {
  ServeUsualCatalogue();
  const std::vector<std::uint8_t> mp3 = MakeMp3(3.0);
  // The last argument holds the answer back, so the row is still downloading while its indicator
  // is checked.
  server.Serve("songs/sunny.mp3", AsText(mp3), 200, 300);
  Open();
  ListItemSong* row = Row("sunny");
  ASSERT_TRUE(row);
  EXPECT_TRUE(
      app()
          .engine.Find("Canvas/SongMenu/SongList/Viewport/Content/Song sunny/TapToDownload")
          ->ActiveSelf());
  row->OnClick();
  // The row and the controller are marked inside the click, before any frame runs; this mark is
  // what lets a second touch be ignored.
  EXPECT_TRUE(row->downloading);
  EXPECT_TRUE(music->shouldPlayDownloadedSong);
  host::Image* ring = row->downloadImage.Get();
  EXPECT_TRUE(ring->Object().ActiveSelf());
  Scene().app.RunFrames(12);
  EXPECT_GT(ring->FillAmount(), 0.1f) << "the indicator turns";
  row->OnClick();  // ignored while downloading
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); })) << DumpLog();
  EXPECT_FALSE(row->downloading);
  EXPECT_FALSE(ring->Object().ActiveSelf());
  EXPECT_FALSE(music->shouldPlayDownloadedSong);
  EXPECT_TRUE(Logged("DC downloaded song " + (DataFolder() / "sunny.mp3").string()));
  EXPECT_TRUE(Logged("LIS End song download sunny"));
  EXPECT_EQ(Title(*music), "  Title sunny  ");
  EXPECT_EQ(server.Requests("/files/songs/sunny.mp3"), 1);
  EXPECT_FALSE(Sent("Interaction:Dance:SongPlayed:sunny")) << "a download's play sends nothing";

  // The song plays from the bytes received while the file is still being written, so playing does
  // not mean stored. Reading the file before this count is zero could find it missing or
  // incomplete.
  ASSERT_TRUE(RunUntil([&] { return music->SongsBeingStored() == 0; }));
  const auto stored = host::Files::ReadBytes(DataFolder() / "sunny.mp3");
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, mp3) << "the bytes received, unchanged";

  // Another song, then the stored one again: read from the device, with the analytics event.
  Row("hop")->OnClick();
  // The other song must really be playing first; otherwise the wait for sunny below would be met
  // by its earlier play.
  ASSERT_TRUE(RunUntil([&] { return Playing("happy_hop.mp3"); }));
  Row("sunny")->OnClick();
  // Busy covers the read from the device too, where nothing is downloaded.
  EXPECT_TRUE(row->Busy()) << "the indicator turns while the file is read and decoded";
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); }));
  EXPECT_FALSE(row->Busy());
  // Still the one request of the first click: the second play did not go to the server.
  EXPECT_EQ(server.Requests("/files/songs/sunny.mp3"), 1);
  EXPECT_TRUE(Logged("got audiofile, length is : "));
  EXPECT_TRUE(Sent("Interaction:Dance:SongPlayed:sunny"));
}

// Runs three kinds of failure through one row in turn, so each round also shows that the one
// before left the row ready for another touch.
TEST_F(DanceSongs, FailedDownloadsEndTheRowsDownloadShowAMessageAndStoreNothing) {
  ServeUsualCatalogue();
  Open();
  const std::vector<std::uint8_t> mp3 = MakeMp3(2.0);
  struct Case {
    const char* what;
    std::function<void()> serve;
  };
  // Each entry replaces the server's answer for the same path. The last one is a complete transfer
  // of 4000 bytes, so only decoding can refuse it, and storing must therefore wait for that
  // verdict.
  const Case cases[] = {
      {"not found", [&] { server.Serve("songs/sunny.mp3", "no such song", 404); }},
      {"cut off half-way", [&] { server.ServeCutOff("songs/sunny.mp3", AsText(mp3)); }},
      {"not audio", [&] { server.Serve("songs/sunny.mp3", std::string(4000, 'x')); }},
  };
  ListItemSong* row = Row("sunny");
  auto& message = *music->downloadFailedMessage.Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.serve();
    // The same messages are expected in each round; without clearing, the second round would pass
    // on the first one's lines.
    app().engine.Console().Clear();
    row->OnClick();
    ASSERT_TRUE(row->downloading);
    ASSERT_TRUE(RunUntil([&] { return !row->downloading; }));
    EXPECT_TRUE(Logged("error getting audio file : "));
    EXPECT_TRUE(Logged("DC download failed for song sunny"));
    EXPECT_FALSE(Logged("LIS End song download"));
    EXPECT_TRUE(message.Object().ActiveSelf()) << "the child is told";
    EXPECT_TRUE(
        app()
            .engine.Find("Canvas/SongMenu/SongList/Viewport/Content/Song sunny/TapToDownload")
            ->ActiveSelf());
    EXPECT_FALSE(row->downloadImage.Get()->Object().ActiveSelf());
    EXPECT_FALSE(Player().IsPlaying());
    // A write still waiting on the file worker could land after the count, so the worker is
    // emptied first.
    app().engine.FileWorker().WaitIdle();
    EXPECT_EQ(FilesNamed("sunny"), 0) << "nothing stored, not even half";
    EXPECT_FALSE(DataManager::Manager().IsSongDownloaded(*music->Song("sunny")));
  }
  // A later touch tries again, and this time it works.
  server.Serve("songs/sunny.mp3", AsText(mp3));
  row->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); }));
  // Storing ends after playing starts, hence a wait of its own.
  ASSERT_TRUE(
      RunUntil([&] { return DataManager::Manager().IsSongDownloaded(*music->Song("sunny")); }));
}

// The catalogue is refused as a whole: the first song with the id is not kept either, since an id
// must lead to one song.
TEST_F(DanceSongs, ACatalogueWithTwoSongsOfOneIdIsRejectedAndTheListStaysEmpty) {
  ServeCatalogue({{"same", "mochi_bounce.mp3", true}, {"same", "sunny.mp3", false}});
  Open();
  EXPECT_TRUE(Logged("DC song catalogue rejected: two songs have the id 'same'"));
  EXPECT_TRUE(music->songs.empty());
  EXPECT_EQ(loader->RowCount(), 0u);
  room->PlayDance("Jumping");  // dances still work
  Scene().app.RunFrames(3);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Dance_Jumping");
}

// A finished download plays only if one is still wanted. Asking for sunny and robot sets that
// wish, the first to finish uses it up, and the other is just written to the device.
TEST_F(DanceSongs, ADownloadAskedForReplacesASongChosenMeanwhileAndASecondOneIsOnlyStored) {
  ServeUsualCatalogue();
  server.Serve("songs/sunny.mp3", AsText(MakeMp3(2.0)), 200, 200);
  // The delays of 200 and 900 fix the order: hop starts, sunny ends and takes over from it, then
  // robot ends while sunny plays.
  server.Serve("songs/robot.mp3", AsText(MakeMp3(2.5)), 200, 900);
  Open();
  Row("sunny")->OnClick();
  Row("robot")->OnClick();
  Row("hop")->OnClick();  // a built-in song plays at once meanwhile
  ASSERT_TRUE(RunUntil([&] { return Playing("happy_hop.mp3"); }));
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); })) << "the first download to end plays";
  ASSERT_TRUE(RunUntil([&] { return !Row("robot")->downloading; }));
  // A few frames more, so that a wrong start of robot would have time to show.
  Scene().app.RunFrames(3);
  EXPECT_TRUE(Playing("sunny.mp3")) << "the second download is only stored";
  ASSERT_TRUE(RunUntil([&] { return music->SongsBeingStored() == 0; }));
  EXPECT_TRUE(DataManager::Manager().IsSongDownloaded(*music->Song("robot")));
}

TEST_F(DanceSongs, AFileOfAnEarlierVersionIsTakenOverAndPlaysWithoutADownload) {
  ServeUsualCatalogue();
  const fs::path old = DataFolder() / "old";
  fs::create_directories(old);
  const std::vector<std::uint8_t> mp3 = MakeMp3(1.5);
  {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the room opens.
    std::ofstream(old / "old_robot.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  }
  // Set before Open(), as the old folder is searched while the room opens.
  DataManager::Manager().androidOldSongsDataPath = old.string() + "/";
  Open();
  EXPECT_TRUE(Logged("old file found in " + (old / "old_robot.mp3").string()));
  EXPECT_TRUE(host::Files::Exists(DataFolder() / "robot.mp3"));
  // Moved, not copied: the old folder no longer holds it.
  EXPECT_FALSE(host::Files::Exists(old / "old_robot.mp3"));
  Row("robot")->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Playing("robot.mp3"); }));
  EXPECT_EQ(server.Requests("/files/songs/robot.mp3"), 0);
}

TEST_F(DanceSongs, AStoredFileThatDoesNotDecodeIsDownloadedAgainAndReplaced) {
  ServeUsualCatalogue();
  const std::vector<std::uint8_t> mp3 = MakeMp3(1.0);
  server.Serve("songs/sunny.mp3", AsText(mp3));
  // A file of the right name is enough for the song to be taken as stored, so the click first
  // tries the device and turns to the server only when decoding fails.
  std::ofstream(DataFolder() / "sunny.mp3") << "broken";
  Open();
  Row("sunny")->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); }));
  EXPECT_TRUE(Logged("got audiofile, it is null!"));
  ASSERT_TRUE(RunUntil([&] { return music->SongsBeingStored() == 0; }));
  // The good bytes take the place of the broken ones, so the next play needs no download.
  EXPECT_EQ(*host::Files::ReadBytes(DataFolder() / "sunny.mp3"), mp3);
}

TEST_F(DanceSongs, WithoutAHostTheCatalogueKeptEarlierServesTheSongsOnTheDevice) {
  ServeUsualCatalogue();
  Open();
  // What an earlier run kept: the catalogue text and a downloaded song.
  const std::string kept =
      R"({"jukeBox": {"jukeboxDownloadUrl": "http://127.0.0.1:1/", "jukeBoxSongs": [)"
      R"({"file": "sunny.mp3", "fileOld": "", "title": "Sunny", "inAppID": "sunny", "free": false}]}})";
  DataManager::Manager().SetString(DataField::JSON_SONGS, kept);
  // Drops the catalogue already parsed in memory; otherwise the second Open() could use that one
  // and never reach the kept text.
  DataManager::Manager().songCatalogue.reset();
  const std::vector<std::uint8_t> mp3 = MakeMp3(1.0);
  std::ofstream(DataFolder() / "sunny.mp3", std::ios::binary)
      .write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  // Removed after the first Open(), so the second gets no catalogue from the host.
  server.Remove(std::string(DefaultRemoteFilePath(RemoteFile::SongCatalogue, RemotePlatform::Ios)));
  Open();
  // One row, not the usual four, shows that the kept text was used.
  ASSERT_EQ(loader->RowCount(), 1u) << DumpLog();
  Row("sunny")->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Playing("sunny.mp3"); }));
}

TEST_F(DanceSongs, WithoutAnyCatalogueTheListStaysEmptyAndDancesStillWork) {
  Open();
  EXPECT_TRUE(Logged("DC no song catalogue"));
  EXPECT_EQ(loader->RowCount(), 0u);
  room->PlayDance("MilitarRobot");
  Scene().app.RunFrames(3);
  EXPECT_EQ(room->MochiAnimator()->CurrentStateName(0), "Dance_MilitarRobot");
}

TEST_F(DanceSongs, ABuiltInSongWithoutItsResourcePlaysNothing) {
  ServeCatalogue({{"ghost", "no_such_song.mp3", true}, {"plain", "noextension", true}});
  Open();
  Row("ghost")->OnClick();
  // Called directly with a bare name. Resources are looked up without their extension,
  // no_such_song.mp3 as MochiDance/Audio/no_such_song, and a name with none to take off is turned
  // away.
  music->PlayResourcesSong("noextension");
  Scene().app.RunFrames(10);
  EXPECT_TRUE(
      Logged("DC built-in song 'MochiDance/Audio/no_such_song' is not among the resources"));
  EXPECT_TRUE(Logged("has no extension: nothing plays"));
  EXPECT_FALSE(Player().IsPlaying());
}

// A built-in song has to be found before anything changes: stopping the player, setting the title
// or closing the list any earlier would lose the present song for one that cannot play.
TEST_F(DanceSongs, AMissingBuiltInSongLeavesWhatPlaysTheTitleAndTheOpenListAsTheyWere) {
  ServeCatalogue({{"bounce", "mochi_bounce.mp3", true},
                  {"hop", "happy_hop.mp3", true},
                  {"ghost", "no_such_song.mp3", true}});
  Open();
  Row("bounce")->OnClick();
  ASSERT_TRUE(RunUntil([&] { return Playing("mochi_bounce.mp3"); }, 5.0));
  // The start of bounce closed the list, so it is opened again to see whether the failed choice
  // leaves it open.
  drop->ButtonShowMenu();
  Scene().app.RunFrames(20);
  Row("ghost")->OnClick();
  Scene().app.RunFrames(20);
  EXPECT_TRUE(
      Logged("DC built-in song 'MochiDance/Audio/no_such_song' is not among the resources"));
  EXPECT_TRUE(Playing("mochi_bounce.mp3"));
  EXPECT_EQ(Title(*music), "  Title bounce  ");
  EXPECT_TRUE(drop->showMenu);
  EXPECT_TRUE(ListShown());
  // Chosen while another built-in song is still being read, it does not cancel that one.
  Row("hop")->OnClick();
  // No frame runs between the two clicks, so hop is still being read when ghost fails.
  Row("ghost")->OnClick();
  EXPECT_TRUE(RunUntil([&] { return Playing("happy_hop.mp3"); }, 5.0));
  EXPECT_EQ(Title(*music), "  Title hop  ");
}

// The two files differ only in length, so the length of the clip that plays tells which one was
// found.
TEST_F(DanceSongs, ABuiltInSongIsThePlatformsOwnVariantWhenThereIsOneElseThePlainOne) {
  // A resource folder of its own: the plain song lasts 1 s, Android's variant 2 s.
  const fs::path resources = DataFolder().parent_path() / "resources";
  fs::create_directories(resources / "MochiDance/Audio/Android");
  auto write = [](const fs::path& file, double seconds) {
    const std::vector<std::uint8_t> bytes = MakeWav(seconds);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  write(resources / "MochiDance/Audio/tune.wav", 1.0);
  write(resources / "MochiDance/Audio/Android/tune.wav", 2.0);
  app().platform.resourcePath = resources;
  // The catalogue says tune.mp3 while the files are tune.wav; this works because the lookup leaves
  // the extension out.
  ServeCatalogue({{"tune", "tune.mp3", true}});
  Open();
  struct Case {
    const char* platform;
    const char* folder;
    float seconds;
  };
  // Android has its own file and gets 2 s. For ios the folder name is iOS/, which was not made
  // here, so the plain 1 s file serves; headless has no folder name and goes straight to the plain
  // one.
  const Case cases[] = {
      {"android", "Android/", 2.0f}, {"ios", "iOS/", 1.0f}, {"headless", "", 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(DanceController::BuiltInSongFolder(c.platform), c.folder);
    // Changed after the room opened: the platform's folder is worked out at each click.
    app().platform.name = c.platform;
    // Without the stop, the wait below would be met by the previous round's clip.
    Player().Stop();
    Row("tune")->OnClick();
    ASSERT_TRUE(RunUntil([&] { return Player().IsPlaying(); }, 5.0)) << c.platform;
    EXPECT_NEAR(Player().Clip()->Length(), c.seconds, 0.01f) << c.platform;
  }
  EXPECT_EQ(DanceController::BuiltInSongFolder("desktop"), "");
}

}  // namespace
}  // namespace mochi::test

namespace mochi::test {
namespace {

// Row objects are few and are given other songs as the list scrolls, so a download's state has to
// belong to the song. Kept on the row, it would show up on whichever song the row serves next.
TEST_F(DanceSongs, ALongCatalogueMakesRowsForTheViewOnlyAndARowKeepsItsSongsStateAsItScrolls) {
  std::vector<CatalogueSong> songs;
  for (int i = 0; i < 400; ++i) {
    songs.push_back({"s" + std::to_string(i), "s" + std::to_string(i) + ".mp3", false});
  }
  ServeCatalogue(songs);
  server.Serve("songs/s0.mp3", "not yet", 200, 60000);  // a download that takes its time
  Open();
  ASSERT_EQ(loader->RowCount(), 400u);
  EXPECT_LE(loader->RowObjects(), 16u) << "rows for one view of the list, not 400";
  ASSERT_TRUE(Row("s0"));
  // Row() finds only songs that have a row object now and gives null for those out of view.
  EXPECT_FALSE(Row("s399"));
  Row("s0")->OnClick();
  ASSERT_TRUE(Row("s0")->downloading);

  auto* scroll =
      app().engine.Find("Canvas/SongMenu/SongList/Viewport")->GetComponent<host::ScrollRect>();
  scroll->SetVerticalNormalizedPosition(0.0f);  // the end of the list
  // The rows are handed to their new songs within these frames.
  Scene().app.RunFrames(2);
  EXPECT_FALSE(Row("s0"));
  ListItemSong* last = Row("s399");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->songName->text, "Title s399");
  EXPECT_FALSE(last->downloading) << "a row shows its own song's state";
  EXPECT_TRUE(last->downloadBadge->ActiveSelf());

  scroll->SetVerticalNormalizedPosition(1.0f);
  Scene().app.RunFrames(2);
  // Asked for again, not kept from before: after scrolling, an old row pointer may stand for
  // another song.
  ASSERT_TRUE(Row("s0"));
  EXPECT_TRUE(Row("s0")->downloading) << "the download still runs";
  EXPECT_FALSE(Row("s0")->downloadBadge->ActiveSelf());
  EXPECT_FALSE(Row("s1")->downloading);
}

TEST_F(DanceSongs, RowsOfTheClosedListCatchNoTouches) {
  // Fifty songs to download: the closed list's rows reach down over the room's buttons, hidden
  // by the list's viewport.
  std::vector<CatalogueSong> songs;
  for (int i = 0; i < 50; ++i) {
    songs.push_back({"s" + std::to_string(i), "s" + std::to_string(i) + ".mp3", false});
  }
  ServeCatalogue(songs);
  Open();
  ASSERT_EQ(loader->RowCount(), 50u);
  // The element's rectangle is x, y, width, height counted from the top, while touches count from
  // the bottom. On a screen 1000 high, an element at y 900 and 60 high has its centre at 1000 -
  // (900 + 30) = 70.
  const auto centre = [&](const char* path) {
    const auto shown = platform::headless::InspectElement(app().engine, *app().engine.Find(path));
    const float height = static_cast<float>(app().engine.Os().Screen().height);
    return glm::vec2(shown.rect.x + shown.rect.z / 2, height - (shown.rect.y + shown.rect.w / 2));
  };
  // What a finger there reaches first.
  const auto reached = [&](const char* path) {
    host::Component* hit = app().engine.Service<host::PointerRouter>().RaycastUi(centre(path));
    return hit ? hit->Object().Path() : std::string("nothing");
  };
  // Adds up the requests for all fifty songs, so a touch that lands on any hidden row shows as a
  // download.
  const auto downloads = [&] {
    int n = 0;
    for (const CatalogueSong& s : songs) n += server.Requests("/files/songs/" + s.file);
    return n;
  };
  Scene().app.RunFrames(120);  // the curtain opens
  EXPECT_EQ(reached("Canvas/BottomUi/PlayPause"), "Canvas/BottomUi/PlayPause");
  EXPECT_EQ(reached("Canvas/TopUi/SongMenuButton"), "Canvas/TopUi/SongMenuButton");
  Scene().Tap(centre("Canvas/BottomUi/PlayPause"));
  Scene().app.RunFrames(10);
  // The frames before this give a wrongly started download time to reach the server.
  EXPECT_EQ(downloads(), 0);
  EXPECT_FALSE(drop->showMenu);
  Scene().Tap(centre("Canvas/TopUi/SongMenuButton"));
  Scene().app.RunFrames(10);
  EXPECT_TRUE(drop->showMenu) << "the button under the hidden rows opens the list";
  EXPECT_EQ(downloads(), 0);
  // Open, the rows below the viewport still lie over play/pause.
  Scene().app.RunFrames(30);
  EXPECT_EQ(reached("Canvas/BottomUi/PlayPause"), "Canvas/BottomUi/PlayPause");
  Scene().Tap(centre("Canvas/BottomUi/PlayPause"));
  Scene().app.RunFrames(10);
  EXPECT_EQ(downloads(), 0);
}

}  // namespace
}  // namespace mochi::test
