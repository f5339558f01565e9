/*
 * Writes analytics events as JSON lines to one file. Each event method builds its identifier and
 * its line on the calling thread, starting from Head(), and passes both to Append(). Append()
 * drops the event if Initialize() has not run; otherwise it posts the write to the engine's file
 * worker with a second callback that reports a failure. The posted callbacks share no state with
 * this object.
 */
#include "analytics/FileAnalyticsSdk.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "host/core/Engine.h"
#include "host/core/EnumNames.h"
#include "host/io/Files.h"
#include "host/os/Log.h"
#include "host/thread/FileWorker.h"

namespace mochi {

constexpr host::EnumName<ResourceFlowType> kResourceFlowTypeNames[] = {
    {ResourceFlowType::Source, "Source"},
    {ResourceFlowType::Sink, "Sink"},
};

// A number without a member reads as "Sink", so the result is never empty. The names are string
// literals, which is why data() can be used as a C string.
const char* ResourceFlowTypeName(ResourceFlowType flow) {
  return host::NameOf(kResourceFlowTypeNames, flow, "Sink").data();
}

constexpr host::EnumName<ProgressionStatus> kProgressionStatusNames[] = {
    {ProgressionStatus::Start, "Start"},
    {ProgressionStatus::Complete, "Complete"},
    {ProgressionStatus::Fail, "Fail"},
};

// Here a number without a member reads as "Start".
const char* ProgressionStatusName(ProgressionStatus status) {
  return host::NameOf(kProgressionStatusNames, status, "Start").data();
}

namespace {
/// UTC wall-clock time with milliseconds, "2026-12-22T10:00:00.123Z".
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The remainder keeps only the part below a second: 1766397600123 ms since the epoch gives 123.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  // tm counts years from 1900 and months from 0, so 126 and 11 come out as 2026 and 12.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

// An ordered_json keeps the order of insertion, so these three fields lead the line and the fields
// a caller adds follow them.
nlohmann::ordered_json Head(const char* kind, const std::string& id) {
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["kind"] = kind;
  line["id"] = id;
  return line;
}

/// Text that is not UTF-8 (a name from a remote file) is written with replacement characters
/// rather than failing the event.
std::string Dump(const nlohmann::ordered_json& line) {
  // The indent of -1 puts everything on one line, and JSON escapes line breaks inside strings, so
  // an event cannot spread over two lines.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

/// Joins the non-empty parts with ":".
std::string JoinId(std::initializer_list<std::string_view> parts) {
  // {"Complete", "a", "", "c"} gives "Complete:a:c". The identifier does not show which level was
  // empty, but the separate progression fields do.
  std::string id;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!id.empty()) id += ':';
    id += part;
  }
  return id;
}
}  // namespace

FileAnalyticsSdk::FileAnalyticsSdk(host::Engine& engine)
    : engine_(engine), file_(engine.Platform().PersistentDataPath() / kFileName) {}

void FileAnalyticsSdk::Initialize() {
  if (initialized_) return;
  // Nothing touches the disk here; the folder and the file are made by the first write.
  initialized_ = true;
  host::Log("Analytics initialised; events are written to " + file_.string());
}

void FileAnalyticsSdk::DesignEvent(const std::string& eventId) {
  // The time is taken here, when the event is raised, not when the worker gets to write it.
  Append(eventId, Dump(Head("design", eventId)));
}

void FileAnalyticsSdk::ResourceEvent(ResourceFlowType flowType, const std::string& currency,
                                     float amount, const std::string& itemType,
                                     const std::string& itemId) {
  const char* flow = ResourceFlowTypeName(flowType);
  const std::string id = JoinId({flow, currency, itemType, itemId});
  nlohmann::ordered_json line = Head("resource", id);
  line["flowType"] = flow;
  line["currency"] = currency;
  // JSON numbers are stored as double, so a float shows its exact widening: 0.1f is written as
  // 0.10000000149011612.
  line["amount"] = amount;
  line["itemType"] = itemType;
  line["itemId"] = itemId;
  Append(id, Dump(line));
}

void FileAnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02,
                                        const std::string& progression03, int score) {
  const char* name = ProgressionStatusName(status);
  const std::string id = JoinId({name, progression01, progression02, progression03});
  nlohmann::ordered_json line = Head("progression", id);
  line["status"] = name;
  line["progression01"] = progression01;
  line["progression02"] = progression02;
  line["progression03"] = progression03;
  line["score"] = score;
  Append(id, Dump(line));
}

void FileAnalyticsSdk::Append(const std::string& id, std::string line) {
  if (!initialized_) {
    host::LogError("Analytics event " + id + " dropped: the analytics SDK is not initialised");
    return;
  }
  line += '\n';
  // The job owns copies of the path and the line; it touches nothing else.
  engine_.FileWorker().Post(
      [file = file_, line = std::move(line)] {
        // The error code only keeps create_directories from throwing. If the folder could not be
        // made, opening the file fails and the stream check below reports it.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << line;
        // Flushing before the check brings out errors of buffered data; left to the destructor,
        // they would go unnoticed.
        out.flush();
        if (!out) return false;
        host::Files::NoteWrite();
        return true;
      },
      [id, file = file_](bool ok) {
        // ok is what the write job returned. The identifier and path are copies, so this still
        // works if UseSdk has dropped the SDK in the meantime.
        if (!ok)
          host::LogError("Analytics event " + id + " could not be written to " + file.string());
      });
}

}  // namespace mochi
