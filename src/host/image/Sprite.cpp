#include "host/image/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/image/TextureScale.h"
#include "host/os/Log.h"
#include "host/os/ResourceFile.h"
#include "host/thread/FileWorker.h"

namespace host {

namespace fs = std::filesystem;

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture,
                                            std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // The size is read before the texture is moved into the sprite below. A null texture leaves the
  // rect at its default.
  if (texture) {
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
  }
  sprite->texture = std::move(texture);
  return sprite;
}

// With duplicate names the first in the sheet's order wins; CountNamed tells whether there are
// more.
SpriteRef SpriteSheet::Find(const std::string& name) const {
  for (const SpriteRef& s : sprites_) {
    if (s->name == name) return s;
  }
  return nullptr;
}

const std::string* SpriteSheet::Elsewhere(const std::string& name) const {
  auto it = elsewhere_.find(name);
  return it == elsewhere_.end() ? nullptr : &it->second;
}

int SpriteSheet::CountNamed(const std::string& name) const {
  int n = 0;
  for (const SpriteRef& s : sprites_) n += s->name == name ? 1 : 0;
  return n;
}

namespace {

/// What a sheet's files give: its sprites, and where those it packs apart are.
struct ReadSprites {
  std::vector<SpriteRef> sprites;
  std::map<std::string, std::string> elsewhere;
};

/// Reads a sheet's description and decodes its pages. Touches nothing but its arguments and
/// logs nothing (it runs on the file worker too): a failure is left in `error`.
bool ParseSheet(const fs::path& file, const std::string& path, const std::vector<float>& scales,
                ReadSprites& out, std::string& error) {
  std::ifstream in(file);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("pages") ||
      !doc.contains("sprites")) {
    error = "Sprite sheet " + path + " is broken: " + file.string();
    return false;
  }
  std::vector<std::shared_ptr<const Texture>> pages;
  for (const auto& page : doc["pages"]) {
    if (!page.is_string()) {
      error = "Sprite sheet " + path + " is broken: a page is not a file name";
      return false;
    }
    const fs::path pageFile = file.parent_path() / page.get<std::string>();
    std::ifstream pageIn(pageFile, std::ios::binary | std::ios::ate);
    Bytes bytes(pageIn ? static_cast<std::size_t>(std::max<std::streamoff>(pageIn.tellg(), 0)) : 0);
    pageIn.seekg(0);
    if (!pageIn.read(reinterpret_cast<char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size())))
      bytes.clear();
    std::string why;
    // The build's own pages, in the app's package: decoded without summing their pixels.
    auto texture = bytes.empty()
                       ? nullptr
                       : DecodeImage(bytes, kDefaultMaxDecodePixels, &why, PngChecksums::Skip);
    if (!texture) {
      error = "Sprite sheet " + path + " lost a page: " + page.get<std::string>() +
              (why.empty() ? " (not readable)" : " (" + why + ")");
      return false;
    }
    std::shared_ptr<Texture> rgba =
        texture->Format() == PixelFormat::RGBA8 ? texture : texture->Converted(PixelFormat::RGBA8);
    // Still this job's own texture: its copies for the screen's scales are made here too.
    for (float scale : scales) {
      if (auto copy = ScaledCopy(*rgba, scale)) rgba->KeepScaledCopy(scale, std::move(copy));
    }
    pages.push_back(std::move(rgba));
  }
  try {
    for (const auto& s : doc["sprites"]) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = s.at("name").get<std::string>();
      const int page = s.at("page").get<int>();
      if (page < 0 || page >= static_cast<int>(pages.size())) continue;
      sprite->texture = pages[page];
      const auto& r = s.at("rect");
      sprite->rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                      r.at(3).get<float>()};
      // The description's pivot counts from the top left; sprites count from the bottom left.
      const auto& p = s.at("pivot");
      sprite->pivot = {p.at(0).get<float>(), 1.0f - p.at(1).get<float>()};
      sprite->pixelsPerUnit = s.value("pixelsPerUnit", kPixelsPerUnit);
      sprite->opaque = s.value("opaque", false);
      if (s.contains("slice")) {
        const auto& b = s["slice"];  // left, top, right, bottom
        sprite->border = {b.at(0).get<float>(), b.at(3).get<float>(), b.at(2).get<float>(),
                          b.at(1).get<float>()};
      }
      if (s.contains("offset")) {
        sprite->hasOffset = true;
        sprite->offset = {s["offset"].at(0).get<float>(), -s["offset"].at(1).get<float>()};
        sprite->z = s.value("z", 0);
        sprite->isDefault = s.value("default", true);
      }
      out.sprites.push_back(std::move(sprite));
    }
    if (doc.contains("elsewhere")) {
      for (const auto& [name, sheet] : doc["elsewhere"].items()) {
        out.elsewhere[name] = sheet.get<std::string>();
      }
    }
  } catch (const std::exception& e) {
    error = "Sprite sheet " + path + " is broken: " + e.what();
    out = {};
    return false;
  }
  return true;
}

/// A sheet's sprites read from its file; none (with `error` set) when it is missing or broken.
ReadSprites ReadSheet(const fs::path& file, const std::string& path,
                      const std::vector<float>& scales, std::string& error) {
  ReadSprites sprites;
  if (file.empty()) {
    error = "Sprite sheet " + path + " not found";
  } else {
    ParseSheet(file, path, scales, sprites, error);
  }
  return sprites;
}

}  // namespace

/// One sheet read ahead: shared by a decode thread, the file worker's hand-over job and the main
/// thread, every field below `mutex` under it. A decode thread takes it from Queued to Running
/// (unless the main thread has taken it to Dropped first) and, with the sheet read, to Done.
struct SpriteLibrary::Read {
  enum class State { Queued, Running, Done, Dropped };
  fs::path file;
  std::string path;
  std::vector<float> scales;
  std::mutex mutex;
  std::condition_variable finished;
  State state = State::Queued;
  ReadSprites sprites;
  std::string error;
};

SpriteLibrary::~SpriteLibrary() {
  std::deque<std::shared_ptr<Read>> dropped;
  {
    std::lock_guard lock(decodeMutex_);
    decodeStop_ = true;
    dropped.swap(decodeQueue_);
  }
  for (const auto& read : dropped) {
    // Nobody will decode it: its hand-over job must not wait for it.
    {
      std::lock_guard lock(read->mutex);
      if (read->state == Read::State::Queued) read->state = Read::State::Dropped;
    }
    read->finished.notify_all();
  }
  decodeWake_.notify_all();
  for (auto& decoder : decoders_) decoder.join();
}

bool SpriteLibrary::Decode(Read& read) {
  {
    std::lock_guard lock(read.mutex);
    if (read.state != Read::State::Queued) return false;  // taken by another thread
    read.state = Read::State::Running;
  }
  // Reads only this sheet's files into the read's own objects.
  ReadSprites sprites;
  std::string error;
  try {
    sprites = ReadSheet(read.file, read.path, read.scales, error);
  } catch (const std::exception& e) {  // no memory for it: a LoadSheet waiting must not hang
    sprites = {};
    error = "Sprite sheet " + read.path + " could not be read: " + e.what();
  }
  {
    std::lock_guard lock(read.mutex);
    read.sprites = std::move(sprites);
    read.error = std::move(error);
    read.state = Read::State::Done;
  }
  read.finished.notify_all();
  return true;
}

void SpriteLibrary::DecodeLoop() {
  for (;;) {
    std::shared_ptr<Read> read;
    {
      std::unique_lock lock(decodeMutex_);
      decodeWake_.wait(lock, [&] { return decodeStop_ || !decodeQueue_.empty(); });
      if (decodeQueue_.empty()) return;
      // From the back: the file worker and the main thread's LoadSheet go from the front.
      read = std::move(decodeQueue_.back());
      decodeQueue_.pop_back();
    }
    Decode(*read);
  }
}

void SpriteLibrary::SetDecodeThreads(int count) {
  std::lock_guard lock(decodeMutex_);
  if (decoders_.empty()) decodeThreads_ = std::max(count, 0);
}

void SpriteLibrary::KeepRead(const std::string& path, Read& read) {
  if (sheets_.count(path)) return;
  if (read.file.empty()) {
    // Not kept, as in LoadSheet: a sheet whose package has not arrived yet is read once it has.
    if (missing_.insert(path).second) LogError(read.error);
    return;
  }
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path_ = path;
  sheet->sprites_ = std::move(read.sprites.sprites);
  sheet->elsewhere_ = std::move(read.sprites.elsewhere);
  if (!read.error.empty()) LogError(read.error);
  sheets_[path] = std::move(sheet);
}

std::shared_ptr<const SpriteSheet> SpriteLibrary::LoadSheet(const std::string& path) {
  if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
  if (auto on = preloading_.find(path); on != preloading_.end()) {
    const std::shared_ptr<Read> read = on->second;
    preloading_.erase(on);  // its hand-over finds it taken
    std::unique_lock lock(read->mutex);
    if (read->state != Read::State::Queued) {
      // Being decoded (or decoded): waiting is shorter than reading it again.
      read->finished.wait(lock, [&] { return read->state == Read::State::Done; });
      KeepRead(path, *read);
      if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
      // Its file was missing: looked for again below.
    } else {
      read->state = Read::State::Dropped;  // still queued: read here, no decode thread will
      lock.unlock();
      read->finished.notify_all();  // its hand-over job waits no longer
    }
  }
  std::string error;
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path_ = path;
  const fs::path file = ResourceFile(engine_.Platform(), path + ".json");
  // Read on the main thread: the renderer resamples what it draws of it when it draws it.
  ReadSprites read = ReadSheet(file, path, {}, error);
  sheet->sprites_ = std::move(read.sprites);
  sheet->elsewhere_ = std::move(read.elsewhere);
  if (file.empty()) {
    // Not kept: a sheet whose package has not arrived yet is read once it has.
    if (missing_.insert(path).second) LogError(error);
    return sheet;
  }
  if (!error.empty()) LogError(error);
  sheets_[path] = sheet;
  return sheet;
}

void SpriteLibrary::Preload(const std::vector<std::string>& paths, std::function<void()> onReady) {
  for (const std::string& path : paths) {
    if (sheets_.count(path) || preloading_.count(path)) continue;
    auto read = std::make_shared<Read>();
    read->file = ResourceFile(engine_.Platform(), path + ".json");
    read->path = path;
    read->scales = drawScales_;
    preloading_[path] = read;
    {
      std::lock_guard lock(decodeMutex_);
      if (decoders_.empty()) {
        try {
          for (int i = 0; i < decodeThreads_; ++i) decoders_.emplace_back([this] { DecodeLoop(); });
        } catch (const std::system_error& e) {  // those made decode; the file worker does anyway
          LogError(std::string("Sprite decode thread not started: ") + e.what());
          decodeThreads_ = 0;
        }
      }
      if (!decoders_.empty()) decodeQueue_.push_back(read);
    }
    decodeWake_.notify_one();
    engine_.FileWorker().PostBackground(
        [read] {
          // File worker: decodes the sheet unless a decode thread (or LoadSheet) has taken it,
          // then waits for that one, so that FileWorker::WaitIdle covers every read.
          if (Decode(*read)) return true;
          std::unique_lock lock(read->mutex);
          read->finished.wait(lock, [&] {
            return read->state == Read::State::Done || read->state == Read::State::Dropped;
          });
          return true;
        },
        [this, alive = std::weak_ptr<int>(alive_), read, path](bool) {
          if (alive.expired()) return;
          Arrived(path, read);
        });
  }
  if (!onReady) return;
  if (AllLoaded(paths)) {
    onReady();
    return;
  }
  waiters_.push_back({paths, std::move(onReady)});
}

void SpriteLibrary::SetDrawScales(std::vector<float> scales) {
  std::vector<float> distinct;
  for (float scale : scales) {
    const int key = ScaleKey(scale);
    if (key == 1000) continue;
    if (std::none_of(distinct.begin(), distinct.end(),
                     [key](float s) { return ScaleKey(s) == key; })) {
      distinct.push_back(scale);
    }
  }
  drawScales_ = std::move(distinct);
}

void SpriteLibrary::Arrived(const std::string& path, const std::shared_ptr<Read>& read) {
  if (auto on = preloading_.find(path); on != preloading_.end() && on->second == read) {
    preloading_.erase(on);
    std::lock_guard lock(read->mutex);
    if (read->state == Read::State::Done) KeepRead(path, *read);
  }  // else LoadSheet took it meanwhile: the sheet is kept already
  // A waiter's callback may preload more (and so add waiters): take the ready ones out first.
  std::vector<std::function<void()>> ready;
  for (auto it = waiters_.begin(); it != waiters_.end();) {
    if (AllLoaded(it->paths)) {
      ready.push_back(std::move(it->onReady));
      it = waiters_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& call : ready) call();
}

bool SpriteLibrary::AllLoaded(const std::vector<std::string>& paths) const {
  for (const std::string& path : paths) {
    if (!sheets_.count(path) && !missing_.count(path)) return false;
  }
  return true;
}

std::vector<std::string> SpriteLibrary::SheetsIn(const std::string& folder) const {
  std::set<std::string> found;
  for (const fs::path& root : {engine_.Platform().ResourcePath(), engine_.Platform().DataPath()}) {
    if (root.empty()) continue;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / folder, ec)) {
      if (entry.path().extension() == ".json")
        found.insert(folder + "/" + entry.path().stem().string());
    }
  }
  return {found.begin(), found.end()};
}

SpriteRef SpriteLibrary::Load(const std::string& path, const std::string& name) {
  auto sheet = LoadSheet(path);
  if (SpriteRef sprite = sheet->Find(name)) return sprite;
  if (const std::string* part = sheet->Elsewhere(name)) {
    // Packed apart: read (once) from the part that holds it; a part missing is logged there.
    auto other = LoadSheet(*part);
    SpriteRef sprite = other->Find(name);
    if (!sprite && !other->Empty()) LogError("Sprite " + name + " not found in " + *part);
    return sprite;
  }
  if (!sheet->Empty()) LogError("Sprite " + name + " not found in " + path);
  return nullptr;
}

// Unlike a sheet path, this one includes the file extension, since nothing is appended.
std::shared_ptr<const Texture> SpriteLibrary::LoadTexture(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  const fs::path file = ResourceFile(engine_.Platform(), path);
  std::shared_ptr<const Texture> texture;
  if (file.empty()) {
    LogError("Picture " + path + " not found");
  } else {
    texture = LoadImageFile(file);
  }
  // A null result is stored too, so a missing picture is searched for and logged only once.
  textures_[path] = texture;
  return texture;
}

}  // namespace host
