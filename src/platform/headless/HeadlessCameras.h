#pragma once
// Headless cameras: a settable list of fake cameras, each drawing a deterministic moving test
// picture in step with the simulated clock while it plays.
//
// By default the list holds a back-facing and a front-facing camera, as a phone has; a test of a
// device without cameras clears it. Removing a camera from the list unplugs it: a stream open on
// it is lost at its next frame.
//
// The test picture (TestPicture) is a function of the camera's name and the frame number only,
// and the frame number of clock time t is floor(t × fps): a test knows exactly what a stream
// shows at any time. The picture is a colour ramp in the camera's own tint (red grows to the
// right, green downwards), a black square in its top left corner, and a white bar that moves a
// sixty-fourth of the width to the right each frame. The picture is delivered the way a phone's
// sensor may deliver it: turned counter-clockwise by the camera's rotation angle, then flipped
// upside down when the camera says it is mirrored; undoing both shows it upright.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/image/Texture.h"
#include "host/os/CameraDevice.h"

namespace platform::headless {

struct FakeCamera {
  std::string name;
  bool isFrontFacing = false;
  bool verticallyMirrored = false;
  /// 0, 90, 180 or 270.
  int rotationAngle = 0;
  /// Size it delivers; 0 × 0: the size asked for.
  int width = 0;
  int height = 0;
  /// Frames per second it delivers; 0: the rate asked for.
  int fps = 0;
  /// Opening it fails, as a camera taken by another app or a denied permission does.
  bool failsToOpen = false;
};

class HeadlessCameras : public host::CameraDevices {
 public:
  HeadlessCameras();
  ~HeadlessCameras() override;
  HeadlessCameras(const HeadlessCameras&) = delete;
  HeadlessCameras& operator=(const HeadlessCameras&) = delete;

  /// The cameras present. A stream keeps the settings its camera had when it was opened.
  std::vector<FakeCamera> devices;

  std::vector<host::CameraInfo> Devices() override;
  std::unique_ptr<host::CameraDevice> Open(const std::string& name, int width, int height,
                                           int fps) override;

  /// The camera of that name in the list, or null.
  FakeCamera* Find(const std::string& name);
  /// Successful opens of that camera so far.
  int Opens(const std::string& name) const;
  /// Streams of that camera that hold it (started or paused, not stopped).
  int Holders(const std::string& name) const;
  /// Streams of that camera that deliver pictures now.
  int Streaming(const std::string& name) const;

  /// Frame number of clock time `now` at `fps`.
  static std::int64_t FrameAt(double now, int fps);
  /// What the camera delivers in frame `frame`, at `width` × `height` (as delivered: turned and
  /// flipped as the camera says). RGB8.
  static std::shared_ptr<host::Texture> TestPicture(const FakeCamera& camera, std::int64_t frame,
                                                    int width, int height);
  /// Draws the same into `picture` (any size, RGB8).
  static void DrawTestPicture(const FakeCamera& camera, std::int64_t frame, host::Texture& picture);

 private:
  class Device;
  /// What open devices report back; it outlives the driver when a stream does.
  struct Registry {
    HeadlessCameras* owner = nullptr;
    std::map<std::string, int> opens, holders, streaming;
  };
  std::shared_ptr<Registry> registry_;
};

}  // namespace platform::headless
