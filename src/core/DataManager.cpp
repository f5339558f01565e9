/*
 * Maps typed preference fields onto keys of the engine's preference store, fixes the remote file
 * addresses once at construction, and chooses texts by device language. A preference call first
 * turns its field into a key through KeyOf; an empty key, already logged there, ends the call with
 * the default value or without a write. Both text choices, by record member and by language file
 * record, go through DeviceTextLanguage, so they follow one rule.
 */
#include "core/DataManager.h"

#include "core/ProductSettings.h"
#include "host/core/Engine.h"
#include "host/io/Preferences.h"
#include "host/os/Log.h"

namespace mochi {

namespace {
/// The store key of `data`, or empty after logging when the number has no member.
std::string KeyOf(DataField data, const char* operation) {
  std::string_view key = DataFieldKey(data);
  if (key.empty()) {
    host::LogError(std::string("DataManager ") + operation + ": field " +
                   std::to_string(static_cast<int>(data)) + " does not exist; nothing is stored");
  }
  return std::string(key);
}
}  // namespace

DataManager& DataManager::Manager() {
  return host::Engine::Current().Global<DataManager>();
}

// Members are initialised in the order the class declares them, and engine_ is declared last. The
// address initialisers therefore read the `engine` parameter; engine_ is not yet bound while they
// run. By the time the constructor body runs it is.
DataManager::DataManager(host::Engine& engine)
    : configAndroid(RemoteFileAddress(engine, RemoteFile::Main, RemotePlatform::Android)),
      configIOS(RemoteFileAddress(engine, RemoteFile::Main, RemotePlatform::Ios)),
      configAdsAndroid(RemoteFileAddress(engine, RemoteFile::Ads, RemotePlatform::Android)),
      configAdsIOS(RemoteFileAddress(engine, RemoteFile::Ads, RemotePlatform::Ios)),
      configSongCatalogueAndroid(
          RemoteFileAddress(engine, RemoteFile::SongCatalogue, RemotePlatform::Android)),
      configSongCatalogueIOS(
          RemoteFileAddress(engine, RemoteFile::SongCatalogue, RemotePlatform::Ios)),
      configCollectionAndroid(
          RemoteFileAddress(engine, RemoteFile::Collection, RemotePlatform::Android)),
      configCollectionIOS(RemoteFileAddress(engine, RemoteFile::Collection, RemotePlatform::Ios)),
      copyrightText(CopyrightText(engine)),
      engine_(engine) {
  RemoveInterruptedSongStores();
}

// [SECTION] Persisted preferences

int DataManager::GetInt(DataField data) {
  std::string key = KeyOf(data, "GetInt");
  return key.empty() ? 0 : engine_.Prefs().GetInt(key, 0);
}

void DataManager::SetInt(DataField data, int value) {
  std::string key = KeyOf(data, "SetInt");
  if (!key.empty()) engine_.Prefs().SetInt(key, value);
}

bool DataManager::GetBool(DataField data) {
  std::string key = KeyOf(data, "GetBool");
  // Compares with 1 instead of testing for non-zero: a stored 2 reads as false, as does a key
  // never written.
  return !key.empty() && engine_.Prefs().GetInt(key, 0) == 1;
}

void DataManager::SetBool(DataField data, bool value) {
  std::string key = KeyOf(data, "SetBool");
  if (!key.empty()) engine_.Prefs().SetInt(key, value ? 1 : 0);
}

std::string DataManager::GetString(DataField data) {
  std::string key = KeyOf(data, "GetString");
  return key.empty() ? std::string() : engine_.Prefs().GetString(key, "");
}

void DataManager::SetString(DataField data, const std::string& value) {
  std::string key = KeyOf(data, "SetString");
  if (!key.empty()) engine_.Prefs().SetString(key, value);
}

void DataManager::DeleteAllData() {
  engine_.Prefs().DeleteAll();
}

// [SECTION] Remote records, platform

bool DataManager::ShowBanner() const {
  // The has_value test must come first, since adsConfig is absent until LoadAdsConfig succeeds and
  // may not be dereferenced before then.
  return adsConfig.has_value() && adsConfig->hasBanner;
}

int DataManager::getSDKInt() const {
  return engine_.Os().SdkLevel();
}

// [SECTION] Texts

LanguageTexts& DataManager::GetText() {
  // Creates the record only when none is held, so texts already loaded by ReadLanguages are not
  // overwritten with empty ones.
  if (!text) text.emplace();
  return *text;
}

TextLanguage DataManager::DeviceTextLanguage() const {
  return ChooseTextLanguage(engine_.Os().Language());
}

const std::string& DataManager::TextLanguages(const ModelTextLanguages& modelText) const {
  return modelText.For(DeviceTextLanguage());
}

}  // namespace mochi
