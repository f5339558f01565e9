#pragma once
// The host console: every line the app or the engine writes, at one of two levels.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// Keeps the newest lines written since the engine started, in order, and echoes every one to an
/// optional sink (the run command prints them; tests read them back). Only a tail is kept, so a
/// flood of lines (a remote file of thousands of refused entries) can't fill memory.
class Console {
 public:
  /// Lines kept; an older line leaves when a new one comes (the sink has seen it).
  static constexpr std::size_t kKeptLines = 4096;

  void Write(LogLevel level, std::string text);
  const std::deque<LogLine>& Lines() const { return lines_; }
  /// True when some line of the level contains `fragment`.
  bool Contains(std::string_view fragment) const;
  bool ContainsError(std::string_view fragment) const;
  /// How many lines contain `fragment`.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }
  void SetSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
  /// Also hands every line written from now on to `watcher`, after the sink, until Unwatch: for
  /// a reader that must see each line however many the console drops. A watcher writes no line.
  std::uint64_t Watch(std::function<void(const LogLine&)> watcher);
  void Unwatch(std::uint64_t id);
  /// The console Log writes to: the engine's, set while an engine exists.
  static void SetCurrent(Console* console);

 private:
  std::deque<LogLine> lines_;
  std::function<void(const LogLine&)> sink_;
  std::vector<std::pair<std::uint64_t, std::function<void(const LogLine&)>>> watchers_;
  std::uint64_t nextWatcher_ = 0;
};

/// Writes to the current console (the engine's), or to stderr when there is none.
void Log(std::string text);
void LogError(std::string text);

}  // namespace host
