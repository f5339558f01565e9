// Build tool: packs the rasterised sprites into sprite sheets with an atlas description.
//
// Usage: mochi_atlas MANIFEST SHEETS PNG_DIR OUT_DIR [PART...]
//
// Each PART (a scene folder's art.json, format "mochi-art-part-1") adds its "sprites" after the
// manifest's and its "sheets" after those of SHEETS; a sprite name or sheet path given twice is
// an error. For every sheet (assets/art/sheets.json and the parts') it writes
// OUT_DIR/<path>_<page>.png and OUT_DIR/<path>.json (format "mochi-atlas-1"): per sprite its page,
// its box in the page (pixels, top left origin), its size, its pivot (fraction of the box from the
// top left, as the manifest gives it), pixels per world unit, nine-slice borders, the rig data of
// Mochi's parts (offset, z, default) and whether it is fully opaque. Sprites are packed on shelves,
// tallest first, with two transparent pixels between them, on pages of at most 2048 x 2048.
//
// A sheet with "of": "<path>" holds part of that other sheet's sprites, apart so that a scene
// decodes only the part it draws: its sprites leave the other sheet (its own list may take them
// with the same wildcard), whose description names, under "elsewhere", the sheet each went to.
// Asking the other sheet for one of them finds it there (host::SpriteLibrary::Load).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/image/ImageCodec.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kPageMax = 2048;
constexpr int kPadding = 2;

struct Entry {
  std::string name;    // name in the sheet
  std::string source;  // manifest sprite
  json meta;           // the manifest's line
  std::shared_ptr<host::Texture> image;
  int page = 0, x = 0, y = 0;
};

bool ReadJson(const fs::path& file, json& out) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "mochi_atlas: cannot read %s\n", file.string().c_str());
    return false;
  }
  try {
    out = json::parse(in);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mochi_atlas: %s: %s\n", file.string().c_str(), e.what());
    return false;
  }
  return true;
}

// Shelf packing; returns the page sizes used.
std::vector<std::pair<int, int>> Pack(std::vector<Entry>& entries) {
  std::vector<Entry*> order;
  for (Entry& e : entries) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
    return a->image->Height() > b->image->Height();
  });
  std::vector<std::pair<int, int>> pages;
  int page = -1, shelfY = 0, shelfH = 0, cursorX = 0;
  for (Entry* e : order) {
    const int w = e->image->Width(), h = e->image->Height();
    if (page < 0 || cursorX + w > kPageMax) {  // next shelf
      shelfY += shelfH + (shelfH ? kPadding : 0);
      cursorX = 0;
      shelfH = 0;
    }
    if (page < 0 || shelfY + h > kPageMax) {  // next page
      pages.emplace_back(0, 0);
      ++page;
      shelfY = 0;
      shelfH = 0;
      cursorX = 0;
    }
    e->page = page;
    e->x = cursorX;
    e->y = shelfY;
    cursorX += w + kPadding;
    shelfH = std::max(shelfH, h);
    pages[page].first = std::max(pages[page].first, e->x + w);
    pages[page].second = std::max(pages[page].second, e->y + h);
  }
  return pages;
}

bool Opaque(const host::Texture& t) {
  for (int y = 0; y < t.Height(); ++y) {
    for (int x = 0; x < t.Width(); ++x) {
      if (t.At(x, y).a != 255) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s MANIFEST SHEETS PNG_DIR OUT_DIR [PART...]\n", argv[0]);
    return 2;
  }
  json manifest, sheets;
  if (!ReadJson(argv[1], manifest) || !ReadJson(argv[2], sheets)) return 1;
  const fs::path pngDir = argv[3], outDir = argv[4];
  std::vector<json> parts(static_cast<std::size_t>(argc - 5));
  for (int i = 5; i < argc; ++i) {
    if (!ReadJson(argv[i], parts[static_cast<std::size_t>(i - 5)])) return 1;
  }
  int failures = 0;
  std::map<std::string, json> byName;
  std::vector<std::string> manifestOrder;
  json allSheets = sheets.at("sheets");
  std::map<std::string, std::string> sheetFrom;  // sheet path -> the file that gives it
  for (const json& sheet : allSheets) sheetFrom[sheet.at("path").get<std::string>()] = argv[2];
  auto addSprites = [&](const json& list, const char* from) {
    for (const json& s : list) {
      const std::string name = s.at("name").get<std::string>();
      if (byName.count(name)) {
        std::fprintf(stderr, "mochi_atlas: %s: the sprite %s is listed twice\n", from,
                     name.c_str());
        ++failures;
        continue;
      }
      byName[name] = s;
      manifestOrder.push_back(name);
    }
  };
  addSprites(manifest.at("sprites"), argv[1]);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const char* from = argv[5 + i];
    addSprites(parts[i].value("sprites", json::array()), from);
    for (const json& sheet : parts[i].value("sheets", json::array())) {
      const std::string path = sheet.at("path").get<std::string>();
      if (!sheetFrom.emplace(path, from).second) {
        std::fprintf(stderr, "mochi_atlas: %s: the sheet %s is also in %s\n", from, path.c_str(),
                     sheetFrom[path].c_str());
        ++failures;
        continue;
      }
      allSheets.push_back(sheet);
    }
  }
  const float ppu = sheets.value("pixelsPerUnit", 192.0f);
  // Every sheet's entries first: a sheet "of" another takes its sprites out of that one.
  std::map<std::string, std::vector<Entry>> entriesOf;
  for (const json& sheet : allSheets) {
    const std::string path = sheet.at("path").get<std::string>();
    std::vector<Entry>& entries = entriesOf[path];
    for (const auto& [name, source] : sheet.at("sprites").items()) {
      const std::string src = source.get<std::string>();
      if (!src.empty() && src.back() == '*') {
        const std::string prefix = src.substr(0, src.size() - 1);
        for (const std::string& m : manifestOrder) {
          if (m.rfind(prefix, 0) == 0) entries.push_back({m, m, byName[m], nullptr});
        }
      } else if (byName.count(src)) {
        entries.push_back({name, src, byName[src], nullptr});
      } else {
        std::fprintf(stderr, "mochi_atlas: %s: no sprite %s in the manifest\n", path.c_str(),
                     src.c_str());
        ++failures;
      }
    }
  }
  std::map<std::string, json> elsewhereOf;  // sheet path -> {sprite name: the sheet holding it}
  for (const json& sheet : allSheets) {
    if (!sheet.contains("of")) continue;
    const std::string path = sheet.at("path").get<std::string>();
    const std::string of = sheet.at("of").get<std::string>();
    const auto whole = entriesOf.find(of);
    if (whole == entriesOf.end() || of == path ||
        std::any_of(allSheets.begin(), allSheets.end(), [&](const json& s) {
          return s.at("path").get<std::string>() == of && s.contains("of");
        })) {
      std::fprintf(stderr, "mochi_atlas: %s: \"of\" names %s, which is not a sheet of its own\n",
                   path.c_str(), of.c_str());
      ++failures;
      continue;
    }
    for (const Entry& e : entriesOf[path]) {
      std::erase_if(whole->second, [&](const Entry& w) { return w.name == e.name; });
      elsewhereOf[of][e.name] = path;
    }
  }
  for (const json& sheet : allSheets) {
    const std::string path = sheet.at("path").get<std::string>();
    std::vector<Entry>& entries = entriesOf[path];
    for (Entry& e : entries) {
      auto image = host::LoadImageFile(pngDir / (e.source + ".png"));
      const int w = e.meta.at("width").get<int>(), h = e.meta.at("height").get<int>();
      if (!image || image->Width() != w || image->Height() != h) {
        std::fprintf(stderr, "mochi_atlas: %s: %s.png missing or not %d x %d\n", path.c_str(),
                     e.source.c_str(), w, h);
        ++failures;
        continue;
      }
      e.image = image->Converted(host::PixelFormat::RGBA8);
    }
    std::erase_if(entries, [](const Entry& e) { return !e.image; });
    if (entries.empty()) continue;
    auto pages = Pack(entries);
    const fs::path base = outDir / path;
    fs::create_directories(base.parent_path());
    json description;
    description["format"] = "mochi-atlas-1";
    description["pages"] = json::array();
    for (std::size_t p = 0; p < pages.size(); ++p) {
      auto page = host::Texture::Create(pages[p].first, pages[p].second, host::PixelFormat::RGBA8);
      for (const Entry& e : entries) {
        if (e.page != static_cast<int>(p)) continue;
        for (int y = 0; y < e.image->Height(); ++y) {
          for (int x = 0; x < e.image->Width(); ++x) page->Set(e.x + x, e.y + y, e.image->At(x, y));
        }
      }
      const std::string file = base.filename().string() + "_" + std::to_string(p) + ".png";
      if (!host::SavePngFile(*page, base.parent_path() / file)) ++failures;
      description["pages"].push_back(file);
    }
    json list = json::array();
    for (const Entry& e : entries) {
      json s;
      s["name"] = e.name;
      s["page"] = e.page;
      s["rect"] = {e.x, e.y, e.image->Width(), e.image->Height()};
      s["pivot"] = e.meta.value("pivot", json::array({0.5, 0.5}));
      s["pixelsPerUnit"] = ppu;
      s["opaque"] = Opaque(*e.image);
      for (const char* key : {"slice", "offset", "z", "default"}) {
        if (e.meta.contains(key)) s[key] = e.meta[key];
      }
      list.push_back(s);
    }
    description["sprites"] = list;
    if (elsewhereOf.count(path)) description["elsewhere"] = elsewhereOf[path];
    std::ofstream out(base.string() + ".json");
    out << description.dump(1) << "\n";
    if (!out) ++failures;
  }
  if (failures) std::fprintf(stderr, "mochi_atlas: %d failures\n", failures);
  return failures ? 1 : 0;
}
