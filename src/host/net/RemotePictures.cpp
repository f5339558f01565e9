#include "host/net/RemotePictures.h"

#include "host/net/WebRequest.h"
#include "host/os/Log.h"

namespace host {

namespace {

std::size_t BytesOf(const Texture& picture) {
  return static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) *
         static_cast<std::size_t>(picture.Channels());
}

std::string Failure(const WebRequest& request) {
  if (!request.Error().empty()) return request.Error();
  if (request.Result() == WebResult::Success) return "no picture";
  return "HTTP " + std::to_string(request.Status());
}

}  // namespace

bool RemotePicture::IsDone() const {
  if (!done_ && owner_ && request_ && request_->IsDone()) {
    owner_->Complete(const_cast<RemotePicture&>(*this));
  }
  return done_;
}

RemotePictures::RemotePictures(Engine&) {}

RemotePictures::~RemotePictures() {
  for (auto& [key, entry] : entries_) {
    if (RemotePicture* loading = entry.loading.get()) {
      loading->owner_ = nullptr;
      loading->request_.reset();
      loading->done_ = true;
      loading->error_ = "picture abandoned: the engine shut down";
    }
  }
}

std::shared_ptr<const RemotePicture> RemotePictures::Load(const std::string& url,
                                                          glm::ivec2 fitWithin, bool allowFiles) {
  Prune();
  const Key key{url, {std::max(0, fitWithin.x), std::max(0, fitWithin.y)}};
  Entry& entry = entries_[key];
  if (entry.loading) return entry.loading;
  auto picture = std::make_shared<RemotePicture>();
  picture->url_ = url;
  if (auto held = entry.held.lock()) {
    picture->picture_ = std::move(held);
    picture->done_ = true;
    return picture;
  }
  auto request = WebRequest::Create(url, WebKind::Image);
  request->AllowFiles(allowFiles);
  request->FitWithin({key.second.first, key.second.second});
  picture->owner_ = this;
  picture->request_ = request;
  entry.loading = picture;
  ++requests_;
  request->Send();  // may complete at once (a refused address)
  return picture;
}

void RemotePictures::Complete(RemotePicture& picture) {
  std::shared_ptr<WebRequest> request = std::move(picture.request_);
  picture.owner_ = nullptr;
  picture.done_ = true;
  std::shared_ptr<Texture> image =
      request->Result() == WebResult::Success ? request->Image() : nullptr;
  auto it = entries_.end();
  for (auto e = entries_.begin(); e != entries_.end(); ++e) {
    if (e->second.loading.get() == &picture) it = e;
  }
  if (!image) {
    picture.error_ = Failure(*request);
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  Prune();
  const std::size_t bytes = BytesOf(*image);
  const std::size_t held = HeldBytes();
  if (held + bytes > budgetBytes) {
    picture.error_ = "the pictures held take " + std::to_string(held >> 10) + " KiB of the " +
                     std::to_string(budgetBytes >> 10) + " KiB budget; this one needs " +
                     std::to_string(bytes >> 10) + " KiB more";
    LogError("Remote picture " + picture.url_ + " refused: " + picture.error_);
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  picture.picture_ = std::move(image);
  if (it != entries_.end()) {
    it->second.held = picture.picture_;
    it->second.bytes = bytes;
    it->second.loading.reset();
  }
}

void RemotePictures::Prune() {
  std::erase_if(entries_, [](const auto& e) { return !e.second.loading && e.second.held.expired(); });
}

std::size_t RemotePictures::HeldBytes() {
  Prune();
  std::size_t total = 0;
  for (const auto& [key, entry] : entries_) {
    if (!entry.loading) total += entry.bytes;
  }
  return total;
}

std::size_t RemotePictures::Held() {
  Prune();
  std::size_t n = 0;
  for (const auto& [key, entry] : entries_) n += entry.loading ? 0 : 1;
  return n;
}

}  // namespace host
