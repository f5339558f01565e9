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

#include <map>
#include <optional>
#include <string>

#include "core/DataField.h"
#include "core/LanguageTexts.h"
#include "core/RemoteModels.h"

namespace host {
class Engine;
}

namespace mochi {

class DataManager {
 public:
  /// The engine's data manager, created on first use and kept as long as the engine.
  static DataManager& Manager();

  /// Use Manager(); the engine creates the one instance. Reads the product settings of `engine`.
  explicit DataManager(host::Engine& engine);
  DataManager();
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

  /// The engine this data manager belongs to.
  host::Engine& GetEngine() const { return engine_; }

  // [SECTION] Remote loads
  // The loaders of the remote files and of the language file (LoadConfig, LoadAdsConfig,
  // GetCollectionConfig, LoadSongCatalogue, GetJukeBox, ReadLanguages) are declared between these
  // two lines and defined in files of their own next to this one.
  // ---- remote loads: begin ----
  // ---- remote loads: end ----

 private:
  host::Engine& engine_;
};

}  // namespace mochi
