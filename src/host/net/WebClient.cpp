/*
 * Runs web requests through the platform's HTTP client if it has one, otherwise through one
 * libcurl multi handle. Start puts a request in active_, and Poll, hooked into the frame, collects
 * the transfers that ended. Failed ones finish there, while answered ones go to Conclude, which
 * checks the status and either finishes the request or sends its picture or sound to the worker. A
 * request being decoded sits in decoding_ under a ticket instead of in active_. Both containers
 * hold raw pointers, so a request must leave them before it is destroyed, which Abort sees to.
 */
#include "host/net/WebClient.h"

#if MOCHI_HAVE_CURL
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cassert>
#include <cmath>
#include <mutex>

#include "host/audio/AudioClip.h"
#include "host/image/ImageCodec.h"
#include "host/image/TextureScale.h"
#include "host/os/HttpDevice.h"
#include "host/os/Platform.h"
#include "host/thread/FileWorker.h"

namespace host {

namespace {

std::string FileNameOf(const std::string& url) {
  // The query and fragment go first, so a slash inside them does not count: "music/song.mp3?v=1/2"
  // gives "song.mp3".
  std::string path = url.substr(0, url.find_first_of("?#"));
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// `picture` scaled down to fit within `size` (keeping its shape); unchanged when it fits already
/// or no size is given. The full-size decode is freed as soon as the smaller copy exists.
std::shared_ptr<Texture> FitPicture(std::shared_ptr<Texture> picture, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return picture;
  const int w = picture->Width(), h = picture->Height();
  if (w <= size.x && h <= size.y) return picture;
  // The tighter side sets the scale: 1000x500 into 250x250 takes min(0.25, 0.5) = 0.25 and becomes
  // 250x125. The floor of 1 keeps a thin picture from vanishing: 4000x1 at 0.0625 would round to a
  // height of 0.
  const double scale = std::min(static_cast<double>(size.x) / w, static_cast<double>(size.y) / h);
  const glm::ivec2 fitted{std::max(1, static_cast<int>(std::lround(w * scale))),
                          std::max(1, static_cast<int>(std::lround(h * scale)))};
  return ScaleTexture(*picture, fitted);
}

}  // namespace

std::size_t WebLimits::MaxBody(WebKind kind) const {
  switch (kind) {
    case WebKind::Text:
      return maxTextBytes;
    case WebKind::Bytes:
      return maxBytes;
    case WebKind::Image:
      return maxImageBytes;
    case WebKind::Audio:
      return maxAudioBytes;
  }
  return maxBytes;
}

WebClient::WebClient(Engine& engine) : engine_(&engine), device_(engine.Platform().Http()) {
#if MOCHI_HAVE_CURL
  if (!device_) {
    static std::once_flag once;
    // libcurl's global set-up belongs to the process, while a client is made per engine, hence the
    // once flag.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
#endif
  hook_ = engine_->AddFrameHook(FramePhase::BeforeSequences, [this] { Poll(); });
}

// Requests can outlive the client because callers share them. Each is finished so that nobody
// waits on it for ever, and its client_ is cleared so that a later ~WebRequest does not call Abort
// on a destroyed object. The hook goes first because it captures this, and transfers are released
// before curl_multi_cleanup, since easy handles have to leave the multi handle before it is
// destroyed.
WebClient::~WebClient() {
  engine_->RemoveFrameHook(hook_);
  std::map<std::uint64_t, WebRequest*> decoding;
  decoding.swap(decoding_);
  for (auto& [ticket, request] : decoding) {
    request->decodeTicket_ = 0;
    request->client_ = nullptr;
    request->Finish(WebResult::NetworkError, 0, "request abandoned: the engine shut down");
  }
  std::vector<WebRequest*> left;
  left.swap(active_);
  for (WebRequest* request : left) {
    Release(*request);
    request->client_ = nullptr;
    request->Finish(WebResult::NetworkError, 0, "request abandoned: the engine shut down");
  }
#if MOCHI_HAVE_CURL
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
#endif
}

// Clears each handle it ends, so a second call does nothing. It leaves active_ alone: the caller
// has to take the request out of it.
void WebClient::Release(WebRequest& request) {
  if (request.transfer_ != 0) {
    device_->Cancel(request.transfer_);
    request.transfer_ = 0;
  }
#if MOCHI_HAVE_CURL
  if (request.easy_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.easy_));
    curl_easy_cleanup(static_cast<CURL*>(request.easy_));
    request.easy_ = nullptr;
  }
#endif
}

std::size_t WebClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& request = *static_cast<WebRequest*>(user);
  const std::size_t n = size * count;
  // A body of exactly maxBody_ bytes still passes. The chunk that would cross the cap is dropped
  // whole, and overLimit_ lets Complete report the size instead of libcurl's write error.
  if (request.body_.size() + n > request.maxBody_) {
    request.overLimit_ = true;
    return 0;  // ends the transfer with a write error
  }
  request.body_.append(data, n);
  return n;
}

void WebClient::Start(WebRequest& request) {
  request.maxBody_ = limits.MaxBody(request.kind_);
  if (device_) {
    HttpTransferLimits bounds;
    bounds.connectTimeoutMs = limits.connectTimeoutMs;
    bounds.stallSeconds = limits.stallSeconds;
    bounds.totalTimeoutMs = limits.totalTimeoutMs;
    bounds.maxBody = request.maxBody_;
    bounds.allowFiles = request.allowFiles_;
    request.transfer_ = device_->Get(request.url_, bounds);
    request.client_ = this;
    active_.push_back(&request);
    return;
  }
#if MOCHI_HAVE_CURL
  CURL* easy = curl_easy_init();
  if (!easy) {
    request.Finish(WebResult::NetworkError, 0, "no transfer could be created");
    return;
  }
  request.maxBody_ = limits.MaxBody(request.kind_);
  request.curlError_[0] = '\0';
  curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
  // Ties the handle to its request, so Poll can find the request again from a finished message.
  // libcurl keeps this pointer and the error buffer inside the request, so the request must not be
  // destroyed before the handle is.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.curlError_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                   request.allowFiles_ ? "http,https,file" : "http,https");
  // Redirects never get "file", even when the request allows it for its own address, so a server
  // cannot steer a request to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  const bool picture = request.kind_ == WebKind::Image;
  // With the default limits a picture is dropped after 5 seconds below 1024 bytes per second,
  // other kinds after 20 seconds below 1 byte per second.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, picture ? limits.imageMinBytesPerSecond : 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                   picture ? limits.imageStallSeconds : limits.stallSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   picture ? limits.imageTotalTimeoutMs : limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mochi/1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  // The request does not own the handle yet, so neither Release nor the destructor would free it:
  // a failure has to clean it up here.
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request.Finish(WebResult::NetworkError, 0, "the transfer could not be started");
    return;
  }
  request.easy_ = easy;
  request.client_ = this;
  active_.push_back(&request);
#else
  request.Finish(WebResult::NetworkError, 0, "this build has no way to reach the network");
#endif
}

// Detaches the request from whichever stage it is in. A decode already posted is not stopped;
// without its ticket in decoding_, its result is dropped when it comes back.
void WebClient::Abort(WebRequest& request) {
  if (request.easy_ || request.transfer_ != 0) {
    Release(request);
    std::erase(active_, &request);
  }
  if (request.decodeTicket_ != 0) {
    decoding_.erase(request.decodeTicket_);
    request.decodeTicket_ = 0;
  }
  request.client_ = nullptr;
}

void WebClient::Poll() {
  if (active_.empty()) return;
  if (device_) {
    std::uint64_t transfer = 0;
    HttpAnswer answer;
    while (device_->TakeEnded(transfer, answer)) {
      auto it = std::find_if(active_.begin(), active_.end(),
                             [&](const WebRequest* r) { return r->transfer_ == transfer; });
      if (it == active_.end()) continue;
      WebRequest& request = **it;
      active_.erase(it);
      // The transfer has ended, so its number is cleared before anything else can try to cancel
      // it.
      request.transfer_ = 0;
      request.client_ = nullptr;
      request.body_ = std::move(answer.body);
      if (answer.networkError) {
        request.Finish(WebResult::NetworkError, answer.status,
                       answer.overLimit
                           ? "response larger than " + std::to_string(request.maxBody_) + " bytes"
                           : answer.error);
        continue;
      }
      Conclude(request, answer.status);
    }
    return;
  }
#if MOCHI_HAVE_CURL
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    // Copied out now because Complete removes the easy handle from the multi handle, after which
    // the message may no longer be read.
    const CURLcode code = message->data.result;
    if (request) Complete(*request, code);
  }
#endif
}

#if MOCHI_HAVE_CURL

void WebClient::Complete(WebRequest& request, int curlCode) {
  auto* easy = static_cast<CURL*>(request.easy_);
  long status = 0;
  // The status has to be read before Abort, which frees the easy handle.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  const std::string curlError = request.curlError_;
  Abort(request);  // releases the transfer; the request keeps its body

  const auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    std::string error;
    if (request.overLimit_) {
      error = "response larger than " + std::to_string(request.maxBody_) + " bytes";
    } else {
      error = curlError.empty() ? curl_easy_strerror(code) : curlError;
    }
    request.Finish(WebResult::NetworkError, status, std::move(error));
    return;
  }
  Conclude(request, status);
}
#endif

void WebClient::Conclude(WebRequest& request, long status) {
  // Only a 2xx answer carries the file asked for: a redirect that was not followed (no Location)
  // or "not modified" has a body that is not it. file:// reads have no status.
  if (status != 0 && (status < 200 || status > 299)) {
    request.Finish(WebResult::HttpError, status, "HTTP error " + std::to_string(status));
    return;
  }
  if (request.kind_ == WebKind::Audio || request.kind_ == WebKind::Image) {
    DecodeOnWorker(request, status);
    return;
  }
  request.Finish(WebResult::Success, status, "");
}

void WebClient::DecodeOnWorker(WebRequest& request, long status) {
  struct Decoded {
    WebKind kind;
    AudioType audioType;
    std::string name;
    AudioDecodeLimits audioLimits;
    glm::ivec2 fitWithin{0};
    std::string bytes;
    std::shared_ptr<Texture> image;
    std::shared_ptr<AudioClip> clip;
    std::string error;
  };
  auto work = std::make_shared<Decoded>();
  work->kind = request.kind_;
  work->audioType = request.audioType_;
  work->name = FileNameOf(request.url_);
  work->audioLimits = limits.audio;
  work->fitWithin = request.fitWithin_;
  // Swapping avoids copying the body, but leaves Text() and Bytes() empty until the decode comes
  // back.
  work->bytes.swap(request.body_);  // lent to the worker, given back with the result
  // Counting starts at 1, since a decodeTicket_ of 0 means that nothing is being decoded. Setting
  // client_ again lets the request's destructor reach Abort during the decode.
  const std::uint64_t ticket = ++nextTicket_;
  request.decodeTicket_ = ticket;
  request.client_ = this;
  decoding_[ticket] = &request;
  engine_->FileWorker().Post(
      [work] {
        // Worker thread: touches nothing but this request's own bytes and result. The clip is
        // made here and reaches the main thread only through the hand-over below.
        const std::span<const std::uint8_t> data{
            reinterpret_cast<const std::uint8_t*>(work->bytes.data()), work->bytes.size()};
        if (work->kind == WebKind::Audio) {
          work->clip =
              DecodeAudio(data, work->audioType, work->name, &work->error, work->audioLimits);
          return work->clip != nullptr;
        }
        work->image = DecodeImage(data, kDefaultMaxDecodePixels, &work->error);
        if (work->image) work->image = FitPicture(std::move(work->image), work->fitWithin);
        return work->image != nullptr;
      },
      [this, alive = std::weak_ptr<int>(alive_), ticket, work, status](bool decoded) {
        // Checked before any member is touched, because the client behind this may already be
        // gone. The ticket lookup then does the same for the request, whose pointer is never
        // handed to the worker.
        if (alive.expired()) return;
        auto it = decoding_.find(ticket);
        if (it == decoding_.end()) return;  // released while it was decoded
        WebRequest& done = *it->second;
        decoding_.erase(it);
        done.decodeTicket_ = 0;
        done.client_ = nullptr;
        // The body returns before the result is looked at, so a request that ends in ContentError
        // still has its bytes.
        done.body_.swap(work->bytes);
        if (!decoded) {
          done.Finish(WebResult::ContentError, status, std::move(work->error));
          return;
        }
        done.image_ = std::move(work->image);
        done.clip_ = std::move(work->clip);
        done.Finish(WebResult::Success, status, "");
      });
}

}  // namespace host
