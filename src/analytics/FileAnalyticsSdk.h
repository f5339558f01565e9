#pragma once
// The shipped analytics SDK: every event becomes one JSON line appended to a file in the
// persistent data folder,
//   {"time":"2026-12-22T10:00:00.000Z","kind":"design","id":"EnterScene:Talking"}
// with, for resource and progression events, their fields after the identifier. Lines are
// written by the engine's file-writer worker, so the main thread never waits on the disk; a
// failed write is logged on the main thread and the event is lost.

#include <filesystem>
#include <string>

#include "analytics/AnalyticsSdk.h"
#include "host/core/fwd.h"

namespace mochi {

class FileAnalyticsSdk : public AnalyticsSdk {
 public:
  /// The file name of the events file inside the persistent data folder.
  static constexpr const char* kFileName = "analytics_events.jsonl";

  explicit FileAnalyticsSdk(host::Engine& engine);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void DesignEvent(const std::string& eventId) override;
  void ResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                     const std::string& itemType, const std::string& itemId) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                        const std::string& progression02, const std::string& progression03,
                        int score) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  /// Hands one finished line to the file writer; `id` names the event in error lines.
  void Append(const std::string& id, std::string line);

  host::Engine& engine_;
  std::filesystem::path file_;
  bool initialized_ = false;
};

}  // namespace mochi
