#pragma once
// The records of the remote configuration files. Member names are the JSON member names, written
// exactly; a member missing from a file keeps the default given here.

#include <string>
#include <vector>

#include "core/LanguageTexts.h"

namespace mochi {

// [SECTION] Main configuration

/// The update request shown at start-up.
struct ModelVersionPopUp {
  std::string minVersion;  // compared with the app's own version
  std::string urlStore;    // store page opened when the user accepts
  bool dialogBlocking = false;
  ModelTextLanguages textDialog;
  ModelTextLanguages buttonAccept;
  ModelTextLanguages buttonCancel;
};

struct ModelConfig {
  ModelVersionPopUp versionPopUp;
  std::string supportEmail;  // carried in the file; the app does not read it
};

// [SECTION] Advertising configuration

/// One advertising unit id by key ("banner", the interstitial placements).
struct ModelAdsParameters {
  std::string key;
  std::string value;
};

struct ModelAdsConfig {
  bool hasBanner = false;
  bool hasInterstitial = false;  // carried in the file; the app does not read it
  std::string appId;
  int timeBetweenAds = 0;  // seconds, least time between two interstitials
  std::vector<ModelAdsParameters> parameters;
};

// [SECTION] Collection of the maker's other apps

/// Colours of a non-featured cell, hexadecimal without the leading "#".
struct ModelCellStyle {
  std::string frameColor;
  std::string backgroundColor;
  std::string textColor;
};

/// One app of the collection.
struct ModelCell {
  bool enabled = false;
  std::string name;
  std::string packageName;
  std::string url;
  std::string youtube;
  std::string icon;  // address of the icon picture
  bool isFeatured = false;
  bool isFree = false;
  bool isNew = false;
  bool released = false;  // carried in the file; the app does not read it
  ModelCellStyle cellStyle;
};

struct ModelCollection {
  std::vector<ModelCell> collection;  // display order
};

// [SECTION] Song catalogue

struct JukeBoxSong {
  std::string file;     // audio file name with extension, downloaded or built in
  std::string fileOld;  // file name under the song folder of earlier app versions
  std::string title;
  std::string inAppID;  // unique within the catalogue; the song's id everywhere else
  bool free = false;    // true: built into the app; false: downloaded on first use

  /// The song's file in the persistent data folder; empty when `file` is not a plain file name.
  std::string GetPath() const;
  /// The song's file in the song folder of earlier app versions (the data manager's
  /// androidOldSongsDataPath followed by `fileOld`); empty when `fileOld` is empty or not plain.
  std::string GetOldPath() const;
};

struct JukeBox {
  std::string jukeBoxName;                // carried in the file; the app does not read it
  std::string jukeboxDownloadUrl;         // base address of the song files
  std::vector<JukeBoxSong> jukeBoxSongs;  // menu order
};

struct ModelSongCatalogue {
  JukeBox jukeBox;
};

}  // namespace mochi
