#include "photo/PhotoScene.h"

#include <string>

#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "core/ui/MessageWindow.h"
#include "core/ui/Transition.h"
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

using RoomUi::Element;
using RoomUi::Picture;
using RoomUi::RoundButton;

// Layout in reference units of the 1080 x 1920 canvas (y up). An element is placed by the point
// of its box at its anchor (a bottom-anchored button by the middle of its lower edge).
constexpr float kCornerButton = 200.0f;
constexpr glm::vec2 kCornerInset{140.0f, 150.0f};
constexpr float kShutter = 280.0f;
constexpr float kSideButton = 210.0f;
constexpr float kBottomRowY = 360.0f;  // centres of the bottom row, from the bottom edge
constexpr float kSideX = 330.0f;       // previous / next, save / share, from the middle
/// Mochi's dark plum: behind the camera picture before its first frame, and the message's text.
constexpr glm::vec4 kPlum{0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 1.0f};

/// The shutter sound, synthesised by the build into the resources; null (logged) without it.
std::shared_ptr<host::AudioClip> ShutterSound(host::Engine& engine) {
  return engine.Service<host::AudioLibrary>().Load("Sounds/photo_shutter.wav");
}

/// The lower edge of a bottom-row button of `size` whose centre is on the bottom row.
constexpr glm::vec2 BottomRow(float x, float size) {
  return {x, kBottomRowY - size / 2.0f};
}

host::Text& Label(host::GameObject& o, float size, glm::vec4 color) {
  auto& text = o.AddComponent<host::Text>();
  text.fontSize = size;
  text.fontStyle = host::FontStyle::Bold;
  text.color = color;
  return text;
}

}  // namespace

void RegisterPhotoScene(host::SceneManager& scenes) {
  scenes.Register(scenes::kPhoto, [](host::Engine& e) { BuildPhotoScene(e); });
  scenes.Register(scenes::kPostcards, [](host::Engine& e) { BuildPostcardsScene(e); });
}

void BuildPhotoScene(host::Engine& engine) {
  // [SECTION] The booth camera: it draws the camera picture and Mochi, nothing else; the buttons
  // are on an overlay canvas, so a photo holds no button.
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
      Element(engine, "NoCamera", canvasObject, {0.5f, 0.5f}, {0.0f, 80.0f}, {820.0f, 820.0f});
  auto& signPanel = Picture(engine, sign, "ui_panel");
  signPanel.type = host::Image::Type::Sliced;
  signPanel.raycastTarget = false;
  host::GameObject& signPicture =
      Element(engine, "Picture", sign, {0.5f, 0.5f}, {0.0f, 150.0f}, {360.0f, 360.0f});
  Picture(engine, signPicture, "ui_no_camera").raycastTarget = false;
  host::GameObject& signLine =
      Element(engine, "Text", sign, {0.5f, 0.0f}, {0.0f, 80.0f}, {700.0f, 220.0f});
  // The language file's line replaces it when the sign shows; two lines fit under the picture.
  Label(signLine, 60.0f, {0x7A / 255.0f, 0x28 / 255.0f, 0x43 / 255.0f, 1.0f}).text =
      "Mochi can't find a camera.";
  sign.SetActive(false);
  booth.noCameraSign = sign.GetRef();

  // [SECTION] Top block: back and the camera switch.
  host::GameObject& top = host::CreateUiElement(engine, "TopButtons", canvasObject);
  top.GetComponent<host::RectTransform>()->Stretch();
  booth.mainUi = top.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  booth.buttonBack = RoundButton(engine, "Back", top, {0.0f, 1.0f},
                                 {kCornerInset.x, -kCornerInset.y}, kCornerButton, "ui_icon_back")
                         .RefAs<host::Button>();
  booth.buttonSwitch =
      RoundButton(engine, "Switch", top, {1.0f, 1.0f}, {-kCornerInset.x, -kCornerInset.y},
                  kCornerButton, "ui_icon_switch_camera")
          .RefAs<host::Button>();

  // [SECTION] Bottom block: the shutter between previous and next; save and share in review.
  host::GameObject& bottom = host::CreateUiElement(engine, "BottomButtons", canvasObject);
  bottom.GetComponent<host::RectTransform>()->Stretch();
  booth.bottomUi = bottom.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  booth.buttonTakePhoto = RoundButton(engine, "Shutter", bottom, {0.5f, 0.0f},
                                      BottomRow(0.0f, kShutter), kShutter, "ui_icon_camera")
                              .RefAs<host::Button>();
  booth.buttonPrev =
      RoundButton(engine, "Prev", bottom, {0.5f, 0.0f}, BottomRow(-kSideX, kSideButton),
                  kSideButton, "ui_icon_arrow_right", 180.0f)
          .RefAs<host::Button>();
  booth.buttonNext = RoundButton(engine, "Next", bottom, {0.5f, 0.0f},
                                 BottomRow(kSideX, kSideButton), kSideButton, "ui_icon_arrow_right")
                         .RefAs<host::Button>();
  booth.buttonSave = RoundButton(engine, "Save", bottom, {0.5f, 0.0f},
                                 BottomRow(-kSideX * 0.6f, kShutter), kShutter, "ui_icon_save")
                         .RefAs<host::Button>();
  booth.buttonShare = RoundButton(engine, "Share", bottom, {0.5f, 0.0f},
                                  BottomRow(kSideX * 0.6f, kShutter), kShutter, "ui_icon_share")
                          .RefAs<host::Button>();

  // [SECTION] The message ("Saving your photo…", "Photo saved!"): a cream pill with the text over
  // its shadow; it fades in, stays a second and fades out.
  host::GameObject& message =
      Element(engine, "Message", canvasObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 220.0f});
  auto& pill = Picture(engine, message, "ui_button_pill");
  pill.type = host::Image::Type::Sliced;
  pill.raycastTarget = false;
  host::GameObject& shadow =
      Element(engine, "TextShadow", message, {0.5f, 0.5f}, {4.0f, -4.0f}, {820.0f, 180.0f});
  booth.messageTextShadow = Label(shadow, 58.0f, {0.0f, 0.0f, 0.0f, 0.25f}).RefAs<host::Text>();
  host::GameObject& line =
      Element(engine, "Text", message, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 180.0f});
  booth.messageText = Label(line, 58.0f, kPlum).RefAs<host::Text>();
  booth.messageWindow = message.AddComponent<MessageWindow>().RefAs<MessageWindow>();
  message.SetActive(false);

  // [SECTION] The flash, over the buttons, and the curtain over everything.
  host::GameObject& flash = host::CreateUiElement(engine, "Blink", canvasObject);
  flash.GetComponent<host::RectTransform>()->Stretch();
  auto& flashImage = flash.AddComponent<host::Image>();
  flashImage.color = {0.0f, 0.0f, 0.0f, 0.0f};
  flash.SetActive(false);
  booth.imageBlink = flashImage.RefAs<host::Image>();
  booth.cortinilla = BuildCurtain(engine, canvasObject).GetRef();
}

}  // namespace mochi
