/*
 * Builds menu elements under a parent the caller gives and hands back the object or component, so
 * the caller can link or adjust it. The larger pieces are put together from the small ones: a
 * panel from an element, a picture and a slide, a headline from two labels. The backdrop and the
 * count-down are left switched off for their owner to show, while a panel is parked at
 * kPanelHidden with its slide already set.
 */
#include "games/common/GameUi.h"

#include "core/ui/Buttons.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "games/common/CountDown.h"
#include "host/core/Engine.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi::game_ui {

host::GameObject& Element(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  return host::CreateUiElement(engine, name, parent, anchor, position, size);
}

host::Image& Picture(host::GameObject& o, host::SpriteRef sprite, bool touchable) {
  auto& image = o.AddComponent<host::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = touchable;
  return image;
}

host::SpriteRef Ui(host::Engine& engine, const char* name) {
  return engine.Service<host::SpriteLibrary>().Load("Sprite/ui", name);
}

// A label that is gone or was never linked is skipped, so callers need not check. With an empty
// text and no fallback the label is left untouched.
void SetText(const host::Ref<host::Text>& label, const std::string& text, const char* fallback) {
  host::Text* t = label.Get();
  if (!t) return;
  if (!text.empty()) {
    t->text = text;
  } else if (fallback) {
    t->text = fallback;
  }
}

host::Text& Label(host::Engine& engine, const char* name, host::GameObject& parent,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& words,
                  float fontSize, glm::vec4 color, bool bold, bool wrap) {
  host::GameObject& o = Element(engine, name, parent, anchor, position, size);
  auto& text = o.AddComponent<host::Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.color = color;
  text.fontStyle = bold ? host::FontStyle::Bold : host::FontStyle::Regular;
  text.wrap = wrap;
  // Exactly one of the two ways to fit is on: a wrapping label breaks into lines at its full font
  // size, a one-line label shrinks instead.
  text.shrinkToFit = !wrap;
  return text;
}

ShadowedLabel Headline(host::Engine& engine, const char* name, host::GameObject& parent,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       const std::string& words, float fontSize, glm::vec4 color) {
  const std::string shadowName = std::string(name) + "Shadow";
  // The shadow is created before the text because later siblings are drawn over earlier ones. Both
  // get the same words, box and font size, so a long headline shrinks equally in both; whoever
  // changes the words later must set both labels.
  host::Text& shadow =
      Label(engine, shadowName.c_str(), parent, anchor, position + glm::vec2(0.0f, -6.0f), size,
            words, fontSize, kShadow, true, false);
  host::Text& text =
      Label(engine, name, parent, anchor, position, size, words, fontSize, color, true, false);
  return {&text, &shadow};
}

host::Button& RoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, float size, host::SpriteRef icon) {
  // The icon is a child of the button and does not catch touches, so a tap on it reaches the round
  // background. It takes 0.58 of the side (a button of 150 has an icon of 87) and sits 6 units
  // above the centre.
  host::GameObject& o = Element(engine, name, parent, anchor, position, {size, size});
  auto& background = o.AddComponent<host::Image>();
  auto& button = o.AddComponent<host::Button>();
  o.AddComponent<Buttons>().background = background.RefAs<host::Image>();
  host::GameObject& mark =
      Element(engine, "Icon", o, {0.5f, 0.5f}, {0.0f, 6.0f}, glm::vec2(size * 0.58f));
  Picture(mark, std::move(icon));
  return button;
}

// Only the target and the duration are stored here; the object's present position is left as it
// is, so place the object at its waiting position first.
MoveUIelement& Slide(host::GameObject& o, glm::vec2 to, float seconds) {
  auto& slide = o.AddComponent<MoveUIelement>();
  slide.puntoFinal = to;
  slide.tiempoDeTransicion = seconds;
  return slide;
}

host::GameObject& Panel(host::Engine& engine, const char* name, host::GameObject& parent,
                        glm::vec2 size, float restY) {
  host::GameObject& o = Element(engine, name, parent, {0.5f, 0.5f}, {0.0f, kPanelHidden}, size);
  // The panel picture catches touches, so they do not fall through to what lies behind it. Sliced
  // drawing keeps the corners' shape at whatever size the panel has.
  Picture(o, Ui(engine, "ui_panel"), true).type = host::Image::Type::Sliced;
  Slide(o, {0.0f, restY}, 0.5f);
  return o;
}

host::GameObject& Ribbon(host::Engine& engine, host::GameObject& panel) {
  // Anchored to the middle of the panel's top edge and raised 20 units, so it follows the edge for
  // a panel of any height.
  host::GameObject& ribbon =
      Element(engine, "Ribbon", panel, {0.5f, 1.0f}, {0.0f, 20.0f}, {760.0f, 170.0f});
  Picture(ribbon, Ui(engine, "ui_ribbon"));
  return ribbon;
}

ProgressiveVisibility& Backdrop(host::Engine& engine, host::GameObject& canvasObject,
                                float maxAlpha) {
  host::GameObject& backdrop = host::CreateUiElement(engine, "UiBackground", canvasObject);
  backdrop.GetComponent<host::RectTransform>()->Stretch();
  auto& dim = backdrop.AddComponent<host::Image>();
  // Alpha starts at 0 so that the fade begins from a clear screen; the colour itself is fixed
  // here.
  dim.color = {0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 0.0f};
  dim.raycastTarget = false;
  auto& fade = backdrop.AddComponent<ProgressiveVisibility>();
  fade.velocity = 3.0f;
  fade.maxAlpha = maxAlpha;
  // It dims the field; the menus' panels take their own touches, and a finger already resting
  // on the field when the play begins is the game's.
  fade.shields = false;
  backdrop.SetActive(false);
  return fade;
}

CountDown& BuildCountDown(host::Engine& engine, host::GameObject& parent, float y) {
  host::SpriteLibrary& sprites = engine.Service<host::SpriteLibrary>();
  host::GameObject& o =
      Element(engine, "CountDown", parent, {0.5f, 0.5f}, {0.0f, y}, {420.0f, 420.0f});
  // The first picture is set on the image as well, so it has something to show before the count
  // changes it.
  Picture(o, sprites.Load("Sprite/drop", "drop_count_3"));
  auto& count = o.AddComponent<CountDown>();
  // The list is in the order of the count, 3, 2, 1, go; keep that order when replacing pictures.
  for (const char* name : {"drop_count_3", "drop_count_2", "drop_count_1", "drop_count_go"}) {
    count.sprites.push_back(sprites.Load("Sprite/drop", name));
  }
  o.SetActive(false);
  return count;
}

}  // namespace mochi::game_ui
