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
// Turned copies (DrawTurnedCopy) and meshes (DrawMesh, SDL_RenderGeometry's triangle filler) are
// drawn to the bit as SDL draws them too.

#include <cstddef>
#include <cstdint>

namespace platform::render {

struct BlendRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// How a copy is drawn: `to` is sampled from `from` over its whole size, `visible` is the part
/// of `to` drawn, and `generic` says which of SDL's two ways blends it (see above). `opaque`
/// (set by the caller, for an untinted copy planned `plain`) writes the pixels as they are, as
/// SDL copies with SDL_BLENDMODE_NONE: the same pixels sampled the same way, not blended.
struct CopyPlan {
  BlendRect from, to, visible;
  bool generic = false;
  bool opaque = false;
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

/// A corner of a triangle as SDL_RenderGeometry takes it: a position in pixels, a colour and
/// texture coordinates (0..1 across the picture).
struct MeshCorner {
  float x = 0.0f, y = 0.0f;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0.0f, v = 0.0f;
};

/// The picture a mesh is drawn from: ARGB8888 words, `pitch` words a row, `w` × `h` (the
/// uploaded texture's own size, which texture coordinates are measured across).
struct MeshPicture {
  const std::uint32_t* pixels = nullptr;
  std::size_t pitch = 0;
  int w = 0, h = 0;
  /// Whether SDL samples the texture's copies by the nearest texel (its scale mode): the
  /// rectangles SDL copies are drawn by DrawCopy only then.
  bool nearest = true;
};

/// Draws `count` corners, three a triangle, as SDL 2's software renderer draws SDL_RenderGeometry
/// (no indices) onto an ARGB8888 `target` (`screen`, cut by `clip`): each corner cut to a whole
/// pixel (towards zero) and each texture coordinate to a whole texel; every triangle on its own,
/// the pixels whose centres lie inside it by the top-left rule; each pixel's texel and colour
/// weighed from the corners by whole-number barycentric weights, divided and truncated. With a
/// `picture`, texels are tinted by the colour and blended (SDL_BLENDMODE_BLEND); without one,
/// the colour is blended (`blend`) or written as it is. Two triangles that SDL sees as a
/// rectangle of one colour it copies instead, tinted, as SDL_RenderCopyF (DrawCopy), in their
/// place among the triangles. False, having drawn nothing, for what is left to SDL: such a
/// rectangle untextured (SDL fills it), flipped or of no texels, or of a picture not sampled
/// nearest; a corner that is not a number or beyond ±4096 pixels, a texture coordinate outside
/// 0..1, a count not a multiple of three.
/// Where SDL's arithmetic overflows (a texel coordinate times twice a triangle's area in half
/// pixels past 2^31, which reads outside the texture) the texel is weighed without overflowing,
/// and a texel is never read outside the picture.
bool DrawMesh(const MeshCorner* corners, std::size_t count, const MeshPicture* picture, bool blend,
              std::uint32_t* target, std::size_t targetPitch, BlendRect screen, BlendRect clip);

}  // namespace platform::render
