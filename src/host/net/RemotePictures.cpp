/*
 * Loads pictures by address and fit size, shares them between callers and checks each new one
 * against a byte budget. Load joins a running request, wraps a texture that is still alive, or
 * starts a request. Completion is pulled: an IsDone call that finds the request finished runs
 * Complete, which stores the texture or an error. An entry watches its texture weakly while kept_
 * holds it strongly, so Prune frees unused pictures by trimming kept_.
 */
#include "host/net/RemotePictures.h"

#include <algorithm>
#include <vector>

#include "host/net/WebRequest.h"
#include "host/os/Log.h"

namespace host {

namespace {

std::size_t BytesOf(const Texture& picture) {
  // Counts one byte per channel: 1280 × 720 with 3 channels gives 2,764,800. Widening before
  // multiplying keeps large sizes from overflowing int.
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

RemotePictures::RemotePictures(Engine& engine) : engine_(engine) {}

RemotePictures::~RemotePictures() {
  for (auto& [key, entry] : entries_) {
    // Callers may still hold these pictures; with no owner, their IsDone no longer calls into the
    // destroyed cache.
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
  // The fit size is part of the key, so one address at two sizes makes two entries. Negative sides
  // become 0: (-5, 300) is stored as (0, 300).
  const Key key{url, {std::max(0, fitWithin.x), std::max(0, fitWithin.y)}};
  Entry& entry = entries_[key];
  if (entry.loading) return entry.loading;
  auto picture = std::make_shared<RemotePicture>();
  picture->url_ = url;
  if (auto held = entry.held.lock()) {
    entry.lastUse = ++uses_;
    picture->picture_ = std::move(held);
    picture->done_ = true;
    return picture;
  }
  auto request = WebRequest::Create(engine_, url, WebKind::Image);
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
  // Searched by identity, because the picture carries its address but not the fit size that the
  // key also needs.
  for (auto e = entries_.begin(); e != entries_.end(); ++e) {
    if (e->second.loading.get() == &picture) it = e;
  }
  if (!image) {
    picture.error_ = Failure(*request);
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  const std::size_t bytes = BytesOf(*image);
  // Kept pictures make room first, the longest unused first.
  Prune();
  // Halves the allowance for unused pictures until the new one fits; an allowance of 8 would go 4,
  // 2, 1, 0. Pictures in use are not dropped, so the budget is tested again below.
  for (std::size_t keep = keepBytes; keep > 0 && HeldBytes() + bytes > budgetBytes;) {
    keep /= 2;
    Prune(keep);
  }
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
    it->second.lastUse = ++uses_;
    it->second.loading.reset();
    kept_[it->first] = picture.picture_;  // kept from the start: let go, it stays a while
  }
}

void RemotePictures::Prune(std::size_t keep) {
  // Of the pictures nobody else holds, the most recently used stay while `keep` lasts.
  std::vector<std::pair<std::uint64_t, Key>> unused;
  for (const auto& [key, picture] : kept_) {
    // A count of one means kept_ is the sole owner.
    if (picture.use_count() == 1) unused.emplace_back(entries_[key].lastUse, key);
  }
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  std::size_t kept = 0;
  for (const auto& [use, key] : unused) {
    const std::size_t bytes = entries_[key].bytes;
    // A picture too big for the remaining room is skipped, not a stopping point: with keep 100 and
    // sizes 60, 50, 30, the 60 and 30 stay.
    if (kept + bytes <= keep) {
      kept += bytes;
    } else {
      kept_.erase(key);
    }
  }
  // Must follow the trimming above, which is what lets the weak references expire.
  std::erase_if(entries_,
                [](const auto& e) { return !e.second.loading && e.second.held.expired(); });
}

void RemotePictures::DropKept() {
  Prune(0);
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
