/*
 * Turns a touched song into sound, whether it is built in, stored on the device or still to be
 * downloaded. Start() fetches the catalogue, ProcessJukeBox() checks it and fills the list, and
 * SelectedSong() then picks the source. Loads finish later, in callbacks that hold a Ref to the
 * controller, and come together in Play(). Two things settle which late arrival is heard: the
 * choice number for file reads, and shouldPlayDownloadedSong for downloads. Start() has to run
 * first, since it finds the player and the song loader.
 */
#include "dance/DanceController.h"

#include <set>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/MessageWindow.h"
#include "core/ui/ScrollingTextManager.h"
#include "dance/ListItemSong.h"
#include "dance/SongLoader.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/io/Files.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/ui/Image.h"

namespace mochi {

namespace {

/// The file of a sound resource named without its extension ("MochiDance/Audio/happy_hop"),
/// among the build's resources first, then the read-only data folder; empty when there is none.
std::string FindSoundResource(const host::Platform& platform, const std::string& name) {
  // The folder outranks the extension: a .aiff among the resources is taken before a .mp3 in the
  // data folder, while within one folder .mp3 comes first. An empty root is skipped, as joining it
  // would give a path relative to the working directory.
  for (const std::filesystem::path& root : {platform.ResourcePath(), platform.DataPath()}) {
    if (root.empty()) continue;
    for (const char* extension : {".mp3", ".wav", ".flac", ".aif", ".aiff"}) {
      const std::filesystem::path file = root / (name + extension);
      if (host::Files::Exists(file)) return file.string();
    }
  }
  return {};
}

}  // namespace

void DanceController::Start() {
  musicPlayer = GetComponent<host::AudioSource>();
  songLoader = GetComponent<SongLoader>();
  if (!musicPlayer)
    host::LogError("DanceController on '" + Object().Name() + "' has no music player");
  if (!songLoader)
    host::LogError("DanceController on '" + Object().Name() + "' has no song loader");
  EventManager::Manager().Listen(*this, Evento::SELECTED_SONG);
  host::Ref<DanceController> self = RefAs<DanceController>();
  // Both catalogue callbacks hold a Ref instead of `this`, because the controller may be gone by
  // the time an answer comes.
  StartSequence(DataManager::Manager().GetJukeBox([self](const std::optional<JukeBox>& jukeBox) {
    DanceController* controller = self.Get();
    if (!controller) return;
    if (jukeBox) {
      controller->ProcessJukeBox(jukeBox);
      return;
    }
    // No host: the catalogue an earlier run kept, so that songs on the device still play.
    host::Log("DC the host sent no song catalogue; trying the one kept from an earlier run");
    controller->StartSequence(DataManager::Manager().LoadSongCatalogue(
        [self](const std::optional<ModelSongCatalogue>& kept) {
          if (DanceController* c = self.Get()) {
            c->ProcessJukeBox(kept ? std::optional<JukeBox>(kept->jukeBox) : std::nullopt);
          }
        }));
  }));
}

void DanceController::Update() {
  host::Image* icon = playPauseIcon.Get();
  if (!icon || !musicPlayer) return;
  const host::SpriteRef& wanted = musicPlayer->IsPlaying() ? pauseSprite : playSprite;
  if (wanted && icon->sprite != wanted) icon->sprite = wanted;
}

void DanceController::ProcessJukeBox(const std::optional<JukeBox>& jukeBox) {
  // Emptied before the checks, so a missing or rejected catalogue leaves no songs to choose;
  // PopulateList() is not called then.
  songs.clear();
  if (!jukeBox) {
    host::Log("DC no song catalogue: the song list stays empty");
    return;
  }
  // The whole catalogue is checked before anything is taken from it. Ids must be unique because
  // Song() returns the first match and storing_ keeps one clip per id.
  std::set<std::string> ids;
  for (const JukeBoxSong& song : jukeBox->jukeBoxSongs) {
    if (!ids.insert(song.inAppID).second) {
      host::LogError("DC song catalogue rejected: two songs have the id '" + song.inAppID + "'");
      return;
    }
  }
  jukeBox_ = *jukeBox;
  urlJukeboxDownload = jukeBox->jukeboxDownloadUrl;
  DataManager& data = DataManager::Manager();
  for (const JukeBoxSong& song : jukeBox->jukeBoxSongs) {
    songs.push_back(song);
    data.TakeOverOldSongFile(song);  // logs "old file found in …" when it moves one
  }
  if (songLoader) songLoader->PopulateList(songs);
}

// The pointer goes into `songs` and is good only until ProcessJukeBox() rebuilds the list, so
// callers that go on to other work copy the song.
const JukeBoxSong* DanceController::Song(const std::string& songId) const {
  for (const JukeBoxSong& song : songs) {
    if (song.inAppID == songId) return &song;
  }
  return nullptr;
}

void DanceController::SelectedSong(const std::string& songId) {
  const JukeBoxSong* found = Song(songId);
  if (!found) {
    host::LogError("DC selected song '" + songId + "' is not in the catalogue");
    return;
  }
  const JukeBoxSong song = *found;  // the list may be rebuilt while a load is in flight
  if (song.free) {
    // A built-in song without its resource is not a choice: what plays, the title and the open
    // list stay as they were (logged).
    const std::string path = BuiltInSongPath(GetEngine().Platform(), song.file);
    if (path.empty()) return;
    // Counted only once the file is known to exist: a built-in song that cannot be found must not
    // cancel a read already in flight.
    ++choice_;
    if (ScrollingTextManager* title = textPlayingSong.Get()) title->UpdateText(song.title);
    // The title is already set above, ahead of decoding, so this path hands Play() no title.
    LoadResourceSong(path, song.inAppID);
    return;
  }
  ++choice_;
  if (auto kept = storing_.find(song.inAppID); kept != storing_.end()) {
    // Downloaded a moment ago and still being written: the clip received plays.
    Play(kept->second, &song.title);
    AnalyticsManager::Manager().SendInteractionEvent(AnalyticsManager::Scene::Dance,
                                                     AnalyticsManager::InteractionType::SongPlayed,
                                                     song.inAppID);
    return;
  }
  if (DataManager::Manager().IsSongDownloaded(song)) {
    ReadLocalSong(song);
    return;
  }
  StartDownload(song);
}

void DanceController::ReadLocalSong(const JukeBoxSong& song) {
  if (songLoader) songLoader->SetReading(song.inAppID, true);
  host::Ref<DanceController> self = RefAs<DanceController>();
  // The number is captured with the read. If this read holds 5 and a touch on another stored song
  // raises choice_ to 6, the clip arrives with 5, differs from 6 and is dropped.
  const std::uint64_t choice = choice_;
  StartSequence(DataManager::Manager().GetAudioFile(
      song.GetPath(), host::AudioTypeOfFileName(song.file),
      [self, song, choice](std::shared_ptr<host::AudioClip> clip) {
        DanceController* controller = self.Get();
        if (!controller) return;
        // Cleared before the choice is compared, so the row of an overtaken song stops turning
        // too.
        if (controller->songLoader) controller->songLoader->SetReading(song.inAppID, false);
        if (!clip) {
          // Unreadable: downloaded again as on first use, the new file replacing the old one.
          controller->StartDownload(song);
          return;
        }
        if (choice != controller->choice_) return;  // another song was chosen meanwhile
        controller->Play(std::move(clip), &song.title);
        AnalyticsManager::Manager().SendInteractionEvent(
            AnalyticsManager::Scene::Dance, AnalyticsManager::InteractionType::SongPlayed,
            song.inAppID);
      }));
}

void DanceController::StartDownload(const JukeBoxSong& song) {
  // One flag serves all downloads. With A and B both running, A ending first plays and clears it,
  // and B is then stored without playing.
  shouldPlayDownloadedSong = true;
  if (songLoader) songLoader->StartDownload(song.inAppID);
  host::Ref<DanceController> self = RefAs<DanceController>();
  StartSequence(DataManager::Manager().DownloadAudioFile(
      DataManager::SongDownloadUrl(jukeBox_, song), song.inAppID,
      [self](const std::string& id, std::shared_ptr<host::AudioClip> clip,
             std::vector<std::uint8_t> bytes) {
        if (DanceController* controller = self.Get()) {
          controller->OnDownloadEnd(id, std::move(clip), std::move(bytes));
        }
      }));
}

void DanceController::OnDownloadEnd(const std::string& songId,
                                    std::shared_ptr<host::AudioClip> clip,
                                    std::vector<std::uint8_t> data) {
  const JukeBoxSong* found = Song(songId);
  if (!found) return;
  const JukeBoxSong song = *found;
  if (!clip) {
    // The row is ready again, so that a later touch tries again; nothing was stored.
    host::Log("DC download failed for song " + songId + ": nothing stored, the row is ready again");
    // shouldPlayDownloadedSong stays set on failure, so another download still running can play
    // when it ends.
    if (songLoader) songLoader->DownloadFailed(songId);
    if (MessageWindow* message = downloadFailedMessage.Get()) message->Play();
    return;
  }
  host::Log("DC downloaded song " + song.GetPath());
  // Entered before the write is requested, so the callback's erase always comes after it. The clip
  // is copied, not moved, since Play() below still needs it.
  storing_[songId] = clip;
  host::Ref<DanceController> self = RefAs<DanceController>();
  DataManager::Manager().StoreSongFile(song, std::move(data), [self, songId](bool) {
    // Stored or not (logged by the data manager), the file is the truth from now on: a song
    // not stored is downloaded again on its next choice.
    if (DanceController* controller = self.Get()) controller->storing_.erase(songId);
  });
  EventManager::Manager().Send(Evento::END_SONG_DOWNLOAD, host::Value(songId));
  if (shouldPlayDownloadedSong) {
    // A finished download counts as a choice of its own, so a file read begun earlier cannot
    // replace it when it arrives.
    ++choice_;
    Play(std::move(clip), &song.title);
    shouldPlayDownloadedSong = false;
  }
}

void DanceController::PlayResourcesSong(const std::string& file) {
  const std::string path = BuiltInSongPath(GetEngine().Platform(), file);
  if (path.empty()) return;
  ++choice_;
  LoadResourceSong(path, {});
}

std::string DanceController::BuiltInSongPath(const host::Platform& platform,
                                             const std::string& file) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos) {
    host::LogError("DC built-in song '" + file + "' has no extension: nothing plays");
    return {};
  }
  // Only the last extension goes: "mochi_bounce.mp3" becomes "mochi_bounce". On "ios" the search
  // is for "MochiDance/Audio/iOS/mochi_bounce" and then "MochiDance/Audio/mochi_bounce", each with
  // the extensions FindSoundResource() knows, so the file found may be of another type than the
  // name given.
  const std::string name = file.substr(0, dot);
  std::string path =
      FindSoundResource(platform, "MochiDance/Audio/" + BuiltInSongFolder(platform.Name()) + name);
  if (path.empty()) path = FindSoundResource(platform, "MochiDance/Audio/" + name);
  if (path.empty()) {
    host::LogError("DC built-in song 'MochiDance/Audio/" + name +
                   "' is not among the resources: nothing plays, the song playing goes on");
  }
  return path;
}

std::string DanceController::BuiltInSongFolder(std::string_view platformName) {
  if (platformName == "ios") return "iOS/";
  if (platformName == "android") return "Android/";
  return "";
}

void DanceController::LoadResourceSong(const std::string& path, const std::string& songId) {
  if (songLoader && !songId.empty()) songLoader->SetReading(songId, true);
  host::Ref<DanceController> self = RefAs<DanceController>();
  const std::uint64_t choice = choice_;
  StartSequence(DataManager::Manager().GetAudioFile(
      path, host::AudioTypeOfFileName(path),
      [self, choice, songId](std::shared_ptr<host::AudioClip> clip) {
        DanceController* controller = self.Get();
        if (!controller) return;
        if (controller->songLoader && !songId.empty()) {
          controller->songLoader->SetReading(songId, false);
        }
        // A built-in file that fails to decode is only passed over: there is no download to fall
        // back on, and the current clip plays on.
        if (!clip || choice != controller->choice_) return;
        controller->Play(std::move(clip), nullptr);
      }));
}

void DanceController::Play(std::shared_ptr<host::AudioClip> clip, const std::string* title) {
  if (title) {
    if (ScrollingTextManager* text = textPlayingSong.Get()) text->UpdateText(*title);
  }
  if (musicPlayer) {
    musicPlayer->SetClip(std::move(clip));
    musicPlayer->Play();
  }
  EventManager::Manager().Send(Evento::PLAY_JUKEBOX_SONG);
}

void DanceController::PlaySongClick() {
  if (!musicPlayer) return;
  if (musicPlayer->IsPlaying()) {
    musicPlayer->Pause();
    return;
  }
  // UnPause() resumes a paused song where it stopped. If nothing was paused the player is still
  // silent, and a clip it holds is started from the beginning; without a clip the press does
  // nothing.
  musicPlayer->UnPause();
  if (!musicPlayer->IsPlaying() && musicPlayer->Clip()) musicPlayer->Play();
}

}  // namespace mochi
