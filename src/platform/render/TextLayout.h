#pragma once
// How the renderer lays a text out in lines and renders only the part of it that shows.
//
// Lines break as the font library's own wrapped rendering breaks them (at '\n'; with a wrap
// width also after the last space, tab or return that fits, else inside a word), and the block
// is as wide and tall as that rendering's picture would be. The work stays bounded whatever the
// text: a text with more characters than the screen could show at that size is cut, ending in
// an ellipsis, before it is laid out; each line break measures a window of the characters that
// could fit on one line, never the rest of the text; and a piece is rendered from the lines and
// characters that reach it alone, so the picture is never larger than the piece asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::render {

struct TextLayout {
  struct Line {
    std::size_t begin = 0;  // bytes of `text`
    std::size_t end = 0;
    int width = 0;  // pixels
  };
  /// The text as laid out: the given one, or its cut.
  std::string text;
  std::vector<Line> lines;
  /// The whole block in pixels (what the font library's wrapped picture of the text would be).
  glm::ivec2 size{0};
  int lineSkip = 1;
  int rowHeight = 1;
  int align = 0;  // 0 left, 1 centre, 2 right

  /// Where a line starts across the block.
  int LineX(const Line& line) const;
};

/// The most characters a text of this font and wrap width (0: none) can show on `screen`.
std::size_t ShowableCharacters(TTF_Font* font, int fontSize, int wrap, glm::ivec2 screen);

/// Lays out `text` (cut to what `screen` can show) in lines of at most `wrap` pixels.
TextLayout LayOutText(TTF_Font* font, int fontSize, const std::string& text, int wrap, int align,
                      glm::ivec2 screen);

/// A rendered part of a laid-out text.
struct TextPiece {
  SDL_Surface* surface = nullptr;  // glyphs of one colour on clear of that colour; caller frees
  glm::ivec4 rect{0};              // x, y, width, height in the block
  /// x0, y0, x1, y1 of the block the piece shows whole: a view inside it needs no new piece.
  glm::ivec4 cover{0};
};

/// Renders the part `region` (x0, y0, x1, y1 of the block, clamped to it) of `layout` in the
/// colour `rgb` (0xRRGGBB; in the picture, so drawing it needs no tint). No surface when nothing
/// of the text lies there.
TextPiece RenderTextPiece(TTF_Font* font, const TextLayout& layout, glm::ivec4 region,
                          std::uint32_t rgb = 0xFFFFFF);

}  // namespace platform::render
