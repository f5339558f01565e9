/*
 * Exercises the song path from catalogue entry to playable clip: building the download address,
 * fetching over a loopback server or from the app's own folder, storing the bytes, and reading
 * them back. The data manager's work runs as sequences on the app's runner, so a result arrives
 * through a callback only once frames have been run; the fixture's helpers start a sequence, run
 * frames and hand back what the callback received. Storing goes through a separate file worker,
 * whose result needs one further frame to reach the caller. Several tests start a second app or
 * plant files beforehand, because clean-up and the preference store depend on what a folder holds
 * at start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/RemoteFixture.h"
#include "host/io/Files.h"
#include "host/thread/FileWorker.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using mochi::DataManager;
using mochi::JukeBox;
using mochi::JukeBoxSong;
using mochi::test::RemoteApp;
using mochi::test::TestServer;

// Everything one download callback reported. `ended` stops the wait, while `calls` counts
// deliveries so that a second callback would show up as 2.
struct Download {
  bool ended = false;
  int calls = 0;
  std::string id;
  std::shared_ptr<host::AudioClip> clip;
  std::vector<std::uint8_t> bytes;
};

class SongCacheTest : public ::testing::Test {
 protected:
  DataManager& Data() { return remote.Data(); }

  // Starts the download and runs frames until the callback fires. The callback writes into the
  // local `d` by reference, so the result is complete only after the wait has succeeded.
  Download DownloadNow(const std::string& url, const std::string& id = "song_x") {
    Download d;
    remote.Start(Data().DownloadAudioFile(
        url, id, [&](const std::string& i, std::shared_ptr<host::AudioClip> c, auto bytes) {
          d.ended = true;
          ++d.calls;
          d.id = i;
          d.clip = std::move(c);
          d.bytes = std::move(bytes);
        }));
    EXPECT_TRUE(remote.RunUntil([&] { return d.ended; }));
    // Two more frames after the first callback give a repeated delivery the chance to raise
    // `calls` before the result is copied out.
    remote.app.RunFrames(2);
    return d;
  }

  /// Reads a stored file; the optional is empty when no callback came within a few frames.
  std::optional<std::shared_ptr<host::AudioClip>> Read(const std::string& path) {
    // Two layers of emptiness: an empty optional means the callback never ran, while an optional
    // holding a null pointer means it ran without a clip. Callers therefore test `clip` and
    // `*clip` separately.
    std::optional<std::shared_ptr<host::AudioClip>> got;
    remote.Start(Data().GetAudioFile(path, host::AudioType::Mpeg,
                                     [&](std::shared_ptr<host::AudioClip> c) { got = c; }));
    // The outcome of the wait is ignored because no callback is a legitimate answer here. A
    // missing file costs the full two seconds.
    remote.RunUntil([&] { return got.has_value(); }, 2.0);
    return got;
  }

  // Builds a catalogue entry with just the fields these tests use. The purchase id is derived from
  // the file name, so songs with different files also differ in id.
  JukeBoxSong Song(std::string file, std::string fileOld = "") {
    JukeBoxSong song;
    song.file = std::move(file);
    song.fileOld = std::move(fileOld);
    song.inAppID = "song_" + song.file;
    return song;
  }

  // Must be declared before `remote`, whose constructor reads the server's base address and keeps
  // a reference to it. Members are destroyed in reverse, so the app goes first.
  TestServer server;
  RemoteApp remote{server};
};

TEST(SongPaths, DownloadAddressIsTheBaseFollowedDirectlyByTheFile) {
  struct Case {
    const char* base;
    const char* file;
    const char* url;
  };
  const Case cases[] = {
      {"https://songs.example/dance/", "song.mp3", "https://songs.example/dance/song.mp3"},
      {"https://songs.example/dance", "song.mp3", "https://songs.example/dancesong.mp3"},
      {"", "song.mp3", "song.mp3"},
      // The file name is encoded as one path segment.
      {"https://songs.example/", "a b.mp3", "https://songs.example/a%20b.mp3"},
      {"https://songs.example/", "a#b.mp3", "https://songs.example/a%23b.mp3"},
      {"https://songs.example/", "50%?.mp3", "https://songs.example/50%25%3f.mp3"},
  };
  for (const Case& c : cases) {
    JukeBox jukeBox;
    jukeBox.jukeboxDownloadUrl = c.base;
    JukeBoxSong song;
    song.file = c.file;
    EXPECT_EQ(DataManager::SongDownloadUrl(jukeBox, song), c.url);
  }
}

// A stored song sits directly in the persistent folder under its bare file name. An absolute path
// or one climbing with ".." yields an empty path, and so does asking for the old path of a song
// without an old name.
TEST_F(SongCacheTest, SongPathsLieInThePersistentFolderAndTheOldFolder) {
  EXPECT_EQ(Song("a.mp3").GetPath(), (remote.app.platform.PersistentDataPath() / "a.mp3").string());
  EXPECT_EQ(Data().androidOldSongsDataPath, "/storage/emulated/0/.TalkingMochi/songs/");
  EXPECT_EQ(Song("a.mp3", "old_a.mp3").GetOldPath(),
            "/storage/emulated/0/.TalkingMochi/songs/old_a.mp3");
  EXPECT_EQ(Song("a.mp3").GetOldPath(), "");
  // A song built by hand with a path for a name still never leaves the folder.
  EXPECT_EQ(Song("/etc/passwd").GetPath(), "");
  EXPECT_EQ(Song("../x.mp3").GetPath(), "");
  EXPECT_EQ(Song("a.mp3", "../../x").GetOldPath(), "");
}

TEST_F(SongCacheTest, DownloadDeliversTheClipAndTheBytesReceived) {
  const auto mp3 = mochi::test::MakeMp3(0.5);
  server.Serve("song.mp3", mochi::test::AsText(mp3));
  Download d = DownloadNow(server.FileUrl("song.mp3"), "song_a");
  EXPECT_EQ(d.calls, 1);
  EXPECT_EQ(d.id, "song_a");
  ASSERT_TRUE(d.clip);
  // 22050 samples are half a second at 44100 Hz. The wide tolerance is needed because MP3 holds
  // whole frames and encoders add padding, so the decoded length isn't exact.
  EXPECT_NEAR(d.clip->Samples(), 22050, 2000);
  EXPECT_EQ(d.bytes, mp3);
  EXPECT_FALSE(remote.Console().ContainsError("error getting audio file"));
}

TEST_F(SongCacheTest, FailedDownloadsDeliverNeitherClipNorBytesAndLogTheAddress) {
  server.Serve("gone.mp3", "not here", 404);
  server.Serve("noise.mp3", "these bytes are not audio");
  const std::string urls[] = {
      server.FileUrl("gone.mp3"),
      server.FileUrl("noise.mp3"),
      server.Base() + "/cut",
      "http://127.0.0.1:" + std::to_string(mochi::test::ClosedPort()) + "/song.mp3",
      "file:///etc/hostname",  // the host is a server: local files are not for remote addresses
  };
  for (const std::string& url : urls) {
    // Cleared on every pass so that the error line checked below must come from this address and
    // not from an earlier one.
    remote.Console().Clear();
    Download d = DownloadNow(url, "song_b");
    EXPECT_EQ(d.calls, 1) << url;
    EXPECT_EQ(d.id, "song_b");
    EXPECT_FALSE(d.clip) << url;
    EXPECT_TRUE(d.bytes.empty()) << url;
    EXPECT_TRUE(remote.Console().ContainsError("error getting audio file : " + url + "\n error: "))
        << url;
  }
}

TEST_F(SongCacheTest, StoredFilesReadBackAsClipsAndMissingOnesGiveNoCallback) {
  const auto mp3 = mochi::test::MakeMp3(0.5);
  const std::string stored = Song("a b.mp3").GetPath();  // a space in the name
  ASSERT_TRUE(host::Files::WriteAtomic(stored, mp3));
  auto clip = Read(stored);
  ASSERT_TRUE(clip && *clip);
  EXPECT_TRUE(remote.Console().Contains("got audiofile, length is : " +
                                        std::to_string((*clip)->Samples())));

  // The outer optional is empty: a missing file ends without any callback, unlike the unreadable
  // file below, which calls back with a null clip.
  EXPECT_FALSE(Read(Song("absent.mp3").GetPath()));

  const std::string broken = Song("broken.mp3").GetPath();
  ASSERT_TRUE(host::Files::WriteAtomic(broken, std::string_view("garbage, not MPEG")));
  // Emptied so that the two lines indexed below are exactly those of this read: first the error
  // with the path, then the note that the clip is null.
  remote.Console().Clear();
  auto none = Read(broken);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  const auto& lines = remote.Console().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, host::LogLevel::Error);
  EXPECT_EQ(lines[0].text.rfind("error getting audio file : " + broken + "\n error: ", 0), 0u);
  EXPECT_EQ(lines[1].text, "got audiofile, it is null!");
  EXPECT_TRUE(host::Files::Exists(broken));  // left in place

  // A stored WAV is not what the dance room asks for.
  const std::string wav = Song("w.mp3").GetPath();
  // The name ends in .mp3 but the content is WAV. `Read` asks for MPEG, so the callback comes with
  // a null clip instead of a clip decoded as another format.
  ASSERT_TRUE(host::Files::WriteAtomic(wav, mochi::test::MakeWav(0.2)));
  auto wrongType = Read(wav);
  ASSERT_TRUE(wrongType);
  EXPECT_FALSE(*wrongType);
}

TEST_F(SongCacheTest, OldFilesAreTakenOverOnceAndThenPlayWithoutADownload) {
  const fs::path old = remote.app.platform.PersistentDataPath() / "old-songs";
  fs::create_directories(old);
  // Points the old folder at a writable place inside the test's data. The trailing slash matters,
  // since the old path is this string followed directly by the file name.
  Data().androidOldSongsDataPath = old.string() + "/";
  const auto mp3 = mochi::test::MakeMp3(0.3);
  ASSERT_TRUE(host::Files::WriteAtomic(old / "sunnyday.mp3", mp3));
  ASSERT_TRUE(host::Files::WriteAtomic(old / "both_old.mp3", std::string_view("old")));
  const JukeBoxSong moved = Song("sunny_day.mp3", "sunnyday.mp3");
  const JukeBoxSong both = Song("both.mp3", "both_old.mp3");
  // "new" against "old" tells afterwards which file survived. With a file already at the new path,
  // the old one must not replace it.
  ASSERT_TRUE(host::Files::WriteAtomic(both.GetPath(), std::string_view("new")));
  const JukeBoxSong none = Song("none.mp3", "none_old.mp3");

  // The order of the calls counts: the first moves the file, so the repeated call for the same
  // song finds nothing left to take over and returns false.
  EXPECT_TRUE(Data().TakeOverOldSongFile(moved));
  EXPECT_FALSE(Data().TakeOverOldSongFile(both));
  EXPECT_FALSE(Data().TakeOverOldSongFile(none));
  EXPECT_FALSE(Data().TakeOverOldSongFile(moved));  // done already
  // One line for four calls: only the move that happened is logged, not the refusals.
  EXPECT_EQ(remote.Console().Count("old file found in "), 1);
  EXPECT_TRUE(remote.Console().Contains("old file found in " + moved.GetOldPath()));
  EXPECT_FALSE(host::Files::Exists(moved.GetOldPath()));
  EXPECT_EQ(host::Files::ReadBytes(moved.GetPath()), mp3);
  EXPECT_EQ(host::Files::ReadText(both.GetPath()), "new");
  EXPECT_TRUE(Data().IsSongDownloaded(moved));

  auto clip = Read(moved.GetPath());
  ASSERT_TRUE(clip && *clip);
  EXPECT_EQ(server.Requests("/files/sunny_day.mp3"), 0);
}

TEST_F(SongCacheTest, StoringADownloadIsAtomicOnTheFileWriter) {
  const auto mp3 = mochi::test::MakeMp3(0.5);
  const JukeBoxSong song = Song("store.mp3");
  // An older file at the target makes this a replacement, so the final bytes prove that the new
  // content took its place.
  ASSERT_TRUE(host::Files::WriteAtomic(song.GetPath(), std::string_view("older bytes")));
  std::optional<bool> stored;
  Data().StoreSongFile(song, mp3, [&](bool ok) { stored = ok; });
  // Once the worker is idle the write has finished, yet `stored` is still empty: the callback
  // waits for the main thread and runs in the following `Step`.
  remote.app.engine.FileWorker().WaitIdle();
  EXPECT_FALSE(stored);  // handed back to the main thread at the next frame
  remote.app.Step();
  ASSERT_EQ(stored, true);
  EXPECT_EQ(host::Files::ReadBytes(song.GetPath()), mp3);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(remote.app.platform.PersistentDataPath())) {
    // Adds 1 for each name still holding the temporary marker. Zero means the write left no
    // partial file beside the song.
    files += entry.path().filename().string().find(".tmp-") != std::string::npos;
  }
  EXPECT_EQ(files, 0);

  stored.reset();
  Data().StoreSongFile(Song("../evil.mp3"), mp3, [&](bool ok) { stored = ok; });
  // Checked without waiting for the worker or stepping a frame, because a refused name is reported
  // before the call returns.
  EXPECT_EQ(stored, false);
  Data().StoreSongFile(song, {}, [&](bool ok) { stored = ok; });
  EXPECT_EQ(stored, false);
  // The refused empty download did not truncate the song stored earlier.
  EXPECT_EQ(host::Files::ReadBytes(song.GetPath()), mp3);
}

TEST(SongCache, SongStoresAKilledRunLeftHalfWrittenAreRemovedAtTheNextStart) {
  TestServer server;
  const mochi::test::TestFolder folder("songs");
  const fs::path data = folder.path();
  fs::create_directories(data);
  // What WriteAtomic leaves when the process dies before its rename, beside files to keep.
  const char* interrupted[] = {".song_a.mp3.tmp-Ab12Cd", ".b c.wav.tmp-000000"};
  // Each name misses one part of the pattern that is removed: a song file's extension, a leading
  // dot, or six characters after ".tmp-". ".song.mp3.tmp-short" has five, "notes.tmp-Ab12Cd" lacks
  // the dot, and the database and the picture aren't songs.
  const char* kept[] = {"song_a.mp3", ".preferences.sqlite.tmp-Ab12Cd", ".song.mp3.tmp-short",
                        "notes.tmp-Ab12Cd", ".photo.png.tmp-Zz99Yy"};
  // Each stream is a temporary destroyed at the end of its statement, so the files are written and
  // closed before the app starts on this folder.
  for (const char* name : interrupted) std::ofstream(data / name) << "half a song";
  for (const char* name : kept) std::ofstream(data / name) << "keep";
  RemoteApp remote(server, mochi::test::Host::Server, folder);
  remote.Data();  // made at the first use, as at every start
  for (const char* name : interrupted) EXPECT_FALSE(fs::exists(data / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(data / name)) << name;
  EXPECT_TRUE(remote.Console().Contains("removed .song_a.mp3.tmp-Ab12Cd"));
  EXPECT_EQ(host::Files::InterruptedWriteTarget(".a.mp3.tmp-Ab12Cd"), "a.mp3");
  EXPECT_EQ(host::Files::InterruptedWriteTarget("a.mp3"), "");
}

TEST(SongCache, ASongNamedLikeTheAppsOwnFilesNeverReplacesThem) {
  TestServer server;
  const mochi::test::TestFolder folder("songs");
  const auto mp3 = mochi::test::MakeMp3(0.2);
  {
    // The inner scope ends this app before the next one opens the same folder, so the score read
    // later has to come from disk.
    RemoteApp remote(server, mochi::test::Host::Server, folder);
    DataManager& data = remote.Data();
    data.SetInt(mochi::DataField::BEST_SCORE, 42);
    // SQLite keeps the -wal and -shm files beside its database, so overwriting either could damage
    // the store as much as overwriting the database itself.
    for (const char* name : {"preferences.sqlite", "preferences.sqlite-wal",
                             "preferences.sqlite-shm", "analytics_events.jsonl"}) {
      JukeBoxSong song;
      song.file = name;
      song.inAppID = name;
      EXPECT_EQ(song.GetPath(), "") << name;
      std::optional<bool> stored;
      data.StoreSongFile(song, mp3, [&](bool ok) { stored = ok; });
      remote.app.engine.FileWorker().WaitIdle();
      remote.app.Step();
      EXPECT_EQ(stored, false) << name;
    }
  }
  // The next start finds the store as it was.
  RemoteApp next(server, mochi::test::Host::Server, folder);
  EXPECT_EQ(next.Data().GetInt(mochi::DataField::BEST_SCORE), 42);
  EXPECT_FALSE(next.Console().ContainsError("Preference store"));
}

TEST_F(SongCacheTest, SongsWhoseNamesHoldSpacesOrHashesDownloadTheirOwnFile) {
  JukeBox jukeBox;
  jukeBox.jukeboxDownloadUrl = server.Base() + "/files/";
  for (const char* name : {"a b.mp3", "a#b.mp3", "50%?.mp3"}) {
    server.Serve(name, mochi::test::AsText(mochi::test::MakeMp3(0.2)));
    Download d = DownloadNow(DataManager::SongDownloadUrl(jukeBox, Song(name)));
    EXPECT_TRUE(d.clip) << name;
    EXPECT_EQ(server.Requests(std::string("/files/") + name), 1) << name;
  }
  // An unescaped "#" would start a URL fragment and cut the request for "a#b.mp3" down to
  // "/files/a"; no such request may arrive.
  EXPECT_EQ(server.Requests("/files/a"), 0);
}

TEST(SongCache, TheAppsOwnFilesLoadFromADataFolderWithAnyCharactersInItsPath) {
  TestServer unused;
  const mochi::test::TestFolder scratch("data");
  const fs::path folder = scratch / "my data #1? 100%";
  RemoteApp remote(unused, mochi::test::Host::Embedded);
  fs::create_directories(folder);
  // Copies from the shipped folder while `dataPath` still points there. The switch has to follow
  // the copy and come before the first use of the data manager.
  fs::copy(remote.app.platform.dataPath / "config", folder / "config", fs::copy_options::recursive);
  remote.app.platform.dataPath = folder;
  std::optional<bool> loaded;
  // The outer optional says whether the callback came, the inner one whether it brought a
  // catalogue. The wait tests the first, the assertion after it the second.
  std::optional<std::optional<JukeBox>> answer;
  remote.Start(remote.Data().LoadConfig([&](bool ok) { loaded = ok; }));
  remote.Start(remote.Data().GetJukeBox([&](const std::optional<JukeBox>& j) { answer = j; }));
  ASSERT_TRUE(remote.RunUntil([&] { return loaded && answer; }));
  EXPECT_TRUE(*loaded);
  ASSERT_TRUE(*answer);
  const JukeBox& jukeBox = **answer;
  auto song = std::find_if(jukeBox.jukeBoxSongs.begin(), jukeBox.jukeBoxSongs.end(),
                           [](const JukeBoxSong& s) { return !s.free; });
  ASSERT_NE(song, jukeBox.jukeBoxSongs.end());
  std::shared_ptr<host::AudioClip> clip;
  bool ended = false;
  remote.Start(remote.Data().DownloadAudioFile(
      DataManager::SongDownloadUrl(jukeBox, *song), song->inAppID,
      [&](const std::string&, std::shared_ptr<host::AudioClip> c, auto) {
        clip = std::move(c);
        ended = true;
      }));
  ASSERT_TRUE(remote.RunUntil([&] { return ended; }));
  EXPECT_TRUE(clip);
}

TEST_F(SongCacheTest, ADownloadMustBeTheAudioTypeItsFileNameSays) {
  struct Served {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool plays;
  };
  // The file name's extension sets the expected type and the content has to match it, in both
  // directions: MP3 bytes named .wav are refused just like WAV bytes named .mp3.
  const Served served[] = {
      {"wav.mp3", mochi::test::MakeWav(0.2), false},
      {"flac.mp3", mochi::test::MakeTone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.2), false},
      {"ogg.mp3", mochi::test::MakeTone(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.2), false},
      {"mp3.wav", mochi::test::MakeMp3(0.2), false},
      {"real.mp3", mochi::test::MakeMp3(0.2), true},
      {"real.wav", mochi::test::MakeWav(0.2), true},
  };
  for (const Served& s : served) {
    server.Serve(s.name, mochi::test::AsText(s.bytes));
    Download d = DownloadNow(server.FileUrl(s.name));
    EXPECT_EQ(static_cast<bool>(d.clip), s.plays) << s.name;
    // A refused file delivers no bytes either, so a caller has nothing of the wrong type to store.
    EXPECT_EQ(d.bytes.empty(), !s.plays) << s.name;
  }
  EXPECT_TRUE(remote.Console().ContainsError("not MPEG audio"));
}

TEST(SongCache, TheShippedCatalogueDownloadsFromTheAppsOwnFolder) {
  // Only satisfies the constructor: in embedded mode the app's configuration host isn't pointed at
  // this server.
  TestServer unused;
  RemoteApp remote(unused, mochi::test::Host::Embedded);
  auto& data = remote.Data();
  std::optional<JukeBox> jukeBox;
  remote.Start(data.GetJukeBox([&](const std::optional<JukeBox>& j) { jukeBox = j; }));
  ASSERT_TRUE(remote.RunUntil([&] { return jukeBox.has_value(); }));
  auto song = std::find_if(jukeBox->jukeBoxSongs.begin(), jukeBox->jukeBoxSongs.end(),
                           [](const JukeBoxSong& s) { return !s.free; });
  ASSERT_NE(song, jukeBox->jukeBoxSongs.end());
  std::shared_ptr<host::AudioClip> clip;
  std::vector<std::uint8_t> bytes;
  bool ended = false;
  remote.Start(data.DownloadAudioFile(
      DataManager::SongDownloadUrl(*jukeBox, *song), song->inAppID,
      [&](const std::string&, std::shared_ptr<host::AudioClip> c, std::vector<std::uint8_t> b) {
        clip = std::move(c);
        bytes = std::move(b);
        ended = true;
      }));
  ASSERT_TRUE(remote.RunUntil([&] { return ended; }));
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->Length(), 5.0f);
  bool stored = false;
  data.StoreSongFile(*song, bytes, [&](bool ok) { stored = ok; });
  // Waits for `stored` to become true, not merely for the callback, so a failed store shows up as
  // a timeout.
  ASSERT_TRUE(remote.RunUntil([&] { return stored; }));
  EXPECT_TRUE(data.IsSongDownloaded(*song));
}

}  // namespace
