/*
 * Shows a device camera's live picture behind a Mochi overlay that fingers move, scale and turn,
 * then freezes it into a photo to save or share. It switches between live mode and review, told
 * apart by isSaving: TakePhoto pauses the stream and starts the flash, Blink runs the flash from
 * Update and ends in ShowSaving, which captures, and ShowTake goes back to live. Saves finish
 * later through callbacks that carry a Ref to the booth and the photo's number, so a late result
 * is not credited to a newer photo. While expectPlaying_ is set, a stopped stream counts as a lost
 * camera.
 */
#include "photo/ExternalCam.h"
#include "core/ui/Transition.h"

// [SECTION] Entry and exit
// [SECTION] Cameras
// [SECTION] Modes and buttons
// [SECTION] Gestures
// [SECTION] Shutter, flash, save and share

#include <cmath>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "core/ui/MessageWindow.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/image/ImageCodec.h"
#include "host/media/CameraCapture.h"
#include "host/media/Gallery.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"
#include "photo/ImageProcessing.h"
#include "photo/MochiPhotoImages.h"

namespace mochi {

namespace {

using Scene = AnalyticsManager::Scene;
using Interaction = AnalyticsManager::InteractionType;

/// Distance of the camera picture behind Mochi (world units along the view).
constexpr float kPictureDepth = 5.0f;

/// A text of the language file, or the English one before that file has been read.
std::string TextOr(const std::string& text, const char* english) {
  return text.empty() ? std::string(english) : text;
}

}  // namespace

// [SECTION] Entry and exit

void ExternalCam::Start() {
  BannerManager::Start();
  // Three sources in order: the linked camera, one on this object, the main camera. All may be
  // absent, so later uses of camera_ test it.
  camera_ = photoCamera.Get();
  if (!camera_) camera_ = GetComponent<host::Camera>();
  if (!camera_) camera_ = host::Camera::Main(GetEngine());
  if (!shutterSource) {
    if (auto* own = GetComponent<host::AudioSource>())
      shutterSource = own->RefAs<host::AudioSource>();
  }

  const host::ScreenInfo screen = GetEngine().Os().Screen();
  // Height over width, so above 1 in portrait: 1080 x 1920 gives 1.778. With a half height of 5
  // the bounds become about 2.81 by 5, the half extents of the view in world units.
  aspectRatioScreen = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  aspectRatioAndroid = 16.0f / 9.0f;
  const float half = camera_ ? camera_->orthographicSize : 5.0f;
  bounds = {half / aspectRatioScreen, half};

  const std::vector<host::CameraInfo> devices =
      GetEngine().Service<host::CameraCapture>().Devices();
  isOnlyOneCam = devices.size() == 1;
  // One name is kept per facing, and a later device replaces an earlier one with the same facing.
  for (const host::CameraInfo& device : devices) {
    (device.isFrontFacing ? frontCamName : backCamName) = device.name;
  }

  // Makes the first AsignCamera open its stream without playing it; ShowTake at the end of Start
  // does that. The flag falls only when a camera opens, so it still holds for the front camera
  // after the back one failed.
  isFirstTimeCameraAsign = true;
  if (AsignCamera(backCamName)) {
    isFrontCam = false;
  } else if (AsignCamera(frontCamName)) {
    isFrontCam = true;
  } else {
    ShowNoCamera();
  }

  BindButtons();
  EventManager::Manager().Listen(*this, Evento::EXIT);
  if (host::GameObject* curtain = cortinilla.Get()) curtain->SetActive(true);
  EventManager::Manager().Send(Evento::TRANSITION_IN);
  // Comes last because it needs the outcome of the camera search: it starts the stream and shows
  // the live buttons, or goes to the no-camera screen when noCamera_ is set.
  ShowTake();
}

// Covers a scene that goes away without Exit. After Exit there is no stream left and this does
// nothing more.
void ExternalCam::OnDestroy() {
  ReleaseCamera();
}

void ExternalCam::Exit() {
  if (leaving_) return;
  leaving_ = true;
  ReleaseCamera();
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

// The flash hides the back button, but the device's back key still arrives here. From review, back
// returns to live mode; a second press then closes the curtain. Once closing_ is set, further
// presses are ignored.
void ExternalCam::BackAction() {
  if (isBlinking) return;  // the flash ends in review; back then drops the photo
  if (isSaving) {
    ShowTake();
    return;
  }
  if (closing_) return;
  closing_ = true;
  CloseCurtain(cortinilla);
}

// [SECTION] Cameras

bool ExternalCam::AsignCamera(const std::string& name) {
  // An empty name means no device with that facing was found. It counts as a failed open, so
  // callers can go straight on to the other camera.
  if (name.empty()) return false;
  std::shared_ptr<host::CameraStream> stream = GetEngine().Service<host::CameraCapture>().Open(
      name, host::CameraCapture::kDefaultWidth, host::CameraCapture::kDefaultHeight,
      host::CameraCapture::kDefaultFps);
  if (!stream) return false;
  // Replaced only after the open succeeded; on failure the previous stream object stays in place.
  webCamTexture = std::move(stream);
  FitPicture();
  // A stream opened after the first one has no ShowTake following it, so it must be started here,
  // and expectPlaying_ is set along with it for the check in Update.
  if (isFirstTimeCameraAsign) {
    isFirstTimeCameraAsign = false;  // live mode starts it
  } else if (!webCamTexture->IsPlaying()) {
    webCamTexture->Play();
    expectPlaying_ = true;
  }
  // Each stream has its own picture sprite, so the renderer must be given the new one.
  if (host::SpriteRenderer* picture = camImagen.Get()) {
    picture->sprite = webCamTexture->PictureSprite();
    picture->Object().SetActive(true);
  }
  isFrontCam = name == frontCamName;
  return true;
}

void ExternalCam::FitPicture() {
  host::SpriteRenderer* picture = camImagen.Get();
  if (!picture || !webCamTexture || !camera_) return;
  // Brings the angle into 0 to 359. The % operator keeps the sign in C++, so -90 stays -90, and
  // adding 360 makes it 270.
  const int angle = ((webCamTexture->RotationAngle() % 360) + 360) % 360;
  // A quarter turn swaps the sides: a 640 x 480 stream at 90 degrees stands 480 wide and 640 high.
  const bool sideways = angle == 90 || angle == 270;
  const float ppu = host::kPixelsPerUnit;
  const float uprightWidth =
      static_cast<float>(sideways ? webCamTexture->Height() : webCamTexture->Width()) / ppu;
  const float uprightHeight =
      static_cast<float>(sideways ? webCamTexture->Width() : webCamTexture->Height()) / ppu;
  // orthographicSize is half the view's height. For a view of 5.625 by 10 units and an upright
  // picture of 4.8 by 6.4, the ratios are 1.17 and 1.56; the larger one wins, and the picture
  // becomes 7.5 by 10 with its sides cut off.
  const float viewHeight = 2.0f * camera_->orthographicSize;
  const float viewWidth = viewHeight / aspectRatioScreen;
  // Covers the whole view; what sticks out at two sides is cut off, as a phone's camera app does.
  const float cover = std::max(viewWidth / uprightWidth, viewHeight / uprightHeight);
  host::Transform& t = picture->GetTransform();
  t.localPosition = {0.0f, 0.0f, kPictureDepth};
  // One factor for both axes, so the quarter turn set below cannot distort the picture.
  t.localScale = {cover, cover, 1.0f};
  // The stream says how far clockwise its picture must turn to stand upright, and whether it
  // arrives upside down (undone first, in the picture's own axes).
  t.SetLocalAngleZ(-static_cast<float>(angle));
  picture->flipY = webCamTexture->IsVerticallyMirrored();
  picture->flipX = false;
}

void ExternalCam::SwitchCam() {
  if (isOnlyOneCam || noCamera_ || !webCamTexture) return;
  // Read before the switch, as the way back: when the other camera does not open, this one is
  // opened again by name.
  const std::string current = webCamTexture->DeviceName();
  webCamTexture->Stop();
  // This stop is wanted, so the check in Update must not take it for a lost camera.
  expectPlaying_ = false;
  const std::string other = isFrontCam ? backCamName : frontCamName;
  if (!AsignCamera(other)) {
    host::LogError("Photo booth: camera '" + other + "' did not open; staying on '" + current +
                   "'");
    AsignCamera(current);
  }
}

void ExternalCam::CameraLost() {
  // The name is copied first because ReleaseCamera drops the stream that holds it.
  const std::string lost = webCamTexture ? webCamTexture->DeviceName() : std::string();
  host::LogError("Photo booth: the camera '" + lost + "' stopped; looking for another one");
  ReleaseCamera();
  frontCamName.clear();
  backCamName.clear();
  int usable = 0;
  for (const host::CameraInfo& device : GetEngine().Service<host::CameraCapture>().Devices()) {
    // The system may still list the camera that just stopped; skipping it keeps the search from
    // choosing it again.
    if (device.name == lost) continue;
    (device.isFrontFacing ? frontCamName : backCamName) = device.name;
    ++usable;
  }
  isOnlyOneCam = usable == 1;
  // ShowTake does not run on this path, so AsignCamera has to start the replacement itself.
  isFirstTimeCameraAsign = false;
  // The front camera is tried only when the back one did not open.
  if (!AsignCamera(backCamName) && !AsignCamera(frontCamName)) {
    ShowNoCamera();
    return;
  }
  // The number of usable cameras may have changed, so the switch button is set again: with one
  // left there is nothing to switch to.
  SetShown(buttonSwitch, !isOnlyOneCam && !isSaving);
}

void ExternalCam::ShowNoCamera() {
  // ShowTake comes back here while noCamera_ is set, so the log line is written only the first
  // time.
  if (!noCamera_)
    host::LogError("Photo booth: no camera to show; the booth says so and only back works");
  noCamera_ = true;
  ReleaseCamera();
  if (host::SpriteRenderer* picture = camImagen.Get()) picture->Object().SetActive(false);
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get()) overlay->Object().SetActive(false);
  if (host::GameObject* sign = noCameraSign.Get()) {
    sign->SetActive(true);
    const std::string& line = DataManager::Manager().GetText().NO_CAMERA;
    // Without a line from the language file the sign keeps the text it already has.
    if (host::Text* text = sign->GetComponentInChildren<host::Text>(); text && !line.empty()) {
      text->text = line;
    }
  }
  // With isSaving off, back closes the curtain at once instead of going through ShowTake.
  isSaving = false;
  for (const auto* button :
       {&buttonSwitch, &buttonTakePhoto, &buttonSave, &buttonShare, &buttonPrev, &buttonNext}) {
    SetShown(*button, false);
  }
  SetShown(buttonBack, true);
}

// The flag goes first, so that Update never sees a released stream as a lost one. A second call
// finds no stream and changes nothing.
void ExternalCam::ReleaseCamera() {
  expectPlaying_ = false;
  if (webCamTexture) webCamTexture->Stop();
  webCamTexture.reset();
}

// [SECTION] Modes and buttons

void ExternalCam::BindButtons() {
  // Each click handler keeps a Ref and looks the booth up when clicked, so a click after the booth
  // is gone has no effect. Buttons that are not linked are skipped.
  host::Ref<ExternalCam> self = RefAs<ExternalCam>();
  auto bind = [&self](const host::Ref<host::Button>& button, void (ExternalCam::*action)()) {
    if (host::Button* b = button.Get()) {
      b->onClick.Add([self, action] {
        if (ExternalCam* booth = self.Get()) (booth->*action)();
      });
    }
  };
  bind(buttonSwitch, &ExternalCam::SwitchCam);
  bind(buttonTakePhoto, &ExternalCam::TakePhoto);
  bind(buttonBack, &ExternalCam::BackAction);
  bind(buttonSave, &ExternalCam::SavePhoto);
  bind(buttonNext, &ExternalCam::Next);
  bind(buttonPrev, &ExternalCam::Prev);
  bind(buttonShare, &ExternalCam::Share);
}

void ExternalCam::SetShown(const host::Ref<host::Button>& button, bool shown) {
  if (host::Button* b = button.Get()) b->Object().SetActive(shown);
}

void ExternalCam::ShowTake() {
  isSaving = false;
  isSaved = false;
  // If photo 3 is still being saved, this makes the current number 4, and SaveEnded then sees that
  // the result for 3 is not about the current photo.
  ++photo_;  // a save still asking the child belongs to the photo before
  savePending_ = false;
  screenshot.reset();  // the next photo is a new picture (a share in flight keeps its own)
  // A finger may be down already when live mode returns. Taking its place as the starting point
  // keeps Mochi from jumping by the way it moved while gestures were off.
  const std::vector<host::Touch> touches = GetEngine().Input().UnclaimedTouches();
  if (!touches.empty()) lastTouch = World(touches.front().position);
  if (noCamera_) {
    ShowNoCamera();
    return;
  }
  // Resumes the stream that TakePhoto paused, and from here on a stop counts as a loss again.
  if (webCamTexture) {
    webCamTexture->Play();
    expectPlaying_ = true;
  }
  SetShown(buttonBack, true);
  SetShown(buttonSwitch, !isOnlyOneCam);
  SetShown(buttonTakePhoto, true);
  SetShown(buttonNext, true);
  SetShown(buttonPrev, true);
  SetShown(buttonSave, false);
  SetShown(buttonShare, false);
}

void ExternalCam::ShowSaving() {
  // Set before the capture, and it turns gestures off in Update. A failed capture does not leave
  // review: screenshot stays null, and save and share each try to capture again.
  isSaving = true;
  // The photo is taken now, while nothing can change it (the picture is frozen, gestures are
  // off), so save and share cost no drawing in their own frames.
  CapturePhoto();
  SetShown(buttonBack, true);
  SetShown(buttonSave, true);
  SetShown(buttonShare, true);
  SetShown(buttonSwitch, false);
  SetShown(buttonTakePhoto, false);
  SetShown(buttonNext, false);
  SetShown(buttonPrev, false);
}

void ExternalCam::Next() {
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get()) overlay->Next();
}

void ExternalCam::Prev() {
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get()) overlay->Prev();
}

void ExternalCam::Update() {
  host::Engine& engine = GetEngine();
  if (engine.Input().BackPressed()) BackAction();
  // Goes before Gestures: the frame that ends the flash sets isSaving and captures, so no gesture
  // follows the capture. Until then, fingers still move Mochi during the flash.
  if (isBlinking) Blink();
  if (!isSaving && !noCamera_) Gestures();
  if (expectPlaying_ && webCamTexture && !webCamTexture->IsPlaying()) CameraLost();
}

// [SECTION] Gestures

glm::vec3 ExternalCam::World(glm::vec2 screen) const {
  // Without a camera the pixel position is passed through unchanged.
  if (!camera_) return glm::vec3(screen, 0.0f);
  return camera_->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
}

void ExternalCam::Gestures() {
  const std::vector<host::Touch> touches = GetEngine().Input().UnclaimedTouches();
  // Two fingers move, scale and turn in the same frame; a third and later ones are ignored.
  if (touches.size() == 1) {
    Move1(touches[0]);
  } else if (touches.size() >= 2) {
    Move2(touches[0], touches[1]);
    ScaleGesture(touches[0], touches[1]);
    RotateGesture(touches[0], touches[1]);
  }
}

namespace {

bool Ends(const host::Touch& t) {
  return t.phase == host::TouchPhase::Ended || t.phase == host::TouchPhase::Canceled;
}

glm::vec3 Flat(glm::vec3 v) {
  return {v.x, v.y, 0.0f};
}

}  // namespace

void ExternalCam::Move1(const host::Touch& touch) {
  const glm::vec3 p = World(touch.position);
  // Movement is passed on as a difference from the last point, so landing must reset that point;
  // the first step is then zero.
  if (touch.phase == host::TouchPhase::Began) lastTouch = p;
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get())
    overlay->Position(Flat(p - lastTouch), bounds);
  lastTouch = p;
}

void ExternalCam::Move2(const host::Touch& first, const host::Touch& second) {
  // Mochi follows the midpoint: when one finger moves 2 units and the other rests, it moves 1.
  glm::vec3 m = World((first.position + second.position) * 0.5f);
  if (first.phase == host::TouchPhase::Began || second.phase == host::TouchPhase::Began) {
    lastTouch = m;
  }
  // Lifting one finger: the other one carries on from where it is, without a jump.
  if (Ends(second)) {
    m = World(first.position);
    lastTouch = m;
  }
  if (Ends(first)) {
    m = World(second.position);
    // lastTouch now holds the finger that stays, and Move1 goes on from there next frame. If both
    // lift together, this block decides and the step is still zero.
    lastTouch = m;
  }
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get())
    overlay->Position(Flat(m - lastTouch), bounds);
  lastTouch = m;
}

void ExternalCam::ScaleGesture(const host::Touch& first, const host::Touch& second) {
  const glm::vec3 d = World(first.position) - World(second.position);
  // Either finger landing starts a new pinch (a finger put down again must not make Mochi jump).
  if (first.phase == host::TouchPhase::Began || second.phase == host::TouchPhase::Began) {
    scaleLastDistance = d;
  }
  if (MochiPhotoImages* overlay = mochiPhotoImages.Get()) {
    // Passes the change in finger distance in world units, not a ratio: from 2 to 2.5 units apart
    // gives +0.5, and a pinch that has just begun gives 0.
    overlay->Scale(glm::length(Flat(d)) - glm::length(Flat(scaleLastDistance)));
  }
  scaleLastDistance = d;
}

void ExternalCam::RotateGesture(const host::Touch& first, const host::Touch& second) {
  // Screen pixels are enough here, since only the direction between the fingers counts, not its
  // length.
  const glm::vec3 v(first.position - second.position, 0.0f);
  if (first.phase == host::TouchPhase::Began || second.phase == host::TouchPhase::Began) {
    rotationLastVector = v;
  }
  const glm::vec2 now(v);
  const glm::vec2 last(rotationLastVector);
  // Fingers on one spot have no direction: nothing to turn by.
  if (glm::length(now) > 0.0f && glm::length(last) > 0.0f) {
    if (MochiPhotoImages* overlay = mochiPhotoImages.Get()) {
      // Radians, old angle minus new one. VectorAngle gives a negative angle for positive y, so a
      // turn from (1, 0) to (0, 1) comes out as 0 - (-π/2), a positive quarter turn.
      overlay->Rotate(VectorAngle(last) - VectorAngle(now));
    }
  }
  // Stored even when the fingers met on one spot; the next frame then has no old direction and
  // turns nothing either.
  rotationLastVector = v;
}

float ExternalCam::VectorAngle(glm::vec2 u) {
  const float length = glm::length(u);
  if (length <= 0.0f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN; the clamp prevents that.
  // Together with the sign below, results run from -π up to π.
  const float angle = std::acos(std::clamp(u.x / length, -1.0f, 1.0f));
  return u.y >= 0.0f ? -angle : angle;
}

int ExternalCam::GetRotation(host::Acceleration a) {
  // The axis with the stronger pull picks the quarter turn: (0.9, -0.1) gives 90, (0.1, -0.98)
  // gives 0 and (0.1, 0.98) gives 180. Equal pulls go to the y test, and a reading of all zeros
  // gives 0.
  if (std::abs(a.x) > std::abs(a.y)) return a.x > 0.0f ? 90 : -90;
  return a.y > 0.0f ? 180 : 0;
}

// [SECTION] Shutter, flash, save and share

void ExternalCam::TakePhoto() {
  if (!webCamTexture) return;
  if (webCamTexture->IsPlaying()) {
    webCamTexture->Pause();  // the picture freezes on this frame
    // A paused stream is not a lost camera, so the check in Update is switched off together with
    // the pause.
    expectPlaying_ = false;
  } else {
    webCamTexture->Play();
    expectPlaying_ = true;
  }
  PhotoBlink();
  // No button can be pressed during the flash; ShowSaving brings back the three that review needs.
  for (const auto* button : {&buttonSwitch, &buttonTakePhoto, &buttonBack, &buttonSave,
                             &buttonShare, &buttonPrev, &buttonNext}) {
    SetShown(*button, false);
  }
  SetMessage(TextOr(DataManager::Manager().GetText().SAVING, "Saving your photo…"));
  // Read at the press, not at the capture after the flash, because the device may be turned in
  // between.
  getRotation = GetRotation(GetEngine().Os().Accelerometer());
  const MochiPhotoImages* overlay = mochiPhotoImages.Get();
  AnalyticsManager::Manager().SendInteractionEvent(
      Scene::Photos, Interaction::PhotoTaken,
      std::string(isFrontCam ? "FrontCamera" : "BackCamera") + ":Image_" +
          std::to_string(overlay ? overlay->currentImage : 0));
}

void ExternalCam::PhotoBlink() {
  if (host::Image* flash = imageBlink.Get()) {
    flash->color = {0.0f, 0.0f, 0.0f, 0.0f};
    flash->Object().SetActive(true);
  }
  if (host::AudioSource* source = shutterSource.Get()) {
    if (shutterSound) source->SetClip(shutterSound);
    source->Play();
  }
  isBlinking = true;
  // The flash runs in two halves, first to full black and then back to clear; this selects the
  // first.
  isDarken = true;
}

void ExternalCam::Blink() {
  host::Image* flash = imageBlink.Get();
  float alpha = flash ? flash->color.a : 0.0f;
  // Scaled by frame time, so the flash lasts equally long at any frame rate: a speed of 4 takes a
  // quarter of a second each way.
  const float step = blinkVelocy * GetEngine().Clock().DeltaTime();
  if (isDarken) {
    if (alpha < 1.0f) alpha += step;
    if (alpha >= 1.0f) {
      alpha = 1.0f;
      isDarken = false;
    }
  } else {
    if (alpha > 0.0f) alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      isBlinking = false;
      isDarken = true;
      if (flash) flash->Object().SetActive(false);
      // The flash is hidden and isBlinking is off by now, so back works as soon as review is
      // shown.
      ShowSaving();
    }
  }
  if (flash) flash->color.a = alpha;
}

void ExternalCam::SetMessage(const std::string& text) {
  if (host::Text* t = messageText.Get()) t->text = text;
  if (host::Text* t = messageTextShadow.Get()) t->text = text;
}

std::string ExternalCam::PhotoFileName(const host::LocalDateTime& now) {
  // The numbers are joined without padding: the month 3 is written as 3, not 03.
  return std::string(kPhotoPrefix) + std::to_string(now.year) + std::to_string(now.month) +
         std::to_string(now.day) + std::to_string(now.hour) + std::to_string(now.minute) +
         std::to_string(now.second) + ".jpg";
}

bool ExternalCam::CapturePhoto() {
  // A failed capture, or no camera, leaves null here and so also drops the picture held before.
  screenshot = camera_ ? ImageProcessing::ImagePhoto(*camera_, getRotation) : nullptr;
  if (!screenshot) host::LogError("Photo booth: the photo could not be captured; nothing saved");
  return screenshot != nullptr;
}

// Uses nothing of the booth itself, so it can finish a save after the booth is gone. An empty
// picture is answered with Failed, so the caller hears of that too.
void ExternalCam::StorePhoto(host::Engine& engine, const host::Bytes& jpeg,
                             const std::string& fileName, host::GallerySaveDone onDone) {
  if (jpeg.empty()) {
    host::LogError("Photo booth: the photo could not be encoded; nothing saved");
    onDone(host::GallerySaveResult::Failed);
    return;
  }
  host::Gallery::Save(
      engine, jpeg, kAlbum, fileName,
      [fileName, onDone = std::move(onDone)](host::GallerySaveResult result) {
        switch (result) {
          case host::GallerySaveResult::Saved:
            host::Log("Photo booth: photo " + fileName + " saved in the gallery");
            break;
          case host::GallerySaveResult::Cancelled:
            host::Log("Photo booth: the save of " + fileName + " was cancelled; nothing was saved");
            break;
          case host::GallerySaveResult::PermissionDenied:
            host::LogError("Photo booth: permission denied; the photo " + fileName +
                           " was not saved in the gallery");
            break;
          case host::GallerySaveResult::Failed:
            host::LogError("Photo booth: the gallery refused the photo " + fileName +
                           "; it was not saved");
            break;
        }
        onDone(result);
      });
}

// Marks the save as pending at once, so call it only when the returned callback will be called.
// The callback copies photo_ now, which ties the result to this photo even if live mode returns
// first.
host::GallerySaveDone ExternalCam::SaveEndsHere() {
  savePending_ = true;
  return [self = RefAs<ExternalCam>(), photo = photo_](host::GallerySaveResult result) {
    if (ExternalCam* booth = self.Get()) booth->SaveEnded(result, photo);
  };
}

void ExternalCam::SaveEnded(host::GallerySaveResult result, unsigned photo) {
  const bool thisPhoto = photo == photo_;
  if (thisPhoto) savePending_ = false;
  switch (result) {
    case host::GallerySaveResult::Saved:
      // Only the photo still in review is marked as saved; a late result for an older one still
      // shows its message.
      if (thisPhoto && isSaving) isSaved = true;
      ShowSaveResult(true);
      return;
    case host::GallerySaveResult::Cancelled:
      return;  // the child closed the sheet: nothing to say, and the photo can be saved again
    case host::GallerySaveResult::PermissionDenied:
    case host::GallerySaveResult::Failed:
      ShowSaveResult(false);
      return;
  }
}

void ExternalCam::SavingPhotoToGallery() {
  const std::string fileName = PhotoFileName(GetEngine().Os().Now());
  // Taken before the capture, so that a failed capture ends through SaveEnded like any other
  // failure and clears savePending_.
  host::GallerySaveDone done = SaveEndsHere();
  if (!screenshot && !CapturePhoto()) {
    done(host::GallerySaveResult::Failed);
    return;
  }
  StorePhoto(GetEngine(), host::EncodeJpeg(*screenshot, kJpegQuality), fileName, std::move(done));
}

void ExternalCam::ShowSaveResult(bool saved) {
  LanguageTexts& texts = DataManager::Manager().GetText();
  SetMessage(saved ? TextOr(texts.SAVING, "Saving your photo…")
                   : TextOr(texts.PHOTO_NOT_SAVED, "The photo was not saved."));
  if (MessageWindow* window = messageWindow.Get()) window->Play();
}

void ExternalCam::SaveToGallery() {
  // Pressing save again on a stored photo only repeats the message, so the gallery gets no second
  // copy.
  if (isSaved) {
    SetMessage(TextOr(DataManager::Manager().GetText().SAVED, "Photo saved!"));
    if (MessageWindow* window = messageWindow.Get()) window->Play();
    return;
  }
  if (savePending_) return;  // the platform still asks the child about this photo
  SavingPhotoToGallery();
}

void ExternalCam::SavePhoto() {
  SaveToGallery();
  AnalyticsManager::Manager().SendInteractionEvent(Scene::Photos, Interaction::ButtonPressed,
                                                   "SavePhoto");
}

void ExternalCam::Share() {
  // A photo already stored or on its way to the gallery is not stored again, only shared.
  if (!isSaved && !savePending_) {
    // Saved first, as the save button does, but encoded on the file worker like the PNG, so the
    // press costs one capture on the main thread.
    const std::string fileName = PhotoFileName(GetEngine().Os().Now());
    if (screenshot || CapturePhoto()) {
      // SaveEndsHere runs while this callback is being built, not when the JPEG is ready. That
      // matters because BackAction below moves on to the next photo number, and the result must
      // carry the old one.
      host::EncodeJpegOnWorker(
          GetEngine().FileWorker(), screenshot, kJpegQuality,
          [&engine = GetEngine(), fileName, done = SaveEndsHere()](host::Bytes jpeg) {
            // Stored even when the child has left the booth meanwhile.
            StorePhoto(engine, jpeg, fileName, done);
          });
    } else {
      ShowSaveResult(false);
    }
  }
  // The photo is shared even when the gallery refuses it: sharing needs no storage permission.
  if (screenshot) {
    host::Gallery::Share(GetEngine(), screenshot);  // encoded to PNG on the file worker
  } else {
    host::LogError("Photo booth: no photo to share");
  }
  // Has to come after the share: from review this leads to ShowTake, which resets screenshot.
  BackAction();
  AnalyticsManager::Manager().SendInteractionEvent(Scene::Photos, Interaction::ButtonPressed,
                                                   "SharePhoto");
}

}  // namespace mochi
