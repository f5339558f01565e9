// The web platform on a phone: the safe area, the page hidden and shown, the microphone's
// refusal, and the page's log lines (the page's side is shell/mochi-phone.js).

#include <emscripten.h>

#include <cmath>
#include <memory>
#include <string>

#include "host/os/Log.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/render/SdlRenderer.h"
#include "platform/web/WebPlatform.h"

// The safe area's inset at one side, CSS pixels: 0 top, 1 right, 2 bottom, 3 left.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_inset, (int side), {
  var phone = Module['mochiPhone'];
  if (!phone) return 0;
  var safe = phone.insets();
  return [safe.top, safe.right, safe.bottom, safe.left][side] | 0;
});

// Whether the user refused the page the microphone; the refusal is logged once per page.
EM_JS(int, mochi_web_mic_refused, (), {
  var phone = Module['mochiPhone'];
  if (!phone || !phone.micRefused) return 0;
  phone.tellMicRefused();
  return 1;
});
// clang-format on

namespace platform::web {

namespace {

/// SDL's microphone opens at once and waits for the page's stream; a page whose microphone the
/// user refused hears silence. The refusal is the page's to know: then there is no permission,
/// so the voice loop does not start.
class PageMicrophone : public platform::desktop::SdlMicrophone {
 public:
  bool HasPermission(const std::string& permission) const override {
    if (mochi_web_mic_refused()) return false;
    return SdlMicrophone::HasPermission(permission);
  }
};

}  // namespace

std::unique_ptr<platform::desktop::SdlMicrophone> MakePageMicrophone() {
  return std::make_unique<PageMicrophone>();
}

void WebPlatform::SetPaused(bool paused) {
  if (paused_ == paused || !engine_) return;
  paused_ = paused;
  host::Log(paused ? "The page was hidden: the app pauses"
                   : "The page shows again: the app resumes");
  engine_->SetPaused(paused);
  if (audioOut_) audioOut_->SetPaused(paused);
  if (mic_) mic_->SetPaused(paused);
  if (!paused) {
    // The time away counts as one ordinary frame, and what the canvas showed may be gone.
    lastFrame_ = emscripten_get_now();
    if (ui_) ui_->Invalidate();
  }
}

int WebPlatform::StripBelow() const {
  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  const double pixelsPerCss = cssWidth_ > 0 ? static_cast<double>(dw) / cssWidth_ : pixelRatio_;
  return static_cast<int>(std::lround(mochi_web_inset(2) * pixelsPerCss));
}

bool WebPlatform::HasInsetBands() const {
  return mochi_web_inset(0) > 0 || mochi_web_inset(2) > 0;
}

void WebPlatform::CanvasInPage(double& left, double& top) const {
  left = mochi_web_inset(3);
  top = mochi_web_inset(0);
}

}  // namespace platform::web

extern "C" {

/// The page's visibility: 1 shown, 0 hidden.
EMSCRIPTEN_KEEPALIVE void mochi_web_visible(int visible) {
  if (auto* platform = platform::web::WebPlatform::Current()) platform->SetPaused(visible == 0);
}

/// A line of the page's into the app's log (`error` 1: an error line).
EMSCRIPTEN_KEEPALIVE void mochi_web_log(const char* text, int error) {
  if (!text) return;
  if (error) {
    host::LogError(text);
  } else {
    host::Log(text);
  }
}

}  // extern "C"
