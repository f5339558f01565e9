#pragma once
// What the splash asks of advertising, in one place: the consent given to the ad networks and the
// "Splash" interstitial requested without showing it.

#include <functional>

#include "host/core/fwd.h"

namespace mochi {

/// Tells both mediation networks of the advertising SDK whether the user consents.
void TellAdNetworksOfConsent(host::Engine& engine, bool consent);

/// Requests the "Splash" interstitial through the advertising loader without showing it (the
/// transition scene may show it on the way home); exactly one of the two is called later, on the
/// main thread.
void CacheSplashInterstitial(std::function<void()> onLoaded, std::function<void()> onFailed);

}  // namespace mochi
