/*
 * Holds one web request from creation to result: Send passes it to the engine's client at most
 * once, and the client reports back through Finish. Destruction while the client still lists it
 * goes through Abort.
 */
#include "host/net/WebRequest.h"

#include "host/audio/AudioClip.h"
#include "host/core/Engine.h"
#include "host/net/WebClient.h"

namespace host {

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, WebKind kind, AudioType audioType) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), kind, audioType));
}

WebRequest::WebRequest(std::string url, WebKind kind, AudioType audioType)
    : url_(std::move(url)), kind_(kind), audioType_(audioType) {}

WebRequest::~WebRequest() {
  if (client_) client_->Abort(*this);
}

void WebRequest::Send() {
  if (sent_) return;
  sent_ = true;
  Engine::Current().Service<WebClient>().Start(*this);
}

// Only stores the outcome; image, clip and body are already in place by then.
void WebRequest::Finish(WebResult result, long status, std::string error) {
  result_ = result;
  status_ = status;
  error_ = std::move(error);
}

}  // namespace host
