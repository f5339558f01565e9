/*
 * Builds UI objects by layering: Element makes a placed box, Picture and AddText put a component
 * on it, and the buttons, panels, backdrop and count-down are assembled from those. The builders
 * attach and configure components but start no movement, fade or count; the caller does that
 * through the reference or object it gets back. Siblings made later are drawn over earlier ones,
 * so the order of creation matters wherever elements overlap. Touches are decided per picture: the
 * part that should react catches them, and decoration on top lets them through.
 */
#include "core/ui/UiKit.h"

#include <utility>

#include "core/ui/Buttons.h"
#include "core/ui/CountDown.h"
#include "core/ui/LabelShadow.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "host/core/Engine.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi::kit {

// [SECTION] Elements

host::RectTransform& Box(host::GameObject& o) {
  // The object must already have a RectTransform, as those from CreateUiElement do: the result is
  // dereferenced without a check.
  return *o.GetComponent<host::RectTransform>();
}

host::GameObject& Element(host::Engine& engine, const std::string& name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size, Pivot pivot) {
  host::GameObject& o = host::CreateUiElement(engine, name, parent, anchor, position, size);
  // With no pivot given, the one that follows from the anchor stays: anchor (0, 1) and position
  // (20, -20) put the element's top left corner 20 units in and 20 down from the parent's.
  if (pivot) Box(o).pivot = *pivot;
  return o;
}

host::GameObject& FillingElement(host::Engine& engine, const std::string& name,
                                 host::GameObject& parent, glm::vec4 insets) {
  host::GameObject& o = host::CreateUiElement(engine, name, parent);
  Box(o).Stretch(insets);
  return o;
}

// [SECTION] Pictures

host::SpriteRef UiSprite(host::Engine& engine, const std::string& name) {
  return SheetSprite(engine, "Sprite/ui", name);
}

host::SpriteRef SheetSprite(host::Engine& engine, const std::string& sheet,
                            const std::string& name) {
  return engine.Service<host::SpriteLibrary>().Load(sheet, name);
}

host::Image& Picture(host::GameObject& o, host::SpriteRef sprite, Touches touches) {
  auto& image = o.AddComponent<host::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = touches == Touches::Catch;
  return image;
}

host::Image& SlicedPicture(host::GameObject& o, host::SpriteRef sprite, Touches touches,
                           glm::vec4 colour) {
  host::Image& image = Picture(o, std::move(sprite), touches);
  image.type = host::Image::Type::Sliced;
  image.color = colour;
  return image;
}

// [SECTION] Labels

namespace {

// Shared by labels and their shadows, so that both get the same size, wrapping and alignment and
// their lines break alike. A new field of TextLook has to be applied here to reach either.
void Dress(host::Text& text, const std::string& words, const TextLook& look) {
  text.text = words;
  text.fontSize = look.size;
  text.color = look.colour;
  text.fontStyle = look.bold ? host::FontStyle::Bold : host::FontStyle::Regular;
  text.wrap = look.wrap;
  text.shrinkToFit = look.shrinkToFit;
  text.alignment = look.alignment;
}

}  // namespace

host::Text& AddText(host::GameObject& o, const std::string& words, const TextLook& look) {
  auto& text = o.AddComponent<host::Text>();
  Dress(text, words, look);
  return text;
}

host::Text& Label(host::Engine& engine, const std::string& name, host::GameObject& parent,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& words,
                  const TextLook& look) {
  return AddText(Element(engine, name, parent, anchor, position, size), words, look);
}

ShadowedLabel LabelWithShadow(host::Engine& engine, const std::string& name,
                              host::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, const std::string& words, const TextLook& look,
                              const Shadow& shadow) {
  // Made before the label, since the earlier sibling is drawn underneath. With the default offset,
  // a label at (0, 100) has its shadow at (0, 94).
  host::GameObject& under =
      Element(engine, name + "Shadow", parent, anchor, position + shadow.offset, size);
  auto& copy = under.AddComponent<LabelShadow>();
  TextLook shadowLook = look;
  // Only the colour differs from the label's look.
  shadowLook.colour = shadow.colour;
  Dress(copy, words, shadowLook);
  host::Text& text = Label(engine, name, parent, anchor, position, size, words, look);
  // The link can be set only now that the label exists; through it the shadow follows later
  // changes to the words.
  copy.label = text.RefAs<host::Text>();
  return {&text, &copy};
}

void SetText(const host::Ref<host::Text>& label, const std::string& text, const char* fallback) {
  host::Text* t = label.Get();
  if (!t) return;
  // With an empty text and no fallback neither branch runs, and the label keeps its words.
  if (!text.empty()) {
    t->text = text;
  } else if (fallback) {
    t->text = fallback;
  }
}

// [SECTION] Buttons

RoundButtonParts RoundButton(host::Engine& engine, const std::string& name,
                             host::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                             float size, host::SpriteRef icon, const RoundButtonOptions& options) {
  host::GameObject& o =
      Element(engine, name, parent, anchor, position, {size, size}, options.pivot);
  // A null face selects the shared skin: the picture starts without a sprite, and the Buttons
  // component added below supplies it through its background reference.
  const bool sharedSkin = !options.face;
  host::Image& face = Picture(o, options.face, Touches::Catch);
  auto& button = o.AddComponent<host::Button>();
  if (sharedSkin) o.AddComponent<Buttons>().background = face.RefAs<host::Image>();
  // The icon's side is a share of the button's: a size of 200 with the default share of 0.6 gives
  // an icon of 120, raised by 6 units.
  host::GameObject& mark = Element(engine, "Icon", o, kCentre, {0.0f, options.iconLift},
                                   glm::vec2(size * options.iconShare));
  if (options.iconAngle != 0.0f) mark.transform.SetLocalAngleZ(options.iconAngle);
  // The icon lies over the face, so it lets touches through for the button to receive them.
  host::Image& picture = Picture(mark, std::move(icon), Touches::PassThrough);
  return {&button, &face, &picture};
}

host::Button& PillButton(host::Engine& engine, const std::string& name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour,
                         host::SpriteRef face) {
  host::GameObject& o = Element(engine, name, parent, anchor, position, size);
  // The shared pill is looked up only when the caller gives no face.
  SlicedPicture(o, face ? std::move(face) : UiSprite(engine, "ui_button_pill"), Touches::Catch,
                colour);
  return o.AddComponent<host::Button>();
}

// [SECTION] Panels

MoveUIelement& Slide(host::GameObject& o, glm::vec2 to, float seconds) {
  auto& slide = o.AddComponent<MoveUIelement>();
  // Only the end point is set here; the slide starts from where the object was placed.
  slide.puntoFinal = to;
  slide.tiempoDeTransicion = seconds;
  return slide;
}

host::GameObject& SlidingPanel(host::Engine& engine, const std::string& name,
                               host::GameObject& parent, glm::vec2 size, glm::vec2 from,
                               glm::vec2 to, float seconds) {
  // Created at its starting place, which Slide relies on as the other end of the movement.
  host::GameObject& o = Element(engine, name, parent, kCentre, from, size);
  SlicedPicture(o, UiSprite(engine, "ui_panel"), Touches::Catch);
  Slide(o, to, seconds);
  return o;
}

host::GameObject& Ribbon(host::Engine& engine, host::GameObject& panel, glm::vec2 position,
                         glm::vec2 size) {
  // Anchored at the middle of the panel's top edge with no pivot, so its own top edge is what gets
  // placed: the defaults reach from 20 units above the panel's edge to 150 below it.
  host::GameObject& ribbon = Element(engine, "Ribbon", panel, {0.5f, 1.0f}, position, size);
  Picture(ribbon, UiSprite(engine, "ui_ribbon"), Touches::PassThrough);
  return ribbon;
}

ProgressiveVisibility& Backdrop(host::Engine& engine, const std::string& name,
                                host::GameObject& parent, const BackdropOptions& options) {
  host::GameObject& backdrop = FillingElement(engine, name, parent);
  host::Image& dim = Picture(backdrop, nullptr, options.touches);
  // Starts fully transparent, leaving the alpha to the fade. At the default velocity of 2 per
  // second, the default maximum of 0.55 is reached in about 0.28 seconds.
  dim.color = WithAlpha(options.colour, 0.0f);
  auto& fade = backdrop.AddComponent<ProgressiveVisibility>();
  fade.velocity = options.velocity;
  fade.maxAlpha = options.maxAlpha;
  fade.shields = options.shields;
  // Switched off last, once the picture and the fade are set up.
  if (options.startOff) backdrop.SetActive(false);
  return fade;
}

// [SECTION] Count-down

CountDown& CountDownPicture(host::Engine& engine, host::GameObject& parent, float y) {
  host::GameObject& o = Element(engine, "CountDown", parent, kCentre, {0.0f, y}, {420.0f, 420.0f});
  Picture(o, SheetSprite(engine, "Sprite/drop", "drop_count_3"), Touches::PassThrough);
  auto& count = o.AddComponent<CountDown>();
  // The order of the names is the order of the count: 3, 2, 1, go.
  for (const char* name : {"drop_count_3", "drop_count_2", "drop_count_1", "drop_count_go"}) {
    count.sprites.push_back(SheetSprite(engine, "Sprite/drop", name));
  }
  o.SetActive(false);
  return count;
}

}  // namespace mochi::kit
