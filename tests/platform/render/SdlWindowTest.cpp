// What the SDL window backends share: the app's screen in a window, the keyboard's device keys,
// and a frame's input handed to the engine.

#include <gtest/gtest.h>

#include <SDL.h>

#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"

using platform::render::DeviceKey;

// A portrait 9:16 picture is fitted to the window's height: 1080 * 9 / 16 = 607.5, expected as
// 608. A 540 x 960 window already has that shape, so it keeps its full width. The full display
// height equals the picture's height, so nothing is set aside above or below.
TEST(SdlWindow, TheScreenIsThePortraitPictureWithNoStripKept) {
  const host::ScreenInfo wide = platform::render::WindowScreen({1920, 1080}, 96.0f);
  EXPECT_EQ(wide.width, 608);
  EXPECT_EQ(wide.height, 1080);
  EXPECT_EQ(wide.fullDisplayHeight, 1080);
  EXPECT_EQ(wide.dpi, 96.0f);
  const host::ScreenInfo phone = platform::render::WindowScreen({540, 960}, 160.0f);
  EXPECT_EQ(phone.width, 540);
  EXPECT_EQ(phone.height, 960);
}

TEST(SdlWindow, EscapeAndTheBackKeyAreBackAndLettersAreLetters) {
  struct Case {
    SDL_Keycode sym;
    bool repeat;
    std::optional<host::KeyPress> expected;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, false, host::KeyPress{host::Key::Back, 0}},
      {SDLK_AC_BACK, false, host::KeyPress{host::Key::Back, 0}},
      {SDLK_a, false, host::KeyPress{host::Key::Letter, 'a'}},
      {SDLK_z, false, host::KeyPress{host::Key::Letter, 'z'}},
      {SDLK_ESCAPE, true, std::nullopt},  // a held key's repeats
      {SDLK_m, true, std::nullopt},
      {SDLK_1, false, std::nullopt},
      {SDLK_RETURN, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym) + std::string(c.repeat ? " repeated" : ""));
    // Zeroed first, so the fields not set below, such as the modifiers, hold no stray values.
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.repeat = c.repeat ? 1 : 0;
    event.keysym.sym = c.sym;
    const auto key = DeviceKey(event);
    // Must stop the test on a mismatch: once both sides agree, a key that is present means
    // c.expected can be dereferenced too.
    ASSERT_EQ(key.has_value(), c.expected.has_value());
    if (key) {
      EXPECT_EQ(key->key, c.expected->key);
      EXPECT_EQ(key->letter, c.expected->letter);
    }
  }
}

TEST(SdlWindow, AFramesInputIsHandedOverOnceAndEmptiedForTheNext) {
  host::Input input;
  host::TouchTracker touches;
  std::vector<host::KeyPress> keys = {{host::Key::Back, 0}, {host::Key::Letter, 'q'}};
  std::string typed = "hola";
  touches.Down(0, {10.0f, 20.0f});
  platform::render::HandOverInput(input, touches, keys, typed);
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.LetterPressed('q'));
  EXPECT_EQ(input.TypedText(), "hola");
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].position, glm::vec2(10.0f, 20.0f));
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(typed.empty());

  // The second frame gets the containers the first hand-over emptied, so Back and the text must
  // not show again. The touch does, because the tracker still holds it: no release was reported.
  input.BeginFrame();
  platform::render::HandOverInput(input, touches, keys, typed);
  EXPECT_FALSE(input.BackPressed());
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_EQ(input.TouchCount(), 1);  // the finger is still down
}

TEST(SdlWindow, AFrameIsPresentedWhenDrawnAndAnEmptyOneShowsTheBackground) {
  // With ARGB8888 each pixel is one 32-bit word, 0xAARRGGBB, so the checks below can read the
  // first pixel straight from the surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 90, 160, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(surface);
  SDL_Renderer* window = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(window);
  {
    // The inner scope destroys the renderer wrapper before the SDL renderer it was made for is
    // destroyed.
    auto ui = platform::render::SdlRenderer::ForWindow(window);
    std::uint64_t draws = 0;
    // The scene drew nothing: the background is drawn and shown, once.
    EXPECT_TRUE(platform::render::PresentFrame(window, *ui, draws));
    EXPECT_FALSE(platform::render::PresentFrame(window, *ui, draws));
    // SDL may queue draw commands, so they are flushed before the surface's memory is read. The
    // mask then drops alpha and compares colour alone.
    SDL_RenderFlush(window);
    EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0] & 0xFFFFFF, 0xDDF3EEu);

    host::DrawList red;
    red.Clear({1.0f, 0.0f, 0.0f, 1.0f});
    ui->DrawScreen(red);
    EXPECT_TRUE(platform::render::PresentFrame(window, *ui, draws));
    ui->DrawScreen(red);  // the same again: left as the window shows it
    EXPECT_FALSE(platform::render::PresentFrame(window, *ui, draws));
    SDL_RenderFlush(window);
    EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0] & 0xFFFFFF, 0xFF0000u);
  }
  // The software renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(window);
  SDL_FreeSurface(surface);
}
