#pragma once
// What every SDL window backend (the desktop's window, the browser's canvas) does the same way:
// the app's screen in the window, the device keys of the keyboard, the hand-over of a frame's
// touches, keys and text to the engine's input, and the end of a frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/os/Input.h"
#include "host/os/OsDevice.h"

struct SDL_KeyboardEvent;
struct SDL_Renderer;

namespace platform::render {

/// The app's screen in a window whose drawable area is `drawable` pixels: the portrait picture
/// in it (PortraitFrame.h), at `dpi`. A window has no strip that the system keeps, so the
/// whole display is the app's screen.
host::ScreenInfo WindowScreen(glm::ivec2 drawable, float dpi);

/// The device key a key going down stands for: Escape and the Android back key are Back, a to
/// z their letter; nothing for the repeats of a held key or any other key.
std::optional<host::KeyPress> DeviceKey(const SDL_KeyboardEvent& key);

/// Hands a frame's touches, the keys pressed and the text typed since the last frame to
/// `input`, and empties `keys` and `typed` for the next one.
void HandOverInput(host::Input& input, host::TouchTracker& touches,
                   std::vector<host::KeyPress>& keys, std::string& typed);

class SdlRenderer;

/// Ends a frame in a window: where the scene drew nothing this frame, the window shows its
/// background; the frame is presented when it was drawn (an unchanged one is left as the window
/// shows it). `drawsAtPresent` is the caller's count of `ui`'s frames, kept from call to call.
/// True when it presented. `present`, when given, presents a frame in the owner's own way
/// instead, or returns false to leave it to SDL_RenderPresent.
bool PresentFrame(SDL_Renderer* window, SdlRenderer& ui, std::uint64_t& drawsAtPresent,
                  const std::function<bool()>& present = {});

}  // namespace platform::render
