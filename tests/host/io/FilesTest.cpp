#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "host/thread/FileWorker.h"
#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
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
  const fs::path file = app.platform.PersistentDataPath() / "sub" / "song.mp3";
  ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("first")));
  ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second, longer")));
  EXPECT_EQ(Files::ReadText(file), "second, longer");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);

  // A write that can't finish leaves the old file as it was.
  const fs::path locked = app.platform.PersistentDataPath() / "locked";
  fs::create_directories(locked);
  ASSERT_TRUE(Files::WriteAtomic(locked / "kept.txt", std::string_view("old")));
  ::chmod(locked.c_str(), 0500);
  std::string error;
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
    std::string name;
    bool plain;
  } cases[] = {{"song.mp3", true},          {"Mochi Shared", true},
               {"TalkingPhoto_1.jpg", true}, {std::string(128, 'a'), true},
               {std::string(129, 'a'), false}, {"", false},
               {"..", false},               {"a..b", false},
               {"sub/song.mp3", false},     {"/etc/passwd", false},
               {"C:\\x", false},            {"line\nbreak", false},
               {std::string("nul\0x", 5), false}};
  for (const auto& c : cases) EXPECT_EQ(Files::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(Files, MoveReplacesTheTargetAndEmptiesTheSource) {
  platform::headless::HeadlessApp app;
  const fs::path from = app.platform.PersistentDataPath() / "old" / "a.mp3";
  const fs::path to = app.platform.PersistentDataPath() / "new.mp3";
  ASSERT_TRUE(Files::WriteAtomic(from, std::string_view("song")));
  ASSERT_TRUE(Files::WriteAtomic(to, std::string_view("stale")));
  ASSERT_TRUE(Files::Move(from, to));
  EXPECT_FALSE(Files::Exists(from));
  EXPECT_EQ(Files::ReadText(to), "song");
  std::string error;
  EXPECT_FALSE(Files::Move(from, to, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Files::ReadText(from, &error));
}

TEST(Files, FileAddressesEncodeWhatWouldChangeTheirMeaning) {
  EXPECT_EQ(Files::FileUrl("/data/a b/#1?.mp3"), "file:///data/a%20b/%231%3F.mp3");
  EXPECT_EQ(Files::FileUrlOf("/data/song.mp3"), "file:////data/song.mp3");
}

struct Inner {
  int n = 7;
};
struct Outer {
  std::string name = "default";
  bool flag = false;
  Inner inner;
  std::vector<Inner> list;
};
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
  auto full = host::ParseRecord<Outer>(
      R"({"name":"x","flag":true,"inner":{"n":3},"list":[{"n":1},{}],"extra":[1,2]})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->name, "x");
  EXPECT_TRUE(full->flag);
  EXPECT_EQ(full->inner.n, 3);
  ASSERT_EQ(full->list.size(), 2u);
  EXPECT_EQ(full->list[1].n, 7);  // missing member keeps its default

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
