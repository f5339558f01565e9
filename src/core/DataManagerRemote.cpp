// The loaders of the remote configuration files and of the language file.
//
// [SECTION] Helpers — platform address, outcome of a request as a record
// [SECTION] Main and advertising configuration
// [SECTION] Collection
// [SECTION] Song catalogue and jukebox
// [SECTION] Language file

#include <cstring>

#include "core/BuiltInLanguages.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/RemoteRecordsJson.h"
#include "host/core/Engine.h"
#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
#include "host/net/WebRequest.h"
#include "host/os/Log.h"

namespace mochi {

// [SECTION] Helpers

namespace {

bool RunsOnAndroid(host::Engine& engine) {
  return std::strcmp(engine.Platform().Name(), "android") == 0;
}

/// A text request for a remote file. The configuration host is a product setting, never remote
/// data, so its own "file://" default is allowed.
std::shared_ptr<host::WebRequest> SendTextRequest(host::Engine& engine, const std::string& url) {
  auto request = host::WebRequest::Create(engine, url, host::WebKind::Text);
  request->AllowFiles(true);
  request->Send();
  // The caller keeps this pointer in a local across its co_await, because the result, error and
  // text are read from the request after it completes.
  return request;
}

/// The record of a completed request, or absent with the reason in `why`: a network failure, an
/// error status, an empty body or a body that is not valid JSON for T.
template <class T>
std::optional<T> RecordOf(const host::WebRequest& request, std::string* why) {
  // The checks run from the outermost failure inwards, and the body is parsed only once the
  // request has succeeded. An error page that happened to be valid JSON could otherwise be taken
  // for a record.
  if (request.Result() == host::WebResult::NetworkError) {
    *why = request.Error();
    return std::nullopt;
  }
  if (request.Result() != host::WebResult::Success) {
    *why = request.Error() + " from " + request.Url();
    return std::nullopt;
  }
  // A body of nothing but spaces, tabs and line ends counts as empty, so " \r\n" is reported as an
  // empty response and not as a JSON error.
  if (request.Text().find_first_not_of(" \t\r\n") == std::string::npos) {
    *why = "empty response from " + request.Url();
    return std::nullopt;
  }
  std::string error;
  auto record = host::ParseRecord<T>(request.Text(), &error);
  if (!record) *why = error + " (" + request.Url() + ")";
  return record;
}

/// An address without a scheme lies on the configuration host: the shipped files say "songs/"
/// and "Collection/icons/...", which then work on the embedded host and on a real one alike.
void ResolveOnConfigHost(host::Engine& engine, std::string& address) {
  // An empty address stays empty instead of becoming the bare host, and one that contains "://" is
  // taken as complete and left alone.
  if (address.empty() || address.find("://") != std::string::npos) return;
  std::string base = ConfigHost(engine);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Slashes are trimmed on both sides so that exactly one joins the parts: host "H/" with
  // "/songs/" gives "H/songs/". The closing slash of the address is kept, which matters for the
  // download base because a song's file name is appended to it directly. An address of slashes
  // alone becomes "H/".
  const std::size_t start = address.find_first_not_of('/');
  address = base + "/" + (start == std::string::npos ? std::string() : address.substr(start));
}

template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
  // Calling an empty std::function throws, so the guard lets a caller pass no callback.
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

const std::string& DataManager::RemoteAddress(const std::string& android,
                                              const std::string& other) const {
  // Every platform not named "android" gets the second address, so the iOS files also serve
  // desktop runs.
  return RunsOnAndroid(engine_) ? android : other;
}

// [SECTION] Main and advertising configuration

host::Task DataManager::LoadConfig(std::function<void(bool)> onSuccess) {
  if (config) {
    Call(onSuccess, true);
    host::Log("config ya fue cargado");
    co_return;
  }
  auto request = SendTextRequest(engine_, RemoteAddress(configAndroid, configIOS));
  co_await request;
  std::string why;
  auto record = RecordOf<ModelConfig>(*request, &why);
  if (!record) {
    host::Log("ERROR CARGANDO EL CONFIG: " + why);
    Call(onSuccess, false);
    co_return;
  }
  // The record is stored before the callback runs, so the callback can already read `config`. Two
  // calls that overlap each send a request, and the one that finishes last leaves its record here.
  config = std::move(*record);
  Call(onSuccess, true);
}

host::Task DataManager::LoadAdsConfig(std::function<void(bool)> onSuccess) {
  if (adsConfig) {
    Call(onSuccess, true);
    host::Log("adsConfig ya fue cargado");
    co_return;
  }
  auto request = SendTextRequest(engine_, RemoteAddress(configAdsAndroid, configAdsIOS));
  co_await request;
  std::string why;
  auto record = RecordOf<ModelAdsConfig>(*request, &why);
  if (!record) {
    Call(onSuccess, false);
    host::Log("ERROR CARGANDO EL ADS CONFIG: " + why);
    co_return;
  }
  // Built in a local from the record before that is moved from, then stored right after adsConfig
  // with no suspension between, so other main-thread code does not see one without the other.
  std::map<std::string, std::string> parameters;
  for (const ModelAdsParameters& parameter : record->parameters) {
    // insert_or_assign returns false in `second` when the key was already there, and has then
    // replaced its value: "a"=1 followed by "a"=2 leaves 2 and logs once.
    if (!parameters.insert_or_assign(parameter.key, parameter.value).second) {
      host::Log("adsConfig: parameter '" + parameter.key + "' appears twice; the last one is used");
    }
  }
  adsConfig = std::move(*record);
  adsConfigParameters = std::move(parameters);
  Call(onSuccess, true);
  host::Log("adsConfig cargado");
}

// [SECTION] Collection

host::Task DataManager::GetCollectionConfig(std::function<void()> onSuccess) {
  if (collection) {
    Call(onSuccess);
    host::Log("collection ya fue cargado");
    co_return;
  }
  auto request =
      SendTextRequest(engine_, RemoteAddress(configCollectionAndroid, configCollectionIOS));
  co_await request;
  std::string why;
  auto record = RecordOf<ModelCollection>(*request, &why);
  if (!record) {
    host::Log("ERROR CARGANDO EL COLLECTION: " + why);
    co_return;
  }
  // Cut before the icon addresses are resolved, so the work below is bounded too: of 250 listed
  // apps the first 200 are kept and the other 50 are dropped.
  if (record->collection.size() > kMostCollectionApps) {
    host::LogError("collection: " + std::to_string(record->collection.size()) +
                   " apps listed; the first " + std::to_string(kMostCollectionApps) + " are shown");
    record->collection.resize(kMostCollectionApps);
  }
  for (ModelCell& cell : record->collection) ResolveOnConfigHost(engine_, cell.icon);
  collection = std::move(*record);
  Call(onSuccess);
  host::Log("collection cargado");
}

// [SECTION] Song catalogue and jukebox

host::Task DataManager::LoadSongCatalogue(
    std::function<void(const std::optional<ModelSongCatalogue>&)> onSuccess) {
  if (songCatalogue) {
    Call(onSuccess, songCatalogue);
    co_return;
  }
  auto request =
      SendTextRequest(engine_, RemoteAddress(configSongCatalogueAndroid, configSongCatalogueIOS));
  co_await request;
  std::string why;
  auto record = RecordOf<ModelSongCatalogue>(*request, &why);
  if (record) {
    // Only a text that reads as a catalogue replaces the one kept for offline starts.
    SetString(DataField::JSON_SONGS, request->Text());
    // Runs after the raw text was stored, so JSON_SONGS holds the catalogue unfiltered and with
    // its download base as received. A kept text must therefore pass through CheckCatalogue again
    // whenever it is read back.
    CheckCatalogue(*record);
    songCatalogue = std::move(*record);
    Call(onSuccess, songCatalogue);
    co_return;
  }
  host::Log("--->DATA MANAGER song catalogue not loaded: " + why);
  // A key never written reads as the empty text, so a first start without a usable response ends
  // here with an absent catalogue.
  const std::string kept = GetString(DataField::JSON_SONGS);
  if (kept.empty()) {
    Call(onSuccess, std::optional<ModelSongCatalogue>());
    co_return;
  }
  std::string error;
  auto stored = host::ParseRecord<ModelSongCatalogue>(kept, &error);
  if (!stored) {
    host::LogError("--->DATA MANAGER the song catalogue kept from an earlier run is unusable: " +
                   error);
    Call(onSuccess, std::optional<ModelSongCatalogue>());
    co_return;
  }
  host::Log("--->DATA MANAGER using the song catalogue kept from an earlier run");
  CheckCatalogue(*stored);
  // From here on the kept catalogue counts as loaded: while it is held, later calls to this method
  // and to GetJukeBox answer with it and send no request.
  songCatalogue = std::move(*stored);
  Call(onSuccess, songCatalogue);
}

host::Task DataManager::GetJukeBox(std::function<void(const std::optional<JukeBox>&)> onSuccess) {
  if (songCatalogue) {
    // The callback gets a temporary copy that is gone once the call returns, so it must copy
    // whatever it wants to keep.
    Call(onSuccess, std::optional<JukeBox>(songCatalogue->jukeBox));
    co_return;
  }
  auto request =
      SendTextRequest(engine_, RemoteAddress(configSongCatalogueAndroid, configSongCatalogueIOS));
  co_await request;
  std::optional<ModelSongCatalogue> record;
  std::string why;
  if (request->Result() == host::WebResult::Success) {
    host::Log("--->DATA MANAGER getting jukebox data");
    host::Log("--->DATA MANAGER getting jukebox data");
  }
  record = RecordOf<ModelSongCatalogue>(*request, &why);
  if (!record) {
    const std::string line = "--->DATA MANAGER failed getting jukebox network error " + why;
    host::Log(line);
    host::LogError(line);
    Call(onSuccess, std::optional<JukeBox>());
    co_return;
  }
  // Checked before it is stored, as in LoadSongCatalogue, because both methods fill the same
  // songCatalogue and each accepts a record left by the other.
  CheckCatalogue(*record);
  songCatalogue = std::move(*record);
  Call(onSuccess, std::optional<JukeBox>(songCatalogue->jukeBox));
}

void DataManager::CheckCatalogue(ModelSongCatalogue& catalogue) const {
  JukeBox& jukeBox = catalogue.jukeBox;
  // The limit applies to the songs as listed, before unusable ones are removed. With 600 listed
  // and 10 bad names among the first 500, 490 remain; later songs do not move up to fill the gap.
  if (jukeBox.jukeBoxSongs.size() > kMostCatalogueSongs) {
    host::LogError("--->DATA MANAGER the song catalogue lists " +
                   std::to_string(jukeBox.jukeBoxSongs.size()) + " songs; the first " +
                   std::to_string(kMostCatalogueSongs) + " are offered");
    jukeBox.jukeBoxSongs.resize(kMostCatalogueSongs);
  }
  std::erase_if(jukeBox.jukeBoxSongs, [](const JukeBoxSong& song) {
    const bool fileOk = IsSongFileName(song.file);
    // An empty fileOld is accepted, as a song need not have a file from an earlier app version. A
    // name that is given must be a plain one, since it serves to find a file on the device.
    const bool oldOk = song.fileOld.empty() || host::Files::IsPlainFileName(song.fileOld);
    // Returning false keeps the song. When both names are bad, the log below reports only `file`.
    if (fileOk && oldOk) return false;
    host::LogError("--->DATA MANAGER song '" + song.inAppID +
                   "' left out of the catalogue: its file name '" +
                   (fileOk ? song.fileOld + "' is not a plain file name"
                           : song.file + "' is not a plain name of an audio file"));
    return true;
  });
  ResolveOnConfigHost(engine_, jukeBox.jukeboxDownloadUrl);
}

// [SECTION] Language file

host::Task DataManager::ReadLanguages(std::function<void(bool)> onSuccess) {
  const std::filesystem::path path = engine_.Platform().DataPath() / "languages.json";
  std::optional<Languages> languages;
  std::optional<ParentalGateLanguages> gateLanguages;
  std::string error;
  if (RunsOnAndroid(engine_)) {
    // Inside the app package: only readable through a request.
    auto request =
        host::WebRequest::Create(engine_, host::Files::FileUrl(path), host::WebKind::Text);
    request->AllowFiles(true);
    request->Send();
    co_await request;
    languages = host::ParseRecord<Languages>(request->Text(), &error);
    // The same text is read a second time as a different record. No error is collected, because
    // missing gate texts do not make the language file unusable.
    if (languages) gateLanguages = host::ParseRecord<ParentalGateLanguages>(request->Text());
  } else if (host::Files::Exists(path)) {
    if (auto content = host::Files::ReadText(path, &error)) {
      languages = host::ParseRecord<Languages>(*content, &error);
      if (languages) gateLanguages = host::ParseRecord<ParentalGateLanguages>(*content);
    }
  } else {
    host::Log("No existe el json de lenguajes");
    // The empty error text is what makes the message below say "no such file".
    error.clear();
  }
  if (!languages) {
    // Start-up goes on: the texts are product data built into the app as well, so a missing or
    // damaged file costs the device language, never the start.
    host::LogError("Language file " + path.string() + " could not be read (" +
                   (error.empty() ? std::string("no such file") : error) +
                   "); the built-in English texts are used");
    // This second parse decides the outcome reported: the callback gets false only if the built-in
    // text fails as well, and `text` and `gateText` then stay as they were.
    languages = host::ParseRecord<Languages>(BuiltInLanguageFile());
    if (!languages) {
      Call(onSuccess, false);
      co_return;
    }
    // English is taken whatever the device language is, and the gate texts are cleared with it so
    // that the gate speaks English too.
    text = languages->en;
    gateText.reset();
    Call(onSuccess, true);
    co_return;
  }
  text = languages->For(DeviceTextLanguage());
  // The file is read again at every call, so gate texts from an earlier call are dropped first;
  // otherwise they would remain when the new file has none for the device language.
  gateText.reset();
  // Gate texts are used as a whole set or not at all: one that is not Complete() is dropped, so
  // the gate does not show some lines translated and others blank.
  if (gateLanguages && gateLanguages->For(DeviceTextLanguage()).Complete()) {
    gateText = gateLanguages->For(DeviceTextLanguage());
  } else {
    host::Log(
        "languages.json has no complete parental gate texts for the device language; the "
        "gate speaks English");
  }
  Call(onSuccess, true);
}

}  // namespace mochi
