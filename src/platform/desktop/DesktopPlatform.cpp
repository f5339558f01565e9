#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "platform/render/PortraitFrame.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"

extern char** environ;

namespace platform::desktop {

// [SECTION] OS services

std::filesystem::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / "mochi";
  }
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "mochi";
  }
  return std::filesystem::temp_directory_path() / "mochi";
}

/// The xdg-open processes started and not yet reaped (main thread only).
static std::vector<pid_t>& LinkOpeners() {
  static std::vector<pid_t> pids;
  return pids;
}

std::size_t ReapLinkOpeners() {
  std::erase_if(LinkOpeners(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  return LinkOpeners().size();
}

bool OpenLink(const std::string& url) {
  ReapLinkOpeners();
  if (!host::IsOpenableLink(url)) return false;
  // No shell: the link is one argument of xdg-open, whatever characters it holds.
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    host::LogError("Could not open link: xdg-open is not available");
    return false;
  }
  // Reaped by the frame loop once it has ended (ReapLinkOpeners), so no thread waits for it.
  LinkOpeners().push_back(pid);
  host::Log("Opened link " + url);
  return true;
}

host::ScreenInfo DesktopOs::Screen() const {
  // The app's screen is the portrait picture in the window, not the whole window.
  int dw = 0, dh = 0;
  platform_.DrawableSize(dw, dh);
  return platform::render::WindowScreen({dw, dh}, platform_.Dpi());
}

bool DesktopOs::IsDevelopmentBuild() const {
#ifdef NDEBUG
  return platform_.Options().developmentBuild;
#else
  return !platform_.Options().hideDevelopmentAids;
#endif
}

bool DesktopOs::OpenUrl(const std::string& url) {
  return OpenLink(url);
}
void DesktopOs::MoveToBackground() {
  platform_.Minimise();
}
void DesktopOs::Quit() {
  platform_.RequestQuit();
}

std::vector<std::filesystem::path> ApplicationFolders() {
  // The XDG base directories: the user's data folder first, then the system's.
  std::vector<std::filesystem::path> folders;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    folders.emplace_back(xdg);
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    folders.push_back(std::filesystem::path(home) / ".local" / "share");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string dir = list.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') folders.emplace_back(dir);
    start = end + 1;
  }
  for (auto& folder : folders) folder /= "applications";
  return folders;
}

bool DesktopOs::IsAppInstalled(const std::string& id) const {
  return IsDesktopAppInstalled(id);
}

bool IsDesktopAppInstalled(const std::string& id) {
  if (!host::IsPlainAppId(id)) return false;
  std::error_code error;
  for (const auto& folder : ApplicationFolders()) {
    if (std::filesystem::is_regular_file(folder / (id + ".desktop"), error)) return true;
  }
  return false;
}

// [SECTION] Window

static double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// `folder` beside the binary when installed that way, else `built` (the build tree's).
static std::filesystem::path BesideBinary(const char* folder, const char* built) {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (n > 0) {
    self[n] = '\0';
    std::filesystem::path beside = std::filesystem::path(self).parent_path() / folder;
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return built;
}

DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : options_(std::move(options)),
      os_(*this),
      gallery_(options_.picturesFolder.empty() ? UserPicturesFolder() : options_.picturesFolder) {
  persistent_ = options_.dataFolder.empty() ? UserDataFolder() : options_.dataFolder;
  std::error_code ec;
  std::filesystem::create_directories(persistent_, ec);
  dataPath_ = BesideBinary("assets", MOCHI_ASSETS_DIR);
  resourcePath_ = BesideBinary("resources", MOCHI_RESOURCES_DIR);
  std::setlocale(LC_ALL, "");
  const char* locale = std::setlocale(LC_MESSAGES, nullptr);
  std::string lang = !options_.language.empty() ? options_.language
                     : std::getenv("LANG")      ? std::getenv("LANG")
                                                : (locale ? locale : "");
  os_.language = host::LanguageFromLocale(lang);
  if (os_.language == host::SystemLanguage::Unknown) os_.language = host::SystemLanguage::English;

  // Without a display server to talk to, say so before SDL's drivers try one and complain.
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    error_ = "DISPLAY and WAYLAND_DISPLAY are not set";
    return;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // With no display SDL falls back to drivers that show nothing; only take them when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked)) {
    error_ = "SDL found no display, only its '" + driver + "' video driver";
    return;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  ui_ = platform::render::SdlRenderer::ForWindow(renderer_);
  ui_->SetMotionGate([this](float distance) { return pacer_.DrawMove(distance, frameStart_); });
  kept_ = std::make_unique<KeptWindow>(window_, renderer_, *ui_,
                                       [this] { return pacer_.Idle(frameStart_); });
  SDL_StartTextInput();

  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  const glm::ivec2 picture = platform::render::FitPortrait({dw, dh}).size;
  host::Log("Window " + std::to_string(options_.width) + " x " + std::to_string(options_.height) +
            " (" + std::to_string(dw) + " x " + std::to_string(dh) + " pixels, picture " +
            std::to_string(picture.x) + " x " + std::to_string(picture.y) + ", " +
            std::to_string(static_cast<int>(std::lround(Dpi()))) + " dpi), renderer " +
            (info.name ? info.name : "?") + ", " +
            std::to_string(static_cast<int>(std::lround(1.0 / FramePeriod()))) + " Hz");
}

DesktopPlatform::~DesktopPlatform() {
  // The devices go first: their callback threads end before SDL does.
  mic_.reset();
  audioOut_.reset();
  kept_.reset();
  ui_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

host::RenderDevice* DesktopPlatform::Renderer() {
  if (kept_) return kept_.get();
  return ui_.get();
}

void DesktopPlatform::StartSound() {
  if (soundStarted_) return;
  soundStarted_ = true;
  // Made on first use, when the engine exists, so that what they report reaches its log. A
  // missing or broken audio system leaves the app silent, never stopped.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    host::LogError(std::string("Sound is off: ") + SDL_GetError());
  }
  audioOut_ = std::make_unique<SdlAudioOutput>();
  mic_ = std::make_unique<SdlMicrophone>();
}

host::AudioOutputDevice* DesktopPlatform::AudioOutput() {
  StartSound();
  return audioOut_.get();
}

host::MicrophoneDevice* DesktopPlatform::Microphones() {
  StartSound();
  return mic_.get();
}

host::CameraDevices* DesktopPlatform::Cameras() {
  if (!cameras_) cameras_ = std::make_unique<V4l2Cameras>();
  return cameras_.get();
}

float DesktopPlatform::Dpi() const {
  if (options_.dpi > 0.0f) return options_.dpi;
  float ddpi = 0.0f;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) return ddpi;
  // No figure from the display: 160 (one point per pixel) per step of high-density scale.
  int ww = 0, wh = 0, dw = 0, dh = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(dw, dh);
  return 160.0f * (ww > 0 && dw > ww ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f);
}

double DesktopPlatform::FramePeriod() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 20 &&
      mode.refresh_rate <= 480) {
    return 1.0 / mode.refresh_rate;
  }
  return 1.0 / 60.0;
}

void DesktopPlatform::DrawableSize(int& width, int& height) const {
  width = options_.width;
  height = options_.height;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void DesktopPlatform::Minimise() {
  if (window_) SDL_MinimizeWindow(window_);
}

std::optional<glm::vec2> DesktopPlatform::ToScreen(int x, int y, bool clamp) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(dw, dh);
  return platform::render::WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, {ww, wh},
                                          {dw, dh}, clamp);
}

void DesktopPlatform::SetPaused(host::Engine& engine, bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  engine.SetPaused(paused);
  // In the background the app is quiet, lets go of an idle microphone and hears nothing, as on
  // a phone; back in front it listens from the present on.
  if (audioOut_) audioOut_->SetPaused(paused);
  if (mic_) mic_->SetPaused(paused);
}

void DesktopPlatform::HandleEvent(const SDL_Event& event, host::Engine& engine) {
  // Whatever someone does with the window is followed at the display's full rate for a while.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_WINDOWEVENT:
      pacer_.Used(SteadySeconds());
      break;
    case SDL_MOUSEMOTION:
      if (touches_.IsDown(0)) pacer_.Used(SteadySeconds());
      break;
    default:
      break;
  }
  const host::ScreenInfo screen = os_.Screen();
  const glm::vec2 centre(static_cast<float>(screen.width) * 0.5f,
                         static_cast<float>(screen.height) * 0.5f);
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A press on the bands beside the picture touches nothing.
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (const auto p = ToScreen(event.button.x, event.button.y, false)) {
          touches_.Down(0, *p);
          mirrorFinger_ = (SDL_GetModState() & KMOD_CTRL) != 0;
          if (mirrorFinger_) touches_.Down(1, 2.0f * centre - *p);
        }
      }
      break;
    case SDL_MOUSEMOTION:
      // A finger dragged off the picture stays at its edge.
      if (touches_.IsDown(0)) {
        const glm::vec2 p = *ToScreen(event.motion.x, event.motion.y, true);
        touches_.Move(0, p);
        if (mirrorFinger_) touches_.Move(1, 2.0f * centre - p);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && touches_.IsDown(0)) {
        const glm::vec2 p = *ToScreen(event.button.x, event.button.y, true);
        touches_.Up(0, p);
        if (mirrorFinger_) touches_.Up(1, 2.0f * centre - p);
        mirrorFinger_ = false;
      }
      break;
    case SDL_KEYDOWN:
      if (const auto key = platform::render::DeviceKey(event.key)) keys_.push_back(*key);
      break;
    case SDL_TEXTINPUT:
      typed_ += event.text.text;
      break;
    case SDL_AUDIODEVICEADDED:
      if (!event.adevice.iscapture && audioOut_) audioOut_->DeviceAdded();
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (event.adevice.iscapture) {
        if (mic_) mic_->DeviceRemoved(event.adevice.which);
      } else if (audioOut_) {
        audioOut_->DeviceRemoved(event.adevice.which);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPaused(engine, true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPaused(engine, false);
          RedrawNextFrame();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          // Uncovered: what the window showed may be gone.
          RedrawNextFrame();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void DesktopPlatform::PollInput(host::Engine& engine) {
  frameStart_ = SteadySeconds();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, engine);
  platform::render::HandOverInput(engine.Input(), touches_, keys_, typed_);
  if (mic_) mic_->Tick();
  ReapLinkOpeners();
  if (quit_) engine.RequestQuit();
}

void DesktopPlatform::Present(host::Engine&) {
  if (!renderer_ || !ui_) return;
  // An unchanged frame is not presented: the window keeps showing the same picture, and the
  // GL driver (often software on a desktop without a GPU) does no work for it.
  if (platform::render::PresentFrame(renderer_, *ui_, drawsAtPresent_,
                                     [this] { return kept_->Present(); }))
    pacer_.Presented(frameStart_);
}

void DesktopPlatform::Frame(host::Engine& engine, double seconds) {
  engine.Frame(seconds);
}

void DesktopPlatform::RedrawNextFrame() {
  if (ui_) ui_->Invalidate();
  if (kept_) kept_->Invalidate();
}

void DesktopPlatform::Run(host::Engine& engine) {
  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod()));
  auto last = Clock::now();
  auto nextFrame = last;
  while (!engine.QuitRequested() && !quit_) {
    if (paused_) {
      // Minimised or in the background: no frames, only events.
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 100)) HandleEvent(event, engine);
      last = nextFrame = Clock::now();
      continue;
    }
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A long stall (a debugger, a dragged window) counts as one ordinary frame.
    if (dt > 0.25) dt = 1.0 / 60.0;
    Frame(engine, dt);
    // With vertical sync, presenting already waited for the display. Without it (a virtual
    // display, a driver that ignores it) wait out the rest of the display's frame here.
    nextFrame += period;
    now = Clock::now();
    if (nextFrame > now) {
      std::this_thread::sleep_until(nextFrame);
    } else if (now - nextFrame > period) {
      nextFrame = now;  // late by more than a frame: start counting again from here
    }
  }
}

}  // namespace platform::desktop
