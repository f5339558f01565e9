/*
 * Fits the scene's layout at start, then passes show and hide requests from the bus to the
 * engine's banner, looked up again at each request.
 */
#include "core/geometry/BannerManager.h"

#include "core/EventManager.h"
#include "core/geometry/AdsBanner.h"
#include "host/os/Log.h"

namespace mochi {

void BannerManager::Start() {
  // A virtual call, so a scene's own layout replaces the common one.
  ResizeScreen();
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::SHOW_BANNER);
  bus.Listen(*this, Evento::HIDE_BANNER);
}

void BannerManager::ShowBanner() {
  host::Log(">ADS show banner");
  AdsBanner::Of(GetEngine()).ToggleBanner(true);
}

void BannerManager::HideBanner() {
  host::Log(">ADS hide banner");
  AdsBanner::Of(GetEngine()).ToggleBanner(false);
}

}  // namespace mochi
