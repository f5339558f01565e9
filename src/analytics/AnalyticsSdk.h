#pragma once
// The analytics SDK as the app sees it: initialise, and three kinds of event. The app's consent
// gate sits in front of it (AnalyticsManager); an SDK sends whatever it is given.

#include <string>

namespace mochi {

/// Direction of a resource event.
enum class ResourceFlowType { Source, Sink };

/// Status of a progression event.
enum class ProgressionStatus { Start, Complete, Fail };

const char* ResourceFlowTypeName(ResourceFlowType flow);
const char* ProgressionStatusName(ProgressionStatus status);

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  /// Prepares the SDK; events given before it are not sent. A second call does nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// A design event with a colon-separated identifier ("EnterScene:Talking").
  virtual void DesignEvent(const std::string& eventId) = 0;
  virtual void ResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) = 0;
  /// Levels after the first may be empty.
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02, const std::string& progression03,
                                int score) = 0;
};

}  // namespace mochi
