#pragma once
// The language file as it was at build time, built into the app: its English texts stand in
// when the file in the read-only data folder is missing or cannot be read.

#include <string_view>

namespace mochi {

/// The text of assets/languages.json when the app was built.
std::string_view BuiltInLanguageFile();

}  // namespace mochi
