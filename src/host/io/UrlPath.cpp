#include "host/io/UrlPath.h"

#include <curl/curl.h>

#include <memory>

namespace host {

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

}  // namespace host
