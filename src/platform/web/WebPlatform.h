#pragma once
// The browser page's platform (WebAssembly): SDL2's WebGL renderer in a canvas that fills the
// window at the device's pixel ratio (the portrait picture with bands when the window is wide,
// PortraitFrame.h), the browser's animation frames driving the engine's frame, SDL2's Web Audio
// speakers and microphone (the desktop's devices, SdlAudio.h), touches with several fingers and
// the mouse as the first finger, the browser's Back (history) as the device back key, the
// network through the page's fetch (WebFetch.h), the data folder in IndexedDB, links in a new tab
// and the language of navigator.language.
//
// The data folder. Emscripten 3.1.6 offers IDBFS (a folder in memory that FS.syncfs copies to and
// from IndexedDB) and no OPFS backend (WasmFS, which later brought one, is not in this release),
// so the folder is IDBFS: it is loaded from IndexedDB before the engine is made, and every write
// the app completes (Files::SetWriteListener) starts a copy back at the end of that frame, one at
// a time, with another after it when a write came meanwhile.
//
// On a phone (WebPhone.cpp, shell/mochi-phone.js): the canvas fills the page's safe area (inside
// the notch and the home indicator, CSS env(safe-area-inset-*)), so the app's screen is what no
// system bar covers, and the strip below it is reported as the display's reserved strip
// (ScreenInfo::fullDisplayHeight), the page's bands above and below the canvas showing the
// screen's edges (WebBands.h); the page hidden pauses the app and shown again resumes it;
// the cameras are getUserMedia's (WebCameras.h), the gallery and share sheet the Web Share API
// or a download (WebGallery.h); a refused microphone leaves Mochi not listening.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/os/Input.h"
#include "host/os/Platform.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/web/WebBands.h"
#include "platform/web/WebCameras.h"
#include "platform/web/WebFetch.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebPackages.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::render {
class SdlRenderer;
}

namespace platform::web {

struct WebOptions {
  std::string language;  // empty: navigator.language
  bool developmentBuild = false;
  /// Where the bundle's files and the build's resources lie in the page's file system.
  std::filesystem::path assets = "/assets";
  std::filesystem::path resources = "/resources";
  /// The data folder, kept in IndexedDB.
  std::filesystem::path data = "/mochi-data";
};

class WebPlatform;

/// SDL's microphone, which also hears the page's refusal of the microphone (WebPhone.cpp).
std::unique_ptr<platform::desktop::SdlMicrophone> MakePageMicrophone();

/// The page's script steps (WebScript.cpp). Run calls it, so that the linker keeps the functions
/// the page calls, which nothing else in the program names.
void LinkScriptSteps();

class WebOs : public host::OsDevice {
 public:
  explicit WebOs(WebPlatform& platform) : platform_(platform) {}
  host::SystemLanguage Language() const override { return language; }
  host::LocalDateTime Now() const override { return host::LocalNow(); }
  host::ScreenInfo Screen() const override;
  /// The page reads no motion sensor: upright.
  host::Acceleration Accelerometer() const override { return {}; }
  int SdkLevel() const override { return 0; }
  bool IsDevelopmentBuild() const override;
  /// window.open in a new tab, http and https only.
  bool OpenUrl(const std::string& url) override;
  /// A page cannot hide itself: logged.
  void MoveToBackground() override;
  /// Stops the frames and leaves the page as the browser's Back would.
  void Quit() override;
  /// A page cannot see the device's apps.
  bool IsAppInstalled(const std::string&) const override { return false; }

  host::SystemLanguage language = host::SystemLanguage::English;

 private:
  WebPlatform& platform_;
};

class WebPlatform : public host::Platform {
 public:
  explicit WebPlatform(WebOptions options);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  /// The page's one platform (null before it is made).
  static WebPlatform* Current();

  bool Ok() const { return window_ != nullptr; }
  const std::string& Error() const { return error_; }

  const char* Name() const override { return "web"; }
  host::OsDevice& Os() override { return os_; }
  std::filesystem::path PersistentDataPath() const override { return options_.data; }
  std::filesystem::path DataPath() const override { return options_.assets; }
  std::filesystem::path ResourcePath() const override { return options_.resources; }
  host::RenderDevice* Renderer() override;
  bool SimulatedTime() const override { return false; }
  void PollInput(host::Engine& engine) override;
  void Present(host::Engine& engine) override;
  host::AudioOutputDevice* AudioOutput() override;
  host::MicrophoneDevice* Microphones() override;
  host::HttpDevice* Http() override { return &fetch_; }
  host::ResourcePackages* Packages() override { return &packages_; }
  host::CameraDevices* Cameras() override { return &cameras_; }
  host::GalleryDevice* Gallery() override { return &gallery_; }
  WebGallery& PageGallery() { return gallery_; }

  /// Loads the data folder, then makes the engine, calls `start` with it and runs its frames on
  /// the browser's animation frames. Does not return.
  void Run(std::function<void(host::Engine&)> start);
  /// The engine, once the data folder is loaded.
  host::Engine* Engine() { return engine_.get(); }

  /// One frame of `seconds` now (the script steps that run frames at once).
  void Frame(double seconds);
  /// The fingers that reach the engine at the next frame (screen pixels, origin bottom left).
  host::TouchTracker& Touches() { return touches_; }
  void QueueKey(host::KeyPress key) { keys_.push_back(key); }
  void QueueText(const std::string& text) { typed_ += text; }
  /// The app's screen in CSS pixels of the page: its top left and its pixels per CSS pixel.
  void PictureInPage(double& left, double& top, double& pixelsPerCss) const;

  /// Drawable size of the canvas in pixels.
  void DrawableSize(int& width, int& height) const;
  float Dpi() const;
  bool DevelopmentBuild() const { return options_.developmentBuild; }
  void StopFrames();

  // A phone's page (WebPhone.cpp).
  /// The page hidden (true) or shown again (false): the app pauses and resumes as a phone's app
  /// in the background and back, its sound and microphone with it; no frames run meanwhile.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  /// Pixels of the display's strip below the app's screen (the home indicator's safe-area inset
  /// at the bottom); 0 where there is none.
  int StripBelow() const;
  /// CSS pixels from the page's top left to the canvas's (the safe area's left and top insets).
  void CanvasInPage(double& left, double& top) const;
  /// Whether the page has a band above or below the canvas (a top or bottom inset).
  bool HasInsetBands() const;

  // From the page's script.
  void OnDataLoaded(bool ok);
  void OnSynced(bool ok);
  /// Whether the data folder holds no write the page has not yet copied to IndexedDB.
  bool Synced() const;
  /// The mean time of the engine's frames (input to present, drawing included) since the last
  /// call, milliseconds, and how many there were.
  double TakeFrameMs(int& frames);

 private:
  void Tick();
  void HandleEvent(const SDL_Event& event);
  /// The host finger of a touch (the mouse is `kMouse`), given the first free number.
  int FingerOf(std::int64_t source, bool make);
  void ReleaseFinger(std::int64_t source);
  std::optional<glm::vec2> ToScreen(float x, float y, bool clamp) const;
  void FollowWindowSize();
  void StartSync();
  void StartSound();
  /// The sheets of packages that arrived since the last frame, read ahead on the file worker.
  void ReadAheadArrivals();

  static constexpr std::int64_t kMouse = -1;

  WebOptions options_;
  WebOs os_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::render::SdlRenderer> ui_;
  std::unique_ptr<platform::desktop::SdlAudioOutput> audioOut_;
  std::unique_ptr<platform::desktop::SdlMicrophone> mic_;
  WebFetch fetch_;
  WebPackages packages_;
  int packagesSeen_ = 0;
  WebCameras cameras_;
  WebGallery gallery_;
  WebBands bands_;
  std::unique_ptr<host::Engine> engine_;
  std::function<void(host::Engine&)> start_;
  std::string error_;
  host::TouchTracker touches_;
  std::vector<std::pair<std::int64_t, int>> fingers_;  // (SDL finger or kMouse, host finger)
  std::vector<host::KeyPress> keys_;
  std::string typed_;
  int cssWidth_ = 0;
  int cssHeight_ = 0;
  double pixelRatio_ = 1.0;
  double lastFrame_ = 0.0;
  bool soundStarted_ = false;
  bool loaded_ = false;
  bool syncing_ = false;
  bool stopped_ = false;
  bool paused_ = false;
  std::uint64_t drawsAtPresent_ = 0;
  double frameMsSum_ = 0.0;
  int framesTimed_ = 0;
};

}  // namespace platform::web
