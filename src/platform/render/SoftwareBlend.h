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
// A copy cut by the clip is cut as SDL cuts it: unscaled, the source moves with the cut; scaled,
// the source rectangle is moved in doubles by the cut over the scale and rounded, and the part
// left is sampled as a copy of its own. A scaled copy reaching past the screen's edge is scaled
// whole first (nearest pixel, no blending) and that picture then blended unscaled, cut.

#include <cstddef>
#include <cstdint>

namespace platform::render {

struct BlendRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// How a copy is drawn: `to` is sampled from `from` over its whole size, `visible` is the part
/// of `to` drawn, and `generic` says which of SDL's two ways blends it (see above).
struct CopyPlan {
  BlendRect from, to, visible;
  bool generic = false;
};

/// How SDL's software renderer copies `src` of a picture of `picture` size onto `dst` of a
/// `screen` (0, 0, width, height) whose clip is `clip` (the screen when none), tinted unless
/// `plain`; false when nothing shows or when the source reaches outside the picture.
bool PlanCopy(BlendRect src, BlendRect dst, BlendRect picture, BlendRect screen, BlendRect clip,
              bool plain, CopyPlan& plan);

/// Draws `plan` from the ARGB8888 words `source` (`sourcePitch` words a row) onto `target`
/// with the colour `r`, `g`, `b` and alpha `a` modulation (255: none).
void DrawCopy(const std::uint32_t* source, std::size_t sourcePitch, std::uint32_t* target,
              std::size_t targetPitch, const CopyPlan& plan, std::uint8_t r, std::uint8_t g,
              std::uint8_t b, std::uint8_t a);

/// A copy turned by `angle` degrees (clockwise on the screen) about `center` (from the corner of
/// `dst`, in pixels) and flipped, as SDL 2's software renderer draws SDL_RenderCopyEx with
/// SDL_BLENDMODE_BLEND and nearest sampling: `src` scaled to `dst`'s size (nearest pixel, 16.16
/// from half a step in), turned into the box of the four turned pixel centres (floor and ceil),
/// each pixel of that box sampled in 16.16 fixed point from its centre (none where it falls
/// outside the picture), and the box then blended unscaled, cut by the clip, tinted unless
/// every modulation is 255. Here the scaled and the turned pictures are never made: each
/// pixel that shows is gathered from the source directly, a row at a time.
struct TurnedCopy {
  BlendRect src, dst;
  double angle = 0.0;
  float centerX = 0.0f, centerY = 0.0f;
  bool flipX = false, flipY = false;
};

/// Draws `copy` of the picture `source` (`picture` its size) onto `target` (`screen`, cut by
/// `clip`) with the colour and alpha modulation `r`, `g`, `b`, `a`; false, having drawn nothing,
/// for what is left to SDL: an angle that is a multiple of 90 degrees (SDL copies those by a
/// path of its own), an empty box or a source reaching outside the picture.
bool DrawTurnedCopy(const std::uint32_t* source, std::size_t sourcePitch, BlendRect picture,
                    const TurnedCopy& copy, std::uint32_t* target, std::size_t targetPitch,
                    BlendRect screen, BlendRect clip, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b, std::uint8_t a);

}  // namespace platform::render
