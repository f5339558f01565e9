#include <string>

#include "core/geometry/MainCamera.h"
#include "core/ui/Transition.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "photo/PhotoScene.h"
#include "photo/PostalUIController.h"
#include "photo/RoomUi.h"

namespace mochi {

namespace {

using namespace kit;
using RoomUi::RoomButton;

// Layout in reference units of the 1080 x 1920 canvas (y up). An element is placed by the point
// of its box at its anchor (a bottom-anchored button by the middle of its lower edge).
constexpr glm::vec2 kCardSize{900.0f, 1200.0f};
constexpr float kCardY = 70.0f;                // the card's centre above the middle
constexpr glm::vec2 kTextBox{760.0f, 270.0f};  // the writing strip of every postcard
constexpr float kTextY = 40.0f;                // its lower edge, from the card's bottom
constexpr float kCornerButton = 200.0f;
constexpr glm::vec2 kCornerInset{140.0f, 150.0f};
constexpr float kBottomRowY = 190.0f;  // centres of the bottom row, from the bottom edge
constexpr float kSideX = 330.0f;

}  // namespace

void BuildPostcardsScene(host::Engine& engine) {
  // [SECTION] The card camera: it draws the card canvas (picture and text field) and nothing
  // else; the buttons sit on an overlay canvas, which no capture draws.
  // The room behind the card: the home room's mint wall.
  host::Camera& camera = BuildMainCamera(engine, kWallMintBottom, {.fitReferenceFrame = false});

  host::GameObject& cardCanvasObject = host::CreateCanvas(engine, "CardCanvas");
  auto& cardCanvas = *cardCanvasObject.GetComponent<host::Canvas>();
  cardCanvas.renderMode = host::Canvas::RenderMode::ScreenSpaceCamera;
  cardCanvas.worldCamera = camera.RefAs<host::Camera>();

  host::GameObject& card =
      Element(engine, "Postcard", cardCanvasObject, kCentre, {0.0f, kCardY}, kCardSize);
  auto& cardImage = Picture(card, nullptr, Touches::PassThrough);
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  std::vector<host::SpriteRef> postcards;
  for (const char* name : kPostcardPictures) {
    if (host::SpriteRef sprite = sprites.Load("Sprite/postcards", name))
      postcards.push_back(sprite);
  }
  if (!postcards.empty()) cardImage.sprite = postcards.front();  // the pager starts on it

  host::GameObject& field =
      Element(engine, "InputText", card, {0.5f, 0.0f}, {0.0f, kTextY}, kTextBox);
  auto& fieldImage = Picture(field, nullptr, Touches::Catch);
  fieldImage.color = {1.0f, 1.0f, 1.0f, 0.0f};  // the card's own writing strip shows through
  auto& input = field.AddComponent<host::InputField>();
  input.characterLimit = 60;
  input.pressedTint = glm::vec4(1.0f);
  host::Text& text = Label(engine, "Text", field, kCentre, {0.0f, 0.0f},
                           kTextBox - glm::vec2(40.0f, 20.0f), "", Bold(64.0f, kWine));
  input.textComponent = text.RefAs<host::Text>();

  // [SECTION] The controller and the buttons, on the overlay canvas.
  host::GameObject& canvasObject = host::CreateCanvas(engine, "Canvas");
  host::Canvas& canvas = *canvasObject.GetComponent<host::Canvas>();
  canvas.sortingOrder = 1;
  host::GameObject& controllerObject = engine.CreateObject("PostalController");
  auto& controller = controllerObject.AddComponent<PostalUIController>();
  controller.canvas = canvas.RefAs<host::Canvas>();
  controller.camera = camera.RefAs<host::Camera>();
  controller.postalImages = std::move(postcards);
  controller.postalContainer = cardImage.RefAs<host::Image>();
  controller.inputText = input.RefAs<host::InputField>();
  controller.card = card.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  controller.infinitePager = false;

  host::GameObject& top = FillingElement(engine, "TopButtons", canvasObject);
  controller.mainUi = Box(top).RefAs<host::RectTransform>();
  controller.buttonBack =
      RoomButton(engine, "Back", top, {0.0f, 1.0f}, {kCornerInset.x, -kCornerInset.y},
                 kCornerButton, "ui_icon_back")
          .RefAs<host::Button>();

  host::GameObject& bottom = FillingElement(engine, "BottomButtons", canvasObject);
  controller.bottomUi = Box(bottom).RefAs<host::RectTransform>();
  controller.buttonPrevious = RoomButton(engine, "Previous", bottom, {0.5f, 0.0f},
                                         {-kSideX, kBottomRowY - kCornerButton / 2.0f},
                                         kCornerButton, "ui_icon_arrow_right", 180.0f)
                                  .RefAs<host::Button>();
  controller.buttonSend = RoomButton(engine, "Send", bottom, {0.5f, 0.0f},
                                     {0.0f, kBottomRowY - 130.0f}, 260.0f, "ui_icon_send")
                              .RefAs<host::Button>();
  controller.buttonNext =
      RoomButton(engine, "Next", bottom, {0.5f, 0.0f}, {kSideX, kBottomRowY - kCornerButton / 2.0f},
                 kCornerButton, "ui_icon_arrow_right")
          .RefAs<host::Button>();
  host::Text& countText = Label(
      engine, "CharacterCount", canvasObject, {0.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, kTextY - 6.0f},
      "", {.size = 26.0f, .bold = true, .wrap = false, .alignment = host::TextAnchor::MiddleRight});
  host::GameObject& count = countText.Object();
  controller.characterCount = countText.RefAs<host::Text>();
  count.SetActive(false);
  controller.cortinilla = BuildCurtain(engine, canvasObject).GetRef();
}

}  // namespace mochi
