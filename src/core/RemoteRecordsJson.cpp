#include "core/RemoteRecordsJson.h"

#include <limits>

#include "host/io/JsonRecord.h"

namespace mochi {

using host::ReadMember;

void from_json(const nlohmann::json& j, ModelTextLanguages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

void from_json(const nlohmann::json& j, ModelVersionPopUp& r) {
  ReadMember(j, "minVersion", r.minVersion);
  ReadMember(j, "urlStore", r.urlStore);
  ReadMember(j, "dialogBlocking", r.dialogBlocking);
  ReadMember(j, "textDialog", r.textDialog);
  ReadMember(j, "buttonAccept", r.buttonAccept);
  ReadMember(j, "buttonCancel", r.buttonCancel);
}

void from_json(const nlohmann::json& j, ModelConfig& r) {
  ReadMember(j, "versionPopUp", r.versionPopUp);
  ReadMember(j, "supportEmail", r.supportEmail);
}

void from_json(const nlohmann::json& j, ModelAdsParameters& r) {
  ReadMember(j, "key", r.key);
  ReadMember(j, "value", r.value);
}

void from_json(const nlohmann::json& j, ModelAdsConfig& r) {
  ReadMember(j, "hasBanner", r.hasBanner);
  ReadMember(j, "hasInterstitial", r.hasInterstitial);
  ReadMember(j, "appId", r.appId);
  // Seconds: a negative pause between interstitials means nothing.
  ReadMember(j, "timeBetweenAds", r.timeBetweenAds, 0, std::numeric_limits<int>::max());
  ReadMember(j, "parameters", r.parameters);
}

void from_json(const nlohmann::json& j, ModelCellStyle& r) {
  ReadMember(j, "frameColor", r.frameColor);
  ReadMember(j, "backgroundColor", r.backgroundColor);
  ReadMember(j, "textColor", r.textColor);
}

void from_json(const nlohmann::json& j, ModelCell& r) {
  ReadMember(j, "enabled", r.enabled);
  ReadMember(j, "name", r.name);
  ReadMember(j, "packageName", r.packageName);
  ReadMember(j, "url", r.url);
  ReadMember(j, "youtube", r.youtube);
  ReadMember(j, "icon", r.icon);
  ReadMember(j, "isFeatured", r.isFeatured);
  ReadMember(j, "isFree", r.isFree);
  ReadMember(j, "isNew", r.isNew);
  ReadMember(j, "released", r.released);
  ReadMember(j, "cellStyle", r.cellStyle);
}

void from_json(const nlohmann::json& j, ModelCollection& r) {
  ReadMember(j, "collection", r.collection);
}

void from_json(const nlohmann::json& j, JukeBoxSong& r) {
  ReadMember(j, "file", r.file);
  ReadMember(j, "fileOld", r.fileOld);
  ReadMember(j, "title", r.title);
  ReadMember(j, "inAppID", r.inAppID);
  ReadMember(j, "free", r.free);
}

void from_json(const nlohmann::json& j, JukeBox& r) {
  ReadMember(j, "jukeBoxName", r.jukeBoxName);
  ReadMember(j, "jukeboxDownloadUrl", r.jukeboxDownloadUrl);
  ReadMember(j, "jukeBoxSongs", r.jukeBoxSongs);
}

void from_json(const nlohmann::json& j, ModelSongCatalogue& r) {
  ReadMember(j, "jukeBox", r.jukeBox);
}

void from_json(const nlohmann::json& j, LanguageTexts& r) {
  for (const LanguageTexts::Key& key : LanguageTexts::Keys) {
    ReadMember(j, std::string(key.name).c_str(), r.*key.member);
  }
}

void from_json(const nlohmann::json& j, Languages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

void from_json(const nlohmann::json& j, ParentalGateTexts& r) {
  ReadMember(j, "PARENTAL_GATE_TITLE", r.title);
  ReadMember(j, "PARENTAL_GATE_QUESTION", r.question);
  ReadMember(j, "PARENTAL_GATE_NUMBERS", r.numbers);
  ReadMember(j, "PARENTAL_GATE_CANCEL", r.cancel);
  ReadMember(j, "PARENTAL_GATE_WRONG", r.wrong);
}

void from_json(const nlohmann::json& j, ParentalGateLanguages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

}  // namespace mochi
