/*
 * Drives the piano room from events and the frame clock. Touched keys and song buttons reach it
 * over the event bus: a key plays its clip and poses Mochi at once, while a song request only
 * records the song and its start time, and Update then releases the notes as they fall due.
 * Touched keys and song notes share the clips and Mochi's animator but have separate player pairs.
 * Leaving takes two steps, the curtain first and the scene change when EXIT arrives.
 */
#include "music/MusicUiController.h"
#include "core/ui/Transition.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "character/MochiPlacement.h"
#include "character/MochiRig.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/SceneNames.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/world/Camera.h"
#include "music/MusicPointerListener.h"
#include "music/SwitchMusicButton.h"

namespace mochi {

// The click handler holds a Ref, not a raw pointer, so a click that comes after the controller is
// gone does nothing.
void MusicUiController::Awake() {
  if (host::Button* back = backButton.Get()) {
    host::Ref<MusicUiController> self = RefAs<MusicUiController>();
    back->onClick.Add([self] {
      if (MusicUiController* controller = self.Get()) controller->Back();
    });
  } else {
    host::LogError("Music room: no back button; only the back key leaves the room");
  }
}

// Runs after the banner layout in Start, since it measures the button row where it then stands.
// The first button stands for all five: they share one height and one vertical position.
void MusicUiController::KeepMochiUnderSongButtons() {
  host::GameObject* mochi = character.Get();
  SwitchMusicButton* first = buttons[0].Get();
  const MochiRig* rig = mochi ? mochi->GetComponent<MochiRig>() : nullptr;
  host::Camera* camera = host::Camera::Main(GetEngine());
  if (!mochi || !first || !rig || !camera) return;
  // The head picture's top stays under the row's lower edge with a gap a child sees; Mochi
  // sinks no further behind the piano than its hands stay over the keys.
  ClearOfUi clear;
  clear.element = first->GetComponent<host::RectTransform>();
  clear.canvas = canvas.Get();
  clear.edge = UiEdge::Bottom;
  clear.side = KeepSide::Below;
  clear.heightOverFeet = MochiHeadTop(*rig);
  clear.gap = 0.08f;
  clear.mostMoved = 0.6f;
  if (!(clear.heightOverFeet > 0.0f)) return;  // no head picture to keep clear
  const float moved = KeepMochiClearOf(*mochi, *camera, clear);
  if (moved < 0.0f) {
    host::Log("Music room: Mochi lowered by " + std::to_string(-moved) +
              " to stay under the song buttons");
  }
}

void MusicUiController::Start() {
  BannerManager::Start();
  KeepMochiUnderSongButtons();
  allSongs = {song1, song2, song3, song4, song5};
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::PLAY_PIANO_KEY);
  bus.Listen(*this, Evento::PLAY_PIANO_SONG);
  bus.Listen(*this, Evento::STOP_PIANO_SONG);
  bus.Listen(*this, Evento::EXIT);
  if (host::GameObject* panel = imagenTransicion.Get()) panel->SetActive(true);
  bus.Send(Evento::TRANSITION_IN);
  AnalyticsManager::Manager().SendEnterSceneEvent(AnalyticsManager::Scene::Music);
  // In this room Mochi waits at the piano, hands over the keys.
  Trigger("PLAY_STANDBY");
}

void MusicUiController::Update() {
  if (isPlayingSong) PlayNextSongNote();
  if (GetEngine().Input().BackPressed()) Back();
}

host::AudioSource* MusicUiController::NextPlayer(bool& firstNext,
                                                 const host::Ref<host::AudioSource>& one,
                                                 const host::Ref<host::AudioSource>& two) {
  host::AudioSource* player = firstNext ? one.Get() : two.Get();
  firstNext = !firstNext;
  return player;
}

void MusicUiController::PlayPianoKey(int key) {
  if (key < 1 || key > static_cast<int>(MusicSongs::kKeyCount)) {
    host::LogError("Music room: no piano key " + std::to_string(key));
    return;
  }
  const auto i = static_cast<std::size_t>(key - 1);
  if (host::AudioSource* player = NextPlayer(nextKeyPlayerIsFirst, keyPlayer1, keyPlayer2)) {
    player->SetClip(keyClips[i]);
    player->Play();
  }
  Trigger(keyAnimations[i]);
}

void MusicUiController::PlayPianoSong(int song) {
  if (song < 1 || song > static_cast<int>(allSongs.size())) {
    host::LogError("Music room: no song " + std::to_string(song));
    return;
  }
  currentSong = song;
  keyIndex = 0;
  chosedSong = allSongs[static_cast<std::size_t>(song - 1)];
  isPlayingSong = true;
  // The float decides when a note is due, the double places it in the mix: at 100000 s a float
  // moves in steps of about 0.008 s, which is six ticks.
  startTimeSong = GetEngine().Clock().UnscaledTime();
  startTimeExact_ = GetEngine().Clock().UnscaledTimeDouble();
}

void MusicUiController::PlayNextSongNote() {
  // Reached a frame after the last note started, so the song ends without waiting for that note to
  // ring out; an empty song ends on its first Update.
  if (keyIndex >= static_cast<int>(chosedSong.size())) {
    EndSong();
    return;
  }
  const PianoKey& note = chosedSong[static_cast<std::size_t>(keyIndex)];
  const float now = GetEngine().Clock().UnscaledTime();
  if (!(now > startTimeSong + songSilenceVelocity * static_cast<float>(note.Time))) return;
  const int i = MusicSongs::ChordIndex(note.Key);
  // Moved on before the name is checked, so an unknown note is logged once and passed over;
  // otherwise it would come up again every frame.
  ++keyIndex;
  if (i < 0) {
    host::LogError("Music room: song " + std::to_string(currentSong) + " has the unknown note '" +
                   note.Key + "'; skipped");
    return;
  }
  const auto index = static_cast<std::size_t>(i);
  if (host::AudioSource* player = NextPlayer(nextSongPlayerIsFirst, songPlayer1, songPlayer2)) {
    player->SetClip(keyClips[index]);
    if (notesOnTheirOwnTime) {
      // For a song begun at 10.0 s, the note on tick 480 is due after 10.624 s and sounds at
      // 10.659 s.
      player->PlayAt(startTimeExact_ + songLeadSeconds +
                     static_cast<double>(songSilenceVelocity) * note.Time);
    } else {
      player->Play();
    }
  }
  if (MusicPointerListener* keyObject = keyObjects[index].Get()) keyObject->Animate();
  Trigger(keyAnimations[index]);
}

void MusicUiController::EndSong() {
  isPlayingSong = false;
  keyIndex = 0;
  Trigger("PLAY_STANDBY");
  if (currentSong < 1 || currentSong > static_cast<int>(buttons.size())) return;
  // A button that is on answers this toggle with STOP_PIANO_SONG, which also comes back to
  // StopPianoSong here.
  if (SwitchMusicButton* button = buttons[static_cast<std::size_t>(currentSong - 1)].Get()) {
    button->SwitchButton();
  }
}

// The players are left alone, so a note already sounding rings out. A button sends this stop
// before each new song as well.
void MusicUiController::StopPianoSong() {
  isPlayingSong = false;
  Trigger("PLAY_STANDBY");
  keyIndex = 0;
}

void MusicUiController::Back() {
  CloseCurtain(imagenTransicion);
}

void MusicUiController::Exit() {
  EventManager::Manager().RemoveAllEvents();
  LeaveThroughAdsScene(GetEngine(), scenes::kHome);
}

void MusicUiController::Trigger(std::string_view name) {
  if (host::Animator* mochi = animator.Get()) mochi->SetTrigger(name);
}

}  // namespace mochi
