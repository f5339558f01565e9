#include "platform/web/WebGallery.h"

#include <emscripten.h>

#include <cstdio>

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/OsDevice.h"
#include "host/thread/MainThreadQueue.h"

// Hands `size` bytes at `bytes` over as the file `name` of `type`; `share` is 1 for a share (0:
// a save). The hand-over's number (the open sheet's for a share folded into it), 0 when nothing
// was handed over (logged).
// JavaScript, as the page reads it:
// clang-format off
EM_JS(int, mochi_web_hand_over, (const std::uint8_t* bytes, int size, const char* name,
                                 const char* type, int share), {
  var phone = Module['mochiPhone'];
  if (!phone) return 0;
  return phone.gallery.handOver(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name),
                                UTF8ToString(type), share !== 0);
});
// clang-format on

namespace platform::web {

namespace {

WebGallery* gGallery = nullptr;

}  // namespace

void WebGallery::SaveImage(host::Engine& engine, std::span<const std::uint8_t> bytes,
                           const std::string&, const std::string& fileName,
                           host::GallerySaveDone onDone) {
  gGallery = this;
  const int id = mochi_web_hand_over(bytes.data(), static_cast<int>(bytes.size()), fileName.c_str(),
                                     "image/jpeg", 0);
  if (id <= 0) {
    if (onDone) {
      engine.MainThread().Post(
          [onDone = std::move(onDone)] { onDone(host::GallerySaveResult::Failed); });
    }
    return;
  }
  pending_.emplace(id, Pending{&engine, {}, std::move(onDone)});
}

void WebGallery::ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                            std::function<void()> onDone) {
  gGallery = this;
  const host::LocalDateTime t = engine.Os().Now();
  char name[64];
  std::snprintf(name, sizeof name, "Mochi_%04d%02d%02d_%02d%02d%02d.png", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  const int id =
      mochi_web_hand_over(png.data(), static_cast<int>(png.size()), name, "image/png", 1);
  if (id <= 0) {
    if (onDone) engine.MainThread().Post(std::move(onDone));
    return;
  }
  pending_.emplace(id, Pending{&engine, std::move(onDone), {}});
}

void WebGallery::Ended(int id, host::GallerySaveResult result) {
  auto [from, to] = pending_.equal_range(id);
  for (auto it = from; it != to; ++it) {
    Pending& p = it->second;
    if (p.engine != host::Engine::TryCurrent()) continue;  // an engine that has gone
    if (p.onShared) p.engine->MainThread().Post(std::move(p.onShared));
    if (p.onSaved) {
      p.engine->MainThread().Post([onSaved = std::move(p.onSaved), result] { onSaved(result); });
    }
  }
  pending_.erase(from, to);
}

}  // namespace platform::web

extern "C" {

/// The page: the hand-over `id` has ended with `outcome` (0 shared or downloaded, 1 the sheet
/// closed without sharing, 2 failed).
EMSCRIPTEN_KEEPALIVE void mochi_web_gallery_ended(int id, int outcome) {
  using host::GallerySaveResult;
  if (platform::web::gGallery) {
    platform::web::gGallery->Ended(id, outcome == 0   ? GallerySaveResult::Saved
                                       : outcome == 1 ? GallerySaveResult::Cancelled
                                                      : GallerySaveResult::Failed);
  }
}

}  // extern "C"
