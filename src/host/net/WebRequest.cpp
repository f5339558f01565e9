/*
 * Makes a request, hands it to the engine's WebClient on Send and stores the outcome that the
 * client reports through Finish.
 */
#include "host/net/WebRequest.h"

#include "host/audio/AudioClip.h"
#include "host/core/Engine.h"
#include "host/net/WebClient.h"

namespace host {

std::shared_ptr<WebRequest> WebRequest::Create(Engine& engine, std::string url, WebKind kind,
                                               AudioType audioType) {
  return std::shared_ptr<WebRequest>(new WebRequest(engine, std::move(url), kind, audioType));
}

WebRequest::WebRequest(Engine& engine, std::string url, WebKind kind, AudioType audioType)
    : engine_(engine), url_(std::move(url)), kind_(kind), audioType_(audioType) {}

WebRequest::~WebRequest() {
  // The client holds only a raw pointer to this request, so it must forget it here. client_ is
  // null before sending and after completion, when there is nothing to abort.
  if (client_) client_->Abort(*this);
}

void WebRequest::Send() {
  if (sent_) return;
  sent_ = true;
  engine_.Service<WebClient>().Start(*this);
}

void WebRequest::Finish(WebResult result, long status, std::string error) {
  result_ = result;
  status_ = status;
  error_ = std::move(error);
}

}  // namespace host
