#include "ads/HouseAdsView.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "core/DataManager.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/image/TextureScale.h"
#include "host/thread/FileWorker.h"
#include "host/thread/MainThreadQueue.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

namespace {

using namespace kit;

/// Opaque: a full-screen ad covers the app (and the banner) entirely.
constexpr glm::vec4 kBackdrop = kPlum;

/// A bold label filling `parent`.
host::Text& FillingLabel(host::Engine& engine, host::GameObject& parent, const char* name,
                         const char* text, float size, glm::vec4 colour) {
  return AddText(FillingElement(engine, name, parent), text, Bold(size, colour));
}

/// The largest box of `aspect` (width / height) inside `room`, UI units.
glm::vec2 FitBox(glm::vec2 room, float aspect) {
  // An unknown aspect (0) or an empty room gives the room itself, which also avoids dividing by
  // zero.
  if (aspect <= 0.0f || room.x <= 0.0f || room.y <= 0.0f) return room;
  // A room wider in proportion than the picture is limited by its height, any other by its width.
  // In 900 by 1600 (0.5625), aspect 0.5 gives 800 by 1600 and aspect 1 gives 900 by 900.
  return room.x / room.y > aspect ? glm::vec2(room.y * aspect, room.y)
                                  : glm::vec2(room.x, room.x / aspect);
}

}  // namespace

HouseAdsView& HouseAdsView::InScene(host::Engine& engine) {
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
  Picture(banner, nullptr, Touches::Catch).color = kCream;
  bannerTap_ = banner.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  host::GameObject& bannerPicture = host::CreateUiElement(engine, "Picture", banner);
  bannerPicture_ = Picture(bannerPicture, nullptr, Touches::PassThrough).RefAs<host::Image>();
  host::GameObject& bannerMark =  // the band's corner
      Element(engine, "AdMark", banner, {0.0f, 1.0f}, {0.0f, 0.0f}, {64.0f, 36.0f});
  Picture(bannerMark, nullptr, Touches::Catch).color = kRaspberry;
  bannerMark_ = FillingLabel(engine, bannerMark, "Text", "Ad", 26.0f, kCream).RefAs<host::Text>();
  banner.SetActive(false);
  banner_ = banner.GetRef();

  host::GameObject& inter = FillingElement(engine, "Interstitial", root);
  Picture(inter, nullptr, Touches::Catch).color = kBackdrop;  // shields the scene below
  host::GameObject& interPicture = host::CreateUiElement(engine, "Picture", inter);
  interstitialPicture_ = Picture(interPicture, nullptr, Touches::Catch).RefAs<host::Image>();
  interstitialTap_ = interPicture.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  host::GameObject& interMark =
      Element(engine, "AdMark", inter, {0.0f, 1.0f}, {90.0f, -90.0f}, {110.0f, 60.0f});
  Picture(interMark, nullptr, Touches::Catch).color = kRaspberry;
  interstitialMark_ =
      FillingLabel(engine, interMark, "Text", "Ad", 40.0f, kCream).RefAs<host::Text>();
  // In the top corner, clear of the picture (which leaves a tenth of the screen above it).
  host::GameObject& close =
      Element(engine, "CloseButton", inter, {1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f});
  auto& closeImage = Picture(close, UiSprite(engine, "ui_button_close"), Touches::Catch);
  closeTap_ = close.AddComponent<AdTapArea>().RefAs<AdTapArea>();
  if (!closeImage.sprite) {
    // Without the art: a cream square with a cross, still plainly a close button.
    closeImage.color = kCream;
    FillingLabel(engine, close, "Text", "X", 64.0f, kPlum);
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

bool HouseAdsView::BannerShown() const {
  return banner_ && banner_->ActiveSelf();
}

glm::vec4 HouseAdsView::BannerPixels() const {
  const host::ScreenInfo screen = GetEngine().Os().Screen();
  // Pixel rows count from the top: on a screen 1920 high, a bottom banner of 150 starts at 1770.
  const float y = bannerTop_ ? 0.0f : static_cast<float>(screen.height) - bannerHeightPixels_;
  return {0.0f, y, static_cast<float>(screen.width), bannerHeightPixels_};
}

glm::vec2 HouseAdsView::InterstitialRoom() const {
  auto* canvas = GetComponent<host::Canvas>();
  const glm::vec2 size = canvas ? canvas->Size() : glm::vec2(0.0f);
  return {size.x * 0.9f, size.y * 0.8f};
}

void HouseAdsView::PrepareInterstitial(host::SpriteRef picture, std::function<void()> ready) {
  Plan plan;
  auto* canvas = GetComponent<host::Canvas>();
  if (!canvas || !PlanFit(picture.get(), InterstitialRoom(), false, plan) ||
      InterstitialPrepared(picture)) {
    if (ready) ready();
    return;
  }
  // The worker reads the creative's pixels (nobody writes them once decoded) and makes its own
  // textures; the main thread takes them over in the hand-over below.
  struct Job {
    std::shared_ptr<const host::Texture> source;
    glm::ivec2 size;
    float scale;
    std::shared_ptr<host::Texture> fitted;
  };
  auto job =
      std::make_shared<Job>(Job{picture->texture, plan.size, canvas->ScaleFactor(), nullptr});
  host::Ref<HouseAdsView> self = RefAs<HouseAdsView>();
  auto handOver = [self, job, picture = std::move(picture), ready = std::move(ready)] {
    if (HouseAdsView* view = self.Get(); view && job->fitted) {
      std::shared_ptr<host::Sprite> drawn = host::Sprite::FromTexture(job->fitted, picture->name);
      drawn->opaque = true;
      auto& kept = view->prepared_;
      std::erase_if(kept, [&](const Fitted& f) { return f.source == picture; });
      kept.push_back({picture, job->size, std::move(drawn)});
      if (kept.size() > 2) kept.erase(kept.begin());
    }
    if (ready) ready();
  };
  // The job posts its own hand-over to the main thread, then says it is done: a wait for it
  // below sees the hand-over queued for the next frame.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  host::MainThreadQueue& mainThread = GetEngine().MainThread();
  GetEngine().FileWorker().Post([job, done, &mainThread, handOver = std::move(handOver)]() mutable {
    try {
      job->fitted = host::ScaleTexture(*job->source, job->size, kBackdrop);
      if (job->fitted) {
        if (auto copy = host::ScaledCopy(*job->fitted, job->scale)) {
          job->fitted->KeepScaledCopy(job->scale, std::move(copy));
        }
      }
    } catch (...) {
      job->fitted = nullptr;
    }
    mainThread.Post(std::move(handOver));
    done->set_value();
    return job->fitted != nullptr;
  });
  // On simulated time this fit is waited for here (not the sheets the worker reads meanwhile),
  // so the hand-over comes in the next frame whatever the machine's speed and a headless run
  // stays the same run; the main thread's own time is not spent on it either way.
  if (GetEngine().Platform().SimulatedTime()) finished.wait();
}

bool HouseAdsView::InterstitialPrepared(const host::SpriteRef& picture) const {
  Plan plan;
  if (!PlanFit(picture.get(), InterstitialRoom(), false, plan)) return false;
  auto fits = [&](const Fitted& f) {
    return f.source == picture && f.size == plan.drawnSize && f.drawn;
  };
  return fits(interstitialFitted_) || std::any_of(prepared_.begin(), prepared_.end(), fits);
}

void HouseAdsView::ShowInterstitial(host::SpriteRef picture, std::function<void()> onTap,
                                    std::function<void()> onClose) {
  // Fitted ahead when it loaded (PrepareInterstitial): the show only swaps pictures. Layout
  // fits it again if the screen has changed since.
  auto ahead = std::find_if(prepared_.begin(), prepared_.end(),
                            [&](const Fitted& f) { return f.source == picture; });
  if (ahead != prepared_.end()) {
    interstitialFitted_ = *ahead;
  } else if (interstitialFitted_.source != picture) {
    interstitialFitted_ = {std::move(picture), {0, 0}, nullptr};
  }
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
  // Repeated every frame so that a changed canvas size or scale is followed.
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
    Fit(*interstitialPicture_.Get(), interstitialFitted_, InterstitialRoom(), kBackdrop, false);
  }
}

bool HouseAdsView::PlanFit(const host::Sprite* source, glm::vec2 room, bool fill, Plan& plan) {
  plan.box = FitBox(room, source && source->rect.w > 0.0f ? source->rect.z / source->rect.w : 0.0f);
  auto whole = [](glm::vec2 v) {
    return glm::ivec2{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
  };
  plan.size = whole(plan.box);
  plan.drawnSize = fill ? whole(room) : plan.size;
  const bool wholePicture =
      source && source->texture &&
      source->rect == glm::vec4(0.0f, 0.0f, static_cast<float>(source->texture->Width()),
                                static_cast<float>(source->texture->Height()));
  return wholePicture && plan.size.x >= 1 && plan.size.y >= 1 && plan.drawnSize.x >= plan.size.x &&
         plan.drawnSize.y >= plan.size.y;
}

bool HouseAdsView::Fit(host::Image& image, Fitted& fitted, glm::vec2 room, glm::vec4 behind,
                       bool fill) {
  Plan plan;
  const host::Sprite* source = fitted.source.get();
  if (!PlanFit(source, room, fill, plan)) {
    // A picture of a sheet (or none): drawn as it is.
    image.sprite = fitted.source;
    Box(image.Object()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, plan.box);
    return false;
  }
  const glm::ivec2 size = plan.size, drawnSize = plan.drawnSize;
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
          room->Set(x, y,
                    inside ? scaled->At(p.x, p.y)
                           : glm::u8vec4(fillColour.r, fillColour.g, fillColour.b, 255));
        }
      }
      scaled = std::move(room);
    }
    fitted.size = drawnSize;
    if (scaled) {
      std::shared_ptr<host::Sprite> drawn =
          host::Sprite::FromTexture(std::move(scaled), source->name);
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
