/*
 * Reads the product settings from the engine's settings store and supplies a default for those
 * that are unset. A remote file's address joins the configuration host to a path, whose own
 * setting key is built from the file and the platform. Nothing is cached here: each call asks the
 * store again. A malformed number or switch is logged and then has the same effect as an unset
 * one.
 */
#include "core/ProductSettings.h"

#include <charconv>

#include "host/core/Engine.h"
#include "host/core/EnumNames.h"
#include "host/io/Files.h"
#include "host/os/Log.h"

namespace mochi {

namespace {
// These names become part of the setting keys, so changing one makes existing overrides of that
// path go unnoticed.
constexpr host::EnumName<RemoteFile> kFileKeyNames[] = {
    {RemoteFile::Main, "main"},
    {RemoteFile::Ads, "ads"},
    {RemoteFile::SongCatalogue, "songCatalogue"},
    {RemoteFile::Collection, "collection"},
};

const char* FileKeyName(RemoteFile file) {
  return host::NameOf(kFileKeyNames, file, "main").data();
}

/// The setting `name` read as a whole number of type T; absent when unset, and when it is not
/// one (logged: "Setting <name>='<value>' <otherwise>").
template <typename T>
std::optional<T> WholeNumberSetting(host::Engine& engine, std::string_view name,
                                    const char* otherwise) {
  const std::string key(name);
  // Unset and empty differ: an unset key returns quietly, while an empty value goes on to be
  // logged as malformed.
  if (!engine.Settings().Has(key)) return std::nullopt;
  const std::string value = engine.Settings().Get(key, "");
  T number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // from_chars stops at the first character that does not fit, so "12abc" yields 12 with `end` at
  // the "a"; comparing `end` with the end of the text refuses it. For the unsigned types used here
  // a minus sign is an error too, and so is a value too large for T, such as 4294967296 for 32
  // bits.
  if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
    host::LogError("Setting " + key + "='" + value + "' " + otherwise);
    return std::nullopt;
  }
  return number;
}

}  // namespace

std::vector<std::string> ProductSettingKeys() {
  std::vector<std::string> keys = {
      std::string(setting::kConfigHost), std::string(setting::kCopyrightText),
      std::string(setting::kGameSeed), std::string(setting::kParentalGate),
      std::string(setting::kParentalGateSeed)};
  // Four files on two platforms add eight keys to the five above, thirteen in all. A new
  // RemoteFile has to be added to this list by hand.
  for (RemoteFile file :
       {RemoteFile::Main, RemoteFile::Ads, RemoteFile::SongCatalogue, RemoteFile::Collection}) {
    for (RemotePlatform platform : {RemotePlatform::Android, RemotePlatform::Ios}) {
      keys.push_back(RemoteFileSettingKey(file, platform));
    }
  }
  return keys;
}

std::string RemoteFileSettingKey(RemoteFile file, RemotePlatform platform) {
  return std::string("configPath.") + FileKeyName(file) +
         (platform == RemotePlatform::Android ? ".android" : ".ios");
}

std::string_view DefaultRemoteFilePath(RemoteFile file, RemotePlatform platform) {
  const bool android = platform == RemotePlatform::Android;
  switch (file) {
    case RemoteFile::Main:
      return android ? "TalkingMochi/android/config_mochi_android.json"
                     : "TalkingMochi/ios/config_mochi_ios.json";
    case RemoteFile::Ads:
      return android ? "TalkingMochi/android/config_ads_android.json"
                     : "TalkingMochi/ios/config_ads_ios.json";
    case RemoteFile::SongCatalogue:
      return android ? "TalkingMochi/android/config_songs_android.json"
                     : "TalkingMochi/ios/config_songs_ios.json";
    case RemoteFile::Collection:
      return android ? "Collection/android/config_collection_android.json"
                     : "Collection/ios/config_collection_ios.json";
  }
  // Reached only by a number that is no member of RemoteFile; the path is then empty.
  return {};
}

std::string ConfigHost(host::Engine& engine) {
  // Encoded: a data folder whose path holds a space, '#', '?' or '%' is still one address.
  const std::string fallback = host::Files::FileUrl(engine.Platform().DataPath() / "config");
  return engine.Settings().Get(std::string(setting::kConfigHost), fallback);
}

std::string RemoteFileAddress(host::Engine& engine, RemoteFile file, RemotePlatform platform) {
  std::string base = ConfigHost(engine);
  const std::string path = engine.Settings().Get(
      RemoteFileSettingKey(file, platform), std::string(DefaultRemoteFilePath(file, platform)));
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Slashes are trimmed on both sides and one is put back, so "host//" and "/a/b.json" give
  // "host/a/b.json".
  std::size_t start = 0;
  while (start < path.size() && path[start] == '/') ++start;
  return base + "/" + path.substr(start);
}

std::string CopyrightText(host::Engine& engine) {
  return engine.Settings().Get(std::string(setting::kCopyrightText),
                               std::string(kDefaultCopyrightText));
}

bool ParentalGateOn(host::Engine& engine) {
  const std::string key(setting::kParentalGate);
  if (!engine.Settings().Has(key)) return true;
  const std::string value = engine.Settings().Get(key, "");
  if (value == "off" || value == "false" || value == "0") return false;
  // The comparison is exact, so "Off" with a capital is logged and leaves the gate on.
  if (value != "on" && value != "true" && value != "1") {
    host::LogError("Setting " + key + "='" + value + "' is neither on nor off; the gate stays on");
  }
  return true;
}

std::optional<std::uint32_t> ParentalGateSeed(host::Engine& engine) {
  // The type argument sets the accepted range, so it must agree with the limit named in the
  // message.
  return WholeNumberSetting<std::uint32_t>(
      engine, setting::kParentalGateSeed,
      "is not a whole number up to 4294967295; the gate draws its own seed");
}

std::optional<std::uint64_t> GameSeed(host::Engine& engine) {
  return WholeNumberSetting<std::uint64_t>(
      engine, setting::kGameSeed, "is not a whole number; the game seeds itself from the clock");
}

}  // namespace mochi
