// Texts are laid out and drawn as the font library's own wrapped rendering draws them, but only
// as far as they show: a text far longer than its screen costs a picture no larger than the
// screen and work bounded by what the screen can hold.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextLayout.h"

using platform::render::SdlRenderer;

namespace {

/// The font the renderer draws with, opened at `size`.
struct Font {
  explicit Font(int size) {
    TTF_Init();
    auto renderer = SdlRenderer::CreateSoftware({64, 64});
    const std::string file = renderer->FontFile("Quicksand", host::FontStyle::Regular);
    font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
  }
  ~Font() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }
  TTF_Font* font = nullptr;
};

std::uint32_t Pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

std::string Words(std::size_t characters) {
  std::string out;
  const char* words[] = {"mochi ", "baila ", "canción ", "sol ", "luna ", "piano "};
  for (std::size_t i = 0; out.size() < characters; ++i) out += words[i % 6];
  return out;
}

/// Ink (alpha) under each column of the screen between rows y0 and y1.
std::vector<int> Columns(const host::Texture& screen, int y0, int y1, glm::u8vec4 backdrop) {
  std::vector<int> ink(static_cast<std::size_t>(screen.Width()), 0);
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      const glm::ivec4 d = glm::abs(glm::ivec4(screen.At(x, y)) - glm::ivec4(backdrop));
      ink[static_cast<std::size_t>(x)] += d.r + d.g + d.b;
    }
  }
  return ink;
}

host::DrawItem TextItem(std::string text, glm::vec4 dst, float wrap, int size) {
  host::DrawItem item;
  item.kind = host::DrawItem::Kind::Text;
  item.text = std::move(text);
  item.color = {1, 1, 1, 1};
  item.style.size = size;
  item.style.alignment = host::TextAnchor::UpperLeft;
  item.style.wrapWidth = wrap;
  item.dst = dst;
  return item;
}

}  // namespace

TEST(Texts, ATextThatFitsIsLaidOutAndDrawnAsTheFontLibraryWrapsIt) {
  Font f(40);
  ASSERT_TRUE(f.font);
  struct Case {
    const char* text;
    int wrap;
    int align;
  };
  const Case cases[] = {
      {"Play", 0, 0},
      {"Two lines\nof text", 0, 1},
      {"a\n\nb", 0, 2},
      {"Mochi sings and dances with the children all day long", 300, 0},
      {"Mochi sings and dances with the children all day long", 300, 1},
      {"¡Año nuevo, canción y piñata para todos!", 260, 2},
      {"Supercalifragilisticexpialidocious", 200, 0},  // broken inside the word
      {"Short", 400, 1},                               // narrower than its wrap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TTF_SetFontWrappedAlign(f.font, c.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                    : c.align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                   : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* whole =
        TTF_RenderUTF8_Blended_Wrapped(f.font, c.text, {255, 255, 255, 255}, c.wrap);
    ASSERT_TRUE(whole);
    const auto layout =
        platform::render::LayOutText(f.font, 40, c.text, c.wrap, c.align, {1080, 1920});
    EXPECT_EQ(layout.size, glm::ivec2(whole->w, whole->h));
    const auto piece =
        platform::render::RenderTextPiece(f.font, layout, {0, 0, layout.size.x, layout.size.y});
    ASSERT_TRUE(piece.surface);
    if (piece.surface->w == whole->w && piece.surface->h == whole->h) {
      int differing = 0;
      for (int y = 0; y < whole->h; ++y) {
        for (int x = 0; x < whole->w; ++x) {
          const int a = static_cast<int>(Pixel(whole, x, y) >> 24);
          const int b = static_cast<int>(Pixel(piece.surface, x, y) >> 24);
          differing += std::abs(a - b) > 2 ? 1 : 0;
        }
      }
      EXPECT_EQ(differing, 0);
    }
    SDL_FreeSurface(piece.surface);
    SDL_FreeSurface(whole);
  }
}

TEST(Texts, ALongTextCostsAPictureNoLargerThanItsScreen) {
  const glm::ivec2 screen{540, 960};
  auto ui = SdlRenderer::CreateSoftware(screen);
  ASSERT_TRUE(ui);
  host::DrawList list;
  list.Clear({0, 0, 0, 1});
  // A name of 200,000 characters wrapped in a cell, and a title of 10,000 on one line.
  list.items.push_back(TextItem(Words(200'000), {20, 100, 300, 80}, 300, 32));
  list.items.push_back(TextItem(Words(10'000), {0, 800, 540, 60}, 0, 40));
  ui->DrawScreen(list);
  ui->DrawScreen(list);
  const std::size_t screenPixels = static_cast<std::size_t>(screen.x) * screen.y;
  EXPECT_GT(ui->TextPixels(), 0u);
  EXPECT_LE(ui->TextPixels(), 2 * screenPixels);
  // Both show: ink where they lie, from the left edge on.
  auto shot = ui->ReadScreen(host::PixelFormat::RGBA8);
  ASSERT_TRUE(shot);
  const auto cell = Columns(*shot, 100, 180, {0, 0, 0, 255});
  const auto line = Columns(*shot, 800, 850, {0, 0, 0, 255});
  EXPECT_GT(std::count_if(cell.begin() + 20, cell.begin() + 320, [](int v) { return v > 0; }), 150);
  EXPECT_GT(std::count_if(line.begin(), line.end(), [](int v) { return v > 0; }), 300);
  // Its size is that of what can show, not of all it holds.
  const glm::vec2 measured = ui->MeasureText(list.items[2].style, list.items[2].text);
  EXPECT_LT(measured.x, 40.0f * 10'000 / 4);
  EXPECT_GT(measured.x, 4.0f * screen.x);
}

TEST(Texts, AScrolledLineShowsThePartUnderTheScreen) {
  const glm::ivec2 screen{400, 200};
  Font f(40);
  ASSERT_TRUE(f.font);
  const std::string title = "  Twinkle twinkle little star, how I wonder what you are  ";
  // The whole line drawn off the left edge, as a marquee scrolls it, against its own picture.
  for (const int shift : {0, -220, -500, -700}) {
    SCOPED_TRACE(shift);
    auto ui = SdlRenderer::CreateSoftware(screen);
    host::DrawList list;
    list.Clear({0, 0, 0, 1});
    list.items.push_back(TextItem(title, {static_cast<float>(shift), 50, 300, 60}, 0, 40));
    ui->DrawScreen(list);
    auto shot = ui->ReadScreen(host::PixelFormat::RGBA8);
    ASSERT_TRUE(shot);
    SDL_Surface* whole = TTF_RenderUTF8_Blended(f.font, title.c_str(), {255, 255, 255, 255});
    ASSERT_TRUE(whole);
    // Ink per column of the reference, where it lands on the screen.
    std::vector<int> expected(static_cast<std::size_t>(screen.x), 0);
    for (int x = 0; x < screen.x; ++x) {
      const int sx = x - shift;
      if (sx < 0 || sx >= whole->w) continue;
      for (int y = 0; y < whole->h; ++y) expected[x] += static_cast<int>(Pixel(whole, sx, y) >> 24);
    }
    const auto drawn = Columns(*shot, 50, 50 + whole->h, {0, 0, 0, 255});
    long total = 0, apart = 0;
    for (int x = 0; x < screen.x; ++x) {
      total += expected[x];
      // Each column is matched within two pixels either way (a cut loses the pair kerning).
      long best = std::abs(drawn[x] / 3 - expected[x]);
      for (int d = -2; d <= 2; ++d) {
        if (x + d >= 0 && x + d < screen.x)
          best = std::min<long>(best, std::abs(drawn[x] / 3 - expected[x + d]));
      }
      apart += best;
    }
    EXPECT_GT(total, 0);
    EXPECT_LT(static_cast<double>(apart), 0.05 * static_cast<double>(total));
    SDL_FreeSurface(whole);
  }
}
