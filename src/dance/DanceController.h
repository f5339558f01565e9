#pragma once
// The room's music: the song catalogue, the song list it fills, and the music player that plays
// the song chosen (built in, read from the device, or downloaded the first time), with
// play/pause. Dance and music never touch each other.
//
// Every song's audio is decoded on the engine's worker (web requests hand the clip back), so
// starting even a long song costs the frame nothing; the row's indicator turns meanwhile. Of two
// reads or loads in flight only the latest choice plays; a download that ends well is played at
// once when one was asked for (the first to end wins).
//
// A download that fails ends its row's downloading state (back to "tap to download"), shows a
// short message and logs it; nothing is stored, and a later touch tries again. A download that
// ended well is written on the file-writer worker, atomically; until the file is in place the
// clip received is kept, so choosing the song again meanwhile plays it without a second download.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RemoteModels.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class MessageWindow;
class ScrollingTextManager;
class SongLoader;

class DanceController : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("SelectedSong", &DanceController::SelectedSong),
                 host::On("PlaySongClick", &DanceController::PlaySongClick))

  /// The catalogue's songs in catalogue order (the id is each song's `inAppID`).
  std::vector<JukeBoxSong> songs;
  std::string urlJukeboxDownload;
  bool shouldPlayDownloadedSong = false;

  // Scene links.
  host::Ref<ScrollingTextManager> textPlayingSong;
  /// The short message shown when a download failed; may be absent.
  host::Ref<MessageWindow> downloadFailedMessage;
  /// The play/pause button's icon, showing what a press would do; may be absent.
  host::Ref<host::Image> playPauseIcon;
  host::SpriteRef playSprite;
  host::SpriteRef pauseSprite;

  /// Found on its own object when it starts.
  host::AudioSource* musicPlayer = nullptr;
  SongLoader* songLoader = nullptr;

  /// Finds the player and the song loader, registers for SELECTED_SONG, loads the catalogue
  /// (GetJukeBox; without a host, the one kept from an earlier run).
  void Start() override;
  /// Keeps the play/pause icon true to the player.
  void Update() override;

  /// The catalogue has arrived (or not: nothing). Rejects one with two songs of the same id.
  /// Without a host the catalogue kept by an earlier run is used (LoadSongCatalogue), so songs
  /// stored on the device still play offline.
  void ProcessJukeBox(const std::optional<JukeBox>& jukeBox);
  /// A row was touched.
  void SelectedSong(const std::string& songId);
  /// The play/pause button.
  void PlaySongClick();
  /// A built-in song by its file name ("mochi_bounce.mp3"): the resource "MochiDance/Audio/" +
  /// platform folder + name without extension, else the one without the folder. Without either
  /// nothing changes (logged).
  void PlayResourcesSong(const std::string& file);
  /// The file of that resource, empty (logged) when there is none or `file` has no extension.
  static std::string BuiltInSongPath(const host::Platform& platform, const std::string& file);
  /// The folder of a platform's own variants of the built-in songs: "iOS/" and "Android/" for
  /// those platforms, none elsewhere.
  static std::string BuiltInSongFolder(std::string_view platformName);
  /// A download has ended: `clip` null when it failed.
  void OnDownloadEnd(const std::string& songId, std::shared_ptr<host::AudioClip> clip,
                     std::vector<std::uint8_t> data);

  const JukeBoxSong* Song(const std::string& songId) const;
  /// Downloads that ended well whose file is still being written.
  std::size_t SongsBeingStored() const { return storing_.size(); }

 private:
  /// Gives the clip to the player from its start, shows the title, sends PLAY_JUKEBOX_SONG.
  void Play(std::shared_ptr<host::AudioClip> clip, const std::string* title);
  void StartDownload(const JukeBoxSong& song);
  /// Plays the built-in song's file once decoded, with the row of `songId` (empty: none)
  /// turning meanwhile.
  void LoadResourceSong(const std::string& path, const std::string& songId);
  void ReadLocalSong(const JukeBoxSong& song);

  /// Numbers the choices: a read or load that arrives plays only if it is still the latest.
  std::uint64_t choice_ = 0;
  JukeBox jukeBox_;
  std::map<std::string, std::shared_ptr<host::AudioClip>> storing_;
};

}  // namespace mochi
