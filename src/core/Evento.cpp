#include "core/Evento.h"

namespace mochi {

std::string_view EventString(Evento evento) {
  switch (evento) {
    case Evento::ADD_POINTS:
      return "AddPoints";
    case Evento::DEBUGTEXT:
      return "DebugText";
    case Evento::TRANSITION_IN:
      return "TransitionIn";
    case Evento::TRANSITION_OUT:
      return "TransitionOut";
    case Evento::START_MENU:
      return "StartMenu";
    case Evento::INITGAME:
      return "InitGame";
    case Evento::LEVEL:
      return "Level";
    case Evento::RESTART:
      return "Restart";
    case Evento::START_COUNTDOWN:
      return "StartCountDown";
    case Evento::START_PLAYING:
      return "StartPlaying";
    case Evento::DEAD:
      return "Dead";
    case Evento::ENDGAME:
      return "EndGame";
    case Evento::EXIT:
      return "Exit";
    case Evento::START_SPAWNER:
      return "StartSpawner";
    case Evento::STOP_SPAWNER:
      return "StopSpawner";
    case Evento::STOP_SPAWNEABLE:
      return "StopSpawneable";
    case Evento::DESTROY_SPAWNEABLE:
      return "DestroySpawneable";
    case Evento::TAKE_LIFE:
      return "TakeLife";
    case Evento::PLAY_PIANO_KEY:
      return "PlayPianoKey";
    case Evento::PLAY_PIANO_SONG:
      return "PlayPianoSong";
    case Evento::STOP_PIANO_SONG:
      return "StopPianoSong";
    case Evento::SET_OFF:
      return "SetOff";
    case Evento::IS_RECOVERING:
      return "IsRecovering";
    case Evento::START_SONG_DOWNLOAD:
      return "StartSongDownload";
    case Evento::END_SONG_DOWNLOAD:
      return "EndSongDownload";
    case Evento::NULL_EVENT:
      return {};
    case Evento::PLAY_JUKEBOX_SONG:
      return "PlayJukeBoxSong";
    case Evento::SCREEN_COLLECTION:
      return "ScreenCollection";
    case Evento::DANCE_TOGGLE:
      return "DanceToggle";
    case Evento::ENTER:
      return "Enter";
    case Evento::HIDE_BANNER:
      return "HideBanner";
    case Evento::SHOW_BANNER:
      return "ShowBanner";
    case Evento::SELECTED_SONG:
      return "SelectedSong";
    case Evento::LOADING:
      return "Loading";
    case Evento::PUZZLE_SOUND:
      return "PuzzleSound";
  }
  return {};
}

}  // namespace mochi
