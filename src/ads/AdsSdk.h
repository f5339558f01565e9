#pragma once
// The advertising SDK as the app sees it: initialise with an application id, consent per
// mediation adapter, requests with extras, interstitials and one adaptive banner. An SDK raises
// the events of its ads on a thread of its own; whoever listens must hand them to the main thread
// (AdsLoader does) before touching app state.
//
// The one implementation shipped is HouseAdsSdk (the maker's own cross-promotion). A platform
// with a network SDK plugs it in with AdsSdk::Use() before the advertising loader is first used.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/core/fwd.h"

namespace mochi {

/// What a request carries besides the ad unit: extra key/value pairs ("npa" = "1").
struct AdRequest {
  std::map<std::string, std::string> extras;
};

enum class AdPosition { Top, Bottom };

/// One kind of event of one ad. Listeners may be added on the main thread while the SDK's thread
/// raises the event: raising walks a copy taken under the lock.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void Raise(Args... args) const {
    std::vector<Handler> copy;
    {
      std::lock_guard lock(mutex_);
      copy = handlers_;
    }
    for (const Handler& handler : copy) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

/// The five events every ad raises.
struct AdEvents {
  AdEvent<> loaded;
  /// The SDK's message says why.
  AdEvent<const std::string&> failedToLoad;
  AdEvent<> opening;
  AdEvent<> closed;
  AdEvent<> leavingApplication;
};

/// A full-screen ad. Main thread only, except its events.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Loaded and not yet shown (an ad shows once) nor destroyed.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// Hides it and lets go of everything; it raises no more events.
  virtual void Destroy() = 0;
  AdEvents events;
};

/// An adaptive banner across the width of the screen at its top or bottom edge. Hidden until
/// Show(). Main thread only, except its events.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  /// Height of the adaptive smart banner in screen pixels.
  virtual float GetHeightInPixels() const = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  AdEvents events;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  /// The engine's SDK: the one given to Use(), else a HouseAdsSdk made on first use.
  static AdsSdk& Of(host::Engine& engine);
  /// Replaces the engine's SDK (before the advertising loader first uses it).
  static void Use(host::Engine& engine, std::shared_ptr<AdsSdk> sdk);

  /// The names of the two mediation adapters that take a consent flag.
  virtual std::vector<std::string> MediationAdapters() const = 0;
  virtual void SetConsent(const std::string& adapter, bool consent) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  /// An adaptive smart banner at `position`.
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId,
                                                   AdPosition position) = 0;
};

}  // namespace mochi
