#pragma once
// Live camera pictures for the app: the list of the device's cameras and a stream per opened
// camera, WebCamTexture-style. One CameraCapture per engine, created on first use:
//   host::CameraCapture& cameras = engine.Service<host::CameraCapture>();
//   auto stream = cameras.Open(cameras.Devices().front().name);   // 1280 × 720 at 30 fps asked
//   stream->Play();
//   image.sprite = stream->PictureSprite();                        // a UI image shows it live
//
// Pictures reach a stream on the main thread in the engine's Input phase: once per frame the
// capture asks every playing stream's device, without blocking, for the newest picture and writes
// it into the stream's texture, so the app reads a texture nobody else writes. No thread is
// involved (a camera delivers at most a few pictures per frame; see docs/ARCHITECTURE.md).
//
// No camera at all is an ordinary case: the list is empty (one log line per engine). While the
// app is paused (in the background) playing cameras are paused too and resume with the app.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/image/Texture.h"
#include "host/os/CameraDevice.h"

namespace host {

/// One opened camera. It starts stopped and holds the device until it is destroyed. Held by
/// shared pointer; it may outlive the engine (it then receives no more pictures).
class CameraStream {
 public:
  CameraStream(CameraInfo info, std::unique_ptr<CameraDevice> device,
               std::shared_ptr<Texture> picture);
  ~CameraStream();
  CameraStream(const CameraStream&) = delete;
  CameraStream& operator=(const CameraStream&) = delete;

  const std::string& DeviceName() const { return info_.name; }
  bool IsFrontFacing() const { return info_.isFrontFacing; }

  /// Starts the camera, or resumes it after Pause or Stop; the picture moves again from the next
  /// frame on. A device that refuses (or is gone) leaves the stream stopped, logged.
  void Play();
  /// Freezes the picture on the last frame; the device stays ready to resume.
  void Pause();
  /// Lets go of the device (its light goes off; another program may take it). The picture keeps
  /// the last frame until Play brings new ones.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }

  /// The delivered picture is upside down: the app should flip what it shows.
  bool IsVerticallyMirrored() const { return device_->VerticallyMirrored(); }
  /// Degrees clockwise the picture must be turned to stand upright: 0, 90, 180 or 270.
  int RotationAngle() const { return device_->RotationAngle(); }
  /// Size of the delivered picture in pixels (what the device gave, not necessarily what was
  /// asked).
  int Width() const { return picture_->Width(); }
  int Height() const { return picture_->Height(); }

  /// The newest picture, RGB8, Width() × Height(), rows top to bottom; black until the first
  /// frame. The same texture for the stream's whole life: its pixels and version change as frames
  /// arrive, so whatever shows it (a sprite, a UI image) stays live.
  std::shared_ptr<const Texture> Picture() const { return picture_; }
  /// A sprite of the whole picture, pivot in the centre, for a UI image or a world sprite.
  SpriteRef PictureSprite() const { return sprite_; }
  /// True in the frame a new picture arrived (from the Input phase until the next frame).
  bool DidUpdateThisFrame() const { return updated_; }
  /// Pictures delivered since the stream was opened.
  std::uint64_t FramesDelivered() const { return frames_; }

  /// Capture side, once per frame: takes the device's newest picture.
  void Pump(double now);
  /// Capture side: while the app is in the background a playing stream's device is paused (its
  /// light goes off) and it plays on when the app comes back. What the app asks meanwhile
  /// (Play, Pause, Stop) takes effect then.
  void SetSuspended(bool suspended);

 private:
  enum class State { Stopped, Playing, Paused };

  CameraInfo info_;
  std::unique_ptr<CameraDevice> device_;
  std::shared_ptr<Texture> picture_;
  SpriteRef sprite_;
  State state_ = State::Stopped;
  bool updated_ = false;
  bool suspended_ = false;
  std::uint64_t frames_ = 0;
};

class CameraCapture {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kDefaultFps = 30;

  /// Made on first use by Engine::Service<CameraCapture>().
  explicit CameraCapture(Engine& engine);
  ~CameraCapture();
  CameraCapture(const CameraCapture&) = delete;
  CameraCapture& operator=(const CameraCapture&) = delete;

  /// The cameras present now: name and whether each faces the user. Empty when there are none or
  /// the platform has no camera system.
  std::vector<CameraInfo> Devices();
  /// Opens the camera of that name for pictures of about `width` × `height` at `fps`, stopped
  /// (call Play). Null (logged) for an unknown name, bad arguments or a device that fails.
  std::shared_ptr<CameraStream> Open(const std::string& name, int width = kDefaultWidth,
                                     int height = kDefaultHeight, int fps = kDefaultFps);

 private:
  void Pump();
  /// Every live stream, the expired ones dropped from the list.
  std::vector<std::shared_ptr<CameraStream>> LiveStreams();
  void WarnNoCamera(const char* why);

  Engine& engine_;
  CameraDevices* driver_;
  std::vector<std::weak_ptr<CameraStream>> streams_;
  HookId inputHook_ = 0;
  HookId pauseHook_ = 0;
  bool warnedNone_ = false;
};

}  // namespace host
