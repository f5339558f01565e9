/*
 * Follows the loads of DataManager from the request to the record, the log lines and the kept text
 * they leave behind. A typical case serves a body on a TestServer, starts the load on a RemoteApp,
 * and runs the app until the callback has set a captured variable. A filled record answers later
 * calls at once, without a request, while concurrent first calls each send their own. A failed
 * load leaves its record empty, except that LoadSongCatalogue can fall back on the text kept in
 * JSON_SONGS. The remaining cases parse records directly, use the app's shipped files or read the
 * language file, which needs no server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/RemoteFixture.h"
#include "core/RemoteRecordsJson.h"
#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
#include "support/TestFolder.h"

namespace {

using mochi::DataField;
using mochi::JukeBox;
using mochi::ModelSongCatalogue;
using mochi::RemoteFile;
using mochi::test::Host;
using mochi::test::RemoteApp;
using mochi::test::TestServer;

// Has no buttonAccept and carries a member called "unknown", so the load has to fill in a default
// for the one and pass over the other.
const char* kConfig = R"({"versionPopUp":{"minVersion":"2.0","urlStore":"https://store/x",
  "dialogBlocking":true,"textDialog":{"en":"Update","es":"Actualiza","pt":"Atualize"}},
  "supportEmail":"a@b","unknown":{"x":1}})";
const char* kAds = R"({"hasBanner":true,"appId":"app-1","timeBetweenAds":45,
  "parameters":[{"key":"banner","value":"b-1"},{"key":"interstitial","value":"i-1"}]})";
// One icon is relative and one is a full address, which are the two cases of icon handling.
const char* kCollection = R"({"collection":[{"enabled":true,"name":"Piano","icon":"icons/p.png",
  "cellStyle":{"frameColor":"ff0000"}},{"name":"Far","icon":"https://cdn.example/far.png"}]})";
// The kept preference is compared with this text byte for byte, so the line breaks and spaces
// inside the raw string count too.
const char* kSongs = R"({"jukeBox":{"jukeBoxName":"n","jukeboxDownloadUrl":"https://songs.example/",
  "jukeBoxSongs":[{"file":"a.mp3","title":"A","inAppID":"song_a","free":true},
                  {"file":"b.mp3","fileOld":"b_old.mp3","title":"B","inAppID":"song_b"}]}})";

// Index of the first console line containing `fragment`, or -1.
int LineOf(host::Console& console, std::string_view fragment) {
  // A caller that compares positions has to rule out -1 first, because -1 is smaller than any line
  // count and would pass as "logged earlier".
  const auto& lines = console.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// Serves the cases that need one app and a reachable server. Cases with another Host, a shared
// folder or one app per table row build their own objects.
class RemoteConfigTest : public ::testing::Test {
 protected:
  // Declared before `remote`, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the server outlives the app that uses it.
  TestServer server;
  RemoteApp remote{server};
};

TEST_F(RemoteConfigTest, LoadConfigFillsTheRecordOnceAndAnswersASecondCallAtOnce) {
  remote.ServeRemote(RemoteFile::Main, kConfig);
  std::optional<bool> answer;
  remote.Start(remote.Data().LoadConfig([&](bool ok) { answer = ok; }));
  // Start has only sent the request; the answer comes in while RunUntil runs the app.
  EXPECT_FALSE(answer);
  ASSERT_TRUE(remote.RunUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  ASSERT_TRUE(remote.Data().config);
  EXPECT_EQ(remote.Data().config->versionPopUp.minVersion, "2.0");
  EXPECT_TRUE(remote.Data().config->versionPopUp.dialogBlocking);
  EXPECT_EQ(remote.Data().config->versionPopUp.textDialog.es, "Actualiza");
  EXPECT_EQ(remote.Data().config->versionPopUp.buttonAccept.en, "");  // missing: default

  // Stays at -1 if the callback does not run inside Start, which the ASSERT_GE below then reports.
  int linesAtCallback = -1;
  remote.Start(remote.Data().LoadConfig([&](bool ok) {
    EXPECT_TRUE(ok);
    linesAtCallback = static_cast<int>(remote.Console().Lines().size());
  }));
  ASSERT_GE(linesAtCallback, 0);  // called back at once, within Start
  EXPECT_EQ(LineOf(remote.Console(), "config ya fue cargado"), linesAtCallback);  // then logged
  // Gives a needless second request time to reach the server before the requests are counted.
  remote.app.RunFrames(3);
  EXPECT_EQ(remote.RemoteRequests(RemoteFile::Main), 1);
}

TEST_F(RemoteConfigTest, AdsConfigBuildsTheParameterMapInFileOrder) {
  remote.ServeRemote(RemoteFile::Ads, kAds);
  std::optional<bool> answer;
  remote.Start(remote.Data().LoadAdsConfig([&](bool ok) { answer = ok; }));
  ASSERT_TRUE(remote.RunUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  EXPECT_TRUE(remote.Data().ShowBanner());
  EXPECT_EQ(remote.Data().adsConfig->timeBetweenAds, 45);
  // A std::map sorts by key, so this compares the pairs alone. The effect of file order shows with
  // a repeated key, in AdsParametersEmptyOrRepeated.
  const std::map<std::string, std::string> expected{{"banner", "b-1"}, {"interstitial", "i-1"}};
  EXPECT_EQ(*remote.Data().adsConfigParameters, expected);
  EXPECT_TRUE(remote.Console().Contains("adsConfig cargado"));
  // Emptied so that the first load's answer cannot pass for the second one's. No frames are run
  // below, so value_or(false) also fails if the callback is late.
  answer.reset();
  remote.Start(remote.Data().LoadAdsConfig([&](bool ok) { answer = ok; }));
  EXPECT_TRUE(answer.value_or(false));
  EXPECT_TRUE(remote.Console().Contains("adsConfig ya fue cargado"));
}

TEST(RemoteConfig, ATimeBetweenAdsOutOfRangeFailsTheLoadWithALogLine) {
  // 4294967341 is 2^32 + 45 and would turn into a plausible 45 if cut to 32 bits;
  // 18446744073709551615 is 2^64 - 1 and would turn into -1. The others are far out of range,
  // negative, fractional, or a number written as a string.
  for (const char* value :
       {"4294967341", "18446744073709551615", "1e300", "-1e300", "-5", "45.9", "\"45\""}) {
    TestServer server;
    RemoteApp remote(server);
    remote.ServeRemote(RemoteFile::Ads,
                       std::string(R"({"hasBanner":true,"timeBetweenAds":)") + value + "}");
    std::optional<bool> answer;
    remote.Start(remote.Data().LoadAdsConfig([&](bool ok) { answer = ok; }));
    ASSERT_TRUE(remote.RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer) << value;
    // One bad member fails the whole record: the valid hasBanner beside it is not kept either.
    EXPECT_FALSE(remote.Data().adsConfig) << value;
    EXPECT_TRUE(remote.Console().Contains("ERROR CARGANDO EL ADS CONFIG: ")) << value;
    EXPECT_TRUE(remote.Console().Contains("member 'timeBetweenAds'")) << value;
  }
}

TEST(RemoteConfig, RemoteFilesFarLargerThanTheAppNeedsAreRefusedUnparsed) {
  // Two million brackets, and a catalogue of 120,000 songs that would each be refused by name.
  std::string songs = R"({"jukeBox":{"jukeBoxSongs":[)";
  // Each entry is 30 bytes long, so the list comes to about 3.6 million bytes, far over the limit
  // of 262144.
  for (int i = 0; i < 120000; ++i) songs += R"({"file":"../x","inAppID":"s"},)";
  // Turns the comma after the last entry into the bracket that closes the list, which keeps the
  // text valid JSON. Size is then the only ground for refusing it.
  songs.back() = ']';
  songs += "}}";
  // 2u << 20 makes 2,097,152 opening brackets, a nesting that would be costly to parse.
  for (const std::string& body : {std::string(2u << 20, '['), songs}) {
    TestServer server;
    RemoteApp remote(server);
    remote.ServeRemote(RemoteFile::SongCatalogue, body);
    // The outer optional says whether the callback ran, the inner one is what it was given. A
    // single optional could not tell "no answer yet" from "answered with no catalogue".
    std::optional<std::optional<ModelSongCatalogue>> answer;
    remote.Start(remote.Data().LoadSongCatalogue(
        [&](const std::optional<ModelSongCatalogue>& c) { answer = c; }));
    ASSERT_TRUE(remote.RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(remote.Console().Contains("response larger than 262144 bytes"));
    // Each song has a file name that is refused with a log line, so a count of 0 shows that the
    // body was dropped before its songs were looked at.
    EXPECT_EQ(remote.Console().Count("left out of the catalogue"), 0);
    EXPECT_EQ(remote.Data().GetString(DataField::JSON_SONGS), "");
  }
}

TEST(RemoteConfig, AdsParametersEmptyOrRepeated) {
  struct Case {
    const char* body;
    std::map<std::string, std::string> expected;
    bool repeatLogged;
  };
  // An empty list and a missing one both give an empty map. For a repeated key the later entry
  // wins, so "banner" ends as "2", and the repetition is logged.
  const Case cases[] = {
      {R"({"hasBanner":false,"parameters":[]})", {}, false},
      {R"({"hasBanner":false})", {}, false},
      {R"({"parameters":[{"key":"banner","value":"1"},{"key":"banner","value":"2"}]})",
       {{"banner", "2"}},
       true},
  };
  for (const Case& c : cases) {
    TestServer server;
    RemoteApp remote(server);
    remote.ServeRemote(RemoteFile::Ads, c.body);
    std::optional<bool> answer;
    remote.Start(remote.Data().LoadAdsConfig([&](bool ok) { answer = ok; }));
    ASSERT_TRUE(remote.RunUntil([&] { return answer.has_value(); })) << c.body;
    EXPECT_TRUE(*answer) << c.body;
    // The map is dereferenced even when no parameters are expected: a successful load has to set
    // it, if only to an empty map.
    EXPECT_EQ(*remote.Data().adsConfigParameters, c.expected) << c.body;
    EXPECT_EQ(remote.Console().Contains("appears twice"), c.repeatLogged) << c.body;
  }
}

TEST_F(RemoteConfigTest, CollectionLoadsAndRelativeIconsLieOnTheConfigurationHost) {
  remote.ServeRemote(RemoteFile::Collection, kCollection);
  int calls = 0;
  // This callback takes no argument and is called on success only, so counting the calls is how
  // the test sees the load end.
  remote.Start(remote.Data().GetCollectionConfig([&] { ++calls; }));
  ASSERT_TRUE(remote.RunUntil([&] { return calls == 1; }));
  ASSERT_TRUE(remote.Data().collection);
  const auto& cells = remote.Data().collection->collection;
  ASSERT_EQ(cells.size(), 2u);
  // "icons/p.png" has been completed with the address of the host, while the full address of the
  // second cell stays as it was.
  EXPECT_EQ(cells[0].icon, server.Base() + "/files/icons/p.png");
  EXPECT_EQ(cells[0].cellStyle.frameColor, "ff0000");
  EXPECT_EQ(cells[1].icon, "https://cdn.example/far.png");
  EXPECT_TRUE(remote.Console().Contains("collection cargado"));
  remote.Start(remote.Data().GetCollectionConfig([&] { ++calls; }));
  // The second call is counted as soon as Start returns, with no frames run in between.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(remote.Console().Contains("collection ya fue cargado"));
}

TEST_F(RemoteConfigTest, LongRemoteListsAreCutToWhatTheAppShowsWithALogLine) {
  std::string apps = R"({"collection":[)";
  // 250 apps and, below, 600 songs go past the limits of 200 and 500. Every entry is valid in
  // itself, so the length of the list is the only reason to drop any.
  for (int i = 0; i < 250; ++i)
    apps += std::string(i ? "," : "") + R"({"enabled":true,"name":"A"})";
  remote.ServeRemote(RemoteFile::Collection, apps + "]}");
  std::string songs =
      R"({"jukeBox":{"jukeboxDownloadUrl":"https://songs.example/","jukeBoxSongs":[)";
  for (int i = 0; i < 600; ++i) {
    songs += std::string(i ? "," : "") + R"({"file":"s)" + std::to_string(i) +
             R"(.mp3","title":"S","inAppID":"s)" + std::to_string(i) + R"("})";
  }
  remote.ServeRemote(RemoteFile::SongCatalogue, songs + "]}}");
  int calls = 0;
  std::optional<ModelSongCatalogue> catalogue;
  remote.Start(remote.Data().GetCollectionConfig([&] { ++calls; }));
  remote.Start(remote.Data().LoadSongCatalogue(
      [&](const std::optional<ModelSongCatalogue>& c) { catalogue = c; }));
  // Both loads are under way together and may end in either order, so the condition waits for the
  // two of them.
  ASSERT_TRUE(remote.RunUntil([&] { return calls == 1 && catalogue.has_value(); }));
  EXPECT_EQ(remote.Data().collection->collection.size(), mochi::DataManager::kMostCollectionApps);
  EXPECT_EQ(catalogue->jukeBox.jukeBoxSongs.size(), mochi::DataManager::kMostCatalogueSongs);
  // The ids run from s0 to s599, so a last id of s499 means that the tail was cut and the order
  // kept.
  EXPECT_EQ(catalogue->jukeBox.jukeBoxSongs.back().inAppID, "s499");  // the first ones, in order
  EXPECT_TRUE(remote.Console().ContainsError("250 apps listed; the first 200 are shown"));
  EXPECT_TRUE(remote.Console().ContainsError("lists 600 songs; the first 500 are offered"));
}

TEST_F(RemoteConfigTest, ACollectionAnswerWithoutItsListIsAFailedLoad) {
  // A good status and a valid JSON object, so only the missing 'collection' member makes this a
  // failure. Taking it as an empty collection would fill the record and stop later calls from
  // asking again.
  remote.ServeRemote(RemoteFile::Collection, R"({"error":"maintenance"})");
  int calls = 0;
  remote.Start(remote.Data().GetCollectionConfig([&] { ++calls; }));
  // A failed collection load does not run its callback, so the log line is the only sign that it
  // has ended.
  ASSERT_TRUE(remote.RunUntil([&] { return remote.Console().Contains("ERROR CARGANDO"); }));
  EXPECT_TRUE(remote.Console().Contains("ERROR CARGANDO EL COLLECTION: "));
  EXPECT_TRUE(remote.Console().Contains("'collection' is missing"));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(remote.Data().collection);  // a later opening asks again
}

// Every answer that is not a usable record takes the routine's failure path, says why, and
// leaves the field empty.
TEST(RemoteConfig, UnusableAnswersAreFailuresThatSayWhy) {
  struct Answer {
    int status;  // 0: not served at all, the host is a closed port
    const char* body;
    const char* why;
  };
  // One body answers all four loads. In the row with wrong types each load meets its own bad
  // member: versionPopUp is a string, hasBanner a string, collection a number and jukeBox an
  // array. The 500 and 302 rows carry bodies with usable members, so a load that ignored the
  // status would be noticed.
  const Answer answers[] = {
      {404, "{}", "HTTP error 404"},
      {500, R"({"hasBanner":true})", "HTTP error 500"},
      // A redirect without a Location header: its body is not the file asked for.
      {302, R"({"hasBanner":true,"versionPopUp":{},"collection":[],"jukeBox":{}})",
       "HTTP error 302"},
      {200, "", "empty response"},
      {200, "<html>oops</html>", "not valid JSON"},
      {200, "[]", "not a JSON object"},
      {200, R"({"versionPopUp":"x","hasBanner":"yes","collection":7,"jukeBox":[]})",
       "not valid JSON"},
      {0, "", "Couldn't connect"},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(std::to_string(a.status) + " " + a.body);
    TestServer server;
    RemoteApp remote(server, a.status == 0 ? Host::Closed : Host::Server);
    for (RemoteFile file :
         {RemoteFile::Main, RemoteFile::Ads, RemoteFile::Collection, RemoteFile::SongCatalogue}) {
      remote.ServeRemote(file, a.body, a.status);
    }
    auto& data = remote.Data();
    std::optional<bool> config, ads;
    int collectionCalls = 0, jukeBoxCalls = 0;
    int configLines = -1, adsLines = -1;
    remote.Start(data.LoadConfig([&](bool ok) {
      // The number of log lines is taken inside the callback, so that the checks further down can
      // tell whether the error line came before or after it.
      config = ok;
      configLines = static_cast<int>(remote.Console().Lines().size());
    }));
    remote.Start(data.LoadAdsConfig([&](bool ok) {
      ads = ok;
      adsLines = static_cast<int>(remote.Console().Lines().size());
    }));
    remote.Start(data.GetCollectionConfig([&] { ++collectionCalls; }));
    // Starts out filled, so the check for an empty jukeBox passes only if the callback has
    // overwritten it with nothing.
    std::optional<JukeBox> jukeBox{JukeBox{}};
    remote.Start(data.GetJukeBox([&](const std::optional<JukeBox>& j) {
      jukeBox = j;
      ++jukeBoxCalls;
    }));
    // Config, ads and jukebox report failure through their callbacks. The collection does not, so
    // its log line is awaited instead.
    ASSERT_TRUE(remote.RunUntil([&] {
      return config && ads && jukeBoxCalls == 1 &&
             remote.Console().Contains("ERROR CARGANDO EL COLLECTION");
    }));
    EXPECT_FALSE(*config);
    EXPECT_FALSE(*ads);
    EXPECT_EQ(collectionCalls, 0);
    EXPECT_FALSE(jukeBox);
    EXPECT_FALSE(data.config || data.adsConfig || data.adsConfigParameters || data.collection ||
                 data.songCatalogue);
    auto& console = remote.Console();
    for (const char* prefix : {"ERROR CARGANDO EL CONFIG: ", "ERROR CARGANDO EL ADS CONFIG: ",
                               "ERROR CARGANDO EL COLLECTION: ",
                               "--->DATA MANAGER failed getting jukebox network error "}) {
      // Looks at the first line with this prefix, which has to give the reason as well. The
      // assertion also rules out -1 before the positions are compared below.
      const int line = LineOf(console, prefix);
      ASSERT_GE(line, 0) << prefix;
      EXPECT_NE(console.Lines()[static_cast<std::size_t>(line)].text.find(a.why), std::string::npos)
          << console.Lines()[static_cast<std::size_t>(line)].text;
    }
    // LoadConfig logs before its callback, LoadAdsConfig after it.
    EXPECT_LT(LineOf(console, "ERROR CARGANDO EL CONFIG: "), configLines);
    // A line written after the callback has an index equal to or above the count taken in it: with
    // 5 lines at that moment, index 5 or more.
    EXPECT_GE(LineOf(console, "ERROR CARGANDO EL ADS CONFIG: "), adsLines);
    EXPECT_TRUE(console.ContainsError("--->DATA MANAGER failed getting jukebox network error "));
    // A failed GetJukeBox writes this message twice, and the count fixes that number.
    EXPECT_EQ(console.Count("--->DATA MANAGER failed getting jukebox network error "), 2);
    // Those two lines belong to an answer that arrived; the body is judged after them.
    EXPECT_EQ(console.Count("getting jukebox data"), a.status == 200 ? 2 : 0);
    // GetJukeBox is the only catalogue load in this test, and whatever the answer it must leave
    // the kept text alone.
    EXPECT_EQ(data.GetString(DataField::JSON_SONGS), "");
  }
}

// Works on bytes: a piece such as "ñ" takes two bytes in UTF-8, so 80 repetitions make a string of
// 160 bytes.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Counts UTF-8 characters by skipping continuation bytes, which have the bit pattern 10xxxxxx. "ñ"
// is C3 B1 and the ellipsis E2 80 A6; each counts as one because only the first byte is counted.
std::size_t Characters(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(RemoteConfig, EveryTextIsBoundedToItsFieldAsItIsRead) {
  platform::headless::HeadlessApp app;
  const host::Console& log = app.engine.Console();
  // 80 characters but 160 bytes, so this title would be cut if the limit were applied to bytes.
  const std::string atBound = Repeat("ñ", 80);  // a title exactly as long as it may be

  nlohmann::json songs;
  // The file name of the second song is 300 letters plus ".mp3", hence the 304 bytes in the log
  // line expected below.
  songs["jukeBox"]["jukeBoxSongs"] = {
      {{"file", "a.mp3"}, {"title", Repeat("ñ", 10'000)}, {"inAppID", "long"}},
      {{"file", Repeat("f", 300) + ".mp3"}, {"title", atBound}, {"inAppID", "b"}}};
  auto catalogue = host::ParseRecord<ModelSongCatalogue>(songs.dump());
  ASSERT_TRUE(catalogue);
  const auto& list = catalogue->jukeBox.jukeBoxSongs;
  // ParseRecord bounds the texts but keeps both songs, even the one whose file name ends up empty.
  // It is LoadSongCatalogue that leaves such a song out.
  ASSERT_EQ(list.size(), 2u);
  // The ellipsis counts towards the limit: 79 characters and the mark make 80.
  EXPECT_EQ(list[0].title, Repeat("ñ", 79) + "\u2026");
  EXPECT_EQ(list[0].file, "a.mp3");
  EXPECT_EQ(list[1].title, atBound);
  EXPECT_EQ(list[1].file, "");  // a cut file name would name another file
  EXPECT_TRUE(log.ContainsError("jukeBoxSongs.title is 10000 characters long"));
  EXPECT_TRUE(log.ContainsError("jukeBoxSongs.file is 304 bytes long"));
  // One line for two titles: the one exactly at the limit is not reported.
  EXPECT_EQ(log.Count("jukeBoxSongs.title"), 1);

  nlohmann::json cells;
  // A name may be shortened and still be shown, but a cut address would lead elsewhere, so the url
  // of 8 + 3000 = 3008 bytes is emptied instead. The icon beside them is short and stays.
  cells["collection"] = {
      {{"name", Repeat("W", 200'000)}, {"url", "https://" + Repeat("u", 3000)}, {"icon", "i.png"}}};
  auto collection = host::ParseRecord<mochi::ModelCollection>(cells.dump());
  ASSERT_TRUE(collection);
  const mochi::ModelCell& cell = collection->collection.at(0);
  EXPECT_EQ(Characters(cell.name), 24u);
  EXPECT_EQ(cell.url, "");
  EXPECT_EQ(cell.icon, "i.png");
  EXPECT_TRUE(log.ContainsError("collection.name is 200000 characters long"));
  EXPECT_TRUE(log.ContainsError("collection.url is 3008 bytes long"));

  nlohmann::json config;
  // The limit reaches texts nested two levels down, and each language is bounded by itself: the
  // long Spanish text leaves the English one alone.
  config["versionPopUp"]["textDialog"] = {{"en", "Update"}, {"es", Repeat("a", 80'000)}};
  auto read = host::ParseRecord<mochi::ModelConfig>(config.dump());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->versionPopUp.textDialog.en, "Update");
  EXPECT_EQ(Characters(read->versionPopUp.textDialog.es), 400u);
  EXPECT_TRUE(log.ContainsError("versionPopUp.textDialog.es is 80000 characters long"));

  nlohmann::json texts;
  // The limit belongs to the single key: LOADING may have 60 characters, POP_UP_ANALYTICS 400.
  texts["en"] = {
      {"LOADING", Repeat("L", 1'000'000)}, {"POP_UP_ANALYTICS", Repeat("p", 1000)}, {"YES", "Yes"}};
  auto languages = host::ParseRecord<mochi::Languages>(texts.dump());
  ASSERT_TRUE(languages);
  EXPECT_EQ(Characters(languages->en.LOADING), 60u);
  EXPECT_EQ(Characters(languages->en.POP_UP_ANALYTICS), 400u);
  EXPECT_EQ(languages->en.YES, "Yes");
  EXPECT_TRUE(log.ContainsError("languages.LOADING is 1000000 characters long"));
}

TEST_F(RemoteConfigTest, ConcurrentCallsSendTheirOwnRequests) {
  remote.ServeRemote(RemoteFile::Main, kConfig);
  int answers = 0;
  // Adding the bool counts successful answers only, so waiting for 2 needs both loads to succeed.
  remote.Start(remote.Data().LoadConfig([&](bool ok) { answers += ok; }));
  // Starts before the first answer has filled the record, so it cannot be served from there. Calls
  // under way are not merged, hence two requests.
  remote.Start(remote.Data().LoadConfig([&](bool ok) { answers += ok; }));
  ASSERT_TRUE(remote.RunUntil([&] { return answers == 2; }));
  EXPECT_EQ(remote.RemoteRequests(RemoteFile::Main), 2);
}

// [SECTION] Song catalogue

TEST(SongCatalogue, KeptTextServesAnOfflineStartAndOnlyAGoodAnswerReplacesIt) {
  // Shared by every app in this test, so the text kept by the first run is there for the later
  // ones.
  const mochi::test::TestFolder folder("remote");
  {
    TestServer server;
    RemoteApp remote(server, Host::Server, folder);
    remote.ServeRemote(RemoteFile::SongCatalogue, kSongs);
    std::optional<ModelSongCatalogue> got;
    remote.Start(remote.Data().LoadSongCatalogue(
        [&](const std::optional<ModelSongCatalogue>& c) { got = c; }));
    ASSERT_TRUE(remote.RunUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->jukeBox.jukeBoxSongs.size(), 2u);
    EXPECT_EQ(remote.Data().GetString(DataField::JSON_SONGS), kSongs);  // unchanged text

    // GetJukeBox now answers at once, without a request and without its log lines.
    std::optional<JukeBox> jukeBox;
    // The catalogue loaded above is still in memory, so the callback runs within Start and no
    // frames are needed.
    remote.Start(remote.Data().GetJukeBox([&](const std::optional<JukeBox>& j) { jukeBox = j; }));
    ASSERT_TRUE(jukeBox);
    EXPECT_EQ(jukeBox->jukeBoxSongs[1].inAppID, "song_b");
    EXPECT_FALSE(remote.Console().Contains("getting jukebox data"));
    EXPECT_EQ(remote.RemoteRequests(RemoteFile::SongCatalogue), 1);
  }
  struct Answer {
    int status;  // 0: offline
    const char* body;
  };
  // Offline, an error status, a broken body, and objects that are no catalogue: a server's error
  // answer and a catalogue without its song list.
  const Answer answers[] = {{0, "{broken"},
                            {404, "{broken"},
                            {200, "{broken"},
                            {200, R"({"error":"maintenance"})"},
                            {200, R"({"jukeBox":{"jukeboxDownloadUrl":"https://other/"}})"},
                            {200, R"({"jukeBox":{"jukeBoxSongs":null}})"}};
  // Each round is a new app with an empty record but with the kept text in its folder. The rounds
  // depend on each other: if one replaced that text, the next would start from the wrong one.
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.body);
    TestServer server;
    RemoteApp remote(server, answer.status == 0 ? Host::Closed : Host::Server, folder);
    remote.ServeRemote(RemoteFile::SongCatalogue, answer.body, answer.status);
    std::optional<std::optional<ModelSongCatalogue>> got;
    remote.Start(remote.Data().LoadSongCatalogue(
        [&](const std::optional<ModelSongCatalogue>& c) { got = c; }));
    ASSERT_TRUE(remote.RunUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->jukeBox.jukeboxDownloadUrl, "https://songs.example/");
    EXPECT_TRUE(remote.Data().songCatalogue);
    // The rejected body must not replace the kept text, or the next offline start would have
    // nothing usable.
    EXPECT_EQ(remote.Data().GetString(DataField::JSON_SONGS), kSongs);
    EXPECT_TRUE(remote.Console().Contains("kept from an earlier run"));
  }
}

TEST(SongCatalogue, FirstStartWithoutNetworkHasNoCatalogue) {
  TestServer server;
  RemoteApp remote(server, Host::Closed);
  std::optional<std::optional<ModelSongCatalogue>> got;
  remote.Start(remote.Data().LoadSongCatalogue(
      [&](const std::optional<ModelSongCatalogue>& c) { got = c; }));
  ASSERT_TRUE(remote.RunUntil([&] { return got.has_value(); }));
  // The callback does run, but with an empty catalogue: there is neither a network nor a text from
  // an earlier run.
  EXPECT_FALSE(*got);
  EXPECT_FALSE(remote.Data().songCatalogue);
  EXPECT_TRUE(remote.Console().Contains("song catalogue not loaded: "));
}

TEST_F(RemoteConfigTest, GetJukeBoxAloneLoadsTheCatalogueButKeepsNoText) {
  remote.ServeRemote(RemoteFile::SongCatalogue, kSongs);
  std::optional<JukeBox> jukeBox;
  remote.Start(remote.Data().GetJukeBox([&](const std::optional<JukeBox>& j) { jukeBox = j; }));
  ASSERT_TRUE(remote.RunUntil([&] { return jukeBox.has_value(); }));
  EXPECT_EQ(jukeBox->jukeBoxSongs.size(), 2u);
  EXPECT_EQ(remote.Console().Count("--->DATA MANAGER getting jukebox data"), 2);
  EXPECT_TRUE(remote.Data().songCatalogue);
  // GetJukeBox fills the record in memory, yet unlike LoadSongCatalogue it does not write
  // JSON_SONGS. Used alone, it leaves nothing for a later offline start.
  EXPECT_EQ(remote.Data().GetString(DataField::JSON_SONGS), "");
}

TEST_F(RemoteConfigTest, SongsWhoseFileNamesAreNotPlainAudioFileNamesAreLeftOut) {
  struct Name {
    std::string file;
    std::string fileOld;
    bool kept;
  };
  // A song is kept only if both names pass. fileOld may be empty while file may not, and fine.mp3
  // goes because of its fileOld alone. The type is matched without regard to case, as Loud.WAV
  // shows.
  const Name names[] = {
      {"song.mp3", "", true},
      {"my song (2).mp3", "old song.mp3", true},
      {"../escape.mp3", "", false},
      {"/etc/passwd", "", false},
      {"sub/dir.mp3", "", false},
      {"back\\slash.mp3", "", false},
      {"..", "", false},
      {"", "", false},
      {std::string(129, 'a'), "", false},
      {"fine.mp3", "../../old.mp3", false},
      {"fine2.mp3", "/storage/x.mp3", false},
      {"ctl\n.mp3", "", false},
      // The app's own files in the same folder, and names that say no audio type it plays.
      {"preferences.sqlite", "", false},
      {"preferences.sqlite-wal", "", false},
      {"analytics_events.jsonl", "", false},
      {"song.ogg", "", false},
      {"song", "", false},
      {"Loud.WAV", "", true},
      {"calm.flac", "", true},
  };
  nlohmann::json songs = nlohmann::json::array();
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // The id carries the row number, so a failing comparison below names the rows that differ.
    songs.push_back({{"file", names[i].file},
                     {"fileOld", names[i].fileOld},
                     {"inAppID", "id" + std::to_string(i)}});
  }
  nlohmann::json catalogue = {{"jukeBox", {{"jukeBoxSongs", songs}}}};
  remote.ServeRemote(RemoteFile::SongCatalogue, catalogue.dump());
  std::optional<ModelSongCatalogue> got;
  remote.Start(remote.Data().LoadSongCatalogue(
      [&](const std::optional<ModelSongCatalogue>& c) { got = c; }));
  ASSERT_TRUE(remote.RunUntil([&] { return got.has_value(); }));
  std::vector<std::string> kept;
  for (const auto& song : got->jukeBox.jukeBoxSongs) kept.push_back(song.inAppID);
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (names[i].kept) expected.push_back("id" + std::to_string(i));
  }
  // Compares order as well as content: rows 0, 1, 17 and 18 have to come out in that sequence.
  EXPECT_EQ(kept, expected);
  // One log line for each song left out: 19 rows less 4 kept makes 15.
  EXPECT_EQ(remote.Console().Count("left out of the catalogue"),
            static_cast<int>(std::size(names) - expected.size()));
}

// [SECTION] The app's own files

TEST(RemoteConfig, TheShippedFilesServeEveryLoadWithoutANetwork) {
  // There only because RemoteApp takes a server; with Host::Embedded the files come from the app
  // itself.
  TestServer unused;
  RemoteApp remote(unused, Host::Embedded);
  auto& data = remote.Data();
  // Each of the five loads adds 1, and only on success, so a single failure keeps the count below
  // 5 and the wait below does not succeed.
  int done = 0;
  remote.Start(data.LoadConfig([&](bool ok) { done += ok; }));
  remote.Start(data.LoadAdsConfig([&](bool ok) { done += ok; }));
  remote.Start(data.GetCollectionConfig([&] { ++done; }));
  // The callback gets an optional, and !! turns it into the 0 or 1 that is added.
  remote.Start(
      data.LoadSongCatalogue([&](const std::optional<ModelSongCatalogue>& c) { done += !!c; }));
  remote.Start(data.ReadLanguages([&](bool ok) { done += ok; }));
  ASSERT_TRUE(remote.RunUntil([&] { return done == 5; }));
  EXPECT_EQ(data.config->versionPopUp.minVersion, "0.1.0");
  EXPECT_TRUE(data.ShowBanner());
  EXPECT_TRUE(data.adsConfigParameters->count("banner"));
  ASSERT_FALSE(data.collection->collection.empty());
  for (const auto& cell : data.collection->collection) {
    ASSERT_EQ(cell.icon.rfind("file://", 0), 0u) << cell.icon;
    EXPECT_TRUE(host::Files::Exists(cell.icon.substr(7))) << cell.icon;
  }
  const auto& jukeBox = data.songCatalogue->jukeBox;
  int builtIn = 0, downloadable = 0;
  for (const auto& song : jukeBox.jukeBoxSongs) {
    // Free songs are looked up among the app's resources, the others where SongDownloadUrl points.
    // That is a file URL here too, so it is reduced to its path.
    const auto where =
        song.free
            ? remote.app.platform.ResourcePath() / "MochiDance/Audio" / song.file
            : std::filesystem::path(mochi::DataManager::SongDownloadUrl(jukeBox, song).substr(7));
    EXPECT_TRUE(host::Files::Exists(where)) << where;
    (song.free ? builtIn : downloadable)++;
  }
  // Without these two checks the loop would pass even if the shipped catalogue had no songs of one
  // kind.
  EXPECT_GT(builtIn, 0);
  EXPECT_GT(downloadable, 0);
}

// [SECTION] Language file

TEST(Languages, ShippedFileHasEveryKeyInEveryLanguage) {
  platform::headless::HeadlessApp app;
  auto text = host::Files::ReadText(app.platform.DataPath() / "languages.json");
  ASSERT_TRUE(text);
  auto languages = host::ParseRecord<mochi::Languages>(*text);
  ASSERT_TRUE(languages);
  EXPECT_FALSE(app.engine.Console().ContainsError("characters long"));  // every text fits
  // Parses the text a second time because the record cannot show a gap: a member missing from the
  // file simply keeps its default there.
  const auto json = nlohmann::json::parse(*text);
  for (const char* lang : {"en", "es", "pt"}) {
    for (const auto& key : mochi::LanguageTexts::Keys) {
      // Must come before the next line: on a const json object, operator[] with a missing key is
      // undefined behaviour in nlohmann::json.
      ASSERT_TRUE(json[lang].contains(std::string(key.name))) << lang << " " << key.name;
      EXPECT_FALSE(json[lang][std::string(key.name)].get<std::string>().empty())
          << lang << " " << key.name;
    }
  }
}

TEST(Languages, TheDeviceLanguageChoosesTheRecord) {
  struct Case {
    host::SystemLanguage language;
    const char* selectGame;
  };
  // German and Catalan have no texts of their own and get the English ones.
  const Case cases[] = {
      {host::SystemLanguage::Spanish, "¡A jugar!"},
      {host::SystemLanguage::Portuguese, "Vamos brincar!"},
      {host::SystemLanguage::English, "Let's play!"},
      {host::SystemLanguage::German, "Let's play!"},
      {host::SystemLanguage::Catalan, "Let's play!"},
  };
  for (const Case& c : cases) {
    platform::headless::HeadlessApp app;
    // Has to be set before ReadLanguages runs, since that is when the record for the device
    // language is chosen.
    app.platform.os.language = c.language;
    mochi::test::Runner& runner = app.engine.CreateObject("r").AddComponent<mochi::test::Runner>();
    auto& data = mochi::DataManager::Manager();
    std::optional<bool> answer;
    runner.StartSequence(data.ReadLanguages([&](bool ok) { answer = ok; }));
    // No frames are run: the local file is read and the callback called before StartSequence
    // returns.
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer);
    EXPECT_EQ(data.GetText().SELECT_GAME, c.selectGame);
  }
}

TEST(Languages, AMissingOrBrokenFileIsNamedInTheLogAndTheBuiltInEnglishTextsServe) {
  platform::headless::HeadlessApp app;
  // The device is set to Spanish on purpose: the built-in texts expected below are English
  // whatever its language is.
  app.platform.os.language = host::SystemLanguage::Spanish;
  const auto folder = app.platform.PersistentDataPath() / "assets";
  std::filesystem::create_directories(folder);
  // Points the app at a new folder without a languages.json, which gives the missing-file case
  // first.
  app.platform.dataPath = folder;
  const std::string file = (folder / "languages.json").string();
  mochi::test::Runner& runner = app.engine.CreateObject("r").AddComponent<mochi::test::Runner>();
  auto& data = mochi::DataManager::Manager();
  std::optional<bool> answer;
  runner.StartSequence(data.ReadLanguages([&](bool ok) { answer = ok; }));
  // The callback reports true although no file was found, because the built-in texts are enough to
  // carry on with.
  EXPECT_EQ(answer, true);  // the start-up goes on
  EXPECT_TRUE(app.engine.Console().Contains("No existe el json de lenguajes"));
  EXPECT_TRUE(app.engine.Console().ContainsError("Language file " + file));
  EXPECT_EQ(data.GetText().SELECT_GAME, "Let's play!");
  EXPECT_EQ(data.GetText().LOADING, "Loading…");

  // An empty file, JSON cut off in the middle, a text of the wrong type, and an array where an
  // object is expected. Even the single wrong type makes the whole file count as unreadable.
  for (const char* broken : {"", "{\"en\":", "{\"en\":{\"YES\":3}}", "[1]"}) {
    SCOPED_TRACE(broken);
    ASSERT_TRUE(host::Files::WriteAtomic(folder / "languages.json", std::string_view(broken)));
    // Clears the texts of the round before, so the "Yes" checked below must have been put there by
    // this call.
    data.GetText() = {};
    answer.reset();
    // Drops the earlier log lines, so the error found below belongs to this round's file.
    app.engine.Console().Clear();
    runner.StartSequence(data.ReadLanguages([&](bool ok) { answer = ok; }));
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(app.engine.Console().ContainsError("Language file " + file + " could not be read"));
    EXPECT_EQ(data.GetText().YES, "Yes");
  }

  // A good file with a Spanish record alone. It takes effect in the same run, replacing the
  // built-in "Yes" that the last broken file left in use.
  ASSERT_TRUE(host::Files::WriteAtomic(folder / "languages.json",
                                       std::string_view(R"({"es":{"YES":"¡Sí!"}})")));
  runner.StartSequence(data.ReadLanguages([&](bool ok) { answer = ok; }));
  EXPECT_EQ(answer, true);  // read again at every call
  EXPECT_EQ(data.GetText().YES, "¡Sí!");
}

}  // namespace
