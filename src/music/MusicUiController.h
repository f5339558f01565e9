#pragma once
// The music room's controller: the note table and the five songs, touched keys, the song player,
// the room's entry and exit. A banner-aware scene controller (its banner sits at the top).
//
// Touched key (PLAY_PIANO_KEY k): the note of key k on the next of the two key players (they
// alternate, so a quick second touch does not cut the first note), and Mochi's note trigger.
//
// Song player, once per frame while a song plays: the next note is due when the clock is
// strictly later than startTimeSong + 0.0013 s × its tick. A due note plays on the next of the
// two song players, presses its key and triggers Mochi; at most one note per frame, so a late
// frame plays the overdue notes one a frame, none skipped. When every note has played the song
// ends: Mochi back to "PLAY_STANDBY", and the song's button is toggled (which switches it off).
//
// The frame decides which note plays and when the keys and Mochi move; the sound itself starts
// at the note's own time in the mix (AudioSource::PlayAt), `songLeadSeconds` after it, so that
// the rhythm is the song's and not the frame grid's.
//
// Main thread only. The controller lives as long as its scene; Exit() empties the bus.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/geometry/BannerManager.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "music/MusicSongs.h"
#include "music/PianoKey.h"

namespace mochi {

class MusicPointerListener;
class SwitchMusicButton;

class MusicUiController : public BannerManager {
 public:
  MOCHI_HANDLERS_EXTEND(BannerManager, host::On("PlayPianoKey", &MusicUiController::PlayPianoKey),
                        host::On("PlayPianoSong", &MusicUiController::PlayPianoSong),
                        host::On("StopPianoSong", &MusicUiController::StopPianoSong),
                        host::On("Exit", &MusicUiController::Exit))

  // Scene data.
  host::Ref<host::GameObject> imagenTransicion;
  host::Ref<host::Button> backButton;
  host::Ref<host::Animator> animator;
  /// Mochi's root object (its feet): lowered at the start when its ears would reach up behind
  /// the song buttons (a top banner on a 4:3 tablet). May be absent.
  host::Ref<host::GameObject> character;
  host::Ref<host::AudioSource> keyPlayer1;
  host::Ref<host::AudioSource> keyPlayer2;
  host::Ref<host::AudioSource> songPlayer1;
  host::Ref<host::AudioSource> songPlayer2;
  std::array<std::shared_ptr<host::AudioClip>, MusicSongs::kKeyCount> keyClips;
  std::array<host::Ref<MusicPointerListener>, MusicSongs::kKeyCount> keyObjects;
  std::array<host::Ref<SwitchMusicButton>, MusicSongs::kSongCount> buttons;
  /// How far behind its due time a song note sounds in the mix: long enough that a note found
  /// one or two frames late (the second of two notes on one tick) still lands on its time.
  float songLeadSeconds = 0.035f;
  /// False: a song note starts in the mix where the frame that finds it due starts its sound, on
  /// the frame grid (for comparison; the room keeps it true).
  bool notesOnTheirOwnTime = true;

  // State.
  bool isPlayingSong = false;
  /// The next touched key uses key player 1 (else 2); the same for song notes.
  bool nextKeyPlayerIsFirst = true;
  bool nextSongPlayerIsFirst = true;
  float songSilenceVelocity = MusicSongs::kSecondsPerTick;
  std::vector<std::vector<PianoKey>> allSongs;
  int currentSong = 0;
  int keyIndex = 0;
  float startTimeSong = 0.0f;
  std::vector<PianoKey> chosedSong;
  std::array<std::string_view, MusicSongs::kKeyCount> keyAnimations = MusicSongs::kKeyAnimations;
  std::array<std::string_view, MusicSongs::kKeyCount> chords = MusicSongs::kChords;
  std::vector<PianoKey> song1 = MusicSongs::Song(1);
  std::vector<PianoKey> song2 = MusicSongs::Song(2);
  std::vector<PianoKey> song3 = MusicSongs::Song(3);
  std::vector<PianoKey> song4 = MusicSongs::Song(4);
  std::vector<PianoKey> song5 = MusicSongs::Song(5);

  /// Binds the back button's click to Back().
  void Awake() override;
  /// Banner layout and listening, the song list, the bus, the curtain opening, analytics.
  void Start() override;
  /// The song player, and the device back key.
  void Update() override;
  /// Lowers Mochi so that its ears stay under the song buttons' lower edge.
  void KeepMochiUnderSongButtons();

  void PlayPianoKey(int key);
  void PlayPianoSong(int song);
  void StopPianoSong();
  /// Shows the transition panel and closes the curtain; its arrival sends EXIT.
  void Back();
  /// Empties the bus, records "TalkingScene" as the next scene and loads "AdsScene".
  void Exit();

 private:
  /// The player to use now of a pair, flipping the pair's flag.
  static host::AudioSource* NextPlayer(bool& firstNext, const host::Ref<host::AudioSource>& one,
                                       const host::Ref<host::AudioSource>& two);
  void PlayNextSongNote();
  void EndSong();
  void Trigger(std::string_view name);

  /// startTimeSong at full precision, for placing the notes in the mix.
  double startTimeExact_ = 0.0;
};

}  // namespace mochi
