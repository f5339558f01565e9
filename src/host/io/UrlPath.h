#pragma once
// Path text for addresses, percent-encoded with libcurl's URL API.

#include <string>
#include <string_view>

namespace host {

/// `path` with each of its segments percent-encoded: every byte but letters, digits, "-._~" and
/// the "/" between segments, so a space, '#', '?' or '%' in a folder or file name stays part of
/// it. A path without a leading "/" gets none. Empty when libcurl can't encode it.
std::string EncodeUrlPath(std::string_view path);

}  // namespace host
