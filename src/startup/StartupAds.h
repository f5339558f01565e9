#pragma once
// What the splash asks of advertising, in one place: the consent given to the ad networks, the
// "Splash" interstitial requested without showing it, and the road to the next scene through
// the advertising transition scene "AdsScene".

#include <functional>
#include <string>

namespace host {
class Engine;
}

namespace mochi {

/// Tells both mediation networks of the advertising SDK whether the user consents.
void TellAdNetworksOfConsent(bool consent);

/// Requests the "Splash" interstitial through the advertising loader without showing it (the
/// transition scene may show it on the way home); exactly one of the two is called later, on the
/// main thread.
void CacheSplashInterstitial(std::function<void()> onLoaded, std::function<void()> onFailed);

/// Records `nextScene` in the data manager and loads "AdsScene", which shows an interstitial when
/// one is ready and then loads `nextScene`. Without that scene, `nextScene` is loaded directly.
void LoadThroughAdsScene(host::Engine& engine, const std::string& nextScene);

}  // namespace mochi
