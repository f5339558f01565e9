#pragma once
// An analytics SDK for tests: it keeps the identifiers of the design events the app sends.

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSdk.h"

namespace mochi::test {

/// Keeps the design events the app sends (the analytics SDK's side of the interface).
class RecordingSdk : public mochi::AnalyticsSdk {
 public:
  explicit RecordingSdk(std::vector<std::string>& events) : events_(events) {}
  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void DesignEvent(const std::string& id) override { events_.push_back(id); }
  void ResourceEvent(mochi::ResourceFlowType, const std::string&, float, const std::string&,
                     const std::string&) override {}
  void ProgressionEvent(mochi::ProgressionStatus, const std::string&, const std::string&,
                        const std::string&, int) override {}

 private:
  std::vector<std::string>& events_;
  bool initialized_ = false;
};

/// Makes the analytics manager send to a RecordingSdk keeping `events`, initialised and with the
/// user's consent, as a test of a scene wants it.
inline void RecordAnalytics(std::vector<std::string>& events) {
  mochi::AnalyticsManager& manager = mochi::AnalyticsManager::Manager();
  manager.UseSdk(std::make_unique<RecordingSdk>(events));
  manager.Initialize();
  manager.ToggleAnalytics(true);
}

}  // namespace mochi::test
