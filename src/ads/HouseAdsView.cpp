#include "ads/HouseAdsView.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/image/TextureScale.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {

// The app's palette: cream frames, plum lines, raspberry accents.
constexpr glm::vec4 kCream{1.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1.0f};
constexpr glm::vec4 kPlum{0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 1.0f};
/// Opaque: a full-screen ad covers the app (and the banner) entirely.
constexpr glm::vec4 kBackdrop{0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 1.0f};
constexpr glm::vec4 kRaspberry{0xD9 / 255.0f, 0x50 / 255.0f, 0x7A / 255.0f, 1.0f};

host::RectTransform& Box(host::GameObject& o) { return *o.GetComponent<host::RectTransform>(); }

host::Text& Label(host::Engine& engine, host::GameObject& parent, const char* name,
                  const char* text, float size, glm::vec4 colour) {
  host::GameObject& o = host::CreateUiElement(engine, name, parent);
  Box(o).Stretch();
  auto& label = o.AddComponent<host::Text>();
  label.text = text;
  label.fontSize = size;
  label.fontStyle = host::FontStyle::Bold;
  label.color = colour;
  return label;
}

/// The largest box of `aspect` (width / height) inside `room`, UI units.
glm::vec2 FitBox(glm::vec2 room, float aspect) {
  if (aspect <= 0.0f || room.x <= 0.0f || room.y <= 0.0f) return room;
  return room.x / room.y > aspect ? glm::vec2(room.y * aspect, room.y)
                                  : glm::vec2(room.x, room.x / aspect);
}

float Aspect(const host::SpriteRef& sprite) {
  return sprite && sprite->rect.w > 0.0f ? sprite->rect.z / sprite->rect.w : 0.0f;
}

}  // namespace

HouseAdsView& HouseAdsView::Of(host::Engine& engine) {
  if (auto* view = engine.FindComponent<HouseAdsView>()) return *view;
  host::GameObject& root = host::CreateCanvas(engine, "HouseAds");
  root.GetComponent<host::Canvas>()->sortingOrder = kSortingOrder;
  engine.KeepAcrossScenes(root);
  auto& view = root.AddComponent<HouseAdsView>();
  view.Build();
  return view;
}

void HouseAdsView::Build() {
  host::Engine& engine = GetEngine();
  host::GameObject& root = Object();

  host::GameObject& banner = host::CreateUiElement(engine, "Banner", root);
  auto& bannerBack = banner.AddComponent<host::Image>();
  bannerBack.color = kCream;
  bannerTap_ = banner.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  host::GameObject& bannerPicture = host::CreateUiElement(engine, "Picture", banner);
  auto& picture = bannerPicture.AddComponent<host::Image>();
  picture.raycastTarget = false;
  bannerPicture_ = picture.RefAs<host::Image>();
  host::GameObject& bannerMark = host::CreateUiElement(engine, "AdMark", banner);
  Box(bannerMark).Place({0.0f, 1.0f}, {0.0f, 0.0f}, {64.0f, 36.0f});  // the band's corner
  bannerMark.AddComponent<host::Image>().color = kRaspberry;
  bannerMark_ = Label(engine, bannerMark, "Text", "Ad", 26.0f, kCream).RefAs<host::Text>();
  banner.SetActive(false);
  banner_ = banner.GetRef();

  host::GameObject& inter = host::CreateUiElement(engine, "Interstitial", root);
  Box(inter).Stretch();
  inter.AddComponent<host::Image>().color = kBackdrop;  // shields the scene below
  host::GameObject& interPicture = host::CreateUiElement(engine, "Picture", inter);
  interstitialPicture_ = interPicture.AddComponent<host::Image>().RefAs<host::Image>();
  interstitialTap_ = interPicture.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  host::GameObject& interMark = host::CreateUiElement(engine, "AdMark", inter);
  Box(interMark).Place({0.0f, 1.0f}, {90.0f, -90.0f}, {110.0f, 60.0f});
  interMark.AddComponent<host::Image>().color = kRaspberry;
  interstitialMark_ = Label(engine, interMark, "Text", "Ad", 40.0f, kCream).RefAs<host::Text>();
  host::GameObject& close = host::CreateUiElement(engine, "CloseButton", inter);
  // In the top corner, clear of the picture (which leaves a tenth of the screen above it).
  Box(close).Place({1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f});
  auto& closeImage = close.AddComponent<host::Image>();
  closeImage.sprite = engine.Service<host::SpriteLibrary>().Load("Sprite/ui", "ui_button_close");
  closeTap_ = close.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  if (!closeImage.sprite) {
    // Without the art: a cream square with a cross, still plainly a close button.
    closeImage.color = kCream;
    Label(engine, close, "Text", "X", 64.0f, kPlum);
  }
  close.SetActive(false);
  closeButton_ = close.GetRef();
  inter.SetActive(false);
  interstitial_ = inter.GetRef();
}

void HouseAdsView::ShowBanner(host::SpriteRef picture, bool top, float heightPixels,
                              std::function<void()> onTap) {
  // Shown again with the same creative (every scene's curtain shows the banner once open): the
  // picture already fitted to the band is kept, so it is neither resampled nor uploaded again.
  if (bannerFitted_.source != picture) bannerFitted_ = {std::move(picture), {0, 0}, nullptr};
  bannerTap_->onClick = std::move(onTap);
  bannerTop_ = top;
  bannerHeightPixels_ = heightPixels;
  MarkInLanguage();
  banner_->SetActive(true);
  Layout();
}

void HouseAdsView::MoveBanner(bool top) {
  bannerTop_ = top;
  Layout();
}

void HouseAdsView::HideBanner() {
  if (banner_) banner_->SetActive(false);
}

bool HouseAdsView::BannerShown() const { return banner_ && banner_->ActiveSelf(); }

glm::vec4 HouseAdsView::BannerPixels() const {
  const host::ScreenInfo screen = GetEngine().Os().Screen();
  const float y = bannerTop_ ? 0.0f : static_cast<float>(screen.height) - bannerHeightPixels_;
  return {0.0f, y, static_cast<float>(screen.width), bannerHeightPixels_};
}

void HouseAdsView::ShowInterstitial(host::SpriteRef picture, std::function<void()> onTap,
                                    std::function<void()> onClose) {
  interstitialFitted_ = {std::move(picture), {0, 0}, nullptr};
  interstitialTap_->onClick = std::move(onTap);
  closeTap_->onClick = std::move(onClose);
  interstitialShownAt_ = GetEngine().Clock().UnscaledTime();
  closeButton_->SetActive(false);
  MarkInLanguage();
  interstitial_->SetActive(true);
  Layout();
}

void HouseAdsView::MarkInLanguage() {
  // The view outlives scenes and may be made before the language file is read: worded at each
  // show, so the words follow the file once it has been read.
  const std::string words = TextOr(DataManager::Manager().GetText().AD_MARK, "Ad");
  for (const host::Ref<host::Text>& ref : {bannerMark_, interstitialMark_}) {
    host::Text* label = ref.Get();
    if (!label || label->text == words) continue;
    label->text = words;
    if (host::GameObject* tab = label->Object().Parent()) {
      host::RectTransform& box = Box(*tab);
      // The tab keeps its height; its width holds the words with half the height to spare.
      const float spare = box.sizeDelta.y * 0.5f;
      box.sizeDelta.x = std::max(box.sizeDelta.y * 16.0f / 9.0f, label->PreferredWidth() + spare);
    }
  }
}

void HouseAdsView::HideInterstitial() {
  if (interstitial_) interstitial_->SetActive(false);
}

bool HouseAdsView::InterstitialShown() const {
  return interstitial_ && interstitial_->ActiveSelf();
}

bool HouseAdsView::CloseButtonShown() const {
  return InterstitialShown() && closeButton_->ActiveSelf();
}

void HouseAdsView::Update() {
  if (InterstitialShown() && !closeButton_->ActiveSelf() &&
      GetEngine().Clock().UnscaledTime() - interstitialShownAt_ >= closeButtonDelaySeconds) {
    closeButton_->SetActive(true);
  }
  Layout();
}

void HouseAdsView::Layout() {
  auto* canvas = GetComponent<host::Canvas>();
  if (!canvas) return;
  const glm::vec2 size = canvas->Size();
  if (banner_ && banner_->ActiveSelf()) {
    const float height = bannerHeightPixels_ / canvas->ScaleFactor();
    host::RectTransform& box = Box(*banner_.Get());
    const float edge = bannerTop_ ? 1.0f : 0.0f;
    box.anchorMin = {0.0f, edge};
    box.anchorMax = {1.0f, edge};
    box.pivot = {0.5f, edge};
    box.anchoredPosition = {0.0f, 0.0f};
    box.sizeDelta = {0.0f, height};
    // One opaque picture across the band: each frame copies it once, over nothing.
    const bool composed = Fit(*bannerPicture_.Get(), bannerFitted_, {size.x, height}, kCream, true);
    banner_->GetComponent<host::Image>()->color.a = composed ? 0.0f : 1.0f;
  }
  if (InterstitialShown()) {
    const glm::vec2 room{size.x * 0.9f, size.y * 0.8f};
    Fit(*interstitialPicture_.Get(), interstitialFitted_, room, kBackdrop, false);
  }
}

bool HouseAdsView::Fit(host::Image& image, Fitted& fitted, glm::vec2 room, glm::vec4 behind,
                       bool fill) {
  const glm::vec2 box = FitBox(room, Aspect(fitted.source));
  auto whole = [](glm::vec2 v) {
    return glm::ivec2{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
  };
  const glm::ivec2 size = whole(box);
  const glm::ivec2 drawnSize = fill ? whole(room) : size;
  const host::Sprite* source = fitted.source.get();
  const bool wholePicture = source && source->texture &&
                     source->rect == glm::vec4(0.0f, 0.0f, static_cast<float>(source->texture->Width()),
                                               static_cast<float>(source->texture->Height()));
  if (!wholePicture || size.x < 1 || size.y < 1 || drawnSize.x < size.x || drawnSize.y < size.y) {
    // A picture of a sheet (or none): drawn as it is.
    image.sprite = fitted.source;
    Box(image.Object()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, box);
    return false;
  }
  if (drawnSize != fitted.size || !fitted.drawn) {
    // The canvas scales UI units to pixels: a texture of the box's size in units is copied
    // 1:1 once the renderer has pre-scaled it.
    std::shared_ptr<host::Texture> scaled = host::ScaleTexture(*source->texture, size, behind);
    if (scaled && drawnSize != size) {
      // The creative in the middle of the room, `behind` all around it.
      auto room = host::Texture::Create(drawnSize.x, drawnSize.y, host::PixelFormat::RGBA8);
      const glm::u8vec4 fillColour(glm::round(behind * 255.0f));
      const glm::ivec2 at = (drawnSize - size) / 2;
      for (int y = 0; y < drawnSize.y; ++y) {
        for (int x = 0; x < drawnSize.x; ++x) {
          const glm::ivec2 p = glm::ivec2(x, y) - at;
          const bool inside = p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
          room->Set(x, y, inside ? scaled->At(p.x, p.y) : glm::u8vec4(fillColour.r, fillColour.g, fillColour.b, 255));
        }
      }
      scaled = std::move(room);
    }
    fitted.size = drawnSize;
    if (scaled) {
      std::shared_ptr<host::Sprite> drawn = host::Sprite::FromTexture(std::move(scaled), source->name);
      drawn->opaque = true;
      fitted.drawn = std::move(drawn);
    } else {
      fitted.drawn = fitted.source;
    }
  }
  image.sprite = fitted.drawn;
  Box(image.Object()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(drawnSize));
  return fitted.drawn != fitted.source;
}

}  // namespace mochi
