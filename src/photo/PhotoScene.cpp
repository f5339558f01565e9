#include "photo/PhotoScene.h"

#include <string>

#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MessageWindow.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "host/audio/AudioLibrary.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "host/world/SpriteRenderer.h"
#include "photo/ExternalCam.h"
#include "photo/MochiPhotoImages.h"
#include "photo/RoomUi.h"

namespace mochi {

namespace {

using namespace kit;
using RoomUi::RoomButton;

// Layout in reference units of the 1080 x 1920 canvas (y up). An element is placed by the point
// of its box at its anchor (a bottom-anchored button by the middle of its lower edge).
constexpr float kCornerButton = 200.0f;
constexpr glm::vec2 kCornerInset{140.0f, 150.0f};
constexpr float kShutter = 280.0f;
constexpr float kSideButton = 210.0f;
constexpr float kBottomRowY = 360.0f;  // centres of the bottom row, from the bottom edge
constexpr float kSideX = 330.0f;       // previous / next, save / share, from the middle

/// The shutter sound, synthesised by the build into the resources; null (logged) without it.
std::shared_ptr<host::AudioClip> ShutterSound(host::Engine& engine) {
  return engine.Service<host::AudioLibrary>().Load("Sounds/photo_shutter.wav");
}

/// The lower edge of a bottom-row button of `size` whose centre is on the bottom row.
constexpr glm::vec2 BottomRow(float x, float size) {
  return {x, kBottomRowY - size / 2.0f};
}

}  // namespace

void RegisterPhotoScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kPhoto, [](host::Engine& e) { BuildPhotoScene(e); });
  scenes.Register(scenes::kPostcards, [](host::Engine& e) { BuildPostcardsScene(e); });
}

void BuildPhotoScene(host::Engine& engine) {
  // [SECTION] The booth camera: it draws the camera picture and Mochi, nothing else; the buttons
  // are on an overlay canvas, so a photo holds no button.
  // Mochi's dark plum behind the camera picture until its first frame.
  host::Camera& camera = BuildMainCamera(engine, kPlum, {.fitReferenceFrame = false});

  host::GameObject& picture = engine.CreateObject("CameraPicture");
  auto& pictureRenderer = picture.AddComponent<host::SpriteRenderer>();
  host::GameObject& mochi = engine.CreateObject("MochiPhoto");
  auto& overlay = mochi.AddComponent<MochiPhotoImages>();
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  for (const char* name : kPhotoMochiPictures)
    overlay.images.push_back(sprites.Load("Sprite/photo", name));

  // [SECTION] The controller, with the shutter sound on its object.
  host::GameObject& controllerObject = engine.CreateObject("PhotoController");
  auto& booth = controllerObject.AddComponent<ExternalCam>();
  auto& shutter = controllerObject.AddComponent<host::AudioSource>();
  booth.shutterSource = shutter.RefAs<host::AudioSource>();
  booth.shutterSound = ShutterSound(engine);
  booth.photoCamera = camera.RefAs<host::Camera>();
  booth.camImagen = pictureRenderer.RefAs<host::SpriteRenderer>();
  booth.mochiPhotoImages = overlay.RefAs<MochiPhotoImages>();

  host::GameObject& canvasObject = host::CreateCanvas(engine, "Canvas");
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();
  booth.canvas = canvas.RefAs<host::Canvas>();

  // [SECTION] The sign shown without a camera: a crossed-out camera and a line of text.
  host::GameObject& sign =
      Element(engine, "NoCamera", canvasObject, kCentre, {0.0f, 80.0f}, {820.0f, 820.0f});
  SlicedPicture(sign, UiSprite(engine, "ui_panel"), Touches::PassThrough);
  host::GameObject& signPicture =
      Element(engine, "Picture", sign, kCentre, {0.0f, 150.0f}, {360.0f, 360.0f});
  Picture(signPicture, UiSprite(engine, "ui_no_camera"), Touches::PassThrough);
  // The language file's line replaces it when the sign shows; two lines fit under the picture.
  Label(engine, "Text", sign, {0.5f, 0.0f}, {0.0f, 80.0f}, {700.0f, 220.0f},
        "Mochi can't find a camera.", Bold(60.0f, kWine));
  sign.SetActive(false);
  booth.noCameraSign = sign.GetRef();

  // [SECTION] Top block: back and the camera switch.
  host::GameObject& top = FillingElement(engine, "TopButtons", canvasObject);
  booth.mainUi = Box(top).RefAs<host::RectTransform>();
  booth.buttonBack = RoomButton(engine, "Back", top, {0.0f, 1.0f},
                                {kCornerInset.x, -kCornerInset.y}, kCornerButton, "ui_icon_back")
                         .RefAs<host::Button>();
  booth.buttonSwitch =
      RoomButton(engine, "Switch", top, {1.0f, 1.0f}, {-kCornerInset.x, -kCornerInset.y},
                 kCornerButton, "ui_icon_switch_camera")
          .RefAs<host::Button>();

  // [SECTION] Bottom block: the shutter between previous and next; save and share in review.
  host::GameObject& bottom = FillingElement(engine, "BottomButtons", canvasObject);
  booth.bottomUi = Box(bottom).RefAs<host::RectTransform>();
  booth.buttonTakePhoto = RoomButton(engine, "Shutter", bottom, {0.5f, 0.0f},
                                     BottomRow(0.0f, kShutter), kShutter, "ui_icon_camera")
                              .RefAs<host::Button>();
  booth.buttonPrev =
      RoomButton(engine, "Prev", bottom, {0.5f, 0.0f}, BottomRow(-kSideX, kSideButton), kSideButton,
                 "ui_icon_arrow_right", 180.0f)
          .RefAs<host::Button>();
  booth.buttonNext = RoomButton(engine, "Next", bottom, {0.5f, 0.0f},
                                BottomRow(kSideX, kSideButton), kSideButton, "ui_icon_arrow_right")
                         .RefAs<host::Button>();
  booth.buttonSave = RoomButton(engine, "Save", bottom, {0.5f, 0.0f},
                                BottomRow(-kSideX * 0.6f, kShutter), kShutter, "ui_icon_save")
                         .RefAs<host::Button>();
  booth.buttonShare = RoomButton(engine, "Share", bottom, {0.5f, 0.0f},
                                 BottomRow(kSideX * 0.6f, kShutter), kShutter, "ui_icon_share")
                          .RefAs<host::Button>();

  // [SECTION] The message ("Saving your photo…", "Photo saved!"): a cream pill with the text over
  // its shadow; it fades in, stays a second and fades out.
  host::GameObject& message =
      Element(engine, "Message", canvasObject, kCentre, {0.0f, 0.0f}, {880.0f, 220.0f});
  SlicedPicture(message, UiSprite(engine, "ui_button_pill"), Touches::PassThrough);
  const ShadowedLabel line = LabelWithShadow(
      engine, "Text", message, kCentre, {0.0f, 0.0f}, {820.0f, 180.0f}, "", Bold(58.0f, kPlum),
      {.offset = {4.0f, -4.0f}, .colour = {0.0f, 0.0f, 0.0f, 0.25f}});
  booth.messageTextShadow = line.shadow->RefAs<host::Text>();
  booth.messageText = line.text->RefAs<host::Text>();
  booth.messageWindow = message.AddComponent<MessageWindow>().RefAs<MessageWindow>();
  message.SetActive(false);

  // [SECTION] The flash, over the buttons, and the curtain over everything.
  host::GameObject& flash = FillingElement(engine, "Blink", canvasObject);
  auto& flashImage = Picture(flash, nullptr, Touches::Catch);
  flashImage.color = {0.0f, 0.0f, 0.0f, 0.0f};
  flash.SetActive(false);
  booth.imageBlink = flashImage.RefAs<host::Image>();
  booth.cortinilla = BuildCurtain(engine, canvasObject).GetRef();
}

}  // namespace mochi
