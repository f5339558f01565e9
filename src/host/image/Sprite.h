#pragma once
// Sprites and sprite sheets by resource path.
//
// A sheet "Sprite/mochi" is the atlas description <resources>/Sprite/mochi.json with its page
// pictures, made by the build from assets/art (the platform's ResourcePath(), then DataPath()).
// Sheets are loaded once per engine and shared; a missing or broken sheet is logged once and
// reads as empty. A scene's sheets can be read ahead on the file worker (Preload), so that
// building the scene decodes no picture on the main thread.
//
// A sheet may be packed in parts, so that a scene decodes only the part it draws ("Sprite/ui"
// with the curtain in "Sprite/ui_curtain", the selector's room buttons in "Sprite/ui_selector"):
// its description names, under "elsewhere", the sheet that holds each sprite packed apart, and
// Load(sheet, name) finds the sprite there, reading that part only when a sprite of it is asked.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "host/image/Texture.h"

namespace host {

class Engine;

/// The art's density: pixels of a sprite's picture per world unit, unless its sheet says otherwise.
inline constexpr float kPixelsPerUnit = 192.0f;

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  /// Box in the texture: x, y, w, h pixels, top left origin.
  glm::vec4 rect{0.0f};
  /// Fraction of the box from its bottom left (x right, y up).
  glm::vec2 pivot{0.5f};
  /// Picture pixels per world unit when the sprite is drawn in the world.
  float pixelsPerUnit = kPixelsPerUnit;
  /// Nine-slice borders in pixels: left, bottom, right, top (all zero: not sliced).
  glm::vec4 border{0.0f};
  /// Every pixel opaque: drawn without blending.
  bool opaque = false;

  /// Rig data of a character part: where its pivot sits from the character's root, in reference
  /// units with y up; its drawing order; whether it belongs to the resting pose.
  bool hasOffset = false;
  glm::vec2 offset{0.0f};
  int z = 0;
  bool isDefault = true;

  glm::vec2 Size() const { return {rect.z, rect.w}; }

  /// A sprite that shows a whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                             std::string name = "texture");
};

using SpriteRef = std::shared_ptr<const Sprite>;

class SpriteSheet {
 public:
  const std::string& Path() const { return path_; }
  const std::vector<SpriteRef>& Sprites() const { return sprites_; }
  /// The sprite of that name, or null.
  SpriteRef Find(const std::string& name) const;
  /// How many sprites carry that name (a sheet may hold a name once, or by mistake twice).
  int CountNamed(const std::string& name) const;
  bool Empty() const { return sprites_.empty(); }
  /// The sheet that holds a sprite of this one packed apart, or null.
  const std::string* Elsewhere(const std::string& name) const;

 private:
  friend class SpriteLibrary;
  std::string path_;
  std::vector<SpriteRef> sprites_;
  std::map<std::string, std::string> elsewhere_;  // sprite name -> sheet path
};

/// The engine's sprite loader (Engine::Service<SpriteLibrary>()).
class SpriteLibrary {
 public:
  explicit SpriteLibrary(Engine& engine) : engine_(engine) {}
  /// Reads still queued are dropped; one being decoded is finished first.
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;
  /// The sheet at a resource path ("Sprite/normal_sprite"); empty (logged once) when missing,
  /// and read again at the next call (its file may arrive later, Platform::Packages()).
  std::shared_ptr<const SpriteSheet> LoadSheet(const std::string& path);
  /// Every sprite of the sheet at `path` (not those it packs apart).
  std::vector<SpriteRef> LoadAll(const std::string& path) { return LoadSheet(path)->Sprites(); }
  /// One sprite of a sheet, or of the sheet its description says holds it; null (logged) when
  /// the sheet or the name is missing.
  SpriteRef Load(const std::string& path, const std::string& name);
  /// A single picture (PNG or JPEG) at a resource path with its extension, shared.
  std::shared_ptr<const Texture> LoadTexture(const std::string& path);

  /// Reads and decodes the sheets at `paths`, those not loaded yet nor on their way, several at
  /// once: on the engine's file worker and the library's decode threads, whichever takes a sheet
  /// first. `onReady` runs on the main thread once every one of them is loaded or found missing
  /// (in this call when they already are). Each sheet is handed over by a file worker job, in the
  /// order asked, so FileWorker::WaitIdle waits for them all. A LoadSheet of a sheet whose decode
  /// has begun waits for it; of one still queued, reads it there, on the main thread (the queued
  /// decode is then dropped). A missing sheet is logged once and looked for again by LoadSheet.
  void Preload(const std::vector<std::string>& paths, std::function<void()> onReady = {});
  /// The paths of every sheet in a resource folder ("Sprite" gives "Sprite/mochi", ...), in the
  /// build's resources and the read-only data folder, sorted.
  std::vector<std::string> SheetsIn(const std::string& folder) const;
  /// Sheets read ahead and not handed over yet.
  std::size_t Preloading() const { return preloading_.size(); }
  /// The draw scales of this screen (world and canvas pictures' `baseScale`): every page a
  /// Preload decodes is also resampled for each on the worker (`Texture::KeepScaledCopy`), so a
  /// renderer's first draw of it at that scale only uploads. A scale of 1 needs no copy.
  void SetDrawScales(std::vector<float> scales);
  const std::vector<float>& DrawScales() const { return drawScales_; }
  /// How many decode threads Preload starts beside the file worker (by default
  /// kDecodeThreads; 0: sheets read ahead decode on the file worker only, one by one, in the order
  /// asked). Only before the first Preload: later calls change nothing.
  void SetDecodeThreads(int count);
#ifdef __EMSCRIPTEN__
  // The browser page's threads come from a small fixed pool the engine's own threads take; a
  // thread beyond it starts only once the main thread yields: there the file worker decodes.
  static constexpr int kDecodeThreads = 0;
#else
  static constexpr int kDecodeThreads = 3;
#endif

 private:
  struct Read;
  struct Waiter {
    std::vector<std::string> paths;
    std::function<void()> onReady;
  };
  /// Main thread: a read ahead handed over (or taken by LoadSheet meanwhile); runs ready waiters.
  void Arrived(const std::string& path, const std::shared_ptr<Read>& read);
  /// Keeps a finished read's sheet (logging its failure), unless one is kept already.
  void KeepRead(const std::string& path, Read& read);
  /// Any thread: decodes `read` unless another thread has taken it first; whether it did.
  static bool Decode(Read& read);
  /// Decode thread: runs queued reads until the library goes.
  void DecodeLoop();
  bool AllLoaded(const std::vector<std::string>& paths) const;

  Engine& engine_;
  std::map<std::string, std::shared_ptr<const SpriteSheet>> sheets_;
  std::map<std::string, std::shared_ptr<const Texture>> textures_;
  std::map<std::string, std::shared_ptr<Read>> preloading_;
  /// Sheets asked for and not found, logged once each.
  std::set<std::string> missing_;
  std::vector<Waiter> waiters_;
  std::vector<float> drawScales_;
  /// The decode threads (started by the first Preload) and their queue, under `decodeMutex_`.
  std::mutex decodeMutex_;
  std::condition_variable decodeWake_;
  std::deque<std::shared_ptr<Read>> decodeQueue_;
  bool decodeStop_ = false;
  int decodeThreads_ = kDecodeThreads;
  std::vector<std::thread> decoders_;
  /// Lets a hand-over that comes back after the library went know it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace host
