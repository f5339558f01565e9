#pragma once
// One HTTP GET (or file:// read) of text, bytes, a picture or audio. Created, then sent; the
// WebClient drives it once per frame, before the step sequences, so a sequence that does
// `co_await request;` resumes in the frame the request completed. Nothing blocks the main thread.
//
//   auto request = host::WebRequest::Create(engine, url, host::WebKind::Text);
//   request->Send();
//   co_await request;
//   if (request->Result() == host::WebResult::Success) Use(request->Text());
//
// Releasing the last reference aborts a request still in flight. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/audio/AudioDecoder.h"
#include "host/image/Texture.h"

namespace host {

class AudioClip;
class Engine;
class WebClient;

enum class WebKind { Text, Bytes, Image, Audio };

enum class WebResult {
  InProgress,
  Success,
  /// No connection, name lookup, refused or broken transfer, time-out, body over the limit,
  /// refused protocol or redirect, missing file:// file.
  NetworkError,
  /// The server answered with a status outside 2xx (a 3xx that was not followed, 4xx, 5xx); the
  /// body is kept.
  HttpError,
  /// The transfer succeeded but the body is not a picture (Image) or audio (Audio) of the kind
  /// asked.
  ContentError,
};

class WebRequest {
 public:
  /// A request not yet sent, to be sent through the WebClient of `engine` (which must outlive
  /// it). `audioType` is used by Audio requests only.
  static std::shared_ptr<WebRequest> Create(Engine& engine, std::string url, WebKind kind,
                                            AudioType audioType = AudioType::Unknown);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// Allows "file://" addresses (off by default). Only for addresses the app builds itself.
  void AllowFiles(bool allow) { allowFiles_ = allow; }
  /// Image requests: a picture larger than `size` pixels is scaled down (keeping its shape) to fit
  /// within it on the worker, before the request holds it. {0, 0}, the default, keeps every size.
  void FitWithin(glm::ivec2 size) { fitWithin_ = size; }
  /// Starts the transfer; it progresses in the frames that follow. A second call does nothing.
  void Send();

  const std::string& Url() const { return url_; }
  WebKind Kind() const { return kind_; }
  bool Sent() const { return sent_; }
  /// True once the request has completed, whatever its result.
  bool IsDone() const { return result_ != WebResult::InProgress; }
  WebResult Result() const { return result_; }
  bool IsNetworkError() const { return result_ == WebResult::NetworkError; }
  /// HTTP status (0 for file:// or when none arrived).
  long Status() const { return status_; }
  /// Empty on success; otherwise what went wrong, for a log line.
  const std::string& Error() const { return error_; }

  /// The body received (also for an error status).
  const std::string& Text() const { return body_; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  /// Audio requests: the decoded clip, null unless Result() is Success.
  std::shared_ptr<AudioClip> Clip() const { return clip_; }
  /// Image requests: the decoded picture, null unless Result() is Success.
  std::shared_ptr<Texture> Image() const { return image_; }

 private:
  friend class WebClient;
  WebRequest(Engine& engine, std::string url, WebKind kind, AudioType audioType);
  void Finish(WebResult result, long status, std::string error);

  Engine& engine_;
  std::string url_;
  WebKind kind_;
  AudioType audioType_;
  bool allowFiles_ = false;
  glm::ivec2 fitWithin_{0};
  bool sent_ = false;
  WebResult result_ = WebResult::InProgress;
  long status_ = 0;
  std::string error_;
  std::string body_;
  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<Texture> image_;

  // Transfer state, owned by the client while in flight.
  WebClient* client_ = nullptr;
  void* easy_ = nullptr;
  std::uint64_t transfer_ = 0;      // the platform HTTP client's transfer, when it makes it
  std::uint64_t decodeTicket_ = 0;  // nonzero while the picture or sound is decoded on the worker
  std::size_t maxBody_ = 0;
  bool overLimit_ = false;
  char curlError_[256] = {};
};

}  // namespace host
