#include "host/image/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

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
  if (texture) {
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
  }
  sprite->texture = std::move(texture);
  return sprite;
}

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

std::shared_ptr<const SpriteSheet> SpriteLibrary::LoadSheet(const std::string& path) {
  auto it = sheets_.find(path);
  if (it != sheets_.end()) return it->second;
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
    preloading_.insert(path);
    auto arrived = std::make_shared<std::pair<ReadSprites, std::string>>();
    const fs::path file = ResourceFile(engine_.Platform(), path + ".json");
    engine_.FileWorker().PostBackground(
        [arrived, file, path, scales = drawScales_] {
          // File worker: reads only its own sheet's files into its own objects.
          arrived->first = ReadSheet(file, path, scales, arrived->second);
          return true;
        },
        [this, alive = std::weak_ptr<int>(alive_), arrived, path](bool) {
          if (alive.expired()) return;
          Arrived(path, std::move(arrived->first.sprites), std::move(arrived->first.elsewhere),
                  arrived->second);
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

void SpriteLibrary::Arrived(const std::string& path, std::vector<SpriteRef> sprites,
                            std::map<std::string, std::string> elsewhere,
                            const std::string& error) {
  preloading_.erase(path);
  if (!sheets_.count(path)) {  // else LoadSheet read it meanwhile: keep the one handed out
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->path_ = path;
    sheet->sprites_ = std::move(sprites);
    sheet->elsewhere_ = std::move(elsewhere);
    if (!error.empty()) LogError(error);
    sheets_[path] = std::move(sheet);
  }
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
    if (!sheets_.count(path)) return false;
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
  textures_[path] = texture;
  return texture;
}

}  // namespace host
