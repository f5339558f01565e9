#include "host/image/Sprite.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/core/Engine.h"
#include "host/image/ImageCodec.h"
#include "host/os/Log.h"
#include "host/os/ResourceFile.h"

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

int SpriteSheet::CountNamed(const std::string& name) const {
  int n = 0;
  for (const SpriteRef& s : sprites_) n += s->name == name ? 1 : 0;
  return n;
}

namespace {

bool ParseSheet(const fs::path& file, SpriteSheet& sheet, std::vector<SpriteRef>& out) {
  std::ifstream in(file);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("pages") ||
      !doc.contains("sprites")) {
    LogError("Sprite sheet " + sheet.Path() + " is broken: " + file.string());
    return false;
  }
  std::vector<std::shared_ptr<const Texture>> pages;
  for (const auto& page : doc["pages"]) {
    if (!page.is_string()) return false;
    auto texture = LoadImageFile(file.parent_path() / page.get<std::string>());
    if (!texture) {
      LogError("Sprite sheet " + sheet.Path() + " lost a page: " + page.get<std::string>());
      return false;
    }
    pages.push_back(texture->Format() == PixelFormat::RGBA8
                        ? texture
                        : std::shared_ptr<const Texture>(texture->Converted(PixelFormat::RGBA8)));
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
      out.push_back(std::move(sprite));
    }
  } catch (const std::exception& e) {
    LogError("Sprite sheet " + sheet.Path() + " is broken: " + e.what());
    out.clear();
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const SpriteSheet> SpriteLibrary::LoadSheet(const std::string& path) {
  auto it = sheets_.find(path);
  if (it != sheets_.end()) return it->second;
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path_ = path;
  const fs::path file = ResourceFile(engine_.Platform(), path + ".json");
  if (file.empty()) {
    LogError("Sprite sheet " + path + " not found");
  } else {
    std::vector<SpriteRef> sprites;
    if (ParseSheet(file, *sheet, sprites)) sheet->sprites_ = std::move(sprites);
  }
  sheets_[path] = sheet;
  return sheet;
}

SpriteRef SpriteLibrary::Load(const std::string& path, const std::string& name) {
  auto sheet = LoadSheet(path);
  SpriteRef sprite = sheet->Find(name);
  if (!sprite && !sheet->Empty()) LogError("Sprite " + name + " not found in " + path);
  return sprite;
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
