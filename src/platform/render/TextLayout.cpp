#include "platform/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace platform::render {

namespace {

bool LeadByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// The byte after the character (code point) at `i`.
std::size_t NextCharacter(const std::string& s, std::size_t i) {
  for (++i; i < s.size() && !LeadByte(s[i]); ++i) {
  }
  return i;
}

/// The code point at `i` (U+FFFD for a broken sequence).
Uint32 CodePointAt(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const std::size_t end = NextCharacter(s, i);
  const unsigned char lead = b(i);
  const std::size_t n = end - i;
  if (lead < 0x80) return lead;
  Uint32 c = 0;
  if (n == 2 && (lead & 0xE0) == 0xC0)
    c = lead & 0x1F;
  else if (n == 3 && (lead & 0xF0) == 0xE0)
    c = lead & 0x0F;
  else if (n == 4 && (lead & 0xF8) == 0xF0)
    c = lead & 0x07;
  else
    return 0xFFFD;
  for (std::size_t k = i + 1; k < end; ++k) c = (c << 6) | (b(k) & 0x3F);
  return c;
}

/// No glyph is narrower than this (pixels): what bounds the characters a width can hold.
int MinAdvance(int fontSize) {
  return std::max(1, fontSize / 8);
}

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

/// How many characters of `s` fit whole in `width` pixels (the font library's measure).
int Fitting(TTF_Font* font, const std::string& s, int width) {
  int extent = 0, count = 0;
  if (width <= 0 || s.empty() || TTF_MeasureUTF8(font, s.c_str(), width, &extent, &count) != 0) {
    return 0;
  }
  return count;
}

/// The byte where the character `count` characters after `from` starts (or the end).
std::size_t Advance(const std::string& s, std::size_t from, std::size_t count) {
  for (; count > 0 && from < s.size(); --count) from = NextCharacter(s, from);
  return from;
}

std::string Cut(TTF_Font* font, const std::string& text, std::size_t limit) {
  std::size_t count = 0, keep = 0;
  for (std::size_t i = 0; i < text.size(); i = NextCharacter(text, i)) {
    if (++count == limit) keep = i;
  }
  if (count <= limit) return text;
  const char* ellipsis = TTF_GlyphIsProvided32(font, 0x2026) ? "\u2026" : "...";
  return text.substr(0, keep) + ellipsis;
}

/// Puts a line's glyphs onto the piece at `at` in colour `rgb`, keeping the stronger alpha where
/// lines meet.
void Stamp(const SDL_Surface& glyphs, SDL_Surface& onto, glm::ivec2 at, Uint32 rgb) {
  const int x0 = std::max(0, -at.x), x1 = std::min(glyphs.w, onto.w - at.x);
  const int y0 = std::max(0, -at.y), y1 = std::min(glyphs.h, onto.h - at.y);
  for (int y = y0; y < y1; ++y) {
    const auto* from = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(glyphs.pixels) + static_cast<std::ptrdiff_t>(y) * glyphs.pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(onto.pixels) +
                                         static_cast<std::ptrdiff_t>(y + at.y) * onto.pitch);
    for (int x = x0; x < x1; ++x) {
      const Uint32 alpha = std::max(from[x] >> 24, to[x + at.x] >> 24);
      to[x + at.x] = (alpha << 24) | rgb;
    }
  }
}

}  // namespace

int TextLayout::LineX(const Line& line) const {
  const int room = size.x - line.width;
  return align == 1 ? (room + 1) / 2 : align == 2 ? room : 0;
}

std::size_t ShowableCharacters(TTF_Font* font, int fontSize, int wrap, glm::ivec2 screen) {
  const int lineSkip = std::max(1, TTF_FontLineSkip(font));
  const int across = std::max(std::min(wrap, 4 * screen.x), screen.x);
  const std::size_t perLine = static_cast<std::size_t>(across / MinAdvance(fontSize) + 2);
  const std::size_t lines = static_cast<std::size_t>(std::max(0, screen.y) / lineSkip + 2);
  return perLine * lines;
}

TextLayout LayOutText(TTF_Font* font, int fontSize, const std::string& text, int wrap, int align,
                      glm::ivec2 screen) {
  TextLayout out;
  out.align = align;
  out.lineSkip = std::max(1, TTF_FontLineSkip(font));
  out.text = Cut(font, text, ShowableCharacters(font, fontSize, wrap, screen));
  const std::string& t = out.text;
  // A line holds at most this many characters: its break is measured on no more.
  const std::size_t window = static_cast<std::size_t>(std::max(0, wrap) / MinAdvance(fontSize) + 2);
  for (std::size_t pos = 0; pos < t.size();) {
    TextLayout::Line line;
    line.begin = pos;
    std::size_t next = t.size();
    if (wrap <= 0) {
      const std::size_t newline = t.find('\n', pos);
      line.end = newline == std::string::npos ? t.size() : newline;
      next = newline == std::string::npos ? t.size() : newline + 1;
    } else {
      const std::string ahead = t.substr(pos, Advance(t, pos, window) - pos);
      const int fit = std::max(1, Fitting(font, ahead, wrap));
      // Up to the characters that fit; back to just after the last space, tab or line end among
      // them when more text follows; a line end ends the line there.
      std::size_t i = pos, afterBreak = std::string::npos;
      bool ended = false;
      for (int count = 0; i < t.size() && count < fit; ++count) {
        const char c = t[i];
        const std::size_t after = NextCharacter(t, i);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
          afterBreak = after;
          if (c == '\n' || c == '\r') {
            line.end = i;
            next = after;
            ended = true;
            break;
          }
        }
        i = after;
      }
      if (!ended) {
        line.end = afterBreak != std::string::npos && i < t.size() ? afterBreak : i;
        next = line.end;
      }
    }
    line.width = Width(font, t.substr(line.begin, line.end - line.begin));
    out.lines.push_back(line);
    pos = next;
  }
  if (out.lines.empty()) return out;
  int height = TTF_FontHeight(font), w = 0;
  const TextLayout::Line& first = out.lines.front();
  if (first.end > first.begin) {
    TTF_SizeUTF8(font, t.substr(first.begin, first.end - first.begin).c_str(), &w, &height);
  }
  out.rowHeight = std::max(height, out.lineSkip);
  int width = 0;
  for (const TextLayout::Line& line : out.lines) width = std::max(width, line.width);
  if (wrap > 0) width = wrap;
  out.size = {width, out.rowHeight + out.lineSkip * static_cast<int>(out.lines.size() - 1)};
  return out;
}

TextPiece RenderTextPiece(TTF_Font* font, const TextLayout& layout, glm::ivec4 region,
                          std::uint32_t rgb) {
  rgb &= 0x00FFFFFFu;
  TextPiece piece;
  const int x0 = std::clamp(region.x, 0, layout.size.x),
            x1 = std::clamp(region.z, 0, layout.size.x);
  const int y0 = std::clamp(region.y, 0, layout.size.y),
            y1 = std::clamp(region.w, 0, layout.size.y);
  if (x1 <= x0 || y1 <= y0 || layout.lines.empty()) return piece;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return piece;
  SDL_FillRect(surface, nullptr, rgb);  // clear, in the glyphs' colour
  const int skip = layout.lineSkip;
  // Line i spans rows i × skip to i × skip + rowHeight.
  const std::size_t first =
      y0 >= layout.rowHeight ? static_cast<std::size_t>((y0 - layout.rowHeight) / skip + 1) : 0;
  const std::size_t last =
      std::min(layout.lines.size(), static_cast<std::size_t>((y1 - 1) / skip + 1));
  const std::string& t = layout.text;
  for (std::size_t i = first; i < last; ++i) {
    const TextLayout::Line& line = layout.lines[i];
    if (line.end <= line.begin || line.width <= 0) continue;
    const int lineX = layout.LineX(line);
    if (lineX >= x1 || lineX + line.width <= x0) continue;
    std::string shown = t.substr(line.begin, line.end - line.begin);
    int x = lineX;
    if (lineX < x0 || lineX + line.width > x1) {
      // Only the characters that reach the piece: from one before the first that ends inside it
      // (a glyph may overhang its neighbour) to the one that crosses its right edge.
      const int skipped = std::max(0, Fitting(font, shown, x0 - lineX) - 1);
      const std::size_t from = Advance(shown, 0, static_cast<std::size_t>(skipped));
      const int before = skipped > 0 ? Width(font, shown.substr(0, from)) : 0;
      int left = 0;
      if (skipped > 0) {
        TTF_GlyphMetrics32(font, CodePointAt(shown, from), &left, nullptr, nullptr, nullptr,
                           nullptr);
      }
      std::string rest = shown.substr(from);
      const int fit = Fitting(font, rest, x1 - (lineX + before));
      rest.resize(Advance(rest, 0, static_cast<std::size_t>(fit) + 1));
      shown = std::move(rest);
      // The slice's own picture starts its first glyph's overhang to the left of its origin.
      x = lineX + before - std::max(0, -left);
    }
    if (shown.empty()) continue;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    if (glyphs->format->format == SDL_PIXELFORMAT_ARGB8888) {
      Stamp(*glyphs, *surface, {x - x0, static_cast<int>(i) * skip - y0}, rgb);
    }
    SDL_FreeSurface(glyphs);
  }
  piece.surface = surface;
  piece.rect = {x0, y0, x1 - x0, y1 - y0};
  piece.cover = {x0, y0, x1, y1};
  return piece;
}

}  // namespace platform::render
