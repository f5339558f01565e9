// The SQLite preference store: types, durability across engines, a broken file.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "host/io/Preferences.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

using platform::headless::HeadlessApp;

namespace {
using TempFolder = mochi::test::TestFolder;
}  // namespace

TEST(Preferences, ValuesKeepTheirTypeAndMissingOnesReadAsDefaults) {
  HeadlessApp app;
  auto& prefs = app.engine.Prefs();
  EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 0);
  EXPECT_EQ(prefs.GetString("JSON_SONGS"), "");
  prefs.SetInt("BEST_SCORE", 42);
  prefs.SetFloat("volume", 0.25f);
  // The apostrophe would end a quoted SQL text early, so the value has to reach the database bound
  // or escaped.
  prefs.SetString("JSON_SONGS", "{\"x\": \"it's\"}");
  EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 42);
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("JSON_SONGS"), "{\"x\": \"it's\"}");
  EXPECT_EQ(prefs.GetInt("JSON_SONGS", -1), -1);  // a text is not an integer
  // Writing a key with another type replaces both value and type: the integer 42 is gone, and
  // GetInt falls back to the 7 passed in.
  prefs.SetString("BEST_SCORE", "now text");
  EXPECT_EQ(prefs.GetInt("BEST_SCORE", 7), 7);
  prefs.DeleteKey("volume");
  EXPECT_FALSE(prefs.HasKey("volume"));
}

TEST(Preferences, SurviveARestartAndDeleteAllEmptiesTheStore) {
  // Declared outside the blocks so that it outlives each app. Every block destroys its app before
  // the next one opens the same folder, which is what makes it a restart.
  TempFolder folder("prefs");
  {
    HeadlessApp app(folder.path());
    app.engine.Prefs().SetInt("TIMES_APP_OPENED", 3);
  }
  {
    HeadlessApp app(folder.path());
    EXPECT_EQ(app.engine.Prefs().GetInt("TIMES_APP_OPENED"), 3);
    app.engine.Prefs().DeleteAll();
  }
  // A third start shows that DeleteAll reached the disk and not just the memory of the second app.
  HeadlessApp app(folder.path());
  EXPECT_FALSE(app.engine.Prefs().HasKey("TIMES_APP_OPENED"));
}

TEST(Preferences, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreIsUsed) {
  TempFolder folder("prefs");
  const auto file = folder.path() / "preferences.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    // The bytes run 0x00, 0x49, 0x92 and so on, while an SQLite file begins with the text "SQLite
    // format 3", so the header can't match.
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 73) & 0xFF));
  }
  HeadlessApp app(folder.path());
  auto& prefs = app.engine.Prefs();
  EXPECT_TRUE(prefs.IsOpen());
  EXPECT_TRUE(app.engine.Console().ContainsError("moved to preferences.sqlite.broken-"));
  // The replacement must be a working store, not merely an open one.
  prefs.SetInt("NOT_FIRST_TIME", 1);
  EXPECT_EQ(prefs.GetInt("NOT_FIRST_TIME"), 1);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("preferences.sqlite.broken-")) ++aside;
  }
  EXPECT_EQ(aside, 1);
}

namespace {

/// A second connection to the store, as another program would hold it.
struct OtherProgram {
  sqlite3* db = nullptr;
  // sqlite3_open creates a missing file once something is written, which the cases that build
  // their own broken store rely on.
  explicit OtherProgram(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
  // Closing also rolls back a transaction still open and gives up its locks.
  ~OtherProgram() { sqlite3_close(db); }
  // Runs statements separated by semicolons, stops at the first that fails and returns SQLite's
  // result code.
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

int FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The bool adds 0 or 1. Folders count as well as files.
    n += entry.path().filename().string().starts_with(prefix);
  }
  return n;
}

}  // namespace

TEST(Preferences, AStoreAnotherProgramHoldsIsWaitedForThenUsedWithoutWritingAndNeverMoved) {
  TempFolder folder("prefs");
  const auto file = folder.path() / "preferences.sqlite";
  {
    // This first run creates the prefs table, which the other program's INSERT needs, and closes
    // the store before that program opens it.
    HeadlessApp app(folder.path());
    app.engine.Prefs().SetInt("BEST_SCORE", 42);
  }
  {
    OtherProgram other(file);
    // With a write-ahead log BEGIN EXCLUSIVE alone would still let others read; the exclusive
    // locking mode shuts them out as well. The INSERT is never committed.
    ASSERT_EQ(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                         "INSERT OR REPLACE INTO prefs VALUES ('held', 1);"),
              SQLITE_OK);
    HeadlessApp app(folder.path());
    host::Preferences prefs(file, 50);
    EXPECT_TRUE(prefs.IsOpen());
    // A busy store counts as open but not writable, unlike one that can't be moved aside, which is
    // not open at all.
    EXPECT_FALSE(prefs.IsWritable());
    EXPECT_TRUE(app.engine.Console().ContainsError("is busy (database is locked)"));
    EXPECT_FALSE(app.engine.Console().ContainsError("moved to"));
    prefs.SetInt("BEST_SCORE", 7);  // not written, and not one error line per call
    // The one line is the busy message: the SetInt before it added none.
    EXPECT_EQ(app.engine.Console().Lines().size(), 1u);
    EXPECT_EQ(FilesStartingWith(folder.path(), "preferences.sqlite.broken-"), 0);
    other.Exec("ROLLBACK");
  }
  HeadlessApp app(folder.path());
  EXPECT_TRUE(app.engine.Prefs().IsWritable());
  // Still 42: the refused 7 was neither stored nor held back to be written once the lock was gone.
  EXPECT_EQ(app.engine.Prefs().GetInt("BEST_SCORE"), 42);
}

TEST(Preferences, AStoreWithDamagedPagesOrAForeignLayoutIsMovedAsideLikeANonDatabase) {
  struct Broken {
    const char* what;
    // Writes the broken store at the given path. It must run before the app is built on that
    // folder.
    std::function<void(const std::filesystem::path&)> make;
  };
  const Broken cases[] = {
      {"damaged pages",
       [](const std::filesystem::path& file) {
         {
           OtherProgram other(file);
           // The table is a well-formed one, so that only the overwritten pages can be at fault.
           // The rollback journal keeps the data in the main file, where the damage is done.
           other.Exec(
               "PRAGMA journal_mode=DELETE; BEGIN;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;");
           // 400 values of 100 bytes are 40,000 bytes, some ten pages of 4096, so pages 2 and 3
           // are sure to exist. The surrounding transaction spares a commit per row.
           for (int i = 0; i < 400; ++i) {
             const std::string sql = "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', '" +
                                     std::string(100, 'v') + "')";
             other.Exec(sql.c_str());
           }
           other.Exec("COMMIT");
         }
         // Pages 2 and 3 overwritten; the header on page 1 stays a database's.
         std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
         // With pages of 4096 bytes, page 1 is bytes 0 to 4095. Writing 8192 bytes from offset
         // 4096 ends at 12287, the last byte of page 3. The connection above is closed by then, so
         // it can't write over the damage.
         out.seekp(4096);
         for (int i = 0; i < 8192; ++i) out.put(static_cast<char>((i * 31) & 0xFF));
       }},
      {"foreign layout",
       [](const std::filesystem::path& file) {
         // The file is a sound database and has a table named prefs; only its columns differ, so a
         // look at the header would not find it out.
         OtherProgram other(file);
         other.Exec(
             "CREATE TABLE prefs (id INTEGER PRIMARY KEY, name TEXT);"
             "INSERT INTO prefs VALUES (1, 'someone else''s');");
       }},
  };
  for (const Broken& broken : cases) {
    // A new folder for each case, so the count of moved files is always 1 and never adds up.
    TempFolder folder("prefs");
    broken.make(folder.path() / "preferences.sqlite");
    HeadlessApp app(folder.path());
    auto& prefs = app.engine.Prefs();
    EXPECT_TRUE(app.engine.Console().ContainsError("moved to preferences.sqlite.broken-"))
        << broken.what;
    prefs.SetInt("BEST_SCORE", 5);
    EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 5) << broken.what;
    EXPECT_EQ(FilesStartingWith(folder.path(), "preferences.sqlite.broken-"), 1) << broken.what;
  }
}

TEST(Preferences, AStoreThatCannotBeMovedAsideIsReportedAsSuchAndLeftAlone) {
  TempFolder folder("prefs");
  const auto file = folder.path() / "preferences.sqlite";
  const std::string garbage(4096, '\x5a');
  std::ofstream(file, std::ios::binary) << garbage;
  // Every name the store could be moved to in the next seconds is taken by a folder.
  const auto now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  // Takes the seconds from now - 1 to now + 29, 31 names in all, so the store has to be opened
  // within that time. The inner folder "x" keeps each one from being empty, so a plain remove
  // can't free the name either.
  for (auto t = now - 1; t < now + 30; ++t) {
    std::filesystem::create_directories(folder.path() /
                                        ("preferences.sqlite.broken-" + std::to_string(t)) / "x");
  }
  HeadlessApp app(folder.path());
  auto& prefs = app.engine.Prefs();
  EXPECT_FALSE(prefs.IsOpen());
  EXPECT_TRUE(app.engine.Console().ContainsError("could not be moved aside"));
  EXPECT_FALSE(app.engine.Console().ContainsError("moved to"));
  prefs.SetInt("BEST_SCORE", 5);
  // With no store open a write is dropped and a read gives the default.
  EXPECT_EQ(prefs.GetInt("BEST_SCORE"), 0);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

namespace {

/// Runs `check` in a child process that may not write `folder` (made read-only; a root test run
/// becomes the unprivileged "nobody" there, for whom the folder's mode holds). The child's result.
int RunWithoutWriteAccess(const std::filesystem::path& folder, const std::function<int()>& check) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  // Read and enter, for everyone: without the exec bits the files inside could not be opened even
  // for reading.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  // A process that gives up root can't take it back, so that happens in a child, and the parent
  // can still restore the folder.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since after setuid the process may no longer change it. The child ends
    // through _exit, so it neither unwinds into the parent's TempFolder nor goes on with further
    // tests.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  // 98 and 99 lie above 63, the sum of the caller's six check bits, so a child that crashed or
  // kept root is not mistaken for failed checks.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace

TEST(Preferences, AStoreInAFolderThatCannotBeWrittenIsReadAndNeverWritten) {
  TempFolder folder("prefs");
  const auto file = folder.path() / "preferences.sqlite";
  {
    host::Preferences prefs(file);
    prefs.SetInt("NOT_FIRST_TIME", 1);
    prefs.SetString("JSON_SONGS", "{\"jukeBox\":{}}");
  }
  // Which check failed, as a bit of the child's exit status.
  const int failed = RunWithoutWriteAccess(folder.path(), [&] {
    // The child has no app whose console it could read, so it sets up its own before the store
    // opens and logs to it.
    host::Console console;
    host::Console::SetCurrent(&console);
    host::Preferences prefs(file);
    // Each failed check sets one bit: a status of 20 is 4 + 16, a wrong integer both before and
    // after the refused write.
    int bits = 0;
    if (!prefs.IsOpen()) bits |= 1;
    if (prefs.IsWritable()) bits |= 2;
    if (prefs.GetInt("NOT_FIRST_TIME") != 1) bits |= 4;
    if (prefs.GetString("JSON_SONGS") != "{\"jukeBox\":{}}") bits |= 8;
    prefs.SetInt("NOT_FIRST_TIME", 0);
    if (prefs.GetInt("NOT_FIRST_TIME") != 1) bits |= 16;
    if (!console.ContainsError("cannot be written")) bits |= 32;
    // Unset before the local console goes out of scope, or the current one would point at a dead
    // object.
    host::Console::SetCurrent(nullptr);
    return bits;
  });
  EXPECT_EQ(failed, 0);
  // Nothing was moved aside or left beside the store.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
  }
  // A journal, a log or a moved copy left behind would raise the count.
  EXPECT_EQ(files, 1);
  host::Preferences again(file);
  EXPECT_EQ(again.GetInt("NOT_FIRST_TIME"), 1);
}
