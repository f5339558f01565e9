/*
 * Forwards the component's start to the engine-wide analytics manager's SDK initialisation.
 */
#include "analytics/AnalyticsInitializer.h"

#include "analytics/AnalyticsManager.h"

namespace mochi {

void AnalyticsInitializer::Start() {
  AnalyticsManager::Manager().Initialize();
}

}  // namespace mochi
