#pragma once
// The page's cameras through getUserMedia (the page's side is shell/mochi-phone.js).
//
// A page learns which cameras a phone has, and which way each faces, only after the user has
// allowed the camera, and it asks for one by the way it faces. So the list is two cameras by
// facing, "Back camera" (facingMode environment) and "Front camera" (user), whenever the page
// knows of at least one camera; none when it knows of none, has no getUserMedia, or the user
// has refused the camera (until the browser's settings allow it again). A device with one
// camera opens that one under either name.
//
// Opening asks nothing yet; Start asks the browser for the stream (the permission prompt shows
// then) and returns at once: the picture stays black until the first frame arrives. A refused
// permission, no camera behind the name, or a track that ends makes the next Read report the
// camera lost, and a Start after a refusal fails at once (the browser would not ask again).
//
// Pictures. The stream plays in a video element of the page; each new video frame is drawn into
// a canvas of the device's size, cut to fill it (as the booth fills the screen), and copied into
// the picture. The size is the size asked turned upright (720 x 1280 for 1280 x 720): a phone
// delivers its camera upright in the way it is held, a webcam its landscape picture, and either
// cut to the portrait screen's shape loses nothing the booth would show. Pictures come as the
// camera sees them, the front camera not mirrored (rotation 0), as on the desktop.

#include <memory>
#include <string>
#include <vector>

#include "host/os/CameraDevice.h"

namespace platform::web {

class WebCameras : public host::CameraDevices {
 public:
  static constexpr const char* kBackCamera = "Back camera";
  static constexpr const char* kFrontCamera = "Front camera";

  std::vector<host::CameraInfo> Devices() override;
  std::unique_ptr<host::CameraDevice> Open(const std::string& name, int width, int height,
                                           int fps) override;
};

}  // namespace platform::web
