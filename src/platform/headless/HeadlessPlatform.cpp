/*
 * Stands in for the operating system, gallery, share sheet and input, and drives the engine frame
 * by frame on simulated time. Requests from the app are recorded in plain fields, while scripted
 * keys, text and touches wait until input is polled. Gallery saves either finish inside the call
 * or queue until an answer is given; answered saves and shares report back through the engine's
 * main thread queue. Quitting only raises a counter, which a run of frames checks before each one.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "host/io/Files.h"
#include "host/os/Log.h"
#include "host/thread/MainThreadQueue.h"
#include "platform/render/SdlRenderer.h"

namespace platform::headless {

void HeadlessOs::Quit() {
  if (quits++ == 0) host::Log("The app quit: no more frames run");
}

bool HeadlessOs::OpenUrl(const std::string& url) {
  if (!host::IsOpenableLink(url)) return false;
  openedUrls.push_back(url);
  return true;
}

/// Writes `bytes` as `name` in `folder` (made when missing), or as "stem (2).ext" and on when the
/// name is taken; the file written, empty (logged) when it could not be.
static std::filesystem::path WritePicture(const std::filesystem::path& folder,
                                          const std::string& name,
                                          std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder / name;
  const std::filesystem::path stem = std::filesystem::path(name).stem();
  const std::filesystem::path ext = std::filesystem::path(name).extension();
  // With photo.png taken, the next names tried are photo (2).png and photo (3).png.
  for (int n = 2; std::filesystem::exists(file, ec) && n < 10000; ++n) {
    file = folder / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());
  }
  std::string error;
  if (!host::Files::WriteAtomic(file, bytes, &error)) {
    host::LogError("Gallery: could not write " + file.string() + ": " + error);
    return {};
  }
  return file;
}

bool HeadlessOs::IsAppInstalled(const std::string& id) const {
  return host::IsPlainAppId(id) && installedApps.count(id) != 0;
}

void HeadlessGallery::SaveImage(host::Engine& engine, std::span<const std::uint8_t> bytes,
                                const std::string& album, const std::string& fileName,
                                host::GallerySaveDone onDone) {
  if (savesAskTheUser) {
    host::Log("Gallery: " + fileName + " waits for the user's answer");
    // The bytes are copied because the span only borrows them, while the engine is kept as a bare
    // pointer and so must outlive the waiting save.
    waiting_.push_back(
        {&engine, {album, fileName, {bytes.begin(), bytes.end()}}, std::move(onDone)});
    return;
  }
  const host::GallerySaveResult result = Store(bytes, album, fileName);
  if (onDone) onDone(result);
}

bool HeadlessGallery::AnswerSave(host::GallerySaveResult answer) {
  if (waiting_.empty()) return false;
  Waiting save = std::move(waiting_.front());
  waiting_.pop_front();
  // Saved is only the user's consent: Store may still turn it into PermissionDenied or Failed, and
  // that outcome is what the app is told.
  if (answer == host::GallerySaveResult::Saved) {
    answer = Store(save.image.bytes, save.image.album, save.image.fileName);
  } else {
    host::Log("Gallery: " + save.image.fileName + " not saved: the user's answer");
  }
  if (save.onDone) {
    // Posted rather than called, so that onDone does not run inside the script's own call; a save
    // that waits for nobody calls it before SaveImage returns.
    save.engine->MainThread().Post([onDone = std::move(save.onDone), answer] { onDone(answer); });
  }
  return true;
}

host::GallerySaveResult HeadlessGallery::Store(std::span<const std::uint8_t> bytes,
                                               const std::string& album,
                                               const std::string& fileName) {
  if (!permissionGranted) {
    host::Log("Gallery: storage permission denied; " + fileName + " not saved");
    return host::GallerySaveResult::PermissionDenied;
  }
  // The file comes first: when it cannot be written, the image is not added to saved either. The
  // entry in saved keeps the name asked for, even if the file got a number.
  if (!picturesFolder.empty()) {
    const std::filesystem::path file = WritePicture(picturesFolder / album, fileName, bytes);
    if (file.empty()) return host::GallerySaveResult::Failed;
    host::Log("Gallery: photo saved to " + file.string());
  }
  saved.push_back({album, fileName, {bytes.begin(), bytes.end()}});
  host::Log("Gallery: saved " + album + "/" + fileName + " (" + std::to_string(bytes.size()) +
            " bytes)");
  return host::GallerySaveResult::Saved;
}

void HeadlessGallery::ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                                 std::function<void()> onDone) {
  host::Log("Share sheet: sharing a picture (" + std::to_string(png.size()) + " bytes)");
  if (!picturesFolder.empty()) {
    // Numbered before the picture is added, so the first is Mochi_1.png. A failed write does not
    // end the share: the picture is still kept and onDone still posted.
    const std::string name = "Mochi_" + std::to_string(shared.size() + 1) + ".png";
    const std::filesystem::path file = WritePicture(picturesFolder / "Mochi Shared", name, png);
    if (!file.empty()) host::Log("Share sheet: picture written to " + file.string());
  }
  shared.push_back(std::move(png));
  if (onDone) engine.MainThread().Post(std::move(onDone));
}

static std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mochi-XXXXXX").string();
  if (char* made = mkdtemp(pattern.data())) return made;
  return std::filesystem::temp_directory_path() / "mochi-data";
}

HeadlessPlatform::HeadlessPlatform(std::filesystem::path persistentFolder)
    : dataPath(MOCHI_ASSETS_DIR), resourcePath(MOCHI_RESOURCES_DIR) {
  if (persistentFolder.empty()) {
    persistent_ = MakeTempFolder();
    ownsFolder_ = true;
  } else {
    persistent_ = std::move(persistentFolder);
    std::error_code ec;
    std::filesystem::create_directories(persistent_, ec);
  }
}

host::RenderDevice* HeadlessPlatform::Renderer() {
  const glm::ivec2 size{os.screen.width, os.screen.height};
  if (!renderer_) {
    renderer_ = platform::render::SdlRenderer::CreateSoftware(size);
  } else if (renderer_->ScreenSize() != size) {
    renderer_->Resize(size);
  }
  return renderer_.get();
}

HeadlessPlatform::~HeadlessPlatform() {
  if (!ownsFolder_) return;
  std::error_code ec;
  std::filesystem::remove_all(persistent_, ec);
}

void HeadlessPlatform::PollInput(host::Engine& engine) {
  host::Input& input = engine.Input();
  input.SetTouches(touches.NextFrame());
  for (const host::KeyPress& key : keys_) input.PressKey(key);
  // Cleared once handed over, so a key press or typed text is delivered to a single frame.
  keys_.clear();
  input.Type(typed_);
  typed_.clear();
}

// The engine is built on the platform, so platform must stay declared before engine: members are
// made in that order and destroyed in reverse.
HeadlessApp::HeadlessApp(std::filesystem::path persistentFolder)
    : platform(std::move(persistentFolder)), engine(platform) {}

void HeadlessApp::RunFrames(int frames, double fps) {
  if (frames < 0 || frames > kMaxFrames || !ValidFps(fps)) {
    host::LogError("Headless run of " + std::to_string(frames) + " frames at " +
                   std::to_string(fps) + " fps refused: out of range");
    return;
  }
  for (int i = 0; i < frames && !Quit(); ++i) engine.Frame(1.0 / fps);
}

void HeadlessApp::RunSeconds(double seconds, double fps) {
  if (!ValidSeconds(seconds) || !ValidFps(fps)) {
    host::LogError("Headless run of " + std::to_string(seconds) + " s at " + std::to_string(fps) +
                   " fps refused: out of range");
    return;
  }
  // 0.07 s at 100 fps multiplies to just over 7, which would round up to 8 frames without the
  // small subtraction. Zero seconds still runs one frame, and the longest run at the highest rate
  // gives 86400000, exactly kMaxFrames.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds * fps - 1e-9)));
  RunFrames(frames, fps);
}

}  // namespace platform::headless
