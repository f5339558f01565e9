#pragma once
// Where a resource path of the app lives on this platform.

#include <filesystem>
#include <string>

namespace host {

class Platform;

/// The file of a resource path ("Sprite/mochi.json", "Sounds/boing.wav"): in the platform's
/// resources (what the build makes from the assets) first, then in its read-only data folder;
/// empty when neither holds it.
std::filesystem::path ResourceFile(const Platform& platform, const std::string& relative);

}  // namespace host
