#pragma once
// The UI kit every scene builds its screens from, in reference units of the 1080 × 1920 canvas
// (y up): elements, pictures, labels (with a shadow that follows their words), round buttons,
// panels that slide in from off the screen with a ribbon across the top, the backdrop that dims
// a room behind a menu, and the count-down picture. Colours come from core/ui/Palette.h.
//
// Placement has one meaning everywhere: `anchor` is a point of the parent's box and `pivot` a
// point of the element's own box, each in fractions of its box ((0, 0) bottom left, (1, 1) top
// right), and the pivot sits `position` units from the anchor. An element given no pivot is
// placed by the point of its box at its anchor's fraction: anchored at the parent's top left
// corner, by its own top left corner; anchored in the middle, by its centre.

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/ui/Palette.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"
#include "host/render/DrawList.h"

namespace mochi {

class CountDown;
class MoveUIelement;
class ProgressiveVisibility;

namespace kit {

// [SECTION] Elements

/// The pivot of an element: a point of its own box, in fractions of it; none, the anchor's.
using Pivot = std::optional<glm::vec2>;
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};

/// The layout box of a UI element.
host::RectTransform& Box(host::GameObject& o);
/// A UI element of `size` under `parent`, its pivot `position` units from its anchor.
host::GameObject& Element(host::Engine& engine, const std::string& name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size, Pivot pivot = {});
/// A UI element filling its parent but for `insets` (left, bottom, right, top, all inward).
host::GameObject& FillingElement(host::Engine& engine, const std::string& name,
                                 host::GameObject& parent, glm::vec4 insets = glm::vec4(0.0f));

// [SECTION] Pictures

/// A sprite of the shared UI sheet ("Sprite/ui"), or of another sheet.
host::SpriteRef UiSprite(host::Engine& engine, const std::string& name);
host::SpriteRef SheetSprite(host::Engine& engine, const std::string& sheet,
                            const std::string& name);

/// Whether a picture catches the touches on it (and keeps them from what lies behind).
enum class Touches { PassThrough, Catch };
/// A picture of `sprite` on `o` (a plain colour when null).
host::Image& Picture(host::GameObject& o, host::SpriteRef sprite, Touches touches);
/// The same, nine-sliced (panels, pills, frames), tinted `colour`.
host::Image& SlicedPicture(host::GameObject& o, host::SpriteRef sprite, Touches touches,
                           glm::vec4 colour = kWhite);

// [SECTION] Labels

/// How a label's words look; the defaults are a plain text's.
struct TextLook {
  /// UI units.
  float size = 48.0f;
  glm::vec4 colour = kWhite;
  bool bold = false;
  /// Wraps at the box's width; otherwise one line.
  bool wrap = true;
  /// A line that does not wrap is drawn smaller where it is wider than its box.
  bool shrinkToFit = false;
  host::TextAnchor alignment = host::TextAnchor::MiddleCenter;
};

/// Bold words, wrapping at the box's width.
constexpr TextLook Bold(float size, glm::vec4 colour) {
  return {.size = size, .colour = colour, .bold = true};
}
/// Bold words on one line, drawn smaller where they are wider than the box (any language).
constexpr TextLook BoldLine(float size, glm::vec4 colour) {
  return {.size = size, .colour = colour, .bold = true, .wrap = false, .shrinkToFit = true};
}

/// Words on `o`, in `look`. A label never catches touches.
host::Text& AddText(host::GameObject& o, const std::string& words, const TextLook& look);
/// A text element: `Element` with `AddText` on it.
host::Text& Label(host::Engine& engine, const std::string& name, host::GameObject& parent,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& words,
                  const TextLook& look);

/// Where a label's shadow falls and in which colour.
struct Shadow {
  glm::vec2 offset{0.0f, -6.0f};
  glm::vec4 colour = kSoftShadow;
};
/// A label and its shadow: the shadow ("<name>Shadow", a LabelShadow) is its sibling, made just
/// before it so that it is drawn under it, and shows the label's words whatever they become.
struct ShadowedLabel {
  host::Text* text;
  host::Text* shadow;
};
ShadowedLabel LabelWithShadow(host::Engine& engine, const std::string& name,
                              host::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size, const std::string& words, const TextLook& look,
                              const Shadow& shadow = {});

/// Sets `label` to a localized `text`. An empty text (no language file read yet) gives
/// `fallback`, or keeps the label's own words when there is none.
void SetText(const host::Ref<host::Text>& label, const std::string& text,
             const char* fallback = nullptr);

// [SECTION] Buttons

/// How a round button is made.
struct RoundButtonOptions {
  /// The button's picture. Null: the shared skin, "normal_off" of "Sprite/normal_sprite" with
  /// "normal_on" while pressed (a Buttons component sets both as it wakes). A sprite: that
  /// picture, darkened while pressed.
  host::SpriteRef face;
  /// The icon's side, as a share of the button's, its lift above the centre (UI units) and its
  /// turn (degrees, counter-clockwise).
  float iconShare = 0.6f;
  float iconLift = 6.0f;
  float iconAngle = 0.0f;
  /// The button's pivot (placement as for Element).
  Pivot pivot;
};
struct RoundButtonParts {
  host::Button* button;
  host::Image* face;
  host::Image* icon;
};
/// A round button of side `size` with `icon` over it ("Icon", which takes no touches).
RoundButtonParts RoundButton(host::Engine& engine, const std::string& name,
                             host::GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                             float size, host::SpriteRef icon,
                             const RoundButtonOptions& options = {});

/// A pill button tinted `colour`: the shared pill (or `face`), nine-sliced; its words or its
/// icon are the caller's to add.
host::Button& PillButton(host::Engine& engine, const std::string& name, host::GameObject& parent,
                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour,
                         host::SpriteRef face = nullptr);

// [SECTION] Panels

/// Makes `o` slide to `to` in `seconds` when its MoveUIelement is told to move.
MoveUIelement& Slide(host::GameObject& o, glm::vec2 to, float seconds);
/// A panel with the shared skin (catching the touches on it), centred at `from` off the screen,
/// sliding to `to` in `seconds`.
host::GameObject& SlidingPanel(host::Engine& engine, const std::string& name,
                               host::GameObject& parent, glm::vec2 size, glm::vec2 from,
                               glm::vec2 to, float seconds);
/// The ribbon ("Ribbon") across the top edge of a panel, for its headline; `position` is its
/// middle's from the panel's top edge. It takes no touches.
host::GameObject& Ribbon(host::Engine& engine, host::GameObject& panel,
                         glm::vec2 position = {0.0f, 20.0f}, glm::vec2 size = {760.0f, 170.0f});
/// A headline on the ribbon takes this width, the ribbon's yellow face less a margin.
inline constexpr float kRibbonTextWidth = 520.0f;

/// How a backdrop dims what lies behind it.
struct BackdropOptions {
  /// Its colour; the alpha is the fade's.
  glm::vec4 colour = kPlum;
  float maxAlpha = 0.55f;
  /// Alpha units per second.
  float velocity = 2.0f;
  /// Once full it catches touches until faded out again; false: it only dims.
  bool shields = true;
  /// Its picture takes part in touches (as far as the fade lets it).
  Touches touches = Touches::PassThrough;
  /// Switched off until a menu shows it; false: on, at alpha 0.
  bool startOff = true;
};
/// The dusk behind a pop-up: on from the start, catching touches once full.
constexpr BackdropOptions PopUpBackdrop(float maxAlpha, float velocity) {
  return {.colour = kDusk,
          .maxAlpha = maxAlpha,
          .velocity = velocity,
          .touches = Touches::Catch,
          .startOff = false};
}
/// A picture over the whole of `parent` that fades in and out (ProgressiveVisibility).
ProgressiveVisibility& Backdrop(host::Engine& engine, const std::string& name,
                                host::GameObject& parent, const BackdropOptions& options);

// [SECTION] Count-down

/// The count-down picture ("CountDown", 3, 2, 1, go) centred `y` units above the middle of
/// `parent`; switched off until the play begins.
CountDown& CountDownPicture(host::Engine& engine, host::GameObject& parent, float y);

}  // namespace kit
}  // namespace mochi
