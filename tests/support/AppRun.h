#pragma once
// The real app binary run headless on a script, as a person or CI runs it: its exit status and
// everything it logged.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace mochi::test {

struct AppRun {
  /// The exit status; -1 when the app could not be started or did not exit normally.
  int status = -1;
  std::string log;
  bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
  /// `first` is logged, and `second` after it.
  bool Before(const std::string& first, const std::string& second) const {
    const auto a = log.find(first);
    return a != std::string::npos && log.find(second, a) != std::string::npos;
  }
};

/// Writes `script` to `scriptFile` and runs `app --headless --script scriptFile` followed by
/// `arguments` (given as a shell would take them, quoted where they need it), standard error
/// with standard output.
inline AppRun RunAppScript(const std::filesystem::path& app,
                           const std::filesystem::path& scriptFile, const std::string& script,
                           const std::string& arguments = {}) {
  std::ofstream(scriptFile) << script;
  const std::string command = "'" + app.string() + "' --headless --script '" + scriptFile.string() +
                              "' " + arguments + " 2>&1";
  AppRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) run.log.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace mochi::test
