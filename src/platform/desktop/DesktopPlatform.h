#pragma once
// The desktop platform: an SDL2 window that drives the engine's frame loop at the display's
// rate, the mouse as the first finger, Escape as the device back key, and the desktop's OS
// services. Only this folder (and the renderer) include SDL.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/os/Input.h"
#include "host/os/Platform.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/KeptWindow.h"
#include "platform/desktop/MotionPacer.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/V4l2Cameras.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::render {
class SdlRenderer;
}

namespace platform::desktop {

struct DesktopOptions {
  int width = 540;  // window size in screen coordinates
  int height = 960;
  float dpi = 0.0f;                      // 0: the display's own
  std::string language;                  // empty: from the locale
  std::filesystem::path dataFolder;      // empty: the user's data directory
  std::filesystem::path picturesFolder;  // empty: the user's pictures folder
  std::string title = "Mochi";
  /// Shows the developer's aids in any build (a debug build always shows them).
  bool developmentBuild = false;
  /// The developer's aids hidden even in the debug build.
  bool hideDevelopmentAids = false;
};

class DesktopPlatform;

/// The XDG applications folders: $XDG_DATA_HOME (or ~/.local/share), then each of
/// $XDG_DATA_DIRS (or /usr/local/share:/usr/share), each followed by "applications".
std::vector<std::filesystem::path> ApplicationFolders();
/// Whether "<id>.desktop" lies in one of them (a plain identifier only).
bool IsDesktopAppInstalled(const std::string& id);

class DesktopOs : public host::OsDevice {
 public:
  explicit DesktopOs(DesktopPlatform& platform) : platform_(platform) {}
  host::SystemLanguage Language() const override { return language; }
  host::LocalDateTime Now() const override { return host::LocalNow(); }
  host::ScreenInfo Screen() const override;
  /// A desktop has no accelerometer: it reads as a phone held upright.
  host::Acceleration Accelerometer() const override { return {}; }
  int SdkLevel() const override { return 0; }
  bool IsDevelopmentBuild() const override;
  bool OpenUrl(const std::string& url) override;
  void MoveToBackground() override;
  void Quit() override;
  /// A desktop entry "<id>.desktop" in an XDG applications folder.
  bool IsAppInstalled(const std::string& id) const override;

  host::SystemLanguage language = host::SystemLanguage::English;

 private:
  DesktopPlatform& platform_;
};

class DesktopPlatform : public host::Platform {
 public:
  /// Opens the window. On failure (no display) `Ok()` is false and `Error()` says why.
  explicit DesktopPlatform(DesktopOptions options);
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  bool Ok() const { return window_ != nullptr; }
  const std::string& Error() const { return error_; }

  const char* Name() const override { return "desktop"; }
  host::OsDevice& Os() override { return os_; }
  std::filesystem::path PersistentDataPath() const override { return persistent_; }
  std::filesystem::path DataPath() const override { return dataPath_; }
  std::filesystem::path ResourcePath() const override { return resourcePath_; }
  /// The UI renderer drawing into the window.
  host::RenderDevice* Renderer() override;
  bool SimulatedTime() const override { return false; }
  void PollInput(host::Engine& engine) override;
  void Present(host::Engine& engine) override;
  /// The speakers and microphones, started on first use (logged when there are none).
  host::AudioOutputDevice* AudioOutput() override;
  host::MicrophoneDevice* Microphones() override;
  host::GalleryDevice* Gallery() override { return &gallery_; }
  /// The V4L2 cameras of /dev, made on first use.
  host::CameraDevices* Cameras() override;

  /// One frame of `seconds` into the window: drawn and presented unless it shows nothing new,
  /// or, while nobody uses the app, only moves things sooner than MotionPacer draws them.
  void Frame(host::Engine& engine, double seconds);
  /// Runs frames until the app quits or the window is closed, at the display's rate.
  void Run(host::Engine& engine);

  SDL_Window* Window() const { return window_; }
  /// The renderer drawing into the window (null when there is no window).
  const platform::render::SdlRenderer* WindowUi() const { return ui_.get(); }
  /// The window's picture kept while nobody uses it (null when there is no window).
  const KeptWindow* WindowPicture() const { return kept_.get(); }
  /// The next frame is drawn and presented even when it shows nothing new.
  void RedrawNextFrame();
  SDL_Renderer* WindowRenderer() const { return renderer_; }
  /// Drawable size in pixels (larger than the window on high-density screens).
  void DrawableSize(int& width, int& height) const;
  /// The density reported to the app: the option, else the display's, else 160 per scale step.
  float Dpi() const;
  /// Seconds per frame of the display (1/60 when it does not say).
  double FramePeriod() const;
  void Minimise();
  void RequestQuit() { quit_ = true; }
  bool Paused() const { return paused_; }
  const DesktopOptions& Options() const { return options_; }

 private:
  void HandleEvent(const SDL_Event& event, host::Engine& engine);
  /// A mouse position as a point of the app's screen (PortraitFrame.h): nothing off the picture,
  /// or with `clamp` the nearest point of its edge.
  std::optional<glm::vec2> ToScreen(int x, int y, bool clamp) const;
  void SetPaused(host::Engine& engine, bool paused);
  void StartSound();

  DesktopOptions options_;
  DesktopOs os_;
  std::filesystem::path persistent_;
  std::filesystem::path dataPath_;
  std::filesystem::path resourcePath_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::render::SdlRenderer> ui_;
  std::unique_ptr<KeptWindow> kept_;  // what the engine draws with: `ui_`, kept while idle
  std::unique_ptr<SdlAudioOutput> audioOut_;
  std::unique_ptr<SdlMicrophone> mic_;
  DesktopGallery gallery_;
  std::unique_ptr<V4l2Cameras> cameras_;
  bool soundStarted_ = false;
  std::string error_;
  host::TouchTracker touches_;
  std::vector<host::KeyPress> keys_;
  std::string typed_;
  bool mirrorFinger_ = false;  // a second finger mirrors the pointer while Ctrl is held
  bool paused_ = false;
  bool quit_ = false;
  std::uint64_t drawsAtPresent_ = 0;  // the renderer's frame count at the last Present
  MotionPacer pacer_;
  double frameStart_ = 0.0;  // steady seconds at this frame's input
};

/// The user's data folder for the app: $XDG_DATA_HOME/mochi, else ~/.local/share/mochi.
std::filesystem::path UserDataFolder();

/// Starts `url` with xdg-open without a shell; only http and https links. False when refused.
bool OpenLink(const std::string& url);
/// Collects the link openers that have ended (the frame loop calls it every frame); how many
/// still run.
std::size_t ReapLinkOpeners();

}  // namespace platform::desktop
