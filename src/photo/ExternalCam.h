#pragma once
// The photo booth's controller: the live camera picture full screen with Mochi's picture over it,
// the child's gestures on Mochi, the shutter with its flash, and the review of the frozen photo,
// which is saved to the gallery or shared, or dropped with back.
//
// Modes: live (picture running; back, switch, shutter, next, previous) → shutter → flash (picture
// frozen, no buttons) → review (back, save, share) → back or share → live. Back in live mode
// closes the curtain; its EXIT goes home through "AdsScene".
//
// The camera picture is a world sprite behind Mochi, turned by the stream's own rotation angle and
// flipped when the stream says it is upside down, so it stands upright and unmirrored on every
// platform, and scaled to cover the camera's view. The booth camera draws only these two, so a
// photo (ImageProcessing::ImagePhoto) is exactly what the screen shows without its buttons.
//
// No camera (none listed, none that opens, or the last one unplugged): the picture is hidden, a
// "no camera" sign shows, the shutter and the switch are hidden; back still leaves.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/geometry/BannerManager.h"
#include "host/audio/AudioClip.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/os/GalleryDevice.h"
#include "host/os/OsDevice.h"

namespace mochi {

class MessageWindow;
class MochiPhotoImages;

class ExternalCam : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("Exit", &ExternalCam::Exit))

  /// Album and file name start of the saved photos; the quality of their JPEG.
  static constexpr const char* kAlbum = "TalkingGallery";
  static constexpr const char* kPhotoPrefix = "TalkingPhoto_";
  static constexpr int kJpegQuality = 75;

  // Scene links.
  host::Ref<host::SpriteRenderer> camImagen;
  host::Ref<MochiPhotoImages> mochiPhotoImages;
  host::Ref<host::Button> buttonSwitch, buttonTakePhoto, buttonBack, buttonSave, buttonShare,
      buttonPrev, buttonNext;
  host::Ref<host::Image> imageBlink;
  host::Ref<host::Text> messageText, messageTextShadow;
  host::Ref<MessageWindow> messageWindow;
  host::Ref<host::GameObject> cortinilla;
  /// Shown instead of the camera picture when there is no camera.
  host::Ref<host::GameObject> noCameraSign;
  /// The booth camera (its own object's camera when not set).
  host::Ref<host::Camera> photoCamera;
  /// The shutter sound's channel (its own object's when not set) and the sound.
  host::Ref<host::AudioSource> shutterSource;
  std::shared_ptr<host::AudioClip> shutterSound;

  // State.
  std::shared_ptr<host::CameraStream> webCamTexture;
  bool isFrontCam = false;
  std::string frontCamName, backCamName;
  bool isOnlyOneCam = false;
  bool isFirstTimeCameraAsign = false;
  bool isSaving = false;
  bool isSaved = false;
  bool isBlinking = false;
  bool isDarken = true;
  float blinkVelocy = 4.0f;
  glm::vec2 bounds{0.0f};
  glm::vec3 lastTouch{0.0f};
  glm::vec3 scaleLastDistance{0.0f};
  glm::vec3 rotationLastVector{0.0f};
  int getRotation = 0;
  float aspectRatioScreen = 0.0f;
  float aspectRatioAndroid = 16.0f / 9.0f;
  std::shared_ptr<host::Texture> screenshot;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Opens the camera `name` in the picture; false when there is no such name or it cannot open.
  bool AsignCamera(const std::string& name);
  void SwitchCam();
  /// Live mode: the picture runs, the live buttons show.
  void ShowTake();
  void TakePhoto();
  /// Starts the flash and plays the shutter sound.
  void PhotoBlink();
  /// Review mode: the frozen photo with back, save and share.
  void ShowSaving();
  void SavePhoto();
  void Share();
  void BackAction();
  void Next();
  void Prev();
  /// The curtain has closed: home through "AdsScene".
  void Exit();

  /// The booth has no camera to show.
  bool HasNoCamera() const { return noCamera_; }

  /// Device orientation from the accelerometer: 0 upright, 90 or −90 on a side, 180 upside down.
  static int GetRotation(host::Acceleration a);
  /// Angle of a vector for the twist: arccos(x ÷ |u|), negated when y ≥ 0 (radians).
  static float VectorAngle(glm::vec2 u);
  /// "TalkingPhoto_" + year, month, day, hour, minute, second without separators or leading
  /// zeros + ".jpg".
  static std::string PhotoFileName(const host::LocalDateTime& now);

 private:
  void BindButtons();
  void SetShown(const host::Ref<host::Button>& button, bool shown);
  void SetMessage(const std::string& text);
  /// Captures the photo (unless it is) and hands it to the gallery; the outcome goes to
  /// SaveEnded.
  void SavingPhotoToGallery();
  /// `screenshot` ← the booth camera's picture turned by `getRotation`; false (logged) without.
  bool CapturePhoto();
  /// JPEG bytes into the album; `onDone` gets the outcome (logged), Failed for no bytes.
  static void StorePhoto(host::Engine& engine, const host::Bytes& jpeg, const std::string& fileName,
                         host::GallerySaveDone onDone);
  /// Marks a save of the current photo as under way; the outcome it is to be told, which reaches
  /// SaveEnded while the booth lives.
  host::GallerySaveDone SaveEndsHere();
  /// A save of photo number `photo` has ended: saved marks the photo saved (while it is still in
  /// review) and says so; cancelled (the child closed the sheet) says nothing, so it can be saved
  /// again; refused or failed says the photo was not saved.
  void SaveEnded(host::GallerySaveResult result, unsigned photo);
  void SaveToGallery();
  /// "Saving your photo…" or "The photo was not saved.", in the message window.
  void ShowSaveResult(bool saved);
  void Gestures();
  void Move1(const host::Touch& touch);
  void Move2(const host::Touch& first, const host::Touch& second);
  void ScaleGesture(const host::Touch& first, const host::Touch& second);
  void RotateGesture(const host::Touch& first, const host::Touch& second);
  void Blink();
  glm::vec3 World(glm::vec2 screen) const;
  /// Sizes, turns and flips the picture for the open stream.
  void FitPicture();
  /// The open camera stopped delivering: another camera, else the no-camera state.
  void CameraLost();
  void ShowNoCamera();
  void ReleaseCamera();

  host::Camera* camera_ = nullptr;
  bool noCamera_ = false;
  bool leaving_ = false;
  bool closing_ = false;
  bool expectPlaying_ = false;
  /// Counts the photos (each return to live mode starts the next); a save's outcome is for one.
  unsigned photo_ = 0;
  /// A save of the current photo waits for its outcome (the platform asks the child).
  bool savePending_ = false;
};

}  // namespace mochi
