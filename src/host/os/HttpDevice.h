#pragma once
// A platform's own HTTP client, for a platform that cannot reach the network itself (a browser
// page reaches it only through the browser's fetch). Where a platform has none, the engine's
// web client makes its transfers with libcurl.

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

/// The bounds of one transfer, as the web client's limits set them.
struct HttpTransferLimits {
  long connectTimeoutMs = 15000;  // until the answer's headers arrive
  long stallSeconds = 20;         // without a byte arriving
  long totalTimeoutMs = 300000;   // the whole transfer; 0 for none
  std::size_t maxBody = 0;        // bytes; a longer answer ends the transfer as an error
  bool allowFiles = false;        // "file://" addresses, read from the platform's own files
};

/// How a transfer ended.
struct HttpAnswer {
  /// No answer (refused, name lookup, time-out, stall, cut off, over the cap, refused address).
  bool networkError = false;
  /// True when the body passed `maxBody` (networkError is then true as well).
  bool overLimit = false;
  /// The HTTP status; 0 for a file or when none arrived.
  long status = 0;
  std::string body;
  std::string error;
};

/// All calls on the main thread. A transfer ends exactly once, reported by Poll, unless it was
/// cancelled first.
class HttpDevice {
 public:
  virtual ~HttpDevice() = default;
  /// Starts a GET of `url`; the number names the transfer (never 0).
  virtual std::uint64_t Get(const std::string& url, const HttpTransferLimits& limits) = 0;
  /// Ends a transfer in flight; it is not reported.
  virtual void Cancel(std::uint64_t transfer) = 0;
  /// Hands over one transfer that ended since the last call: false when none has.
  virtual bool TakeEnded(std::uint64_t& transfer, HttpAnswer& answer) = 0;
};

}  // namespace host
