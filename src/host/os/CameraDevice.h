#pragma once
// The platform's cameras as the engine sees them: CameraDevices lists the cameras and opens one,
// a CameraDevice, which the engine reads once per frame on the main thread. Each platform
// supplies its CameraDevices (headless: fake cameras that draw a test picture; desktop: V4L2) or
// none.
// The app never calls these: it uses host::CameraCapture.

#include <memory>
#include <string>
#include <vector>

namespace host {

class Texture;

struct CameraInfo {
  /// Unique among the devices listed at one time; the name opens the device.
  std::string name;
  /// Faces the user (a phone's selfie camera, a laptop's built-in webcam).
  bool isFrontFacing = false;
};

enum class CameraRead {
  None,   // nothing new since the last read (or a broken picture, dropped)
  Frame,  // the picture was replaced by a newer one
  Lost,   // the device went away or failed for good; it delivers nothing more
};

/// One opened camera. It starts stopped; Start, Pause and Stop are only called on the main thread,
/// Read only while started.
class CameraDevice {
 public:
  virtual ~CameraDevice() = default;
  /// Size of the pictures the device delivers, which may differ from the size asked for. It does
  /// not change while the device exists.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// The delivered picture is upside down (the app flips what it shows).
  virtual bool VerticallyMirrored() const { return false; }
  /// Degrees clockwise the picture must be turned to stand upright: 0, 90, 180 or 270.
  virtual int RotationAngle() const { return 0; }
  /// Starts delivering pictures, or resumes after Pause or Stop. False (logged) when the device
  /// refuses or is gone.
  virtual bool Start() = 0;
  /// Stops delivering but stays ready to resume at once.
  virtual void Pause() = 0;
  /// Stops delivering and lets go of the device and its buffers (another program may take it);
  /// Start takes it again.
  virtual void Stop() = 0;
  /// Once per frame while started, never blocking: writes the newest picture that arrived since
  /// the last call into `picture` (RGB8, Width() × Height(), rows top to bottom) and drops older
  /// ones. `now` is the engine clock's unscaled time in seconds.
  virtual CameraRead Read(double now, Texture& picture) = 0;
};

/// The platform's camera system.
class CameraDevices {
 public:
  virtual ~CameraDevices() = default;
  /// The cameras present now, in the platform's order.
  virtual std::vector<CameraInfo> Devices() = 0;
  /// Opens the camera of that name, asking for `width` × `height` pictures at `fps` frames per
  /// second; the device picks what it can do nearest to that. Null (logged) when the name is
  /// unknown or the device cannot be opened.
  virtual std::unique_ptr<CameraDevice> Open(const std::string& name, int width, int height,
                                             int fps) = 0;
};

}  // namespace host
