#pragma once
// The kinds of event of the bus. The numbers are stored in scene data (sliding elements hold the
// kind they send as a number), so every member keeps its number; 23, 26 to 29, 31, 33 and 35 to 38
// are reserved and have no member. Each kind is delivered under its handler name (EventString).

#include <cstdint>
#include <string_view>

namespace mochi {

enum class Evento : std::int32_t {
  ADD_POINTS = 0,            // AddPoints(int points)
  DEBUGTEXT = 1,             // DebugText()
  TRANSITION_IN = 2,         // TransitionIn()
  TRANSITION_OUT = 3,        // TransitionOut()
  START_MENU = 4,            // StartMenu()
  INITGAME = 5,              // InitGame()
  LEVEL = 6,                 // Level(int difficulty)
  RESTART = 7,               // Restart()
  START_COUNTDOWN = 8,       // StartCountDown()
  START_PLAYING = 9,         // StartPlaying()
  DEAD = 10,                 // Dead(int points scored)
  ENDGAME = 11,              // EndGame()
  EXIT = 12,                 // Exit()
  START_SPAWNER = 13,        // StartSpawner()
  STOP_SPAWNER = 14,         // StopSpawner()
  STOP_SPAWNEABLE = 15,      // StopSpawneable()
  DESTROY_SPAWNEABLE = 16,   // DestroySpawneable()
  TAKE_LIFE = 17,            // TakeLife()
  PLAY_PIANO_KEY = 18,       // PlayPianoKey(int key)
  PLAY_PIANO_SONG = 19,      // PlayPianoSong(int song number)
  STOP_PIANO_SONG = 20,      // StopPianoSong()
  SET_OFF = 21,              // SetOff()
  IS_RECOVERING = 22,        // IsRecovering(bool)
  START_SONG_DOWNLOAD = 24,  // StartSongDownload()
  END_SONG_DOWNLOAD = 25,    // EndSongDownload(text song id)
  /// Sends nothing: the kind a configurable widget holds when it sends no event. Its handler
  /// name is empty. (Named NULL_EVENT because NULL is a macro of the language.)
  NULL_EVENT = 30,
  PLAY_JUKEBOX_SONG = 32,  // PlayJukeBoxSong()
  SCREEN_COLLECTION = 34,  // ScreenCollection()
  DANCE_TOGGLE = 39,       // DanceToggle(int instance id of the pressed switch)
  ENTER = 40,              // Enter()
  HIDE_BANNER = 41,        // HideBanner()
  SHOW_BANNER = 42,        // ShowBanner()
  SELECTED_SONG = 43,      // SelectedSong(text song id)
  LOADING = 44,            // Loading()
  PUZZLE_SOUND = 45,       // PuzzleSound(int sound id)
};

/// The highest number that has a member.
inline constexpr std::int32_t kLastEvento = 45;

/// The handler name of a kind; empty for NULL_EVENT and for any number without a member
/// (reserved, negative, above 45). The view is of static text.
std::string_view EventString(Evento evento);

}  // namespace mochi
