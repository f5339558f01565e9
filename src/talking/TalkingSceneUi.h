#pragma once
// The home scene's UI under its canvas: the games and collection buttons, the dimmed background
// and the game selector with one button per room, the collection screen, and the curtain over
// everything; the home controller that links them.

#include "core/SceneNames.h"
#include "host/core/fwd.h"

namespace mochi {

class TalkingUiController;

/// A room of the game selector: its scene name and its button's picture in "Sprite/ui".
struct GameSelectorRoom {
  const char* scene;
  const char* sprite;
};

/// The rooms in the order the selector shows them, three to a row.
inline constexpr GameSelectorRoom kGameSelectorRooms[] = {
    {scenes::kMusic, "ui_room_music"},   {scenes::kDance, "ui_room_dance"},
    {scenes::kPhoto, "ui_room_photo"},   {scenes::kPostcards, "ui_room_postcards"},
    {scenes::kDrop, "ui_room_drop"},     {scenes::kHearts, "ui_room_hearts"},
    {scenes::kPuzzle, "ui_room_puzzle"},
};

/// Builds the home UI under `canvas` (scene build time) and its controller on `controllerObject`.
TalkingUiController& BuildTalkingUi(host::Engine& engine, host::GameObject& canvas,
                                    host::GameObject& controllerObject, host::GameObject& mochi);

}  // namespace mochi
