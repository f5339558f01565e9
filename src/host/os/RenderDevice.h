#pragma once
// The platform's renderer as the engine sees it: it draws the render system's DrawList on the
// screen or into an off-screen picture. Each platform supplies one (headless: a software surface;
// desktop: the window) or none, where nothing is drawn.

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace host {

struct DrawList;
struct TextStyle;
class Texture;
enum class PixelFormat;

/// The platform side of drawing. All calls on the main thread.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  /// Pixel size of the screen being drawn.
  virtual glm::ivec2 ScreenSize() const = 0;
  /// Draws a frame on the screen.
  virtual void DrawScreen(const DrawList& list) = 0;
  /// Draws into an off-screen image of `size` and reads it back; null (logged) on failure.
  virtual std::shared_ptr<Texture> DrawOffscreen(const DrawList& list, glm::ivec2 size,
                                                 PixelFormat format) = 0;
  /// What the screen shows now; null where the platform cannot read it back.
  virtual std::shared_ptr<Texture> ReadScreen(PixelFormat format) = 0;
  /// Size in pixels of `text` drawn with `style` (wrapped at style.wrapWidth when set).
  virtual glm::vec2 MeasureText(const TextStyle& style, const std::string& text) = 0;
};

}  // namespace host
