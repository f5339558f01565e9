#pragma once
// The browser page's HTTP client: each transfer is one emscripten_fetch (an XMLHttpRequest of the
// page), bounded as the desktop's libcurl transfers are: a time until the headers arrive, a stall
// time without a byte, a total time, and a body cap checked against the declared length and
// while the bytes arrive. "file://" addresses (allowed by the request) read the page's own
// files, the bundle's preloaded data. All on the main thread: the fetch callbacks run there.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "host/os/HttpDevice.h"

struct emscripten_fetch_t;

namespace platform::web {

class WebFetch : public host::HttpDevice {
 public:
  WebFetch() = default;
  ~WebFetch() override;
  WebFetch(const WebFetch&) = delete;
  WebFetch& operator=(const WebFetch&) = delete;

  std::uint64_t Get(const std::string& url, const host::HttpTransferLimits& limits) override;
  void Cancel(std::uint64_t transfer) override;
  bool TakeEnded(std::uint64_t& transfer, host::HttpAnswer& answer) override;

  /// Transfers in flight.
  std::size_t Active() const { return transfers_.size(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Transfer {
    emscripten_fetch_t* fetch = nullptr;
    host::HttpTransferLimits limits;
    Clock::time_point started;
    Clock::time_point lastProgress;
    std::uint64_t received = 0;
    bool headers = false;
  };
  static void OnSuccess(emscripten_fetch_t* fetch);
  static void OnError(emscripten_fetch_t* fetch);
  static void OnProgress(emscripten_fetch_t* fetch);
  static void OnReadyState(emscripten_fetch_t* fetch);
  /// The transfer of a callback's fetch; null when it was cancelled or ended.
  static Transfer* Find(emscripten_fetch_t* fetch, std::uint64_t* id = nullptr);
  void End(std::uint64_t id, host::HttpAnswer answer);
  /// Ends, as network errors, the transfers past their time-outs.
  void CheckTimes();
  void ReadFile(std::uint64_t id, const std::string& url, const host::HttpTransferLimits& limits);

  std::map<std::uint64_t, Transfer> transfers_;
  std::deque<std::pair<std::uint64_t, host::HttpAnswer>> ended_;
  std::uint64_t next_ = 0;
};

/// The local path a "file://" address names (percent-decoded); empty when it is not one.
std::string FilePathOfUrl(const std::string& url);

}  // namespace platform::web
