/*
 * Serves ads from a host of JSON files and pictures, and stands in as the engine's SDK when no
 * other was given. An ad asks the SDK for a load, which fetches the unit's list of creatives,
 * picks one in rotation and fetches its picture; Poll moves every load on once a frame and hands
 * the result back to the ad. The ad's events then wait in a delayed queue until Poll passes them
 * to the event thread. Ads own their loads while the SDK refers to them weakly, so letting go of a
 * load cancels it. A liveness flag shared by an ad and its queued events silences them once it is
 * destroyed.
 */
#include "ads/HouseAdsSdk.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ads/HouseAdsView.h"
#include "core/LanguageTexts.h"
#include "core/ProductSettings.h"
#include "core/geometry/TalkingUtils.h"
#include "core/ui/ParentalGate.h"
#include "host/os/Log.h"
#include "host/thread/MainThreadQueue.h"

namespace mochi {

// [SECTION] The engine's SDK

namespace {

// One per engine. It holds a pointer so that Use() can put in another SDK before Of() makes the
// default one.
struct SdkSlot {
  std::shared_ptr<AdsSdk> sdk;
};

/// An ad unit id names a file on the host: letters, digits, '-', '_' and '.', not leading '.'.
bool IsPlainUnitId(const std::string& id) {
  // "home-1" passes; "a/b" fails on the slash and ".hidden" on its leading dot. The id becomes
  // part of a path, so nothing that could change directory is let through.
  if (id.empty() || id.size() > 128 || id[0] == '.') return false;
  // Taken as unsigned char, because isalnum is undefined for the negative values a plain char may
  // hold.
  return std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.';
  });
}

bool StartsWith(const std::string& text, const char* prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned.
  return text.rfind(prefix, 0) == 0;
}

std::string Failure(const host::WebRequest& request) {
  // An answer with an error status is reported by number, for example "HTTP 404"; other failures
  // use the request's own text, or a fixed one if that is empty.
  if (request.Result() == host::WebResult::HttpError) {
    return "HTTP " + std::to_string(request.Status());
  }
  return request.Error().empty() ? std::string("request failed") : request.Error();
}

}  // namespace

AdsSdk& AdsSdk::Of(host::Engine& engine) {
  SdkSlot& slot = engine.Global<SdkSlot>();
  // Must be made as a shared pointer: the SDK gives its ads weak references to itself through
  // weak_from_this().
  if (!slot.sdk) slot.sdk = std::make_shared<HouseAdsSdk>(engine);
  return *slot.sdk;
}

void AdsSdk::Use(host::Engine& engine, std::shared_ptr<AdsSdk> sdk) {
  engine.Global<SdkSlot>().sdk = std::move(sdk);
}

// [SECTION] Ads

namespace {

/// What both kinds share: the unit, the load in flight, the creative, the liveness flag that
/// silences events once destroyed.
class HouseAd {
 public:
  HouseAd(std::weak_ptr<HouseAdsSdk> sdk, std::string unitId)
      : sdk_(std::move(sdk)), unitId_(std::move(unitId)) {}

 protected:
  // Self is the concrete ad, passed in because this base has no shared_from_this() of its own.
  template <class Self>
  void Request(Self& self, const char* kind, const AdRequest& request) {
    auto sdk = sdk_.lock();
    // A destroyed ad ignores further requests and raises no failed event for them.
    if (!sdk || !*alive_) return;
    std::string extras;
    for (const auto& [key, value] : request.extras) extras += " " + key + "=" + value;
    host::Log(std::string("HouseAds: ") + kind + " '" + unitId_ + "' requested, non-personalised" +
              (extras.empty() ? "" : " (extras" + extras + ")"));
    loaded_ = false;
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(self.shared_from_this());
    // Replacing `load_` drops the last owner of an earlier load, which cancels it. The callback
    // holds the ad weakly, since the ad owns the load and the load owns the callback.
    load_ = sdk->StartLoad(unitId_, [weak](HouseAdsSdk::Creative creative, std::string error) {
      if (auto me = weak.lock()) me->Finished(std::move(creative), std::move(error));
    });
  }

  template <class Self>
  void RaiseEvent(Self& self, std::function<void(AdEvents&)> raise) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // Keeps the ad, and with it the event lists, alive until the queued event has run or been
    // dropped.
    std::shared_ptr<Self> keep = std::static_pointer_cast<Self>(self.shared_from_this());
    sdk->Raise(alive_, [keep, raise] { raise(keep->events); });
  }

  template <class Self>
  void Finish(Self& self, HouseAdsSdk::Creative creative, std::string error) {
    load_.reset();
    if (!error.empty()) {
      RaiseEvent(self, [error](AdEvents& e) { e.failedToLoad.Raise(error); });
      return;
    }
    creative_ = std::move(creative);
    // The creative and the flag are set before the event is queued, so a listener that shows the
    // ad at once finds it loaded.
    loaded_ = true;
    RaiseEvent(self, [](AdEvents& e) { e.loaded.Raise(); });
  }

  // Queued events check the same flag just before they run, so this also silences those raised
  // earlier but not yet delivered.
  void Kill() {
    *alive_ = false;
    load_.reset();
    loaded_ = false;
  }

  std::weak_ptr<HouseAdsSdk> sdk_;
  std::string unitId_;
  // Shared with the queued events, which read it from the event thread; hence atomic and not a
  // plain member.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<HouseAdsSdk::Load> load_;
  HouseAdsSdk::Creative creative_;
  bool loaded_ = false;
};

// A load makes the ad showable once: Show marks it spent, and only another LoadAd makes it usable
// again. Finished puts a preparation step between the download and the loaded event. Closing by
// the user raises `closed`, while Destroy takes the picture down without an event.
class HouseInterstitial : public InterstitialAd,
                          public HouseAd,
                          public std::enable_shared_from_this<HouseInterstitial> {
 public:
  using HouseAd::HouseAd;

  void LoadAd(const AdRequest& request) override {
    shown_ = false;
    Request(*this, "interstitial", request);
  }
  bool IsLoaded() const override { return loaded_ && !shown_ && *alive_; }

  void Show() override {
    auto sdk = sdk_.lock();
    if (!sdk || !IsLoaded()) {
      host::LogError("HouseAds: interstitial '" + unitId_ + "' shown before it loaded");
      return;
    }
    shown_ = true;
    showing_ = true;
    // The view's callbacks hold the ad weakly, so a picture on screen neither keeps its ad alive
    // nor reaches one that is gone.
    std::weak_ptr<HouseInterstitial> weak = weak_from_this();
    HouseAdsView::InScene(sdk->GetEngine())
        .ShowInterstitial(
            creative_.picture,
            [weak] {
              if (auto me = weak.lock()) me->Tapped();
            },
            [weak] {
              if (auto me = weak.lock()) me->Closed();
            });
    host::Log("HouseAds: interstitial '" + unitId_ + "' shown");
    RaiseEvent(*this, [](AdEvents& e) { e.opening.Raise(); });
  }

  void Destroy() override {
    // The view's hide call names no ad, so it is made only when this ad is the one on screen.
    if (showing_) {
      if (auto sdk = sdk_.lock()) HouseAdsView::InScene(sdk->GetEngine()).HideInterstitial();
      showing_ = false;
    }
    Kill();
  }

  void Finished(HouseAdsSdk::Creative creative, std::string error) {
    auto sdk = sdk_.lock();
    // With an error there is no picture to prepare, and without the SDK there is no view to
    // prepare it.
    if (!error.empty() || !sdk) {
      Finish(*this, std::move(creative), std::move(error));
      return;
    }
    // Loaded once its picture is fitted to the screen on the worker: showing it then costs the
    // frame a copy. The load stays in flight meanwhile; a newer load or a destroy drops this one.
    std::weak_ptr<HouseInterstitial> weak = weak_from_this();
    // Remembers which load this picture belongs to, for the comparison made once it is ready.
    std::weak_ptr<HouseAdsSdk::Load> load = load_;
    // Copied out first: the lambda below moves `creative`, and the order in which the call's
    // arguments are evaluated is not fixed.
    host::SpriteRef picture = creative.picture;
    HouseAdsView::InScene(sdk->GetEngine())
        .PrepareInterstitial(std::move(picture),
                             [weak, load, creative = std::move(creative)]() mutable {
                               auto me = weak.lock();
                               // Goes on only if the ad is alive and still on the same load. The
                               // last test is needed because an expired load and an empty `load_`
                               // are both null and would compare equal.
                               if (!me || !*me->alive_ || me->load_ != load.lock() || !me->load_)
                                 return;
                               me->Finish(*me, std::move(creative), "");
                             });
  }

 private:
  void Tapped() {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // The event waits for the gate: it is raised when the link has been opened, not on the tap
    // itself.
    sdk->OpenLink(creative_.link, [weak = weak_from_this()] {
      if (auto me = weak.lock()) {
        me->RaiseEvent(*me, [](AdEvents& e) { e.leavingApplication.Raise(); });
      }
    });
  }
  void Closed() {
    // A second close, or one arriving after Destroy, stops here, so each showing raises `closed`
    // at most once.
    if (!showing_) return;
    showing_ = false;
    if (auto sdk = sdk_.lock()) HouseAdsView::InScene(sdk->GetEngine()).HideInterstitial();
    host::Log("HouseAds: interstitial '" + unitId_ + "' closed");
    RaiseEvent(*this, [](AdEvents& e) { e.closed.Raise(); });
  }

  // Spent since the last LoadAd; stays true after the ad has left the screen.
  bool shown_ = false;
  // On screen right now; cleared by whichever comes first, Closed or Destroy.
  bool showing_ = false;
};

// Being wanted and being loaded are kept apart: Show and Hide record the wish, and Draw puts the
// picture up only when both hold. Either may come first. A tap that opens the link raises
// `opening` and `leavingApplication` together, and `closed` follows when the app resumes.
class HouseBanner : public BannerView,
                    public HouseAd,
                    public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(std::weak_ptr<HouseAdsSdk> sdk, std::string unitId, AdPosition position, float height)
      : HouseAd(std::move(sdk), std::move(unitId)), position_(position), height_(height) {}

  void LoadAd(const AdRequest& request) override { Request(*this, "banner", request); }
  float GetHeightInPixels() const override { return height_; }
  void SetPosition(AdPosition position) override {
    position_ = position;
    // A hidden banner only records the edge; Draw passes it on at the next show.
    if (auto* view = View(); view && visible_) view->MoveBanner(position_ == AdPosition::Top);
  }
  void Show() override {
    visible_ = true;
    Draw();
  }
  void Hide() override {
    visible_ = false;
    if (auto* view = View()) view->HideBanner();
  }
  void Destroy() override {
    Hide();
    Kill();
  }

  void Finished(HouseAdsSdk::Creative creative, std::string error) {
    Finish(*this, std::move(creative), std::move(error));
    Draw();  // a banner asked to show before it had loaded appears now
  }
  /// The user came back from the link a tap opened.
  void Returned() {
    // The resume hook calls this on all living banners; only one whose link was opened has
    // something to close.
    if (!leftApp_) return;
    leftApp_ = false;
    RaiseEvent(*this, [](AdEvents& e) { e.closed.Raise(); });
  }

 private:
  HouseAdsView* View() const {
    auto sdk = sdk_.lock();
    return sdk ? &HouseAdsView::InScene(sdk->GetEngine()) : nullptr;
  }
  void Draw() {
    HouseAdsView* view = View();
    // Called after Show and after every load, whichever way it ended, so each condition is tested
    // here and not by the callers.
    if (!view || !visible_ || !loaded_ || !*alive_) return;
    std::weak_ptr<HouseBanner> weak = weak_from_this();
    view->ShowBanner(creative_.picture, position_ == AdPosition::Top, height_, [weak] {
      if (auto me = weak.lock()) me->Tapped();
    });
  }
  void Tapped() {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->OpenLink(creative_.link, [weak = weak_from_this()] {
      auto me = weak.lock();
      if (!me) return;
      // Set only once the link has opened, so a tap turned away at the gate leads to no `closed`
      // event on the next resume.
      me->leftApp_ = true;
      // Both are raised from one queued event, which keeps them in this order with nothing of this
      // SDK's queue between them.
      me->RaiseEvent(*me, [](AdEvents& e) {
        e.opening.Raise();
        e.leavingApplication.Raise();
      });
    });
  }

  AdPosition position_;
  float height_;
  bool visible_ = false;
  bool leftApp_ = false;
};

// Lets the resume hook find the banners. The references are weak, so being listed does not keep a
// banner alive.
struct BannerList {
  std::vector<std::weak_ptr<HouseBanner>> banners;
};

}  // namespace

// [SECTION] The SDK

HouseAdsSdk::HouseAdsSdk(host::Engine& engine) : host(ConfigHost(engine)), engine_(engine) {
  hook_ = engine.AddFrameHook(host::FramePhase::BeforeSequences, [this] { Poll(); });
  pauseHook_ = engine.AddPauseHook([&engine](bool paused) {
    // Only the return to the app matters; going to the background does nothing.
    if (paused) return;
    // Looked up without creating it: no list means no banner has been made yet.
    auto* list = engine.TryGlobal<BannerList>();
    if (!list) return;
    for (auto& weak : list->banners) {
      if (auto banner = weak.lock()) banner->Returned();
    }
  });
}

HouseAdsSdk::~HouseAdsSdk() {
  // Both hooks must go with the SDK; the frame hook calls Poll on this object and would otherwise
  // reach a destroyed one.
  engine_.RemoveFrameHook(hook_);
  engine_.RemovePauseHook(pauseHook_);
}

std::vector<std::string> HouseAdsSdk::MediationAdapters() const {
  return {"HouseAdsMaker", "HouseAdsFriends"};
}

void HouseAdsSdk::SetConsent(const std::string& adapter, bool consent) {
  consent_[adapter] = consent;
  host::Log("HouseAds: consent for " + adapter + ": " + (consent ? "yes" : "no") +
            " (house ads are never personalised)");
}

void HouseAdsSdk::Initialize(const std::string& appId) {
  initialized_ = true;
  host::Log("HouseAds: initialised for app '" + appId + "' with ads from " + host);
}

std::shared_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<HouseInterstitial>(weak_from_this(), adUnitId);
}

std::shared_ptr<BannerView> HouseAdsSdk::CreateBanner(const std::string& adUnitId,
                                                      AdPosition position) {
  // Measured once at creation, so a banner keeps this height even if the screen changes size
  // later.
  const float height = static_cast<float>(SmartBannerSizeToPixels(engine_.Os().Screen()));
  auto banner = std::make_shared<HouseBanner>(weak_from_this(), adUnitId, position, height);
  auto& list = engine_.Global<BannerList>().banners;
  // Banners already gone are dropped at each creation, which keeps the list from growing over a
  // long run.
  std::erase_if(list, [](const auto& weak) { return weak.expired(); });
  list.push_back(banner);
  return banner;
}

// The caller gets the only lasting owner of the load; `loads_` keeps a weak reference. Dropping
// the result before the load ends cancels it, and `done` is not called. Otherwise `done` runs once
// from Poll, never from inside this call.
std::shared_ptr<HouseAdsSdk::Load> HouseAdsSdk::StartLoad(
    const std::string& unitId, std::function<void(Creative, std::string)> done) {
  auto load = std::make_shared<Load>();
  load->unitId = unitId;
  load->done = std::move(done);
  // Unit "home" asks for ads/home.json on the host. An id such as "a..b" passes the name check but
  // is refused by Resolve, and ends the same way as a bad name.
  const std::string url = IsPlainUnitId(unitId) ? Resolve("ads/" + unitId + ".json") : "";
  if (url.empty()) {
    // Ended in the next poll, as a network answer would be.
    load->request = nullptr;
  } else {
    load->request = host::WebRequest::Create(engine_, url, host::WebKind::Text);
    // Local files may be read only when the address resolved to one.
    load->request->AllowFiles(StartsWith(url, "file://"));
    load->request->Send();
  }
  loads_.push_back(load);
  return load;
}

void HouseAdsSdk::Raise(std::shared_ptr<std::atomic<bool>> alive, std::function<void()> event) {
  // Stamped with the time it falls due: with a delay of 0.1 s, an event raised at 5.0 is handed
  // over by the first poll at or after 5.1. Poll reads this queue from the front, so the entries
  // must be in due order.
  pending_.push_back({engine_.Clock().UnscaledTimeDouble() + eventDelaySeconds, std::move(alive),
                      std::move(event)});
}

void HouseAdsSdk::OpenLink(const std::string& link, std::function<void()> opened) {
  OpenLinkBehindGate(engine_, link, std::move(opened));
}

// Turns an address from an ad file into one that may be requested, or an empty string when it is
// refused. Full web addresses pass unchanged and relative ones are placed under the host.
std::string HouseAdsSdk::Resolve(const std::string& address) const {
  if (StartsWith(address, "http://") || StartsWith(address, "https://")) return address;
  const bool fileHost = StartsWith(host, "file://");
  // A file address counts only if the host itself is a directory of files, so a list fetched from
  // the web cannot point into the local disk.
  if (StartsWith(address, "file://")) return fileHost ? address : "";
  // Refuses other schemes, and ".." anywhere in the address, so a relative one cannot climb out of
  // the host's directory.
  if (address.find("://") != std::string::npos || address.find("..") != std::string::npos) {
    return "";
  }
  // Slashes are trimmed on both sides of the joint: "base//" and "/a.png" give "base/a.png".
  std::string base = host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::string path = address;
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  if (fileHost) {
    const std::filesystem::path resources = engine_.Platform().ResourcePath();
    std::error_code error;
    const std::filesystem::path twin = resources / "config" / path;
    // A copy under the app's own config directory wins over the host's. The error code overload
    // makes a missing or unreadable path count as false instead of throwing.
    if (!resources.empty() && std::filesystem::is_regular_file(twin, error)) {
      return "file://" + twin.string();
    }
  }
  return base + "/" + path;
}

// Loads go first, so an event they raise with no delay can be handed over in the same frame.
void HouseAdsSdk::Poll() {
  // Loads may start or end others while they finish: walk a copy.
  std::vector<std::weak_ptr<Load>> loads = loads_;
  for (auto& weak : loads) {
    // The lock also keeps the load alive while it advances, even if its callback makes the ad let
    // go of it.
    if (auto load = weak.lock()) Advance(*load);
  }
  // Goes over the real list, not the copy, so loads started during the walk stay. Those with no
  // owner left or an empty `done` are over.
  std::erase_if(loads_, [](const auto& weak) {
    auto load = weak.lock();
    return !load || !load->done;
  });

  const double now = engine_.Clock().UnscaledTimeDouble();
  // Counts the leading events that are due and stops at the first that is not, so none overtakes
  // another. With due times 1.0, 1.2 and 1.5 at time 1.2, two are handed over; the small tolerance
  // absorbs rounding.
  std::size_t handed = 0;
  while (handed < pending_.size() && pending_[handed].due <= now + 1e-9) ++handed;
  if (handed == 0) return;
  for (std::size_t i = 0; i < handed; ++i) {
    Pending& p = pending_[i];
    events_.Raise([alive = std::move(p.alive), event = std::move(p.event)] {
      // Tested when the event runs and not when it is queued, so an ad destroyed in between stays
      // silent.
      if (*alive) event();
    });
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(handed));
  // Under simulated time the frame waits for the event thread, so the handlers have run before it
  // goes on and the outcome does not depend on thread timing.
  if (engine_.Platform().SimulatedTime()) events_.WaitIdle();
}

namespace {

const char* LanguageCode(TextLanguage language) {
  switch (language) {
    case TextLanguage::Es:
      return "es";
    case TextLanguage::Pt:
      return "pt";
    case TextLanguage::En:
      break;
  }
  // English is also the answer for a value the switch does not name.
  return "en";
}

/// The creative's picture worded in `language` ("pictures" by language code), else its
/// "picture".
std::string PictureInLanguage(const nlohmann::json& creative, const char* language) {
  const auto localized = creative.find("pictures");
  // A missing table, one that is not an object, or an entry that is not a string all fall through
  // to the default picture.
  if (localized != creative.end() && localized->is_object()) {
    const auto picture = localized->find(language);
    if (picture != localized->end() && picture->is_string()) return picture->get<std::string>();
  }
  // Needs a "picture" string; Advance checks for it before calling.
  return creative["picture"].get<std::string>();
}

}  // namespace

// Moves one load as far as it can go without waiting. The first part reads the list of creatives
// and swaps the request for the picture's; the second turns the picture into a sprite.
// `picturePart` tells which request is in flight, and each way out but waiting or that swap ends
// in `finish`.
void HouseAdsSdk::Advance(Load& load) {
  // Already finished, but not yet swept out by Poll.
  if (!load.done) return;
  auto finish = [&load](Creative creative, std::string error) {
    // Moved out and cleared before the call, so the load counts as finished while its callback
    // runs and cannot finish twice. The request is released as well, so nothing may read it after
    // `finish`; error texts are built beforehand, as arguments.
    auto done = std::move(load.done);
    load.done = nullptr;
    load.request.reset();
    done(std::move(creative), std::move(error));
  };
  if (!load.request) {
    host::LogError("HouseAds: ad unit id '" + load.unitId + "' is not a plain name");
    finish({}, "Invalid ad unit id");
    return;
  }
  if (!load.request->IsDone()) return;
  const host::WebRequest& request = *load.request;
  if (!load.picturePart) {
    if (request.Result() != host::WebResult::Success) {
      host::LogError("HouseAds: ad file " + request.Url() + " failed: " + Failure(request));
      finish({}, "Network error: " + Failure(request));
      return;
    }
    std::vector<std::pair<std::string, std::string>> creatives;
    const char* language = LanguageCode(ChooseTextLanguage(engine_.Os().Language()));
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the check below.
    const auto json = nlohmann::json::parse(request.Text(), nullptr, false);
    const bool valid =
        json.is_object() && json.contains("creatives") && json["creatives"].is_array();
    if (valid) {
      for (const auto& c : json["creatives"]) {
        // An entry without a usable picture is skipped without spoiling the rest of the list.
        if (c.is_object() && c.contains("picture") && c["picture"].is_string()) {
          // A link that is missing or not a string becomes empty, and the picture can still be
          // shown.
          const auto link = c.value("link", nlohmann::json(""));
          creatives.emplace_back(PictureInLanguage(c, language),
                                 link.is_string() ? link.get<std::string>() : "");
        }
      }
    }
    if (!valid) {
      host::LogError("HouseAds: ad file " + request.Url() + " is not a list of creatives");
      finish({}, "Invalid ad file");
      return;
    }
    // A proper list with nothing usable in it is an ordinary "No fill", logged as information and
    // not as an error.
    if (creatives.empty()) {
      host::Log("HouseAds: no fill for '" + load.unitId + "'");
      finish({}, "No fill");
      return;
    }
    // Each unit has its own counter starting at 0: with three creatives, successive loads take 0,
    // 1, 2, 0. It is reduced by the size of the list just fetched, so a shorter list stays in
    // range.
    const std::size_t index = nextCreative_[load.unitId]++ % creatives.size();
    // Kept on the load, because the list goes out of scope before the picture arrives.
    load.link = creatives[index].second;
    const std::string picture = Resolve(creatives[index].first);
    if (picture.empty()) {
      host::LogError("HouseAds: refused picture address '" + creatives[index].first + "'");
      finish({}, "Invalid picture address");
      return;
    }
    load.picturePart = true;
    // Releases the list's request, so the `request` reference above is dead from here on; the
    // method returns without using it again.
    load.request = host::WebRequest::Create(engine_, picture, host::WebKind::Image);
    load.request->AllowFiles(StartsWith(picture, "file://"));
    // Kept no larger than twice the screen either way up: the view fits what it shows to its
    // frame itself, and a picture of the usual sizes is left as it is (no resampling at start).
    const host::ScreenInfo screen = engine_.Os().Screen();
    // A square bound suits both orientations: a 1080 by 1920 screen allows up to 3840 on either
    // side.
    const int side = 2 * std::max(screen.width, screen.height);
    load.request->FitWithin({side, side});
    load.request->Send();
    return;
  }
  // A successful answer without an image is a failure too, since the sprite below needs a texture.
  if (request.Result() != host::WebResult::Success || !request.Image()) {
    host::LogError("HouseAds: ad picture " + request.Url() + " failed: " + Failure(request));
    finish({}, request.Result() == host::WebResult::ContentError
                   ? "Broken picture"
                   : "Network error: " + Failure(request));
    return;
  }
  // The sprite is made while the request still holds the image; `finish` releases the request
  // before passing the creative on.
  Creative creative{host::Sprite::FromTexture(request.Image(), "ad " + load.unitId), load.link};
  finish(std::move(creative), "");
}

}  // namespace mochi
