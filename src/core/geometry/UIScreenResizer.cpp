/*
 * Shifts a scene's top or bottom block by the banner's height, then lifts the bottom block over
 * the strip the system reserves. Start calls ResizeScreen, which takes the banner's edge and
 * height from AdsBanner, the decision to show it from DataManager, and turns pixels into canvas
 * units through TalkingUtils. The shifts are added to the current positions, so a second call
 * would move the blocks again.
 */
#include "core/geometry/UIScreenResizer.h"

#include <cstdio>

#include "core/DataManager.h"
#include "core/geometry/AdsBanner.h"
#include "core/geometry/TalkingUtils.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace mochi {

std::string FormatUiPoint(glm::vec2 point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x),
                static_cast<double>(point.y));
  return text;
}

void UIScreenResizer::Start() {
  ResizeScreen();
}

void UIScreenResizer::ResizeScreen() {
  host::RectTransform* main = mainUi.Get();
  host::RectTransform* bottom = bottomUi.Get();
  host::Canvas* root = canvas.Get();
  if (!main || !root || !bottom) {
    // "True" means the reference is set, so a name followed by "False" is what the scene lacks.
    auto set = [](const void* p) { return p ? "True" : "False"; };
    host::LogError(std::string("Can't resize UI, null checks: mainUI ") + set(main) + "\ncanvas " +
                   set(root) + "\nbottomUI " + set(bottom));
    return;
  }
  host::Engine& engine = GetEngine();
  const host::ScreenInfo screen = engine.Os().Screen();
  const int systemHeight = screen.fullDisplayHeight;
  AdsBanner& banner = AdsBanner::Of(engine);
  const bool bannerTop = banner.IsBannerTop();
  const bool show = DataManager::Manager().ShowBanner();
  const int bannerPx = banner.GetBannerHeightInPixels();
  TalkingUtils& utils = TalkingUtils::Manager();

  if (show) {
    const float d = utils.DistanceFromPixelsToUi(*root, static_cast<float>(bannerPx));
    if (bannerTop) {
      host::Log("Screen has top banner, going to move main ui from " +
                FormatUiPoint(main->anchoredPosition));
      // Positive y points up, so moving down subtracts.
      main->anchoredPosition.y -= d;
      host::Log("Screen has top banner, moved main ui to " + FormatUiPoint(main->anchoredPosition));
    } else {
      host::Log("Screen has bottom banner, going to move bottom ui from " +
                FormatUiPoint(bottom->anchoredPosition));
      bottom->anchoredPosition.y += d;
      host::Log("Screen has bottom banner, moved bottom ui to " +
                FormatUiPoint(bottom->anchoredPosition));
    }
  }
  // Independent of the banner: with a bottom banner both lifts add up. On a 1500-unit canvas and a
  // 2000-pixel screen, a 160-pixel banner gives 120 units and an 80-pixel strip 60 more, 180 in
  // all.
  if (screen.height < systemHeight) {
    const int reserved = systemHeight - screen.height;
    host::Log("Screen has reserved space: " + std::to_string(reserved) +
              " going to move bottom ui from " + FormatUiPoint(bottom->anchoredPosition));
    bottom->anchoredPosition.y += utils.DistanceFromPixelsToUi(*root, static_cast<float>(reserved));
    host::Log("Screen has reserved space: moved bottom ui to " +
              FormatUiPoint(bottom->anchoredPosition));
  }
}

}  // namespace mochi
