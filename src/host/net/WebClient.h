#pragma once
// Drives every web request of the process with one libcurl multi handle (or the platform's own
// HTTP client where it has one: the browser's fetch), once per frame in the BeforeSequences phase.
// An engine service: Engine::Service<WebClient>(), made by the first Send and gone with the engine
// (requests still in flight then end as network errors).
//
// Every transfer: http and https (certificates and host names verified) and, where a request
// allows it, file://; redirects only to http or https and at most `maxRedirects`; a connect
// time-out; a transfer that moves fewer than one byte per second for `stallSeconds` is aborted
// (pictures have tighter limits of their own); the body is capped per kind of request while it
// arrives.
//
// Pictures and audio are decoded on the engine's worker thread, not in the frame: a hostile
// picture can take seconds to decode even within the size cap (a progressive JPEG of hundreds of
// scans), and a three-minute MP3 takes a third of a second. The transfer's bytes go to the worker;
// the picture or clip comes back through the main-thread queue, and the request completes in the
// frame that drains it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/core/Engine.h"
#include "host/net/WebRequest.h"

namespace host {

class HttpDevice;

struct WebLimits {
  long connectTimeoutMs = 15000;
  /// Seconds without progress after which a transfer is aborted.
  long stallSeconds = 20;
  /// Whole transfer, 0 for none.
  long totalTimeoutMs = 300000;
  /// Pictures (ad creatives, icons) are waited for while the app starts or a screen opens, so
  /// they get limits of their own: slower than `imageMinBytesPerSecond` for `imageStallSeconds`,
  /// or longer than `imageTotalTimeoutMs` in all, and the transfer is aborted.
  long imageStallSeconds = 5;
  long imageMinBytesPerSecond = 1024;
  long imageTotalTimeoutMs = 20000;
  long maxRedirects = 5;
  /// Text answers are the remote configuration files, a few kilobytes each (the shipped song
  /// catalogue is 1 KB): a bigger one is refused before it costs a frame to parse.
  std::size_t maxTextBytes = 256u << 10;
  std::size_t maxBytes = 64u << 20;
  std::size_t maxImageBytes = 8u << 20;
  std::size_t maxAudioBytes = 64u << 20;
  AudioDecodeLimits audio;

  std::size_t MaxBody(WebKind kind) const;
};

class WebClient {
 public:
  explicit WebClient(Engine& engine);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  /// Applies to requests sent from now on.
  WebLimits limits;

  /// Transfers in flight.
  std::size_t Active() const { return active_.size(); }
  /// Pictures and sounds received and still being decoded on the worker.
  std::size_t Decoding() const { return decoding_.size(); }
  /// Advances every transfer and completes the finished ones. The frame hook calls it.
  void Poll();

 private:
  friend class WebRequest;
  /// libcurl's write callback: appends to the body, refusing what passes the request's cap.
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
  void Start(WebRequest& request);
  void Abort(WebRequest& request);
  void Complete(WebRequest& request, int curlCode);
  /// A transfer that got an answer: the status rule, then the decoding of pictures and sound.
  void Conclude(WebRequest& request, long status);
  /// Ends the request's transfer, wherever it runs; the request keeps its body.
  void Release(WebRequest& request);
  /// Hands a received picture or sound to the worker; the request completes when it comes back.
  void DecodeOnWorker(WebRequest& request, long status);

  void* multi_ = nullptr;
  HookId hook_ = 0;
  Engine* engine_ = nullptr;
  HttpDevice* device_ = nullptr;  // the platform's HTTP client, when it has one
  std::vector<WebRequest*> active_;
  /// Requests whose picture or sound is on the worker, by ticket; a request released meanwhile
  /// leaves.
  std::map<std::uint64_t, WebRequest*> decoding_;
  std::uint64_t nextTicket_ = 0;
  /// Expires with the client: a result handed back after it is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace host
