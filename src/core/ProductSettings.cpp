#include "core/ProductSettings.h"

#include "host/core/Engine.h"
#include "host/core/EnumNames.h"
#include "host/io/Files.h"

namespace mochi {

namespace {
constexpr host::EnumName<RemoteFile> kFileKeyNames[] = {
    {RemoteFile::Main, "main"},
    {RemoteFile::Ads, "ads"},
    {RemoteFile::SongCatalogue, "songCatalogue"},
    {RemoteFile::Collection, "collection"},
};

const char* FileKeyName(RemoteFile file) {
  return host::NameOf(kFileKeyNames, file, "main").data();
}
}  // namespace

std::vector<std::string> ProductSettingKeys() {
  std::vector<std::string> keys = {std::string(setting::kConfigHost),
                                   std::string(setting::kCopyrightText),
                                   std::string(setting::kGameSeed)};
  for (RemoteFile file : {RemoteFile::Main, RemoteFile::Ads, RemoteFile::SongCatalogue,
                          RemoteFile::Collection}) {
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
  std::size_t start = 0;
  while (start < path.size() && path[start] == '/') ++start;
  return base + "/" + path.substr(start);
}

std::string CopyrightText(host::Engine& engine) {
  return engine.Settings().Get(std::string(setting::kCopyrightText),
                               std::string(kDefaultCopyrightText));
}

}  // namespace mochi
