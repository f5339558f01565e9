#pragma once
// What house ads show: an overlay canvas above every scene's UI (kept across scene changes) with
// the banner at the top or bottom edge across the screen's width, and the interstitial over
// everything: the creative on a dimmed backdrop, with a close button that appears after a short
// moment. Each picture is marked "Ad" (AD_MARK of the language file, English until it is read).
// A tap on a creative calls its tap action; the close button
// its close action. The layout follows the screen every frame.

#include <functional>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"

namespace mochi {

/// A touch-catching element that calls `onClick` when tapped.
class AdTapArea : public host::Component, public host::PointerHandler {
 public:
  std::function<void()> onClick;
  void OnPointerClick(const host::PointerEvent&) override {
    if (onClick) onClick();
  }
};

class HouseAdsView : public host::Component {
 public:
  /// Sorting order of the ads' canvas: above every scene canvas.
  static constexpr int kSortingOrder = 30000;

  /// The view found among the scene's objects, or made there on first use, on a root object
  /// "HouseAds" kept across scenes.
  static HouseAdsView& InScene(host::Engine& engine);

  /// Seconds (unscaled) after an interstitial shows before its close button does.
  float closeButtonDelaySeconds = 1.5f;

  void ShowBanner(host::SpriteRef picture, bool top, float heightPixels,
                  std::function<void()> onTap);
  void MoveBanner(bool top);
  void HideBanner();
  bool BannerShown() const;
  /// Screen pixels of the banner's box: x, y from the top left, width, height.
  glm::vec4 BannerPixels() const;

  /// Fits `picture` on the file worker to the box an interstitial shows it in on this screen
  /// (with the renderer's copy for the canvas's scale), and keeps it for ShowInterstitial, so
  /// the frame that shows it only copies a picture. `ready` runs on the main thread once the
  /// fitted picture is handed over, or at once when there is nothing to fit (a picture of a
  /// sheet, or none). On another screen by the time it shows, it is fitted again then.
  void PrepareInterstitial(host::SpriteRef picture, std::function<void()> ready);
  /// Whether a fitted picture of `picture` for the current screen is kept (prepared or shown).
  bool InterstitialPrepared(const host::SpriteRef& picture) const;

  void ShowInterstitial(host::SpriteRef picture, std::function<void()> onTap,
                        std::function<void()> onClose);
  void HideInterstitial();
  bool InterstitialShown() const;
  bool CloseButtonShown() const;

  void Update() override;

 private:
  /// A creative as drawn: resampled once to the size of its box, over the colour behind it, so
  /// that each frame copies it instead of scaling and blending it.
  struct Fitted {
    host::SpriteRef source;
    glm::ivec2 size{0};
    host::SpriteRef drawn;
  };

  /// The sizes Fit gives a creative inside `room`: its box, and the drawn picture's size (the
  /// room's with `fill`); false when it is drawn as it is (a picture of a sheet, or none).
  struct Plan {
    glm::vec2 box{0.0f};
    glm::ivec2 size{0};
    glm::ivec2 drawnSize{0};
  };
  static bool PlanFit(const host::Sprite* source, glm::vec2 room, bool fill, Plan& plan);
  /// The interstitial's room on the canvas, UI units.
  glm::vec2 InterstitialRoom() const;

  void Build();
  void Layout();
  /// Words the "Ad" marks in the device language and sizes their tabs to the words.
  void MarkInLanguage();
  /// Places `image` in the middle of its parent at the largest box of the creative's shape
  /// inside `room` (UI units) and draws it from `fitted`; with `fill`, the image covers the
  /// whole room, the creative in its middle on `behind`. False when the creative is drawn as it
  /// is (a picture of a sheet).
  bool Fit(host::Image& image, Fitted& fitted, glm::vec2 room, glm::vec4 behind, bool fill);

  host::Ref<host::GameObject> banner_;
  host::Ref<host::Image> bannerPicture_;
  host::Ref<AdTapArea> bannerTap_;
  host::Ref<host::GameObject> interstitial_;
  host::Ref<host::Image> interstitialPicture_;
  host::Ref<AdTapArea> interstitialTap_;
  host::Ref<host::GameObject> closeButton_;
  host::Ref<AdTapArea> closeTap_;
  host::Ref<host::Text> bannerMark_;
  host::Ref<host::Text> interstitialMark_;
  bool bannerTop_ = false;
  float bannerHeightPixels_ = 0.0f;
  float interstitialShownAt_ = 0.0f;
  Fitted bannerFitted_;
  Fitted interstitialFitted_;
  /// Interstitial creatives fitted ahead, newest last (a couple are kept: one per ad unit).
  std::vector<Fitted> prepared_;
};

}  // namespace mochi
