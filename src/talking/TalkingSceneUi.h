#pragma once
// The home scene's UI under its canvas: the games and collection buttons, the dimmed background
// and the game selector with one button per room, the collection screen, and the curtain over
// everything; the home controller that links them.

#include "host/fwd.h"

namespace mochi {

class TalkingUiController;

/// A room of the game selector: its scene name and its button's picture in "Sprite/ui".
struct GameSelectorRoom {
  const char* scene;
  const char* sprite;
};

/// The rooms in the order the selector shows them, three to a row.
inline constexpr GameSelectorRoom kGameSelectorRooms[] = {
    {"Mochi_Music", "ui_room_music"},         {"Mochi_Dance", "ui_room_dance"},
    {"Mochi_Photo", "ui_room_photo"},         {"Mochi_Postcards", "ui_room_postcards"},
    {"Game_Drop", "ui_room_drop"},            {"Game_Hearts", "ui_room_hearts"},
    {"Game_Puzzle", "ui_room_puzzle"},
};

/// Builds the home UI under `canvas` (scene build time) and its controller on `controllerObject`.
TalkingUiController& BuildTalkingUi(host::Engine& engine, host::GameObject& canvas,
                                    host::GameObject& controllerObject, host::GameObject& mochi);

}  // namespace mochi
