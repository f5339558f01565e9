#pragma once
// The dance room, "Mochi_Dance": Mochi on the lit dance floor, the strip of dance buttons, the
// song menu, the title strip and the play/pause button, built by BuildDanceScene.
//
//   Main Camera, Room, Mochi (BuildMochi)
//   DanceController      DanceController, SongLoader, the music player (AudioSource)
//   Canvas
//     TopUi              BackButton, TitleStrip/Window/Marquee, SongMenuButton (DropDown)
//     BottomUi           PlayPause, DanceStrip/Viewport/Content/<dance buttons>, arrows
//     SongMenu           the list's state machine; SongList/Viewport/Content/<rows>
//     DownloadFailed     the message a failed download shows
//     Cortinilla         the curtain
//   DanceButtonController

#include <string_view>

#include "host/core/fwd.h"

namespace mochi {

/// One dance button: the dance trigger of Mochi's state machine it sets, and its icon.
struct DanceMove {
  const char* trigger;
  const char* icon;
};

inline constexpr DanceMove kDanceMoves[] = {
    {"Jumping_High", "dance_move_jumping_high"},
    {"Dance_Pellorin", "dance_move_pellorin"},
    {"Jumping", "dance_move_jumping"},
    {"Dancing_Kestmund", "dance_move_kestmund"},
    {"MilitarRobot", "dance_move_robot"},
    {"FootLateral", "dance_move_foot_lateral"},
    {"FootLateral_Short_B", "dance_move_foot_short"},
    {"FootMove_Salute", "dance_move_salute"},
    {"BreakFinger", "dance_move_break"},
    {"Culete", "dance_move_culete"},
};

/// Registers "Mochi_Dance".
void RegisterDanceScene(host::SceneManager& scenes);
/// Builds the room into the scene being built.
void BuildDanceScene(host::Engine& engine);

}  // namespace mochi
