#pragma once
// The product settings that core services read, with their defaults: the configuration host, the
// paths of the remote files on it, the legal notice. This is the one place that names them; the
// run command (or a test) overrides any of them through host::Settings before the services start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/fwd.h"

namespace mochi {

/// The remote files on the configuration host.
enum class RemoteFile { Main, Ads, SongCatalogue, Collection };

/// Which platform's copy of a remote file.
enum class RemotePlatform { Android, Ios };

namespace setting {
/// Base address of the remote files. Default: the app's own "config" folder in its read-only data
/// folder, as a "file://" address, so the app starts without a server.
inline constexpr std::string_view kConfigHost = "configHost";
inline constexpr std::string_view kCopyrightText = "copyrightText";
/// The seed of the games' random source (a whole number); the clock's when not set. Scripted
/// runs set it to replay a game exactly.
inline constexpr std::string_view kGameSeed = "gameSeed";
/// "on" (default) or "off": whether links out of the app wait behind the parental gate.
inline constexpr std::string_view kParentalGate = "parentalGate";
/// A whole number that seeds the parental gate's questions, so that a run can be replayed;
/// unset, every run draws its own seed.
inline constexpr std::string_view kParentalGateSeed = "parentalGate.seed";
}  // namespace setting

/// Every key that a product setting is read under: the ones above and each remote file's path.
std::vector<std::string> ProductSettingKeys();

/// The setting key of a remote file's path on the configuration host, "configPath.main.android".
std::string RemoteFileSettingKey(RemoteFile file, RemotePlatform platform);
/// The default path of a remote file on the configuration host.
std::string_view DefaultRemoteFilePath(RemoteFile file, RemotePlatform platform);
inline constexpr std::string_view kDefaultCopyrightText = "\xC2\xA9 Mochi. All rights reserved.";

/// The configuration host as set, or its default.
std::string ConfigHost(host::Engine& engine);
/// The full address of a remote file: configuration host, "/", path (one slash between them).
std::string RemoteFileAddress(host::Engine& engine, RemoteFile file, RemotePlatform platform);
std::string CopyrightText(host::Engine& engine);
/// False only when the parental gate setting is "off" (or "false", "0"); any other value than
/// those and "on", "true", "1" is logged and leaves the gate on.
bool ParentalGateOn(host::Engine& engine);
/// The gate's seed when the setting holds a whole number from 0 to 4294967295; absent otherwise
/// (a value that is not one is logged).
std::optional<std::uint32_t> ParentalGateSeed(host::Engine& engine);
/// The games' seed when the setting holds a whole number from 0 to 2^64 - 1; absent otherwise (a
/// value that is not one is logged, and the game seeds itself from the clock).
std::optional<std::uint64_t> GameSeed(host::Engine& engine);

}  // namespace mochi
