#pragma once
// Pictures downloaded from addresses (collection icons, ad pictures): each address is fetched and
// decoded once however many ask for it at a time, scaled down on the worker to the size it is
// drawn at, and every picture held counts against one memory budget.
//
//   auto picture = engine.Service<host::RemotePictures>().Load(url, {250, 250});
//   co_await picture;
//   if (picture->Picture()) icon->sprite = host::Sprite::FromTexture(picture->Picture(), url);
//
// A picture stays shared while anyone holds it. Once the last holder lets it go, the most
// recently let go are still kept up to `keepBytes` (a list scrolled back shows its icons at
// once); older ones are gone, and the next Load of their address downloads them again. Kept and
// held pictures count against `budgetBytes`: kept ones make room first, and a picture that would
// still pass it is refused with a logged error (the caller keeps its placeholder). Main thread
// only; an engine service.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "host/image/Texture.h"

namespace host {

class Engine;
class RemotePictures;
class WebRequest;

/// One load, shared by everyone who asked for the same address and size while it ran.
class RemotePicture {
 public:
  /// True once the picture has arrived or failed.
  bool IsDone() const;
  /// The picture, null until it has arrived and after a failure.
  const std::shared_ptr<Texture>& Picture() const { return picture_; }
  /// Empty unless it failed: why, for a log line.
  const std::string& Error() const { return error_; }
  const std::string& Url() const { return url_; }

 private:
  friend class RemotePictures;
  std::string url_;
  mutable RemotePictures* owner_ = nullptr;  // while in flight
  mutable std::shared_ptr<WebRequest> request_;
  mutable bool done_ = false;
  mutable std::shared_ptr<Texture> picture_;
  mutable std::string error_;
};

class RemotePictures {
 public:
  explicit RemotePictures(Engine& engine);
  ~RemotePictures();
  RemotePictures(const RemotePictures&) = delete;
  RemotePictures& operator=(const RemotePictures&) = delete;

  /// Most bytes of decoded pixels the pictures held and kept may take together.
  std::size_t budgetBytes = 64u << 20;
  /// Most bytes of pictures kept after their last holder let them go.
  std::size_t keepBytes = 16u << 20;

  /// The picture at `url`, no larger than `fitWithin` pixels ({0, 0}: as it comes). "file://"
  /// addresses only with `allowFiles`. A picture already held, or on its way, is shared.
  std::shared_ptr<const RemotePicture> Load(const std::string& url, glm::ivec2 fitWithin,
                                            bool allowFiles = false);

  /// Bytes of the pictures held now (by anyone, or kept here).
  std::size_t HeldBytes();
  /// Pictures held now (by anyone, or kept here).
  std::size_t Held();
  /// Forgets every picture kept after its last holder let it go.
  void DropKept();
  /// Downloads sent since the service was made.
  std::uint64_t Requests() const { return requests_; }

 private:
  friend class RemotePicture;
  using Key = std::pair<std::string, std::pair<int, int>>;
  struct Entry {
    std::shared_ptr<RemotePicture> loading;  // in flight
    std::weak_ptr<Texture> held;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  /// Ends the load of `picture`, whose request has completed: it is held, or refused.
  void Complete(RemotePicture& picture);
  /// Keeps the most recently used pictures nobody else holds, within `keep` bytes, and forgets
  /// the entries whose pictures nobody holds any more.
  void Prune(std::size_t keep);
  void Prune() { Prune(keepBytes); }

  Engine& engine_;
  std::map<Key, Entry> entries_;
  /// Pictures kept for their entries after their last holder let them go.
  std::map<Key, std::shared_ptr<Texture>> kept_;
  std::uint64_t requests_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace host
