#include "host/io/UrlPath.h"

#if MOCHI_HAVE_CURL
#include <curl/curl.h>
#endif

#include <memory>

namespace host {

#if MOCHI_HAVE_CURL

std::string EncodeUrlPath(std::string_view path) {
  if (path.empty()) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (!url) return {};
  // Setting the path part with URL encoding encodes each segment and keeps the slashes.
  const std::string text(path);
  if (curl_url_set(url.get(), CURLUPART_PATH, text.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
    return {};
  }
  char* encoded = nullptr;
  if (curl_url_get(url.get(), CURLUPART_PATH, &encoded, 0) != CURLUE_OK || !encoded) return {};
  std::string out(encoded);
  curl_free(encoded);
  // The URL API makes every path absolute; a relative one keeps its form.
  if (path.front() != '/' && !out.empty() && out.front() == '/') out.erase(0, 1);
  return out;
}

#else

// Without libcurl (the browser build): the same encoding, byte by byte.
std::string EncodeUrlPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                       c == '~' || c == '/';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

#endif

}  // namespace host
