#pragma once
// A window whose picture is kept while nobody uses the app, so that a frame which moves small
// parts (the dance room's marquee, Mochi breathing) is drawn only inside the rectangles that
// changed. A window's back buffer holds nothing defined after an ordinary present, so every
// frame drawn that way fills all of it; on a desktop without a GPU the GL driver fills it in
// software, several layers deep. While kept, a frame is drawn only in its changed bands, over
// what it drew before, in one of two ways:
// - GLX with GLX_MESA_copy_sub_buffer (Mesa's software GL on X among others): the frames are
//   drawn in the back buffer and only the changed rectangles are copied to the window, which
//   leaves the back buffer as it was;
// - anywhere else: the frames are drawn into a picture of the window (a target texture), copied
//   whole to the back buffer before an ordinary present.
// While someone uses the window every frame is drawn whole straight into the back buffer and
// presented as before.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/os/RenderDevice.h"
#include "host/render/DrawList.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::render {
class SdlRenderer;
}

namespace platform::desktop {

/// Where `item` can change pixels, in target pixels of a target of `size` (x, y, w, h; clipped
/// to the target, a couple of pixels of margin around it for filtering and rounding). Texts
/// that are not clipped count as the whole target (their lines may run past their box).
glm::ivec4 ItemReach(const host::DrawItem& item, glm::ivec2 size);

/// The parts of a target of `size` where `now` draws anything differently from `shown` (whose
/// items' texture versions were `versions` when drawn): a few rectangles that do not overlap,
/// none when nothing differs, the whole target when the lists hold different numbers of items.
/// Changes near each other are merged into one rectangle where that adds little area.
std::vector<glm::ivec4> ChangedBands(const host::DrawList& now, const host::DrawList& shown,
                                     const std::vector<std::uint64_t>& versions, glm::ivec2 size);

class KeptWindow : public host::RenderDevice {
 public:
  /// Draws with `ui` into `window` through `renderer` (none owned; all outlive this). `keep`
  /// says, each frame, whether the frame may be drawn over the kept picture (nobody uses the
  /// window).
  KeptWindow(SDL_Window* window, SDL_Renderer* renderer, platform::render::SdlRenderer& ui,
             std::function<bool()> keep);
  ~KeptWindow() override;
  KeptWindow(const KeptWindow&) = delete;
  KeptWindow& operator=(const KeptWindow&) = delete;

  glm::ivec2 ScreenSize() const override;
  void DrawScreen(const host::DrawList& list) override;
  std::shared_ptr<host::Texture> DrawOffscreen(const host::DrawList& list, glm::ivec2 size,
                                               host::PixelFormat format) override;
  std::shared_ptr<host::Texture> ReadScreen(host::PixelFormat format) override;
  glm::vec2 MeasureText(const host::TextStyle& style, const std::string& text) override;

  /// Presents a frame drawn over the kept picture (true), or leaves an ordinary frame to
  /// SDL_RenderPresent (false).
  bool Present();
  /// What the window shows may be lost (uncovered, shown again): the next frame is whole.
  void Invalidate() { valid_ = false; }
  /// Whether only changed rectangles are copied to the window (GLX_MESA_copy_sub_buffer).
  bool CopiesRectangles() const { return copySubBuffer_ != nullptr; }
  /// Keeps a picture of the window and copies it whole at each present, as where rectangles
  /// cannot be copied.
  void CopyWholePicture() {
    copySubBuffer_ = nullptr;
    valid_ = false;
  }
  /// Frames drawn over the kept picture only in their changed bands, and pixels so drawn.
  std::uint64_t BandFrames() const { return bandFrames_; }
  std::uint64_t BandPixels() const { return bandPixels_; }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
  /// Draws `list` over the kept picture (in `bands_`, or whole when it is not valid).
  void DrawKept(const host::DrawList& list, glm::ivec2 output);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  platform::render::SdlRenderer& ui_;
  std::function<bool()> keep_;
  // GLX: the function, display and window for copying rectangles of the back buffer.
  CopySubBuffer copySubBuffer_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  // Elsewhere: the window's picture, drawn into and copied whole at each present.
  SDL_Texture* picture_ = nullptr;
  glm::ivec2 pictureSize_{0};
  /// The frame the kept picture shows, and its items' texture versions; valid while the last
  /// frame drawn was drawn over it.
  bool valid_ = false;
  host::DrawList shown_;
  std::vector<std::uint64_t> versions_;
  std::uint64_t drawnAt_ = 0;  // the renderer's frame count after the last frame drawn over it
  /// The frame to present: drawn over the kept picture, whole or in these bands (picture
  /// pixels).
  bool toPresent_ = false;
  bool whole_ = false;
  std::vector<SDL_Rect> bands_;
  glm::ivec2 origin_{0};  // the picture's place in the window
  std::uint64_t bandFrames_ = 0;
  std::uint64_t bandPixels_ = 0;
};

}  // namespace platform::desktop
