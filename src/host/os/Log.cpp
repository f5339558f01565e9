/*
 * Lines go to the console that was made current, or to stderr while there is none. A console
 * stores the line in a bounded queue, then hands the stored copy to the sink and after it to the
 * watchers in the order they registered. The searches scan only the lines still kept, so one that
 * was dropped or cleared is no longer found.
 */
#include "host/os/Log.h"

#include <cstdio>

namespace host {

void Console::Write(LogLevel level, std::string text) {
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back({level, std::move(text)});
  if (sink_) sink_(lines_.back());
  for (const auto& [id, watcher] : watchers_) watcher(lines_.back());
}

std::uint64_t Console::Watch(std::function<void(const LogLine&)> watcher) {
  // Ids count up from 1 and aren't reused, so Unwatch with an old id can't remove a later watcher.
  watchers_.emplace_back(++nextWatcher_, std::move(watcher));
  return nextWatcher_;
}

void Console::Unwatch(std::uint64_t id) {
  std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}

bool Console::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

bool Console::ContainsError(std::string_view fragment) const {
  for (const LogLine& line : lines_) {
    if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int Console::Count(std::string_view fragment) const {
  int n = 0;
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

namespace {
Console* current = nullptr;
}  // namespace

void Console::SetCurrent(Console* console) {
  current = console;
}

static void WriteLine(LogLevel level, std::string text) {
  if (current) {
    current->Write(level, std::move(text));
    return;
  }
  std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());
}

void Log(std::string text) {
  WriteLine(LogLevel::Info, std::move(text));
}
void LogError(std::string text) {
  WriteLine(LogLevel::Error, std::move(text));
}

}  // namespace host
