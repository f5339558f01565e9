#pragma once
// The app's colours, one name each: the art's palette (assets/art/README.md) as the scenes' UI
// uses it. Channels are 0..1, the art's bytes over 255.

#include <glm/glm.hpp>

namespace mochi {

/// `colour` with another alpha.
constexpr glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
  return {colour.x, colour.y, colour.z, alpha};
}

/// Mochi's dark plum (eyes, line features): the ink of texts on cream, the dimming behind the
/// menus, the house ads' backdrop.
inline constexpr glm::vec4 kPlum{0x3A / 255.0f, 0x24 / 255.0f, 0x38 / 255.0f, 1.0f};
/// The mouth line's wine: headlines on ribbons, the games' numbers, the postcards' writing.
inline constexpr glm::vec4 kWine{0x7A / 255.0f, 0x28 / 255.0f, 0x43 / 255.0f, 1.0f};
/// The curtain's raspberry: accents (the collection's header, the ads' marks, the gate's title).
inline constexpr glm::vec4 kRaspberry{0xD9 / 255.0f, 0x50 / 255.0f, 0x7A / 255.0f, 1.0f};
/// Mochi's outline: the splash title.
inline constexpr glm::vec4 kRose{0xD8 / 255.0f, 0x70 / 255.0f, 0x8F / 255.0f, 1.0f};
/// Mochi's cheek blush.
inline constexpr glm::vec4 kCoral{0xFF / 255.0f, 0x7F / 255.0f, 0xA0 / 255.0f, 1.0f};
/// The icons' purple fill.
inline constexpr glm::vec4 kLavender{0x9B / 255.0f, 0x82 / 255.0f, 0xF5 / 255.0f, 1.0f};
/// The icons' purple line.
inline constexpr glm::vec4 kViolet{0x6C / 255.0f, 0x5B / 255.0f, 0xC7 / 255.0f, 1.0f};
/// The round button's mint base.
inline constexpr glm::vec4 kButtonMint{0x6F / 255.0f, 0xB8 / 255.0f, 0xAA / 255.0f, 1.0f};
/// The home room's mint wall, at its top and at its bottom.
inline constexpr glm::vec4 kWallMint{0xDD / 255.0f, 0xF3 / 255.0f, 0xEE / 255.0f, 1.0f};
inline constexpr glm::vec4 kWallMintBottom{0xC5 / 255.0f, 0xE7 / 255.0f, 0xDF / 255.0f, 1.0f};
/// The cream of frames, panels and trims.
inline constexpr glm::vec4 kCream{0xFF / 255.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1.0f};
inline constexpr glm::vec4 kSunny{0xFF / 255.0f, 0xD2 / 255.0f, 0x5A / 255.0f, 1.0f};
/// The soft shadows' brown: the games' captions; a third of it is a label's shadow.
inline constexpr glm::vec4 kBrown{0x7A / 255.0f, 0x4E / 255.0f, 0x3A / 255.0f, 1.0f};
inline constexpr glm::vec4 kSoftShadow = WithAlpha(kBrown, 0.3f);
/// The dusk behind a pop-up (the splash's questions, the parental gate), faded in over it.
inline constexpr glm::vec4 kDusk{0.16f, 0.10f, 0.20f, 0.0f};
inline constexpr glm::vec4 kWhite{1.0f};

/// The developer aids' own ink and paper: a greyer plum and a see-through cream, so that the
/// aids, drawn over any scene, never pass for a part of it.
inline constexpr glm::vec4 kDebugInk{0x4A / 255.0f, 0x3B / 255.0f, 0x52 / 255.0f, 1.0f};
inline constexpr glm::vec4 kDebugPaper{0xFF / 255.0f, 0xF8 / 255.0f, 0xF0 / 255.0f, 0.92f};

}  // namespace mochi
