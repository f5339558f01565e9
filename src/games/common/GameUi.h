#pragma once
// The pieces the mini-games' menus are built from, in reference units of the 1080 x 1920 canvas
// (y up): elements, pictures, labels with their shadows, round buttons with the shared skin,
// panels that slide up from below the screen with a ribbon on top, the half see-through
// backdrop behind the menus and the count-down picture; and localized words into a label.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class CountDown;
class MoveUIelement;
class ProgressiveVisibility;

namespace game_ui {

inline constexpr float kPanelHidden = -1900.0f;  // the panels' resting place, below any screen
inline constexpr float kBarHidden = 260.0f;      // the score bars', above the top edge
inline constexpr glm::vec4 kPlum{0x7A / 255.0f, 0x28 / 255.0f, 0x43 / 255.0f, 1.0f};
inline constexpr glm::vec4 kShadow{0x7A / 255.0f, 0x4E / 255.0f, 0x3A / 255.0f, 0.3f};
inline constexpr glm::vec4 kSunny{0xFF / 255.0f, 0xD2 / 255.0f, 0x5A / 255.0f, 1.0f};
inline constexpr glm::vec4 kBrown{0x7A / 255.0f, 0x4E / 255.0f, 0x3A / 255.0f, 1.0f};

/// A UI element placed by its anchor (both corners at `anchor`), position and size.
host::GameObject& Element(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A picture on `o`; `touchable` makes it catch touches.
host::Image& Picture(host::GameObject& o, host::SpriteRef sprite, bool touchable = false);
/// A sprite of the shared UI sheet.
host::SpriteRef Ui(host::Engine& engine, const char* name);

/// Sets `label` to a localized `text`. An empty text (no language file read yet) gives
/// `fallback`, or keeps the label's own words when there is none.
void SetText(const host::Ref<host::Text>& label, const std::string& text,
             const char* fallback = nullptr);

/// A text element; `wrap` breaks it onto more lines where it is wider than its box.
host::Text& Label(host::Engine& engine, const char* name, host::GameObject& parent,
                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& words,
                  float fontSize, glm::vec4 color, bool bold = true, bool wrap = true);

/// A one-line label with its shadow copy drawn first, a little lower ("<name>Shadow").
struct ShadowedLabel {
  host::Text* text;
  host::Text* shadow;
};
ShadowedLabel Headline(host::Engine& engine, const char* name, host::GameObject& parent,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       const std::string& words, float fontSize, glm::vec4 color);

/// A round button with the shared skin and an icon over it.
host::Button& RoundButton(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 anchor, glm::vec2 position, float size, host::SpriteRef icon);

/// Makes `o` slide to `to` in `seconds` when shown.
MoveUIelement& Slide(host::GameObject& o, glm::vec2 to, float seconds);

/// A panel with the shared skin, waiting below the screen and sliding up to `restY` in 0.5 s.
host::GameObject& Panel(host::Engine& engine, const char* name, host::GameObject& parent,
                        glm::vec2 size, float restY);
/// The ribbon across the top edge of a panel, for its headline.
/// A headline on the ribbon takes this width, the ribbon's yellow face less a margin: a longer
/// one is drawn smaller to stay on the face.
inline constexpr float kRibbonTextWidth = 520.0f;
host::GameObject& Ribbon(host::Engine& engine, host::GameObject& panel);

/// The backdrop behind the menus ("UiBackground", over the whole canvas): Mochi's plum, fading
/// in to `maxAlpha`; switched off until a menu shows it. It only dims: touches pass through it.
ProgressiveVisibility& Backdrop(host::Engine& engine, host::GameObject& canvasObject,
                                float maxAlpha);

/// The count-down picture ("CountDown", 3, 2, 1, go) centred `y` units above the middle;
/// switched off until the play begins.
CountDown& BuildCountDown(host::Engine& engine, host::GameObject& parent, float y);

}  // namespace game_ui
}  // namespace mochi
