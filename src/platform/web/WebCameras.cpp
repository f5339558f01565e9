/*
 * Connects the host's camera interface to the page's JavaScript. WebCameras::Open settles a
 * portrait size, has the page open a camera and wraps the number it gets back in a WebCamera,
 * which passes its calls on under that number. Pixels go the other way: the page writes RGBA into
 * the device's own buffer, and Read repacks that as RGB into the caller's picture.
 */
#include "platform/web/WebCameras.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "host/image/Texture.h"
#include "host/os/Log.h"

// The page's side: shell/mochi-phone.js (Module.mochiPhone.cameras).
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_camera_count, (), {
  var phone = Module['mochiPhone'];
  return phone ? phone.cameras.count() : 0;
});

EM_JS(int, mochi_web_camera_open, (int front, int width, int height, int fps), {
  return Module['mochiPhone'].cameras.open(front !== 0, width, height, fps);
});

EM_JS(int, mochi_web_camera_start, (int id), {
  return Module['mochiPhone'].cameras.start(id) ? 1 : 0;
});

EM_JS(void, mochi_web_camera_pause, (int id), {
  Module['mochiPhone'].cameras.pause(id);
});

EM_JS(void, mochi_web_camera_stop, (int id), {
  Module['mochiPhone'].cameras.stop(id);
});

EM_JS(void, mochi_web_camera_close, (int id), {
  Module['mochiPhone'].cameras.close(id);
});

EM_JS(int, mochi_web_camera_read, (int id, std::uint8_t* rgba), {
  return Module['mochiPhone'].cameras.read(id, rgba);
});
// clang-format on

namespace platform::web {

namespace {

class WebCamera : public host::CameraDevice {
 public:
  // The buffer is sized once, at four bytes a pixel, from the size the camera was opened with. The
  // page is given only a pointer when it reads, so the two sizes must stay equal or it would write
  // past the end.
  WebCamera(int id, int width, int height)
      : id_(id),
        width_(width),
        height_(height),
        rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}
  // The object owns the page's number: Open builds one only for a number above zero, and
  // destruction gives it back.
  ~WebCamera() override { mochi_web_camera_close(id_); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Start() override { return mochi_web_camera_start(id_) != 0; }
  void Pause() override { mochi_web_camera_pause(id_); }
  void Stop() override { mochi_web_camera_stop(id_); }

  host::CameraRead Read(double, host::Texture& picture) override {
    switch (mochi_web_camera_read(id_, rgba_.data())) {
      case 1:
        break;
      case 2:
        return host::CameraRead::Lost;
      default:
        return host::CameraRead::None;
    }
    // The loop below writes width * height * 3 bytes unchecked, so a picture of another size or
    // channel count gets no frame.
    if (picture.Width() != width_ || picture.Height() != height_ || picture.Channels() != 3) {
      return host::CameraRead::None;
    }
    std::span<std::uint8_t> out = picture.Pixels();
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    for (std::size_t i = 0; i < pixels; ++i) {
      // Pixel 1, for example, moves from bytes 4 to 6 of the buffer to bytes 3 to 5 of the
      // picture; its alpha, byte 7, is dropped.
      out[i * 3] = rgba_[i * 4];
      out[i * 3 + 1] = rgba_[i * 4 + 1];
      out[i * 3 + 2] = rgba_[i * 4 + 2];
    }
    return host::CameraRead::Frame;
  }

 private:
  int id_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;  // what the page's canvas held, RGBA, rows top to bottom
};

}  // namespace

std::vector<host::CameraInfo> WebCameras::Devices() {
  if (mochi_web_camera_count() <= 0) return {};
  return {{kBackCamera, false}, {kFrontCamera, true}};
}

std::unique_ptr<host::CameraDevice> WebCameras::Open(const std::string& name, int width, int height,
                                                     int fps) {
  const bool front = name == kFrontCamera;
  if (!front && name != kBackCamera) {
    host::LogError("Camera '" + name + "': the page has no camera of that name");
    return nullptr;
  }
  // Upright for the portrait screen, and no larger than a phone's camera delivers.
  const int shortSide = std::clamp(std::min(width, height), 16, 1080);
  // Each side is clamped by itself, so the shape can change: 4000 x 3000 becomes 1080 x 1920.
  const int longSide = std::clamp(std::max(width, height), 16, 1920);
  const int id = mochi_web_camera_open(front ? 1 : 0, shortSide, longSide, fps);
  if (id <= 0) {
    host::LogError("Camera '" + name + "': the page cannot open cameras");
    return nullptr;
  }
  return std::make_unique<WebCamera>(id, shortSide, longSide);
}

}  // namespace platform::web
