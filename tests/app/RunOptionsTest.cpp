// The run command: its options read and checked, and the command itself run as a user runs it
// (exit status and what it prints).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunOptions.h"
#include "support/TestFolder.h"

// Two levels of checks share this code. The first calls the option parser in process and reads the
// RunOptions it returns, or hands that result to the functions that word errors about scenes and
// settings. The second starts the built program as a child process, waits for it to end, then
// compares its exit status and captured text with a table. The tables hold message fragments
// instead of whole messages, so wording around a fragment may change without breaking a row. The
// environment declared here is passed on to the child unchanged.
extern char** environ;

using mochi::ParseRunOptions;
using mochi::RunOptions;
namespace fs = std::filesystem;

namespace {

// Taking the vector by value lets a test write its arguments as a braced list. The vector is gone
// once this returns, but the views in it point at string literals, which outlive it.
RunOptions Parse(std::vector<std::string_view> args) {
  return ParseRunOptions(args);
}

}  // namespace

TEST(RunOptions, GoodOptionsAreTakenAsGiven) {
  const RunOptions o =
      Parse({"--headless", "--seconds", "2.5", "--fps", "30", "--scene", "TalkingScene", "--size",
             "900x600", "--dpi", "160", "--nav-strip", "120", "--lang", "es", "--data", "/tmp/d",
             "--set", "configHost=http://127.0.0.1:8080/a=b"});
  ASSERT_EQ(o.action, RunOptions::Action::Run) << o.error;
  EXPECT_TRUE(o.headless);
  // Exact comparison is sound here, since 2.5, 30 and 160 all have exact binary forms.
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.fps, 30.0);
  EXPECT_EQ(o.scene, "TalkingScene");
  EXPECT_EQ(o.width, 900);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.dpi, 160.0f);
  EXPECT_EQ(o.navStrip, 120);
  EXPECT_EQ(o.lang, "es");
  EXPECT_EQ(o.data, "/tmp/d");
  // The value given to --set is split at its first '=' only: the key ends there, and the later '='
  // in "a=b" stays part of the value. The size is asserted because the next lines index the list.
  ASSERT_EQ(o.settings.size(), 1u);
  EXPECT_EQ(o.settings[0].first, "configHost");
  EXPECT_EQ(o.settings[0].second, "http://127.0.0.1:8080/a=b");
  // --script alone turns headless on, with no --headless beside it.
  EXPECT_TRUE(Parse({"--script", "s.txt"}).headless);
  EXPECT_FALSE(o.dev);
  EXPECT_FALSE(o.noDev);
  struct Dev {
    std::vector<std::string_view> args;
    bool dev, noDev;
  };
  // The value after --dev is optional, so "--dev --headless" must leave the second word to be read
  // as an option. The two flags are never both set: in "--no-dev --dev" the later one also clears
  // what the earlier one set.
  const Dev devs[] = {{{"--dev"}, true, false},
                      {{"--dev", "on"}, true, false},
                      {{"--dev", "off"}, false, true},
                      {{"--no-dev"}, false, true},
                      {{"--no-dev", "--dev"}, true, false},  // the last one holds
                      {{"--dev", "--headless"}, true, false}};
  for (const Dev& d : devs) {
    const RunOptions r = Parse(d.args);
    EXPECT_EQ(r.action, RunOptions::Action::Run) << d.args.size();
    EXPECT_EQ(r.dev, d.dev) << d.args.back();
    EXPECT_EQ(r.noDev, d.noDev) << d.args.back();
  }
  EXPECT_TRUE(Parse({"--dev", "--headless"}).headless);
  // Both ends of a range are allowed: 0 seconds is the lowest value accepted, and 8192 the largest
  // side.
  EXPECT_EQ(Parse({"--seconds", "0"}).action, RunOptions::Action::Run);
  EXPECT_EQ(Parse({"--size", "8192x8192"}).action, RunOptions::Action::Run);
}

TEST(RunOptions, HelpAndListScenesAreActionsOfTheirOwn) {
  EXPECT_EQ(Parse({"--help"}).action, RunOptions::Action::Help);
  EXPECT_EQ(Parse({"-h"}).action, RunOptions::Action::Help);
  // Arguments are read from left to right and the first one that settles the action wins: the bad
  // --fps comes before --help here, while in the next check --help comes before --bogus.
  EXPECT_EQ(Parse({"--fps", "0", "--help"}).action, RunOptions::Action::Error);
  EXPECT_EQ(Parse({"--headless", "--help", "--bogus"}).action, RunOptions::Action::Help);
  EXPECT_EQ(Parse({"--list-scenes"}).action, RunOptions::Action::ListScenes);
  EXPECT_NE(mochi::RunUsage().find("--list-scenes"), std::string::npos);
}

TEST(RunOptions, AWrongOptionOrValueIsOneMessageThatSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> args;
    std::vector<const char*> says;  // every fragment is in the message
  };
  // Rows for one option separate bad form from bad range. For --size, 100000x100000 is read as
  // numbers and fails the limit, while 99999999999 is too large for a 32-bit int and gets the
  // WIDTHxHEIGHT message instead. "-900x600" also counts as well formed, so its message names the
  // lower limit.
  const Case cases[] = {
      {{"--bogus"}, {"unknown option: --bogus"}},
      {{"-x"}, {"unknown option: -x"}},
      {{"--headless", "extra"}, {"unknown option: extra"}},
      {{"--fps"}, {"--fps needs a value"}},
      {{"--scene"}, {"--scene needs a value"}},
      {{"--scene", ""}, {"--scene needs a value"}},
      {{"--fps", "0"}, {"--fps", "above 0", "'0'"}},
      {{"--fps", "-3"}, {"--fps", "'-3'"}},
      {{"--fps", "inf"}, {"--fps", "'inf'"}},
      {{"--fps", "nan"}, {"--fps", "'nan'"}},
      {{"--fps", "1e9"}, {"--fps", "up to 1000"}},
      {{"--fps", "sixty"}, {"--fps", "'sixty'"}},
      {{"--seconds", "-1"}, {"--seconds", "from 0 to 86400", "'-1'"}},
      {{"--seconds", "1e10"}, {"--seconds", "'1e10'"}},
      {{"--seconds", "inf"}, {"--seconds", "'inf'"}},
      {{"--seconds", "3s"}, {"--seconds", "'3s'"}},
      {{"--size", "10x10"}, {"--size 10x10", "from 200 to 8192"}},
      {{"--size", "40000x40000"}, {"--size 40000x40000", "from 200 to 8192"}},
      {{"--size", "100000x100000"}, {"--size", "8192"}},
      {{"--size", "99999999999x600"}, {"--size", "WIDTHxHEIGHT"}},
      {{"--size", "900"}, {"--size", "WIDTHxHEIGHT", "'900'"}},
      {{"--size", "900x600x3"}, {"--size", "WIDTHxHEIGHT"}},
      {{"--size", "-900x600"}, {"--size", "from 200"}},
      {{"--dpi", "0"}, {"--dpi", "from 60 to 1000", "'0'"}},
      {{"--dpi", "1e6"}, {"--dpi", "'1e6'"}},
      {{"--nav-strip", "-1"}, {"--nav-strip", "from 0 to 8192", "'-1'"}},
      {{"--nav-strip", "wide"}, {"--nav-strip", "'wide'"}},
      {{"--set", "configHost"}, {"--set wants KEY=VALUE", "'configHost'"}},
      {{"--set", "=x"}, {"--set wants KEY=VALUE"}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (auto a : c.args) line += std::string(a) + " ";
    SCOPED_TRACE(line);
    const RunOptions o = ParseRunOptions(c.args);
    // A failure here leaves the whole test, so later rows are not run; the trace above tells which
    // row it was.
    ASSERT_EQ(o.action, RunOptions::Action::Error);
    EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
    for (const char* fragment : c.says) {
      EXPECT_NE(o.error.find(fragment), std::string::npos) << o.error;
    }
  }
}

TEST(RunOptions, AnUnknownSceneOrSettingNamesWhatThereIs) {
  const std::vector<std::string> scenes = {"Splash", "TalkingScene"};
  // An empty string means no error, and a run that names no scene gets one too.
  EXPECT_EQ(mochi::UnknownSceneError(Parse({}), scenes), "");
  EXPECT_EQ(mochi::UnknownSceneError(Parse({"--scene", "TalkingScene"}), scenes), "");
  EXPECT_EQ(mochi::UnknownSceneError(Parse({"--scene", "Nowhere"}), scenes),
            "unknown scene 'Nowhere'; the scenes are: Splash, TalkingScene");

  const std::vector<std::string> keys = {"configHost", "copyrightText"};
  EXPECT_TRUE(mochi::UnknownSettingWarnings(Parse({"--set", "configHost=x"}), keys).empty());
  const auto warnings = mochi::UnknownSettingWarnings(
      Parse({"--set", "confighost=x", "--set", "copyrightText=y"}), keys);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "unknown setting 'confighost' (nothing reads it); the settings are: configHost, "
            "copyrightText");
}

namespace {

struct Ran {
  // Stays -1 when the program could not be started, a value no finished run can give.
  int status = -1;
  std::string out;  // standard output and error together
};

/// The run command with `args`, its output kept in `folder`.
Ran RunMochi(const fs::path& folder, const std::vector<std::string>& args) {
  std::vector<std::string> all = {MOCHI_APP};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, so that vector must not change or go away before
  // the spawn. The list has to end in a null pointer.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const fs::path log = folder / "out.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order they are added: output is opened first, then error is made a
  // copy of it, so both share one file position and don't overwrite each other. Truncating drops
  // the text of the previous run in the same folder.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // With empty input, a program that reads from it meets the end at once instead of waiting on a
  // terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  Ran ran;
  if (posix_spawn(&pid, MOCHI_APP, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // The log is read only after the child has ended, so its text is complete. There is no time
    // limit: a child that never ends holds up the test.
    waitpid(pid, &status, 0);
    // A child ended by a signal is given 128 plus the signal's number, as shells do: signal 6
    // becomes 134, which matches no status in the table.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  ran.out = text.str();
  return ran;
}

}  // namespace

TEST(RunCommand, ExitStatusAndMessageForEachKindOfCall) {
  const mochi::test::TestFolder scratch("run");
  const fs::path& folder = scratch.path();
  const std::string data = (folder / "data").string();
  // The space in the name also checks that a path arrives as one argument, since no shell splits
  // it.
  fs::create_directories(folder / "a folder");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> says;
  };
  // Status 2 stands for a wrong option or an unknown scene, and 1 for a script that can't be used.
  // An unknown setting only warns, so that run still ends with 0.
  const Case cases[] = {
      {{"--help"}, 0, {"usage: mochi", "--list-scenes"}},
      {{"-h"}, 0, {"usage: mochi"}},
      {{"--list-scenes"}, 0, {"TalkingScene\n"}},
      {{"--bogus"}, 2, {"unknown option: --bogus", "--help"}},
      {{"--headless", "--fps", "0"}, 2, {"--fps wants"}},
      {{"--headless", "--scene", "Nowhere"}, 2, {"unknown scene 'Nowhere'", "TalkingScene"}},
      {{"--headless", "--seconds", "0", "--data", data, "--set", "confighost=x"},
       0,
       {"warning: unknown setting 'confighost'", "configHost", "configPath.main.android",
        "Data folder: " + data}},
      {{"--headless", "--script", (folder / "a folder").string()}, 1, {"is not a plain file"}},
      {{"--headless", "--script", "/dev/zero"}, 1, {"is not a plain file"}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Ran ran = RunMochi(folder, c.args);
    EXPECT_EQ(ran.status, c.status) << ran.out;
    for (const std::string& fragment : c.says) {
      EXPECT_NE(ran.out.find(fragment), std::string::npos) << ran.out;
    }
  }
}
