#pragma once
// What house ads show: an overlay canvas above every scene's UI (kept across scene changes) with
// the banner at the top or bottom edge across the screen's width, and the interstitial over
// everything: the creative on a dimmed backdrop, with a close button that appears after a short
// moment. Each picture is marked "Ad" (AD_MARK of the language file, English until it is read).
// A tap on a creative calls its tap action; the close button
// its close action. The layout follows the screen every frame.

#include <functional>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/image/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/PointerHandler.h"

namespace host {
class Engine;
class GameObject;
class Text;
}  // namespace host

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

  /// The engine's view, made on first use on a root object "HouseAds" kept across scenes.
  static HouseAdsView& Of(host::Engine& engine);

  /// Seconds (unscaled) after an interstitial shows before its close button does.
  float closeButtonDelaySeconds = 1.5f;

  void ShowBanner(host::SpriteRef picture, bool top, float heightPixels,
                  std::function<void()> onTap);
  void MoveBanner(bool top);
  void HideBanner();
  bool BannerShown() const;
  /// Screen pixels of the banner's box: x, y from the top left, width, height.
  glm::vec4 BannerPixels() const;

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
};

}  // namespace mochi
