#pragma once
// The desktop's cameras through Video4Linux2.
//
// Devices are the /dev/video* nodes (of an injectable folder, so tests can list an empty or fake
// one) that capture video by streaming and offer YUYV or MJPEG pictures; metadata nodes and
// infrared cameras (grey pictures only) are left out. A camera's name is its card name, with
// " (2)", " (3)" … after the first when several cameras share one.
//
// Facing. Exactly one camera faces the user: the first whose card name says it is built in
// ("Integrated", "Built-in", "Internal", "FaceTime"), else the first camera of the list (a desktop
// webcam sits on the screen, looking at the user). Every other camera counts as back-facing, so
// a laptop with a USB camera plugged in has one of each and the app can switch between them.
//
// Pictures come as the camera sees them: upright, not mirrored (rotation 0); a selfie-style
// mirror image is the app's choice.
//
// Streaming. Opening negotiates the format (ChooseFormat) and the frame rate and keeps the node
// open; Start maps four buffers and starts streaming; Read runs on the main thread once per frame
// and dequeues without blocking (the node is non-blocking): every picture that arrived since the
// last frame is handed back at once, and only the newest is converted. Pause ends streaming and
// keeps the buffers; Stop unmaps them and closes the node (the camera's light goes off). A camera
// that vanishes (ENODEV) is reported lost; one that sends nothing but broken pictures for three
// seconds too. A broken picture is dropped with a log line (the first of each run of them) and
// the previous picture stays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/os/CameraDevice.h"

namespace platform::desktop {

/// The system calls the cameras make: the real ones by default, a stand-in kernel in tests.
/// Failures return -1 (MAP_FAILED for Map) with errno set, as the calls themselves do.
class V4l2System {
 public:
  virtual ~V4l2System() = default;
  /// Opens a node for reading and writing without blocking.
  virtual int Open(const std::filesystem::path& path);
  /// The request, retried while a signal interrupts it.
  virtual int Ioctl(int fd, unsigned long request, void* arg);
  virtual void* Map(int fd, std::size_t length, std::uint32_t offset);
  virtual void Unmap(void* start, std::size_t length);
  virtual void Close(int fd);
  /// The path is a character device (false for a plain file or a folder).
  virtual bool IsDevice(const std::filesystem::path& path);
};

class V4l2Cameras : public host::CameraDevices {
 public:
  /// Buffers the driver fills in turn: enough that one is always free while the main thread
  /// converts another, few enough that a picture waits at most a frame or two.
  static constexpr int kBuffers = 4;

  explicit V4l2Cameras(std::filesystem::path folder = "/dev",
                       std::shared_ptr<V4l2System> system = std::make_shared<V4l2System>());

  std::vector<host::CameraInfo> Devices() override;
  std::unique_ptr<host::CameraDevice> Open(const std::string& name, int width, int height,
                                           int fps) override;

 private:
  /// A camera node that can be shown.
  struct Node {
    std::filesystem::path path;
    std::string card;
    host::CameraInfo info;
  };
  /// The camera nodes present now, named and with their facing.
  std::vector<Node> Scan();
  /// Logs `text` once per node for the life of the driver (a scan runs every time the list is
  /// asked for).
  void WarnOnce(const std::filesystem::path& path, const std::string& text, bool error);

  std::filesystem::path folder_;
  std::shared_ptr<V4l2System> system_;  // shared with the opened cameras, which may outlive us
  std::set<std::string> warned_;
};

}  // namespace platform::desktop
