#pragma once
// A picture blended onto the software screen by our own loop, four pixels at a time, to the bit
// as SDL 2's software renderer blends a copy (SDL_RenderCopy with SDL_BLENDMODE_BLEND, a colour
// and an alpha modulation, scaled or not) onto an ARGB8888 surface: SDL's own loops take about
// 2 ns a pixel, which at 1080 × 1920 makes a full-screen panel cost 3-4 ms.
//
// SDL draws in two ways, and both are kept here:
// - unscaled and unmodulated: (s·a >> 8) + (d·(255 − a) >> 8) per colour, the alpha
//   (sA·255 >> 8) + (dA·(255 − a) >> 8); a fully opaque pixel is copied, a clear one skipped;
// - otherwise (scaled, or a colour or alpha other than 255): the colour and alpha modulated, the
//   colour premultiplied, then s + (255 − a)·d / 255, every division by 255 truncated; a scaled
//   copy samples the nearest source pixel in 16.16 fixed point, starting half a step in.
// Only a copy that lands wholly inside the screen (and its clip) is drawn here: SDL clips a
// scaled copy by moving its source rectangle, which samples differently.

#include <cstddef>
#include <cstdint>

namespace platform::render {

struct BlendSource {
  const std::uint32_t* pixels = nullptr;  // ARGB8888 words
  std::size_t pitch = 0;                  // words per row
  int x = 0, y = 0, w = 0, h = 0;         // the part copied
};

struct BlendTarget {
  std::uint32_t* pixels = nullptr;  // ARGB8888 words
  std::size_t pitch = 0;            // words per row
  int x = 0, y = 0, w = 0, h = 0;   // where the part lands (inside the pixels)
};

/// Blends `from` onto `to` with the colour `r`, `g`, `b` and alpha `a` modulation (255: none).
void BlendCopy(const BlendSource& from, const BlendTarget& to, std::uint8_t r, std::uint8_t g,
               std::uint8_t b, std::uint8_t a);

}  // namespace platform::render
