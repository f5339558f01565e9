/*
 * Stateless steps between an SDL window and the engine. The caller owns the key and text queues
 * and the frame count, and must pass the same ones each frame.
 */
#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include "platform/render/PortraitFrame.h"
#include "platform/render/SdlRenderer.h"

namespace platform::render {

host::ScreenInfo WindowScreen(glm::ivec2 drawable, float dpi) {
  const glm::ivec2 picture = FitPortrait(drawable).size;
  host::ScreenInfo info;
  info.width = picture.x;
  info.height = picture.y;
  info.dpi = dpi;
  info.fullDisplayHeight = info.height;
  return info;
}

std::optional<host::KeyPress> DeviceKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return std::nullopt;
  const SDL_Keycode sym = key.keysym.sym;
  if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return host::KeyPress{host::Key::Back, 0};
  // SDL's letter keycodes are the lowercase ASCII codes, so the cast gives 'a' to 'z' even with
  // Shift held.
  if (sym >= SDLK_a && sym <= SDLK_z) {
    return host::KeyPress{host::Key::Letter, static_cast<char>(sym)};
  }
  return std::nullopt;
}

void HandOverInput(host::Input& input, host::TouchTracker& touches,
                   std::vector<host::KeyPress>& keys, std::string& typed) {
  input.SetTouches(touches.NextFrame());
  for (const host::KeyPress& key : keys) input.PressKey(key);
  keys.clear();
  input.Type(typed);
  typed.clear();
}

bool PresentFrame(SDL_Renderer* window, SdlRenderer& ui, std::uint64_t& drawsAtPresent,
                  const std::function<bool()>& present) {
  if (ui.DrawnFrames() + ui.UnchangedFrames() == drawsAtPresent) ui.DrawScreen(host::DrawList{});
  // Counted again after the possible empty draw; otherwise that draw would pass for the scene's
  // own next frame.
  drawsAtPresent = ui.DrawnFrames() + ui.UnchangedFrames();
  if (!ui.TakeFrameToPresent()) return false;
  // An empty `present` is tested first, since calling it would throw std::bad_function_call.
  if (!present || !present()) SDL_RenderPresent(window);
  return true;
}

}  // namespace platform::render
