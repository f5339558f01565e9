#include "platform/web/WebPlatform.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "host/image/Sprite.h"
#include "host/io/Files.h"
#include "host/os/Log.h"
#include "platform/render/PortraitFrame.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"

// [SECTION] The page's side

// The data folder: IDBFS mounted at `path` and filled from IndexedDB; the page calls back
// mochi_web_loaded when it is.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_mount, (const char* path), {
  var folder = UTF8ToString(path);
  try { FS.mkdir(folder); } catch (e) { /* it exists */ }
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(true, function(err) {
    if (err) console.error('mochi: the data folder could not be loaded: ' + err);
    Module['_mochi_web_loaded'](err ? 0 : 1);
  });
  // clang-format on
});

// Copies the data folder to IndexedDB; mochi_web_synced when it is done.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_sync, (), {
  FS.syncfs(false, function(err) {
    if (err) console.error('mochi: the data folder could not be saved: ' + err);
    Module['_mochi_web_synced'](err ? 0 : 1);
  });
  // clang-format on
});

// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_language, (char* out, int size), {
  var lang = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(lang, out, size);
});
// clang-format on

// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_open, (const char* url), {
  var w = window.open(UTF8ToString(url), '_blank');
  if (!w) return 0;
  try { w.opener = null; } catch (e) { /* another origin */ }
  return 1;
});
// clang-format on

// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_leave, (), {
  if (Module['mochiLeave']) Module['mochiLeave']();
});
// clang-format on

// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_inner_width, (), {
  var safe = Module['mochiPhone'] ? Module['mochiPhone'].insets() : { left: 0, right: 0 };
  return (window.innerWidth - safe.left - safe.right) | 0;
});
// clang-format on
extern "C" void mochi_web_keep_sdl_audio();  // shell/mochi-library.js
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_inner_height, (), {
  var safe = Module['mochiPhone'] ? Module['mochiPhone'].insets() : { top: 0, bottom: 0 };
  return (window.innerHeight - safe.top - safe.bottom) | 0;
});
// clang-format on

namespace platform::web {

namespace {

WebPlatform* gPlatform = nullptr;
/// A write completed since the last copy to IndexedDB began (any thread sets it).
std::atomic<bool> gUnsaved{false};

void NoteUnsaved() {
  gUnsaved.store(true);
}

void TickThunk(void* platform) {
  static_cast<WebPlatform*>(platform)->Frame(-1.0);
}

}  // namespace

// [SECTION] OS services

host::ScreenInfo WebOs::Screen() const {
  // The app's screen is the portrait picture in the window, not the whole window.
  int dw = 0, dh = 0;
  platform_.DrawableSize(dw, dh);
  host::ScreenInfo info = platform::render::WindowScreen({dw, dh}, platform_.Dpi());
  // The safe area's bottom inset is the display's strip below the app's screen.
  info.fullDisplayHeight = info.height + platform_.StripBelow();
  return info;
}

bool WebOs::IsDevelopmentBuild() const {
#ifdef NDEBUG
  return platform_.DevelopmentBuild();
#else
  return true;
#endif
}

bool WebOs::OpenUrl(const std::string& url) {
  if (!host::IsOpenableLink(url)) return false;
  if (!mochi_web_open(url.c_str())) {
    host::LogError("Could not open link " + url + ": the browser blocked the new tab");
    return false;
  }
  host::Log("Opened link " + url);
  return true;
}

void WebOs::MoveToBackground() {
  host::Log("A page cannot move itself to the background");
}

void WebOs::Quit() {
  host::Log("The app quit: the page goes back");
  platform_.StopFrames();
  mochi_web_leave();
}

// [SECTION] Window

WebPlatform* WebPlatform::Current() {
  return gPlatform;
}

WebPlatform::WebPlatform(WebOptions options) : options_(std::move(options)), os_(*this) {
  gPlatform = this;
  char lang[64] = {};
  if (options_.language.empty()) mochi_web_language(lang, sizeof(lang));
  os_.language = host::LanguageFromLocale(options_.language.empty() ? lang : options_.language);
  if (os_.language == host::SystemLanguage::Unknown) os_.language = host::SystemLanguage::English;

  // Touches stay touches: SDL makes no mouse of them, nor touches of the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  cssWidth_ = std::max(1, mochi_web_inner_width());
  cssHeight_ = std::max(1, mochi_web_inner_height());
  pixelRatio_ = emscripten_get_device_pixel_ratio();
  window_ = SDL_CreateWindow("Mochi", 0, 0, cssWidth_, cssHeight_, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    error_ = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return;
  }
  ui_ = platform::render::SdlRenderer::ForWindow(renderer_);
  SDL_StartTextInput();
}

WebPlatform::~WebPlatform() {
  host::Files::SetWriteListener(nullptr);
  engine_.reset();
  mic_.reset();
  audioOut_.reset();
  ui_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
  if (gPlatform == this) gPlatform = nullptr;
}

host::RenderDevice* WebPlatform::Renderer() {
  return ui_.get();
}

void WebPlatform::StartSound() {
  if (soundStarted_) return;
  soundStarted_ = true;
  mochi_web_keep_sdl_audio();
  // The page's audio context starts suspended until the first touch (the page's script resumes
  // it); until then the speakers pull nothing and the app runs on.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    host::LogError(std::string("Sound is off: ") + SDL_GetError());
  }
  audioOut_ = std::make_unique<platform::desktop::SdlAudioOutput>();
  mic_ = MakePageMicrophone();
}

host::AudioOutputDevice* WebPlatform::AudioOutput() {
  StartSound();
  return audioOut_.get();
}

host::MicrophoneDevice* WebPlatform::Microphones() {
  StartSound();
  return mic_.get();
}

float WebPlatform::Dpi() const {
  return static_cast<float>(160.0 * pixelRatio_);
}

void WebPlatform::DrawableSize(int& width, int& height) const {
  width = static_cast<int>(std::lround(cssWidth_ * pixelRatio_));
  height = static_cast<int>(std::lround(cssHeight_ * pixelRatio_));
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void WebPlatform::PictureInPage(double& left, double& top, double& pixelsPerCss) const {
  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  const platform::render::PortraitFrame frame = platform::render::FitPortrait({dw, dh});
  pixelsPerCss = cssWidth_ > 0 ? static_cast<double>(dw) / cssWidth_ : 1.0;
  CanvasInPage(left, top);
  left += frame.origin.x / pixelsPerCss;
  top += frame.origin.y / pixelsPerCss;
}

void WebPlatform::FollowWindowSize() {
  const int w = std::max(1, mochi_web_inner_width());
  const int h = std::max(1, mochi_web_inner_height());
  const double ratio = emscripten_get_device_pixel_ratio();
  if (w == cssWidth_ && h == cssHeight_ && ratio == pixelRatio_) return;
  cssWidth_ = w;
  cssHeight_ = h;
  pixelRatio_ = ratio;
  SDL_SetWindowSize(window_, w, h);
  emscripten_set_canvas_element_size("#canvas", static_cast<int>(std::lround(w * ratio)),
                                     static_cast<int>(std::lround(h * ratio)));
  if (ui_) ui_->Invalidate();
}

std::optional<glm::vec2> WebPlatform::ToScreen(float x, float y, bool clamp) const {
  int dw = 1, dh = 1;
  DrawableSize(dw, dh);
  return platform::render::WindowToScreen({x, y}, {cssWidth_, cssHeight_}, {dw, dh}, clamp);
}

int WebPlatform::FingerOf(std::int64_t source, bool make) {
  for (const auto& [from, finger] : fingers_) {
    if (from == source) return finger;
  }
  if (!make) return -1;
  // The lowest number no finger holds: the first finger (or the mouse) is 0.
  int finger = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const auto& entry) { return entry.second == finger; })) {
    ++finger;
  }
  fingers_.emplace_back(source, finger);
  return finger;
}

void WebPlatform::ReleaseFinger(std::int64_t source) {
  std::erase_if(fingers_, [&](const auto& entry) { return entry.first == source; });
}

void WebPlatform::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN: {
      const float x = event.tfinger.x * static_cast<float>(cssWidth_);
      const float y = event.tfinger.y * static_cast<float>(cssHeight_);
      // A touch on the bands beside the picture touches nothing.
      if (const auto p = ToScreen(x, y, false))
        touches_.Down(FingerOf(event.tfinger.fingerId, true), *p);
      break;
    }
    case SDL_FINGERMOTION: {
      const int finger = FingerOf(event.tfinger.fingerId, false);
      if (finger < 0) break;
      const float x = event.tfinger.x * static_cast<float>(cssWidth_);
      const float y = event.tfinger.y * static_cast<float>(cssHeight_);
      touches_.Move(finger, *ToScreen(x, y, true));
      break;
    }
    case SDL_FINGERUP: {
      const int finger = FingerOf(event.tfinger.fingerId, false);
      if (finger < 0) break;
      const float x = event.tfinger.x * static_cast<float>(cssWidth_);
      const float y = event.tfinger.y * static_cast<float>(cssHeight_);
      touches_.Up(finger, *ToScreen(x, y, true));
      ReleaseFinger(event.tfinger.fingerId);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (const auto p = ToScreen(static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y), false)) {
        touches_.Down(FingerOf(kMouse, true), *p);
      }
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      const int finger = FingerOf(kMouse, false);
      if (finger < 0) break;
      touches_.Move(finger, *ToScreen(static_cast<float>(event.motion.x),
                                      static_cast<float>(event.motion.y), true));
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const int finger = FingerOf(kMouse, false);
      if (finger < 0) break;
      touches_.Up(finger, *ToScreen(static_cast<float>(event.button.x),
                                    static_cast<float>(event.button.y), true));
      ReleaseFinger(kMouse);
      break;
    }
    case SDL_KEYDOWN:
      if (const auto key = platform::render::DeviceKey(event.key)) keys_.push_back(*key);
      break;
    case SDL_TEXTINPUT:
      typed_ += event.text.text;
      break;
    default:
      break;
  }
}

void WebPlatform::PollInput(host::Engine& engine) {
  FollowWindowSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  platform::render::HandOverInput(engine.Input(), touches_, keys_, typed_);
  if (mic_) mic_->Tick();
}

void WebPlatform::Present(host::Engine&) {
  if (!renderer_ || !ui_) return;
  // The browser shows the canvas as it was left: an unchanged frame needs no present. A drawn
  // one is still in the back buffer before its present: the page's bands take its edges.
  const double now = emscripten_get_now();
  const bool drawn = platform::render::PresentFrame(renderer_, *ui_, drawsAtPresent_, [&] {
    bands_.FrameDrawn(renderer_, now, HasInsetBands());
    return false;  // presented by SDL
  });
  if (!drawn && bands_.WantsFrame(now)) ui_->Invalidate();
  // The writes of this frame go to IndexedDB now.
  StartSync();
}

// [SECTION] Frames and the data folder

void WebPlatform::Run(std::function<void(host::Engine&)> start) {
  start_ = std::move(start);
  LinkScriptSteps();
  host::Files::SetWriteListener(NoteUnsaved);
  mochi_web_mount(options_.data.c_str());
  lastFrame_ = emscripten_get_now();
  // The browser's animation frames; the call does not return.
  emscripten_set_main_loop_arg(TickThunk, this, 0, 1);
}

void WebPlatform::OnDataLoaded(bool ok) {
  if (loaded_) return;
  loaded_ = true;
  engine_ = std::make_unique<host::Engine>(*this);
  if (!ok) host::LogError("The saved data could not be loaded: the app starts afresh");
  if (start_) start_(*engine_);
  lastFrame_ = emscripten_get_now();
  // clang-format off
  EM_ASM({ if (Module['mochiStarted']) Module['mochiStarted'](); });
  // clang-format on
  WebPackages::Start();
}

void WebPlatform::ReadAheadArrivals() {
  const int arrived = packages_.Arrived();
  if (arrived == packagesSeen_) return;
  packagesSeen_ = arrived;
  // As at the start: every sheet on hand and not yet read is decoded on the file worker, so the
  // room's first frame decodes no picture.
  auto& sprites = engine_->Service<host::SpriteLibrary>();
  sprites.Preload(sprites.SheetsIn("Sprite"));
}

void WebPlatform::Frame(double seconds) {
  if (stopped_ || !engine_ || paused_) return;
  const double now = emscripten_get_now();
  if (seconds < 0.0) {
    seconds = (now - lastFrame_) / 1000.0;
    lastFrame_ = now;
    // A hidden tab gets no frames: the time away counts as one ordinary frame.
    if (seconds > 0.25 || seconds <= 0.0) seconds = 1.0 / 60.0;
  }
  ReadAheadArrivals();
  engine_->Frame(seconds);
  frameMsSum_ += emscripten_get_now() - now;
  ++framesTimed_;
  if (engine_->QuitRequested()) StopFrames();
}

double WebPlatform::TakeFrameMs(int& frames) {
  frames = framesTimed_;
  const double mean = framesTimed_ > 0 ? frameMsSum_ / framesTimed_ : 0.0;
  frameMsSum_ = 0.0;
  framesTimed_ = 0;
  return mean;
}

void WebPlatform::StopFrames() {
  if (stopped_) return;
  stopped_ = true;
  emscripten_cancel_main_loop();
}

void WebPlatform::StartSync() {
  if (syncing_ || !gUnsaved.exchange(false)) return;
  syncing_ = true;
  mochi_web_sync();
}

void WebPlatform::OnSynced(bool ok) {
  syncing_ = false;
  if (!ok) host::LogError("The data folder could not be saved to the browser's storage");
  // A write that came while this copy ran goes in the next one.
  StartSync();
}

bool WebPlatform::Synced() const {
  return !syncing_ && !gUnsaved.load();
}

}  // namespace platform::web

// [SECTION] Called by the page's script

extern "C" {

EMSCRIPTEN_KEEPALIVE void mochi_web_loaded(int ok) {
  if (auto* platform = platform::web::WebPlatform::Current()) platform->OnDataLoaded(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void mochi_web_synced(int ok) {
  if (auto* platform = platform::web::WebPlatform::Current()) platform->OnSynced(ok != 0);
}

EMSCRIPTEN_KEEPALIVE int mochi_web_is_synced() {
  auto* platform = platform::web::WebPlatform::Current();
  return platform && platform->Synced() ? 1 : 0;
}

namespace {
int gFramesTimed = 0;
}  // namespace

/// The mean frame time since the last call, milliseconds; mochi_web_frames_timed says of how
/// many frames.
EMSCRIPTEN_KEEPALIVE double mochi_web_frame_ms() {
  auto* platform = platform::web::WebPlatform::Current();
  gFramesTimed = 0;
  return platform ? platform->TakeFrameMs(gFramesTimed) : 0.0;
}

EMSCRIPTEN_KEEPALIVE int mochi_web_frames_timed() {
  return gFramesTimed;
}

/// The browser's Back (the page's history) is the device's back key.
EMSCRIPTEN_KEEPALIVE void mochi_web_back() {
  if (auto* platform = platform::web::WebPlatform::Current()) {
    platform->QueueKey({host::Key::Back, 0});
  }
}

}  // extern "C"
