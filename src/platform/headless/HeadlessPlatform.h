#pragma once
// The headless platform: no window, no devices. Time is whatever the test steps; the OS facts
// are plain settable values; the persistent data folder is a fresh temporary folder per
// platform (removed with it) unless a folder is given.

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/media/Gallery.h"
#include "host/os/Input.h"
#include "host/os/Platform.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessCameras.h"

namespace platform::render {
class SdlRenderer;
}

namespace platform::headless {

class HeadlessOs : public host::OsDevice {
 public:
  host::SystemLanguage language = host::SystemLanguage::English;
  host::LocalDateTime now{2026, 12, 22, 10, 0, 0};
  host::ScreenInfo screen;
  /// Upright in portrait unless a test tilts the device.
  host::Acceleration acceleration;
  int sdkLevel = 0;
  bool developmentBuild = true;

  /// What the app asked of the system, in order.
  std::vector<std::string> openedUrls;
  int backgroundMoves = 0;
  int quits = 0;

  host::SystemLanguage Language() const override { return language; }
  host::LocalDateTime Now() const override { return now; }
  host::ScreenInfo Screen() const override { return screen; }
  host::Acceleration Accelerometer() const override { return acceleration; }
  int SdkLevel() const override { return sdkLevel; }
  bool IsDevelopmentBuild() const override { return developmentBuild; }
  bool OpenUrl(const std::string& url) override;
  void MoveToBackground() override { ++backgroundMoves; }
  /// Counts the request; the app then runs no more frames (HeadlessApp) and a script stops.
  void Quit() override;
  bool IsAppInstalled(const std::string& id) const override;
  /// Identifiers of the apps installed on this pretend device.
  std::set<std::string> installedApps;
};

/// A gallery and a share sheet that keep what they were given and, with a pictures folder, also
/// write it there as the desktop does (photos in a folder per album, shared pictures as PNG files
/// in "Mochi Shared"), so a scripted run can look at them. The share sheet ends a share at the
/// next frame, as a user who closes it at once. A save is done at once, or, with
/// `savesAskTheUser`, waits for the user's answer as on a platform whose sheet asks them.
class HeadlessGallery : public host::GalleryDevice {
 public:
  struct SavedImage {
    std::string album;
    std::string fileName;
    std::vector<std::uint8_t> bytes;
  };
  void SaveImage(host::Engine& engine, std::span<const std::uint8_t> bytes,
                 const std::string& album, const std::string& fileName,
                 host::GallerySaveDone onDone) override;
  void ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                  std::function<void()> onDone) override;

  /// The user's answer to the oldest save waiting for one: Saved stores it (still subject to
  /// `permissionGranted`); its outcome reaches the app at the next frame. False: none waits.
  bool AnswerSave(host::GallerySaveResult answer);
  std::size_t WaitingSaves() const { return waiting_.size(); }

  /// False: the user refuses storage access.
  bool permissionGranted = true;
  /// True: each save waits for AnswerSave (a sheet the user may close without saving).
  bool savesAskTheUser = false;
  /// Where saved and shared pictures are written too; empty: kept in memory only.
  std::filesystem::path picturesFolder;
  std::vector<SavedImage> saved;
  std::vector<std::vector<std::uint8_t>> shared;  // PNG files, in order

 private:
  host::GallerySaveResult Store(std::span<const std::uint8_t> bytes, const std::string& album,
                                const std::string& fileName);
  struct Waiting {
    host::Engine* engine = nullptr;
    SavedImage image;
    host::GallerySaveDone onDone;
  };
  std::deque<Waiting> waiting_;
};

class HeadlessPlatform : public host::Platform {
 public:
  /// An empty `persistentFolder` makes a temporary one that is removed with the platform.
  explicit HeadlessPlatform(std::filesystem::path persistentFolder = {});
  ~HeadlessPlatform() override;

  const char* Name() const override { return name.c_str(); }
  host::OsDevice& Os() override { return os; }
  std::filesystem::path PersistentDataPath() const override { return persistent_; }
  std::filesystem::path DataPath() const override { return dataPath; }
  std::filesystem::path ResourcePath() const override { return resourcePath; }
  /// A software renderer the size of `os.screen` (made again when that size changes).
  host::RenderDevice* Renderer() override;
  bool SimulatedTime() const override { return true; }
  void PollInput(host::Engine& engine) override;
  host::AudioOutputDevice* AudioOutput() override { return &audioOut; }
  host::MicrophoneDevice* Microphones() override { return &microphone; }
  host::GalleryDevice* Gallery() override { return &gallery; }
  host::CameraDevices* Cameras() override { return &cameras; }
  host::ResourcePackages* Packages() override { return packages; }

  /// What Name() says: a test may pretend to run on "android" or "ios".
  std::string name = "headless";
  HeadlessOs os;
  /// Scripted fingers (pixels, origin bottom left); they reach the engine at the next frame.
  host::TouchTracker touches;
  /// Keys and text for the next frame.
  void PressBack() { keys_.push_back({host::Key::Back, 0}); }
  void PressLetter(char letter) { keys_.push_back({host::Key::Letter, letter}); }
  void Type(std::string text) { typed_ += text; }
  std::filesystem::path dataPath;
  /// What a listener would have heard, rendered in step with the clock.
  HeadlessAudioOutput audioOut;
  /// The scripted microphone and its permission.
  ScriptedMicrophone microphone;
  HeadlessGallery gallery;
  /// The fake cameras: a back and a front one unless a test changes the list.
  HeadlessCameras cameras;
  std::filesystem::path resourcePath;
  /// Resources that arrive after the start, as a browser page's do (a test's own); none by default.
  host::ResourcePackages* packages = nullptr;

 private:
  std::filesystem::path persistent_;
  bool ownsFolder_ = false;
  std::unique_ptr<platform::render::SdlRenderer> renderer_;
  std::vector<host::KeyPress> keys_;
  std::string typed_;
};

/// A headless platform with its engine, and the frame stepping that tests and scripts use.
class HeadlessApp {
 public:
  /// The longest run asked for at once (a day of engine time), the highest frame rate, and so
  /// the most frames of one run.
  static constexpr double kMaxSeconds = 86400.0;
  static constexpr double kMaxFps = 1000.0;
  static constexpr int kMaxFrames = static_cast<int>(kMaxSeconds * kMaxFps);

  explicit HeadlessApp(std::filesystem::path persistentFolder = {});

  /// One frame of `seconds`.
  void Step(double seconds = 1.0 / 60.0) { engine.Frame(seconds); }
  /// `frames` frames at `fps`; none once the app has quit. Runs nothing (logged) when either is
  /// out of the limits above.
  void RunFrames(int frames, double fps = 60.0);
  /// The app asked the system to end it.
  bool Quit() const { return platform.os.quits > 0; }
  /// Frames at `fps` until `seconds` of engine time have passed (at least one frame). Runs
  /// nothing (logged) when either is out of the limits above.
  void RunSeconds(double seconds, double fps = 60.0);
  /// True for a frame rate in (0, kMaxFps] and seconds in [0, kMaxSeconds] (no NaN, no infinity).
  static bool ValidFps(double fps) { return fps > 0.0 && fps <= kMaxFps; }
  static bool ValidSeconds(double seconds) { return seconds >= 0.0 && seconds <= kMaxSeconds; }

  HeadlessPlatform platform;
  host::Engine engine;
};

}  // namespace platform::headless
