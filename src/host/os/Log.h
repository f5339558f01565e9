#pragma once
// The host console: every line the app or the engine writes, at one of two levels.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// Keeps every line written since the engine started, in order, and echoes each one to an
/// optional sink (the run command prints them; tests read them back).
class Console {
 public:
  void Write(LogLevel level, std::string text);
  const std::vector<LogLine>& Lines() const { return lines_; }
  /// True when some line of the level contains `fragment`.
  bool Contains(std::string_view fragment) const;
  bool ContainsError(std::string_view fragment) const;
  /// How many lines contain `fragment`.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }
  void SetSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
  /// The console Log writes to: the engine's, set while an engine exists.
  static void SetCurrent(Console* console);

 private:
  std::vector<LogLine> lines_;
  std::function<void(const LogLine&)> sink_;
};

/// Writes to the current console (the engine's), or to stderr when there is none.
void Log(std::string text);
void LogError(std::string text);

}  // namespace host
