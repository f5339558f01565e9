#pragma once
// House ads: the maker's own cross-promotion, served from the configuration host like every other
// remote file. An ad unit id names the file "<host>/ads/<unit id>.json":
//
//   {"creatives": [{"picture": "ads/pictures/banner_piano.png", "link": "https://...",
//                   "pictures": {"es": "ads/pictures/banner_piano.es.png", "pt": "..."}}]}
//
// "pictures" (optional) holds the creative worded in other languages, by language code; the
// device's text language picks one (Spanish, Portuguese, else English: "picture"). Nothing of
// the choice is sent: the file names it.
// A load fetches that file and one creative's picture (taken in turn, per unit) with the host's
// web client (its caps for pictures apply); a relative picture address is resolved against the
// host. An empty list is "no fill". The banner and the interstitial are drawn by HouseAdsView.
// A tap opens the creative's link through the OS behind the parental gate, only when it is
// http or https.
//
// Privacy: requests are plain GETs of those two files. Nothing about the device or the user is
// sent, ads are never personalised, and the request extras and consent flags are kept only to
// be logged.
//
// Events: every event is raised on the SDK's own thread (SdkEventThread), `eventDelaySeconds`
// (engine time) after what caused it, in the order they were caused. With simulated time the
// frame that hands events over waits until they are raised, so tests and scripts stay
// deterministic.
//
// On the embedded host (the app's own folder, file://), pictures the build rasterises from
// assets/art/ads live in the resource folder's "config" twin, which is looked at first.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsSdk.h"
#include "ads/SdkEventThread.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/net/WebRequest.h"

namespace mochi {

class HouseAdsSdk : public AdsSdk, public std::enable_shared_from_this<HouseAdsSdk> {
 public:
  explicit HouseAdsSdk(host::Engine& engine);
  ~HouseAdsSdk() override;

  /// Seconds between a cause (a load ending, a show, a tap) and its event.
  double eventDelaySeconds = 0.0;
  /// The host the ad unit files come from; the configuration host by default.
  std::string host;

  std::vector<std::string> MediationAdapters() const override;
  void SetConsent(const std::string& adapter, bool consent) override;
  void Initialize(const std::string& appId) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId,
                                           AdPosition position) override;

  bool Initialized() const { return initialized_; }
  std::thread::id EventThreadId() const { return events_.Id(); }

  // Used by the ads themselves.
  struct Creative {
    host::SpriteRef picture;
    std::string link;
  };
  /// Ends with `done(creative, "")` or `done({}, reason)`, on the main thread, unless the load
  /// is released first.
  struct Load {
    std::string unitId;
    std::shared_ptr<host::WebRequest> request;
    bool picturePart = false;
    std::string link;
    std::function<void(Creative, std::string error)> done;
  };
  std::shared_ptr<Load> StartLoad(const std::string& unitId,
                                  std::function<void(Creative, std::string)> done);
  /// Raises `event` on the SDK thread after the delay, unless `alive` is false by then.
  void Raise(std::shared_ptr<std::atomic<bool>> alive, std::function<void()> event);
  /// Opens a creative's link through the OS, behind the parental gate, when it is http or
  /// https; `opened` runs once it has opened.
  void OpenLink(const std::string& link, std::function<void()> opened);
  host::Engine& GetEngine() const { return engine_; }

 private:
  void Poll();
  void Advance(Load& load);
  std::string Resolve(const std::string& address) const;

  struct Pending {
    double due;
    std::shared_ptr<std::atomic<bool>> alive;
    std::function<void()> event;
  };
  host::Engine& engine_;
  host::HookId hook_ = 0;
  host::HookId pauseHook_ = 0;
  bool initialized_ = false;
  std::map<std::string, bool> consent_;
  std::map<std::string, std::size_t> nextCreative_;
  std::vector<std::weak_ptr<Load>> loads_;
  std::vector<Pending> pending_;
  SdkEventThread events_;
};

}  // namespace mochi
