#pragma once
// How the remote records and the language file are read from JSON: every field from the member of
// the same name, a missing member keeping its default, a member of the wrong type failing the
// whole record (see host/JsonRecord.h).

#include <nlohmann/json_fwd.hpp>

#include "core/LanguageTexts.h"
#include "core/RemoteModels.h"

namespace mochi {

void from_json(const nlohmann::json& j, ModelTextLanguages& r);
void from_json(const nlohmann::json& j, ModelVersionPopUp& r);
void from_json(const nlohmann::json& j, ModelConfig& r);
void from_json(const nlohmann::json& j, ModelAdsParameters& r);
void from_json(const nlohmann::json& j, ModelAdsConfig& r);
void from_json(const nlohmann::json& j, ModelCellStyle& r);
void from_json(const nlohmann::json& j, ModelCell& r);
void from_json(const nlohmann::json& j, ModelCollection& r);
void from_json(const nlohmann::json& j, JukeBoxSong& r);
void from_json(const nlohmann::json& j, JukeBox& r);
void from_json(const nlohmann::json& j, ModelSongCatalogue& r);
void from_json(const nlohmann::json& j, LanguageTexts& r);
void from_json(const nlohmann::json& j, Languages& r);
void from_json(const nlohmann::json& j, ParentalGateTexts& r);
void from_json(const nlohmann::json& j, ParentalGateLanguages& r);

}  // namespace mochi
