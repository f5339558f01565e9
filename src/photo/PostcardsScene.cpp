#include <string>

#include "core/geometry/MainCamera.h"
#include "core/ui/Transition.h"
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

using RoomUi::Element;
using RoomUi::RoundButton;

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
/// The room behind the card: the home room's mint wall.
constexpr glm::vec4 kWall{0xC5 / 255.0f, 0xE7 / 255.0f, 0xDF / 255.0f, 1.0f};
constexpr glm::vec4 kInk{0x7A / 255.0f, 0x28 / 255.0f, 0x43 / 255.0f, 1.0f};

}  // namespace

void BuildPostcardsScene(host::Engine& engine) {
  // [SECTION] The card camera: it draws the card canvas (picture and text field) and nothing
  // else; the buttons sit on an overlay canvas, which no capture draws.
  host::Camera& camera = BuildMainCamera(engine, kWall, {.fitReferenceFrame = false});

  host::GameObject& cardCanvasObject = host::CreateCanvas(engine, "CardCanvas");
  auto& cardCanvas = *cardCanvasObject.GetComponent<host::Canvas>();
  cardCanvas.renderMode = host::Canvas::RenderMode::ScreenSpaceCamera;
  cardCanvas.worldCamera = camera.RefAs<host::Camera>();

  host::GameObject& card =
      Element(engine, "Postcard", cardCanvasObject, {0.5f, 0.5f}, {0.0f, kCardY}, kCardSize);
  auto& cardImage = card.AddComponent<host::Image>();
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  std::vector<host::SpriteRef> postcards;
  for (const char* name : kPostcardPictures) {
    if (host::SpriteRef sprite = sprites.Load("Sprite/postcards", name))
      postcards.push_back(sprite);
  }
  if (!postcards.empty()) cardImage.sprite = postcards.front();  // the pager starts on it
  cardImage.raycastTarget = false;

  host::GameObject& field =
      Element(engine, "InputText", card, {0.5f, 0.0f}, {0.0f, kTextY}, kTextBox);
  auto& fieldImage = field.AddComponent<host::Image>();
  fieldImage.color = {1.0f, 1.0f, 1.0f, 0.0f};  // the card's own writing strip shows through
  auto& input = field.AddComponent<host::InputField>();
  input.characterLimit = 60;
  input.pressedTint = glm::vec4(1.0f);
  host::GameObject& textObject = Element(engine, "Text", field, {0.5f, 0.5f}, {0.0f, 0.0f},
                                         kTextBox - glm::vec2(40.0f, 20.0f));
  auto& text = textObject.AddComponent<host::Text>();
  text.fontSize = 64.0f;
  text.fontStyle = host::FontStyle::Bold;
  text.color = kInk;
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

  host::GameObject& top = host::CreateUiElement(engine, "TopButtons", canvasObject);
  top.GetComponent<host::RectTransform>()->Stretch();
  controller.mainUi = top.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  controller.buttonBack =
      RoundButton(engine, "Back", top, {0.0f, 1.0f}, {kCornerInset.x, -kCornerInset.y},
                  kCornerButton, "ui_icon_back")
          .RefAs<host::Button>();

  host::GameObject& bottom = host::CreateUiElement(engine, "BottomButtons", canvasObject);
  bottom.GetComponent<host::RectTransform>()->Stretch();
  controller.bottomUi = bottom.GetComponent<host::RectTransform>()->RefAs<host::RectTransform>();
  controller.buttonPrevious = RoundButton(engine, "Previous", bottom, {0.5f, 0.0f},
                                          {-kSideX, kBottomRowY - kCornerButton / 2.0f},
                                          kCornerButton, "ui_icon_arrow_right", 180.0f)
                                  .RefAs<host::Button>();
  controller.buttonSend = RoundButton(engine, "Send", bottom, {0.5f, 0.0f},
                                      {0.0f, kBottomRowY - 130.0f}, 260.0f, "ui_icon_send")
                              .RefAs<host::Button>();
  controller.buttonNext = RoundButton(engine, "Next", bottom, {0.5f, 0.0f},
                                      {kSideX, kBottomRowY - kCornerButton / 2.0f}, kCornerButton,
                                      "ui_icon_arrow_right")
                              .RefAs<host::Button>();
  host::GameObject& count = Element(engine, "CharacterCount", canvasObject, {0.0f, 0.0f},
                                    {0.0f, 0.0f}, {220.0f, kTextY - 6.0f});
  auto& countText = count.AddComponent<host::Text>();
  countText.fontSize = 26.0f;
  countText.fontStyle = host::FontStyle::Bold;
  countText.alignment = host::TextAnchor::MiddleRight;
  countText.wrap = false;
  controller.characterCount = countText.RefAs<host::Text>();
  count.SetActive(false);
  controller.cortinilla = BuildCurtain(engine, canvasObject).GetRef();
}

}  // namespace mochi
