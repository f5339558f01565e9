#pragma once
// The data manager: the app's one shared store, a process-wide object of the engine.
//
// [SECTION] Persisted preferences — typed access by DataField, straight to the engine's
//           preference store (no copy is kept here), booleans as 1 and 0
// [SECTION] Run-time state — what one scene leaves for the next
// [SECTION] Remote records — held once loaded, absent until then
// [SECTION] Texts — the device language's text record and the language rule
// [SECTION] Remote loads — the asynchronous loaders (declared below, defined in their own files)
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataField.h"
#include "core/LanguageTexts.h"
#include "core/RemoteModels.h"
#include "host/audio/AudioDecoder.h"
#include "host/core/Task.h"
#include "host/core/fwd.h"

namespace mochi {

class DataManager {
 public:
  /// The engine's data manager, created on first use and kept as long as the engine.
  static DataManager& Manager();

  /// Use Manager(); the engine creates the one instance. Reads the product settings of `engine`.
  explicit DataManager(host::Engine& engine);
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // [SECTION] Persisted preferences
  // A key never written reads 0, false or the empty text. A field number without a member is
  // logged as an error; it reads as the default and is never stored.
  int GetInt(DataField data);
  void SetInt(DataField data, int value);
  /// True exactly when the stored integer is 1.
  bool GetBool(DataField data);
  void SetBool(DataField data, bool value);
  std::string GetString(DataField data);
  void SetString(DataField data, const std::string& value);
  /// Removes every key of the app's preference store (the analytics consent included).
  void DeleteAllData();

  // [SECTION] Run-time state
  std::string nextScene;        // the scene the advertising transition loads next; empty: none yet
  bool fromPause = false;       // paused while the home scene was shown
  bool fromCollection = false;  // paused while the collection screen was open

  // [SECTION] Remote records
  std::optional<ModelConfig> config;
  std::optional<ModelAdsConfig> adsConfig;
  /// Advertising unit ids by key, rebuilt together with adsConfig.
  std::optional<std::map<std::string, std::string>> adsConfigParameters;
  std::optional<ModelCollection> collection;
  std::optional<ModelSongCatalogue> songCatalogue;

  /// Full addresses of the remote files, one per platform, from the product settings.
  std::string configAndroid;
  std::string configIOS;
  std::string configAdsAndroid;
  std::string configAdsIOS;
  std::string configSongCatalogueAndroid;
  std::string configSongCatalogueIOS;
  std::string configCollectionAndroid;
  std::string configCollectionIOS;
  /// The legal notice line of the splash, a product setting.
  std::string copyrightText;
  /// Folder of the song files of earlier app versions on Android.
  std::string androidOldSongsDataPath = "/storage/emulated/0/.TalkingMochi/songs/";

  /// True when the advertising configuration is held and asks for banners.
  bool ShowBanner() const;
  /// The operating system's SDK level; 0 on a platform without one.
  int getSDKInt() const;

  // [SECTION] Texts
  /// The held text record; an empty one (kept from then on) before the language file is read.
  /// The reference stays valid as long as the data manager; replacing `text` keeps it.
  LanguageTexts& GetText();
  /// The member of `modelText` for the device language.
  const std::string& TextLanguages(const ModelTextLanguages& modelText) const;
  /// The device language by the language rule (also used to pick a language file record).
  TextLanguage DeviceTextLanguage() const;
  std::optional<LanguageTexts> text;
  /// The parental gate's texts in the device language, read with the language file; absent
  /// until it is read, or when the file has none (the gate then speaks English).
  std::optional<ParentalGateTexts> gateText;

  /// The engine this data manager belongs to.
  host::Engine& GetEngine() const { return engine_; }

  // [SECTION] Remote loads
  // The loaders of the remote files and of the language file (LoadConfig, LoadAdsConfig,
  // GetCollectionConfig, LoadSongCatalogue, GetJukeBox, ReadLanguages) are declared between these
  // two lines and defined in files of their own next to this one.
  // ---- remote loads: begin ----
  //
  // Each is a step sequence: the caller starts it with its own StartSequence and is called back
  // once on the main thread (GetCollectionConfig: not on failure; GetAudioFile: not when the file
  // is missing). A record already held answers at once without a request. A response that is a
  // network failure, an error status, empty, or not valid JSON for its record is a failure: the
  // held record is left as it was and the log says which. Concurrent calls do not share a request.
  // Definitions: DataManagerRemote.cpp, DataManagerSongs.cpp.

  /// The main configuration into `config`.
  host::Task LoadConfig(std::function<void(bool)> onSuccess);
  /// The advertising configuration into `adsConfig` and `adsConfigParameters`.
  host::Task LoadAdsConfig(std::function<void(bool)> onSuccess);
  /// The collection into `collection`; `onSuccess` is not called on failure.
  host::Task GetCollectionConfig(std::function<void()> onSuccess);
  /// The song catalogue into `songCatalogue`, keeping the received text in JSON_SONGS; without a
  /// usable response the text kept by an earlier run is used. Absent when neither is usable.
  host::Task LoadSongCatalogue(
      std::function<void(const std::optional<ModelSongCatalogue>&)> onSuccess);
  /// The catalogue's jukebox (loading the catalogue when none is held; JSON_SONGS untouched).
  host::Task GetJukeBox(std::function<void(const std::optional<JukeBox>&)> onSuccess);
  /// The language file of the read-only data folder, read again at every call, into `text`. A
  /// missing or broken file is logged (naming it) and the built-in English texts are used.
  host::Task ReadLanguages(std::function<void(bool)> onSuccess);

  // [SECTION] Song audio cache
  /// Called with the id given, the decoded clip and the bytes received; null and empty on failure.
  using AudioDownloadEnd =
      std::function<void(const std::string& id, std::shared_ptr<host::AudioClip> clip,
                         std::vector<std::uint8_t> bytes)>;
  /// Downloads `url` as audio of the type its file name says (MPEG when it says none: what the
  /// dance room reads back) and calls `onEnd` exactly once. Bytes of another type are a failure,
  /// so nothing stored can fail to play later.
  host::Task DownloadAudioFile(std::string url, std::string id, AudioDownloadEnd onEnd);
  /// Reads the stored file `path` as audio of `type`; `onEnd(null)` when it can't be read or
  /// decoded; no call at all when no file exists at `path`. A stored song is read back with the
  /// type its name says (host::AudioTypeOfFileName(song.file)), the type it was downloaded as.
  host::Task GetAudioFile(std::string path, host::AudioType type,
                          std::function<void(std::shared_ptr<host::AudioClip>)> onEnd);
  /// Moves the song's file of an earlier app version to its song file path, when only the old one
  /// exists. True when a file was moved.
  bool TakeOverOldSongFile(const JukeBoxSong& song);
  /// Writes downloaded bytes, unchanged, to the song file path on the file-writer worker, replacing
  /// the file atomically; `onStored(ok)` follows on the main thread. The song counts as downloaded
  /// (IsSongDownloaded) only once every byte is in place.
  void StoreSongFile(const JukeBoxSong& song, std::vector<std::uint8_t> bytes,
                     std::function<void(bool)> onStored = {});
  bool IsSongDownloaded(const JukeBoxSong& song) const;
  /// A name a song's file may have: a plain file name whose extension says an audio type the app
  /// plays (".mp3", ".wav", ".aif", ".aiff", ".flac"). The app's own files in the same folder (the
  /// preference store and its journals, the analytics log) can thus never be a song's.
  static bool IsSongFileName(std::string_view name);
  /// The address of a song's file: the catalogue's download base followed directly by `file`,
  /// percent-encoded as a path segment.
  static std::string SongDownloadUrl(const JukeBox& jukeBox, const JukeBoxSong& song);
  /// Most apps of the collection and songs of the catalogue the app takes from a remote file:
  /// far more than a screen of either, and a bound on what a hostile file costs to list.
  static constexpr std::size_t kMostCollectionApps = 200;
  static constexpr std::size_t kMostCatalogueSongs = 500;
  /// Removes the temporary files of song stores that a killed process left half written (the
  /// data manager does this once, when it is made, before any store of its own). The number
  /// removed.
  int RemoveInterruptedSongStores();
  // ---- remote loads: end ----

 private:
  /// The address of a remote file for the running platform.
  const std::string& RemoteAddress(const std::string& android, const std::string& other) const;
  /// Makes a parsed catalogue safe to use: songs without a plain file name are left out, a
  /// relative download base is resolved against the configuration host.
  void CheckCatalogue(ModelSongCatalogue& catalogue) const;

  host::Engine& engine_;
};

}  // namespace mochi
