#include "core/RemoteRecordsJson.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "host/io/JsonRecord.h"
#include "host/os/Log.h"

namespace mochi {

using host::ReadMember;

// [SECTION] Bounds of the texts
//
// Every text of a remote file or of the language file is bounded here, as it is read, to what its
// field can use: a file's only other bound is its size, and a text a thousand times longer than
// its label costs the screen that draws it far more than the file cost to fetch. A text shown to
// the user is cut at a character boundary and ends with "…"; an address, id, name of a file,
// colour or version over its bound is left empty (a cut one would be a wrong one). Either way
// one log line names the field.

namespace {

/// Characters (code points) of a shown text.
constexpr std::size_t kSongTitle = 80;
constexpr std::size_t kAppName = 24;  // two lines of a cell
constexpr std::size_t kDialogText = 400;
constexpr std::size_t kButtonText = 40;
constexpr std::size_t kSentence = 400;
constexpr std::size_t kLabel = 60;
/// Bytes of an exact text.
constexpr std::size_t kAddress = 2048;
constexpr std::size_t kFileName = 255;
constexpr std::size_t kId = 255;
constexpr std::size_t kColour = 16;
constexpr std::size_t kVersion = 32;

bool LeadByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// Cuts a shown text to `limit` characters, the last of them "…".
void BoundShown(std::string& text, std::string_view field, std::size_t limit) {
  if (text.size() <= limit) return;  // bytes bound characters
  std::size_t count = 0, cut = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!LeadByte(text[i])) continue;
    if (count == limit - 1) cut = i;
    ++count;
  }
  if (count <= limit) return;
  text.resize(cut);
  text += "\u2026";
  host::LogError(std::string(field) + " is " + std::to_string(count) +
                 " characters long; it shows its first " + std::to_string(limit - 1) +
                 " and an ellipsis");
}

/// Empties an exact text longer than `limit` bytes.
void BoundExact(std::string& text, std::string_view field, std::size_t limit) {
  if (text.size() <= limit) return;
  host::LogError(std::string(field) + " is " + std::to_string(text.size()) +
                 " bytes long, over its bound of " + std::to_string(limit) + "; left empty");
  text.clear();
}

void ReadShown(const nlohmann::json& j, const char* name, std::string& field,
               std::string_view record, std::size_t limit) {
  ReadMember(j, name, field);
  BoundShown(field, std::string(record) + "." + name, limit);
}

void ReadExact(const nlohmann::json& j, const char* name, std::string& field,
               std::string_view record, std::size_t limit) {
  ReadMember(j, name, field);
  BoundExact(field, std::string(record) + "." + name, limit);
}

void BoundShown(ModelTextLanguages& texts, std::string_view field, std::size_t limit) {
  BoundShown(texts.en, std::string(field) + ".en", limit);
  BoundShown(texts.es, std::string(field) + ".es", limit);
  BoundShown(texts.pt, std::string(field) + ".pt", limit);
}

/// Keys of the text table that are one word or a short label (buttons, titles, the loading
/// bar); every other key is a sentence.
constexpr std::array<std::string_view, 25> kLabelKeys{"SCORE",
                                                      "EASY",
                                                      "NORMAL",
                                                      "HARD",
                                                      "POINTS",
                                                      "BEST_SCORE",
                                                      "SELECT_GAME",
                                                      "AMAZING",
                                                      "GREAT_JOB",
                                                      "SAVING",
                                                      "SAVED",
                                                      "ACCEPT",
                                                      "CANCEL",
                                                      "LOADING",
                                                      "YES",
                                                      "NO",
                                                      "RATING_TITLE",
                                                      "RATING_RATE_BUTTON",
                                                      "RATING_CANCEL_BUTTON",
                                                      "COLLECTION_TITLE",
                                                      "COLLECTION_VIDEO",
                                                      "COLLECTION_FREE",
                                                      "COLLECTION_GET",
                                                      "COLLECTION_NEW",
                                                      "AD_MARK"};

/// A list is what makes an answer a collection or a catalogue: one without it (an error object
/// such as {"error":"maintenance"}) is no record, not an empty one, so it cannot replace a good
/// one.
void RequireMember(const nlohmann::json& object, const char* name) {
  if (!object.is_object() || !object.contains(name) || object[name].is_null()) {
    throw std::invalid_argument(std::string("member '") + name + "' is missing");
  }
}

}  // namespace

// [SECTION] Records

void from_json(const nlohmann::json& j, ModelTextLanguages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

void from_json(const nlohmann::json& j, ModelVersionPopUp& r) {
  ReadExact(j, "minVersion", r.minVersion, "versionPopUp", kVersion);
  ReadExact(j, "urlStore", r.urlStore, "versionPopUp", kAddress);
  ReadMember(j, "dialogBlocking", r.dialogBlocking);
  ReadMember(j, "textDialog", r.textDialog);
  BoundShown(r.textDialog, "versionPopUp.textDialog", kDialogText);
  ReadMember(j, "buttonAccept", r.buttonAccept);
  BoundShown(r.buttonAccept, "versionPopUp.buttonAccept", kButtonText);
  ReadMember(j, "buttonCancel", r.buttonCancel);
  BoundShown(r.buttonCancel, "versionPopUp.buttonCancel", kButtonText);
}

void from_json(const nlohmann::json& j, ModelConfig& r) {
  ReadMember(j, "versionPopUp", r.versionPopUp);
  ReadExact(j, "supportEmail", r.supportEmail, "config", kAddress);
}

void from_json(const nlohmann::json& j, ModelAdsParameters& r) {
  ReadExact(j, "key", r.key, "parameters", kId);
  ReadExact(j, "value", r.value, "parameters", kId);
}

void from_json(const nlohmann::json& j, ModelAdsConfig& r) {
  ReadMember(j, "hasBanner", r.hasBanner);
  ReadMember(j, "hasInterstitial", r.hasInterstitial);
  ReadExact(j, "appId", r.appId, "adsConfig", kId);
  // Seconds: a negative pause between interstitials means nothing.
  ReadMember(j, "timeBetweenAds", r.timeBetweenAds, 0, std::numeric_limits<int>::max());
  ReadMember(j, "parameters", r.parameters);
}

void from_json(const nlohmann::json& j, ModelCellStyle& r) {
  ReadExact(j, "frameColor", r.frameColor, "cellStyle", kColour);
  ReadExact(j, "backgroundColor", r.backgroundColor, "cellStyle", kColour);
  ReadExact(j, "textColor", r.textColor, "cellStyle", kColour);
}

void from_json(const nlohmann::json& j, ModelCell& r) {
  ReadMember(j, "enabled", r.enabled);
  ReadShown(j, "name", r.name, "collection", kAppName);
  ReadExact(j, "packageName", r.packageName, "collection", kId);
  ReadExact(j, "url", r.url, "collection", kAddress);
  ReadExact(j, "youtube", r.youtube, "collection", kAddress);
  ReadExact(j, "icon", r.icon, "collection", kAddress);
  ReadMember(j, "isFeatured", r.isFeatured);
  ReadMember(j, "isFree", r.isFree);
  ReadMember(j, "isNew", r.isNew);
  ReadMember(j, "released", r.released);
  ReadMember(j, "cellStyle", r.cellStyle);
}

void from_json(const nlohmann::json& j, ModelCollection& r) {
  RequireMember(j, "collection");
  ReadMember(j, "collection", r.collection);
}

void from_json(const nlohmann::json& j, JukeBoxSong& r) {
  ReadExact(j, "file", r.file, "jukeBoxSongs", kFileName);
  ReadExact(j, "fileOld", r.fileOld, "jukeBoxSongs", kFileName);
  ReadShown(j, "title", r.title, "jukeBoxSongs", kSongTitle);
  ReadExact(j, "inAppID", r.inAppID, "jukeBoxSongs", kId);
  ReadMember(j, "free", r.free);
}

void from_json(const nlohmann::json& j, JukeBox& r) {
  ReadShown(j, "jukeBoxName", r.jukeBoxName, "jukeBox", kLabel);
  ReadExact(j, "jukeboxDownloadUrl", r.jukeboxDownloadUrl, "jukeBox", kAddress);
  ReadMember(j, "jukeBoxSongs", r.jukeBoxSongs);
}

void from_json(const nlohmann::json& j, ModelSongCatalogue& r) {
  RequireMember(j, "jukeBox");
  ReadMember(j, "jukeBox", r.jukeBox);
  RequireMember(j["jukeBox"], "jukeBoxSongs");
}

void from_json(const nlohmann::json& j, LanguageTexts& r) {
  for (const LanguageTexts::Key& key : LanguageTexts::Keys) {
    const bool label =
        std::find(kLabelKeys.begin(), kLabelKeys.end(), key.name) != kLabelKeys.end();
    ReadShown(j, std::string(key.name).c_str(), r.*key.member, "languages",
              label ? kLabel : kSentence);
  }
}

void from_json(const nlohmann::json& j, Languages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

void from_json(const nlohmann::json& j, ParentalGateTexts& r) {
  ReadShown(j, "PARENTAL_GATE_TITLE", r.title, "languages", kLabel);
  ReadShown(j, "PARENTAL_GATE_QUESTION", r.question, "languages", kSentence);
  ReadShown(j, "PARENTAL_GATE_NUMBERS", r.numbers, "languages", kSentence);
  ReadShown(j, "PARENTAL_GATE_CANCEL", r.cancel, "languages", kLabel);
  ReadShown(j, "PARENTAL_GATE_WRONG", r.wrong, "languages", kSentence);
}

void from_json(const nlohmann::json& j, ParentalGateLanguages& r) {
  ReadMember(j, "en", r.en);
  ReadMember(j, "es", r.es);
  ReadMember(j, "pt", r.pt);
}

}  // namespace mochi
