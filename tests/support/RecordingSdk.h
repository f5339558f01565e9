#pragma once
// An analytics SDK that keeps the design events the app sends, for tests to read.

#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSdk.h"

namespace mochi::test {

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

}  // namespace mochi::test
