/*
 * Pairs each event kind with the handler name under which the bus delivers it, and looks that name
 * up on request. EventManager uses the name both as its map key and as the message it sends.
 */
#include "core/Evento.h"
#include "host/core/EnumNames.h"

namespace mochi {

// A new kind needs a row here, because EventManager::Listen refuses a kind whose name is empty.
// Names must stay distinct: two kinds with one name would share one listener list, and RemoveEvent
// on either would drop both.
constexpr host::EnumName<Evento> kEventNames[] = {
    {Evento::ADD_POINTS, "AddPoints"},
    {Evento::DEBUGTEXT, "DebugText"},
    {Evento::TRANSITION_IN, "TransitionIn"},
    {Evento::TRANSITION_OUT, "TransitionOut"},
    {Evento::START_MENU, "StartMenu"},
    {Evento::INITGAME, "InitGame"},
    {Evento::LEVEL, "Level"},
    {Evento::RESTART, "Restart"},
    {Evento::START_COUNTDOWN, "StartCountDown"},
    {Evento::START_PLAYING, "StartPlaying"},
    {Evento::DEAD, "Dead"},
    {Evento::ENDGAME, "EndGame"},
    {Evento::EXIT, "Exit"},
    {Evento::START_SPAWNER, "StartSpawner"},
    {Evento::STOP_SPAWNER, "StopSpawner"},
    {Evento::STOP_SPAWNEABLE, "StopSpawneable"},
    {Evento::DESTROY_SPAWNEABLE, "DestroySpawneable"},
    {Evento::TAKE_LIFE, "TakeLife"},
    {Evento::PLAY_PIANO_KEY, "PlayPianoKey"},
    {Evento::PLAY_PIANO_SONG, "PlayPianoSong"},
    {Evento::STOP_PIANO_SONG, "StopPianoSong"},
    {Evento::SET_OFF, "SetOff"},
    {Evento::IS_RECOVERING, "IsRecovering"},
    {Evento::START_SONG_DOWNLOAD, "StartSongDownload"},
    {Evento::END_SONG_DOWNLOAD, "EndSongDownload"},
    {Evento::NULL_EVENT, ""},
    {Evento::PLAY_JUKEBOX_SONG, "PlayJukeBoxSong"},
    {Evento::SCREEN_COLLECTION, "ScreenCollection"},
    {Evento::DANCE_TOGGLE, "DanceToggle"},
    {Evento::ENTER, "Enter"},
    {Evento::HIDE_BANNER, "HideBanner"},
    {Evento::SHOW_BANNER, "ShowBanner"},
    {Evento::SELECTED_SONG, "SelectedSong"},
    {Evento::LOADING, "Loading"},
    {Evento::PUZZLE_SOUND, "PuzzleSound"},
};

std::string_view EventString(Evento evento) {
  // The {} is the result for a kind with no row; TAKE_LIFE (17) gives "TakeLife".
  return host::NameOf(kEventNames, evento, {});
}

}  // namespace mochi
