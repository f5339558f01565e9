/*
 * Checks the file helpers, the address encoder and the JSON record reader. The tests share no
 * state: those that touch the disk each build their own HeadlessApp and write below its
 * PersistentDataPath. The record tests call ParseRecord, which reaches the from_json overloads
 * here, and these read one member at a time through ReadMember. Calls that can fail are mostly
 * checked twice, once for a false result and once for an error text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
#include "host/io/UrlPath.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;
using host::Files;

TEST(Files, ExistsAnswersForRegularFilesOnly) {
  platform::headless::HeadlessApp app;
  EXPECT_TRUE(Files::Exists(app.platform.DataPath() / "languages.json"));
  EXPECT_FALSE(Files::Exists(app.platform.DataPath()));  // a folder is not a file
  EXPECT_FALSE(Files::Exists(""));
}

TEST(Files, WriteReplacesAtomicallyAndLeavesNoTemporaryFiles) {
  platform::headless::HeadlessApp app;
  // The test does not create "sub" itself, so the first write also relies on WriteAtomic making
  // the missing parent folder.
  const fs::path file = app.platform.PersistentDataPath() / "sub" / "song.mp3";
  ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("first")));
  ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second, longer")));
  EXPECT_EQ(Files::ReadText(file), "second, longer");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    (void)entry;
    ++entries;
  }
  // One entry means song.mp3 alone: a temporary file left beside it would make two.
  EXPECT_EQ(entries, 1);

  // A write that can't finish leaves the old file as it was.
  const fs::path locked = app.platform.PersistentDataPath() / "locked";
  fs::create_directories(locked);
  ASSERT_TRUE(Files::WriteAtomic(locked / "kept.txt", std::string_view("old")));
  ::chmod(locked.c_str(), 0500);
  std::string error;
  // Mode 0500 lets the owner list and enter the folder but not add, rename or remove entries. The
  // result is kept in a variable so that the mode is restored before any check runs.
  const bool wrote = Files::WriteAtomic(locked / "kept.txt", std::string_view("new"), &error);
  ::chmod(locked.c_str(), 0700);
  if (::geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Files::ReadText(locked / "kept.txt"), "old");
  }
}

TEST(Files, PlainFileNamesNameAFileInOneFolder) {
  const struct {
    // A std::string and not a C string, so that the last case can hold a NUL: with its length of 5
    // given, "nul\0x" arrives whole instead of ending as the plain name "nul". The 128 and 129
    // letter cases mark the longest name accepted, and "a..b" shows that two dots in a row are
    // refused even inside a name.
    std::string name;
    bool plain;
  } cases[] = {{"song.mp3", true},
               {"Mochi Shared", true},
               {"TalkingPhoto_1.jpg", true},
               {std::string(128, 'a'), true},
               {std::string(129, 'a'), false},
               {"", false},
               {"..", false},
               {"a..b", false},
               {"sub/song.mp3", false},
               {"/etc/passwd", false},
               {"C:\\x", false},
               {"line\nbreak", false},
               {std::string("nul\0x", 5), false}};
  for (const auto& c : cases) EXPECT_EQ(Files::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(Files, MoveReplacesTheTargetAndEmptiesTheSource) {
  platform::headless::HeadlessApp app;
  const fs::path from = app.platform.PersistentDataPath() / "old" / "a.mp3";
  const fs::path to = app.platform.PersistentDataPath() / "new.mp3";
  ASSERT_TRUE(Files::WriteAtomic(from, std::string_view("song")));
  // The target exists already, so the move has to replace it and not merely create it.
  ASSERT_TRUE(Files::WriteAtomic(to, std::string_view("stale")));
  ASSERT_TRUE(Files::Move(from, to));
  EXPECT_FALSE(Files::Exists(from));
  EXPECT_EQ(Files::ReadText(to), "song");
  std::string error;
  // The first move took the source away, so the same move again has nothing to work on and must
  // say so.
  EXPECT_FALSE(Files::Move(from, to, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Files::ReadText(from, &error));
}

TEST(Files, FileAddressesEncodeWhatWouldChangeTheirMeaning) {
  // '%' has to be encoded as well, or a name such as "100% mochi" would be read as holding an
  // escape.
  EXPECT_EQ(Files::FileUrl("/data/a b/#1?.mp3"), "file:///data/a%20b/%231%3f.mp3");
  EXPECT_EQ(Files::FileUrlOf("/data/song.mp3"), "file:////data/song.mp3");
  EXPECT_EQ(Files::FileUrl("/home/ana/100% mochi/config"),
            "file:///home/ana/100%25%20mochi/config");
  // Each segment encoded; relative paths stay relative.
  struct Case {
    const char* path;
    const char* encoded;
  };
  // Encoding goes byte by byte: "ó" is the two UTF-8 bytes C3 B3 and becomes %c3%b3, with
  // lower-case digits. '/' stays because it parts the segments. A bare '+' becomes %2b, since some
  // readers take it for a space.
  const Case cases[] = {
      {"a b.mp3", "a%20b.mp3"},
      {"a#b.mp3", "a%23b.mp3"},
      {"why?.mp3", "why%3f.mp3"},
      {"100%.mp3", "100%25.mp3"},
      {"canción.mp3", "canci%c3%b3n.mp3"},
      {"songs/a+b.mp3", "songs/a%2bb.mp3"},
      {"/x/y z", "/x/y%20z"},
      {"plain-name_1.mp3", "plain-name_1.mp3"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::EncodeUrlPath(c.path), c.encoded) << c.path;
}

struct Inner {
  // Not zero, so a default that was kept can be told from a number that was merely cleared.
  int n = 7;
};
struct Outer {
  std::string name = "default";
  bool flag = false;
  Inner inner;
  std::vector<Inner> list;
};
// The JSON library finds this overload by argument-dependent lookup, so it must stay in the
// namespace of Inner. Outer's "inner" and "list" are read through it too.
void from_json(const nlohmann::json& j, Inner& r) {
  host::ReadMember(j, "n", r.n);
}
void from_json(const nlohmann::json& j, Outer& r) {
  host::ReadMember(j, "name", r.name);
  host::ReadMember(j, "flag", r.flag);
  host::ReadMember(j, "inner", r.inner);
  host::ReadMember(j, "list", r.list);
}

TEST(JsonRecord, FillsFromMembersOfTheSameNames) {
  // "extra" has no field in Outer and is passed over without failing the record.
  auto full = host::ParseRecord<Outer>(
      R"({"name":"x","flag":true,"inner":{"n":3},"list":[{"n":1},{}],"extra":[1,2]})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->name, "x");
  EXPECT_TRUE(full->flag);
  EXPECT_EQ(full->inner.n, 3);
  ASSERT_EQ(full->list.size(), 2u);
  EXPECT_EQ(full->list[1].n, 7);  // missing member keeps its default

  // A null counts as a missing member, unlike a value of the wrong type, which fails the record
  // below.
  auto sparse = host::ParseRecord<Outer>(R"({"name":null})");
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->name, "default");

  for (const char* bad : {"", "  ", "[1,2]", "{\"name\":", "{\"flag\":\"yes\"}", "42"}) {
    std::string error;
    EXPECT_FALSE(host::ParseRecord<Outer>(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace

namespace {

struct Numbers {
  int count = 1;
  float volume = 1.0f;
  int seconds = 0;
};
void from_json(const nlohmann::json& j, Numbers& r) {
  host::ReadMember(j, "count", r.count);
  host::ReadMember(j, "volume", r.volume);
  // Both ends are allowed: 3600 loads, while 3601 and -5 do not.
  host::ReadMember(j, "seconds", r.seconds, 0, 3600);
}

TEST(JsonRecord, NumbersOutOfTheirFieldsRangeFailTheRecordInsteadOfWrapping) {
  struct Case {
    const char* json;
    bool loads;
    // Compared only when the record loads. Rows that set another member expect the default 1.
    int count;
  };
  // 4294967341 is 2^32 + 45 and 18446744073709551615 is 2^64 - 1, so cutting them to 32 bits would
  // give 45 and -1. 45.0 loads because it is whole, 45.9 does not, and 1e300 is beyond what a
  // float can hold.
  const Case cases[] = {
      {R"({"count":45})", true, 45},
      {R"({"count":-2147483648})", true, INT_MIN},
      {R"({"count":45.0})", true, 45},
      {R"({"count":4294967341})", false, 0},            // once 45
      {R"({"count":18446744073709551615})", false, 0},  // once -1
      {R"({"count":1e300})", false, 0},                 // once INT_MIN
      {R"({"count":-1e300})", false, 0},
      {R"({"count":2147483648})", false, 0},
      {R"({"count":45.9})", false, 0},
      {R"({"volume":1e300})", false, 0},
      {R"({"volume":0.5})", true, 1},
      {R"({"seconds":-5})", false, 0},
      {R"({"seconds":3601})", false, 0},
      {R"({"seconds":3600})", true, 1},
      {R"({"count":"45"})", false, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    auto record = host::ParseRecord<Numbers>(c.json, &error);
    EXPECT_EQ(static_cast<bool>(record), c.loads) << c.json;
    if (record) {
      EXPECT_EQ(record->count, c.count) << c.json;
    } else {
      EXPECT_NE(error.find("member '"), std::string::npos) << c.json << ": " << error;
    }
  }
}

}  // namespace
