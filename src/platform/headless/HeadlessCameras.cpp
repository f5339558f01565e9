/*
 * Simulates cameras whose pictures can be computed from the clock. Open copies a camera's settings
 * into a Device, which starts stopped. Start, Pause and Stop move it between states while keeping
 * the counts in a registry shared with the driver, and Read draws a picture whenever the frame
 * number has changed. The registry's owner pointer lets a device notice that its camera was
 * removed or that the driver is gone.
 */
#include "platform/headless/HeadlessCameras.h"

#include <cmath>
#include <limits>

#include "host/os/Log.h"

namespace platform::headless {

namespace {

// Uses find because the map is const here; a camera that was not counted yet reads as 0.
int Lookup(const std::map<std::string, int>& counts, const std::string& name) {
  auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}

/// The camera's own tint, from its name (FNV-1a), kept dark enough for the ramps to show.
glm::u8vec3 Tint(const std::string& name) {
  // Red and green come out in 0..127 and blue in 64..191, so the red and green ramps have at least
  // 128 levels left to climb.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return {static_cast<std::uint8_t>(h & 0x7F), static_cast<std::uint8_t>((h >> 8) & 0x7F),
          static_cast<std::uint8_t>(64 + ((h >> 16) & 0x7F))};
}

}  // namespace

// [SECTION] Device

class HeadlessCameras::Device : public host::CameraDevice {
 public:
  Device(std::shared_ptr<Registry> registry, FakeCamera camera, int width, int height, int fps)
      : registry_(std::move(registry)),
        camera_(std::move(camera)),
        width_(width),
        height_(height),
        fps_(fps) {}
  // Stopping here takes a device destroyed while started or paused out of the registry's counts.
  ~Device() override { Stop(); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool VerticallyMirrored() const override { return camera_.verticallyMirrored; }
  int RotationAngle() const override { return camera_.rotationAngle; }

  bool Start() override {
    if (state_ == State::Started) return true;
    if (!Present()) {
      host::LogError("Headless camera '" + camera_.name + "' is not connected: it cannot start");
      return false;
    }
    // A paused device is already counted as a holder, so only a start from Stopped adds one.
    // Start, Pause, Start leaves one holder and one stream.
    if (state_ == State::Stopped) ++registry_->holders[camera_.name];
    ++registry_->streaming[camera_.name];
    state_ = State::Started;
    // The first read after a start delivers at once, as a camera that is already warm.
    lastFrame_ = std::numeric_limits<std::int64_t>::min();
    return true;
  }

  void Pause() override {
    if (state_ != State::Started) return;
    --registry_->streaming[camera_.name];
    state_ = State::Paused;
  }

  void Stop() override {
    if (state_ == State::Stopped) return;
    // Pause takes back the streaming count if the device was started and does nothing if it was
    // paused, so neither count is lowered twice.
    Pause();
    --registry_->holders[camera_.name];
    state_ = State::Stopped;
  }

  host::CameraRead Read(double now, host::Texture& picture) override {
    if (state_ != State::Started) return host::CameraRead::None;
    // Losing the camera leaves the state as it is, so the device stays in the counts until it is
    // stopped or destroyed.
    if (!Present()) return host::CameraRead::Lost;
    const std::int64_t frame = FrameAt(now, fps_);
    // Several reads within one frame give one picture, and frames skipped between reads are not
    // made up for. At 30 fps, reads at 0, 1/60 and 2/60 s meet frames 0, 0 and 1, so the second
    // returns None.
    if (frame == lastFrame_) return host::CameraRead::None;
    lastFrame_ = frame;
    DrawTestPicture(camera_, frame, picture);
    return host::CameraRead::Frame;
  }

 private:
  enum class State { Stopped, Started, Paused };

  // Looks the camera up by name on each call, so a pointer into `devices` need not survive changes
  // to that list. A camera put back under the same name counts as present again.
  bool Present() const { return registry_->owner && registry_->owner->Find(camera_.name); }

  std::shared_ptr<Registry> registry_;
  FakeCamera camera_;
  int width_;
  int height_;
  int fps_;
  State state_ = State::Stopped;
  std::int64_t lastFrame_ = 0;
};

// [SECTION] Driver

HeadlessCameras::HeadlessCameras()
    : devices{{.name = "Headless Back Camera"},
              {.name = "Headless Front Camera", .isFrontFacing = true}},
      registry_(std::make_shared<Registry>()) {
  registry_->owner = this;
}

HeadlessCameras::~HeadlessCameras() {
  // Devices may outlive the driver through their share of the registry. With the owner cleared
  // they find no camera: Read reports Lost and a stopped or paused one cannot start.
  registry_->owner = nullptr;
}

std::vector<host::CameraInfo> HeadlessCameras::Devices() {
  std::vector<host::CameraInfo> list;
  for (const FakeCamera& camera : devices) list.push_back({camera.name, camera.isFrontFacing});
  return list;
}

// With duplicate names the first one wins. The pointer leads into the vector, so adding or
// removing cameras can invalidate it.
FakeCamera* HeadlessCameras::Find(const std::string& name) {
  for (FakeCamera& camera : devices) {
    if (camera.name == name) return &camera;
  }
  return nullptr;
}

std::unique_ptr<host::CameraDevice> HeadlessCameras::Open(const std::string& name, int width,
                                                          int height, int fps) {
  const FakeCamera* camera = Find(name);
  if (!camera) {
    host::LogError("Headless camera '" + name + "' does not exist");
    return nullptr;
  }
  if (camera->failsToOpen) {
    host::LogError("Headless camera '" + name + "' refused to open");
    return nullptr;
  }
  // The camera's own size applies only when both sides are set, while its rate is chosen
  // separately. A camera with width 640 and height 0 delivers the size asked for.
  const bool ownSize = camera->width > 0 && camera->height > 0;
  ++registry_->opens[name];
  return std::make_unique<Device>(registry_, *camera, ownSize ? camera->width : width,
                                  ownSize ? camera->height : height,
                                  camera->fps > 0 ? camera->fps : fps);
}

int HeadlessCameras::Opens(const std::string& name) const {
  return Lookup(registry_->opens, name);
}
int HeadlessCameras::Holders(const std::string& name) const {
  return Lookup(registry_->holders, name);
}
int HeadlessCameras::Streaming(const std::string& name) const {
  return Lookup(registry_->streaming, name);
}

// [SECTION] Test picture

std::int64_t HeadlessCameras::FrameAt(double now, int fps) {
  // The small margin keeps a clock that lands on a frame boundary by sums of 1/60 in that frame.
  return static_cast<std::int64_t>(std::floor(now * fps + 1e-6));
}

std::shared_ptr<host::Texture> HeadlessCameras::TestPicture(const FakeCamera& camera,
                                                            std::int64_t frame, int width,
                                                            int height) {
  auto picture = host::Texture::Create(width, height, host::PixelFormat::RGB8);
  if (picture) DrawTestPicture(camera, frame, *picture);
  return picture;
}

// Walks the delivered picture and works out for each pixel which point of the upright scene it
// shows. The output pointer runs on from row to row, so rows must follow each other without
// padding, in 3 or 4 channels.
void HeadlessCameras::DrawTestPicture(const FakeCamera& camera, std::int64_t frame,
                                      host::Texture& picture) {
  const int w = picture.Width(), h = picture.Height();
  // Brings negative angles and full turns into 0..359, so -90 becomes 270. Angles other than
  // quarter turns are drawn unturned.
  const int angle = ((camera.rotationAngle % 360) + 360) % 360;
  const bool quarter = angle == 90 || angle == 270;
  // The upright scene; the delivered picture is it turned counter-clockwise by `angle`.
  const int sw = quarter ? h : w, sh = quarter ? w : h;
  const glm::u8vec3 tint = Tint(camera.name);
  const int marker = std::max(1, std::min(sw, sh) / 8);
  const int barWidth = std::max(1, sw / 16);
  // The bar starts over every 64 frames, and the double modulo keeps negative frame numbers in
  // range. With a width of 1280, frame 65 puts it at 20; at frame 63 it starts at 1260 and is cut
  // off by the edge.
  const int barX = static_cast<int>(((frame % 64 + 64) % 64) * sw / 64);
  const int channels = picture.Channels();
  std::uint8_t* out = picture.Pixels().data();
  for (int y = 0; y < h; ++y) {
    // The flip comes last in delivery, so going back from delivered to upright it is undone first.
    const int ry = camera.verticallyMirrored ? h - 1 - y : y;
    for (int x = 0; x < w; ++x, out += channels) {
      int sx = x, sy = ry;
      // At 90 degrees the delivered pixel (0, h - 1) maps to the scene's (0, 0): the black corner
      // shows up at the bottom left, as a counter-clockwise turn puts it.
      switch (angle) {
        case 90:
          sx = h - 1 - ry, sy = x;
          break;
        case 180:
          sx = w - 1 - x, sy = h - 1 - ry;
          break;
        case 270:
          sx = ry, sy = w - 1 - x;
          break;
        default:
          break;
      }
      glm::u8vec3 c;
      // Tested before the bar, so the corner mark stays whole while the bar passes behind it.
      if (sx < marker && sy < marker) {
        c = {0, 0, 0};
      } else if (sx >= barX && sx < barX + barWidth) {
        c = {255, 255, 255};
      } else {
        // A red tint of 55 at the middle of a width of 200 gives 55 + 100 * 200 / 200 = 155. Since
        // sx stays below sw, the sum cannot pass 255.
        c = {static_cast<std::uint8_t>(tint.r + sx * (255 - tint.r) / sw),
             static_cast<std::uint8_t>(tint.g + sy * (255 - tint.g) / sh), tint.b};
      }
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
      if (channels == 4) out[3] = 255;
    }
  }
}

}  // namespace platform::headless
