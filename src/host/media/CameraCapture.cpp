/*
 * Turns camera devices into live textures. The capture registers a frame hook, which reads the
 * newest picture of each playing stream into that stream's texture, and a pause hook, which
 * suspends and resumes the streams. It holds them weakly, so the app's shared pointers decide how
 * long a camera stays open. A stream keeps apart what the app asked for (state_) and whether the
 * app is in the background (suspended_); it reads its device only when the first is Playing and
 * the second is false.
 */
#include "host/media/CameraCapture.h"

#include <algorithm>

#include "host/os/Log.h"

namespace host {

// [SECTION] Stream

CameraStream::CameraStream(CameraInfo info, std::unique_ptr<CameraDevice> device,
                           std::shared_ptr<Texture> picture)
    : info_(std::move(info)),
      device_(std::move(device)),
      picture_(std::move(picture)),
      sprite_(Sprite::FromTexture(picture_, "camera " + info_.name)) {}

// A paused stream still holds its device, so everything but Stopped has to let go here.
CameraStream::~CameraStream() {
  if (state_ != State::Stopped) device_->Stop();
}

void CameraStream::Play() {
  if (state_ == State::Playing) return;
  if (suspended_) {  // started when the app comes back
    state_ = State::Playing;
    return;
  }
  if (!device_->Start()) {
    LogError("Camera '" + info_.name + "' did not start: its picture stays as it is");
    // A device that refuses to resume has let go of what it held.
    if (state_ == State::Paused) device_->Stop();
    state_ = State::Stopped;
    return;
  }
  state_ = State::Playing;
}

void CameraStream::Pause() {
  if (state_ != State::Playing) return;
  // While suspended the device is already paused or was not started yet, so only the state
  // changes, and the return of the app then leaves the stream paused.
  if (!suspended_) device_->Pause();
  state_ = State::Paused;
}

void CameraStream::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (state_ != State::Playing) return;
  if (suspended) {
    device_->Pause();
    return;
  }
  // Play returns at once for a stream in state Playing, so the state steps back to Paused first.
  // Play then starts the device again, and a refusal ends in Stopped with the device released.
  state_ = State::Paused;
  Play();
}

void CameraStream::Stop() {
  if (state_ == State::Stopped) return;
  device_->Stop();
  state_ = State::Stopped;
}

void CameraStream::Pump(double now) {
  // Cleared before the early return, or a stream paused right after a picture would go on
  // reporting that picture as new.
  updated_ = false;
  if (state_ != State::Playing || suspended_) return;
  switch (device_->Read(now, *picture_)) {
    case CameraRead::None:
      break;
    case CameraRead::Frame:
      picture_->MarkChanged();
      updated_ = true;
      ++frames_;
      break;
    case CameraRead::Lost:
      LogError("Camera '" + info_.name + "' was lost: the picture stops on its last frame");
      device_->Stop();
      state_ = State::Stopped;
      break;
  }
}

// [SECTION] Capture

CameraCapture::CameraCapture(Engine& engine)
    : engine_(engine), driver_(engine_.Platform().Cameras()) {
  inputHook_ = engine_.AddFrameHook(FramePhase::Input, [this] { Pump(); });
  pauseHook_ = engine_.AddPauseHook([this](bool paused) {
    for (const auto& stream : LiveStreams()) stream->SetSuspended(paused);
  });
}

// Both hooks capture this, so they must be gone before the capture is.
CameraCapture::~CameraCapture() {
  engine_.RemoveFrameHook(inputHook_);
  engine_.RemovePauseHook(pauseHook_);
}

void CameraCapture::WarnNoCamera(const char* why) {
  // One flag serves both reasons, so whichever comes first is the only one logged, however often
  // the app asks for the list.
  if (warnedNone_) return;
  warnedNone_ = true;
  Log(std::string("No camera: ") + why);
}

std::vector<CameraInfo> CameraCapture::Devices() {
  if (!driver_) {
    WarnNoCamera("this platform has no camera system");
    return {};
  }
  std::vector<CameraInfo> list = driver_->Devices();
  if (list.empty()) WarnNoCamera("none is connected");
  return list;
}

std::shared_ptr<CameraStream> CameraCapture::Open(const std::string& name, int width, int height,
                                                  int fps) {
  if (width <= 0 || height <= 0 || fps <= 0) {
    LogError("Camera '" + name + "' not opened: it needs a positive size and frame rate");
    return nullptr;
  }
  const std::vector<CameraInfo> list = Devices();
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const CameraInfo& info) { return info.name == name; });
  if (found == list.end()) {
    LogError("Camera '" + name + "' not found: not opened");
    return nullptr;
  }
  std::unique_ptr<CameraDevice> device = driver_->Open(name, width, height, fps);
  if (!device) {
    LogError("Camera '" + name + "' could not be opened");
    return nullptr;
  }
  // The texture takes the size the device settled on: asked for 1280 x 720, a device that gives
  // 640 x 480 gets a 640 x 480 texture.
  std::shared_ptr<Texture> picture =
      Texture::Create(device->Width(), device->Height(), PixelFormat::RGB8);
  if (!picture) {
    LogError("Camera '" + name + "' not opened: it gives pictures of an impossible size");
    return nullptr;
  }
  Log("Camera '" + name + "' opened: " + std::to_string(picture->Width()) + " x " +
      std::to_string(picture->Height()) + " pixels (asked " + std::to_string(width) + " x " +
      std::to_string(height) + " at " + std::to_string(fps) + " fps)");
  auto stream = std::make_shared<CameraStream>(*found, std::move(device), std::move(picture));
  // A camera opened while the app is paused starts out suspended, so Play only notes the wish
  // until the app comes back.
  stream->SetSuspended(engine_.Paused());
  std::erase_if(streams_, [](const std::weak_ptr<CameraStream>& s) { return s.expired(); });
  streams_.push_back(stream);
  return stream;
}

std::vector<std::shared_ptr<CameraStream>> CameraCapture::LiveStreams() {
  // Held for the caller's loop: the last owner may let go of one while another is handled.
  std::vector<std::shared_ptr<CameraStream>> live;
  live.reserve(streams_.size());
  for (const auto& weak : streams_) {
    if (auto stream = weak.lock()) live.push_back(std::move(stream));
  }
  // A shorter result means that some entries had expired; only then is the list worth cleaning.
  if (live.size() != streams_.size()) {
    std::erase_if(streams_, [](const std::weak_ptr<CameraStream>& s) { return s.expired(); });
  }
  return live;
}

void CameraCapture::Pump() {
  if (streams_.empty()) return;
  const double now = engine_.Clock().UnscaledTimeDouble();
  for (const auto& stream : LiveStreams()) stream->Pump(now);
}

}  // namespace host
