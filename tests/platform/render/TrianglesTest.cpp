// Textured triangles on SDL's software renderer, as the 3D stages draw them: a perspective floor's
// near row lies tens of thousands of pixels off the screen. Large allocations get guard pages
// (SDL's memory functions are replaced for this binary), so a read past a texture faults here
// instead of passing unnoticed.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/mman.h>

#include <cstring>
#include <map>
#include <mutex>

#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"

using platform::render::SdlRenderer;

namespace {

// Blocks of 64 KiB and more end right before an unreadable page; smaller ones come from malloc.
struct GuardedBlocks {
  static constexpr std::size_t kPage = 4096, kLarge = 64 * 1024;
  std::mutex lock;
  std::map<void*, std::pair<char*, std::size_t>> mapped;  // block → its mapping

  void* Allocate(std::size_t n) {
    if (n < kLarge) return std::malloc(n);
    const std::size_t pages = (n + kPage - 1) / kPage + 2;
    void* where =
        mmap(nullptr, pages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (where == MAP_FAILED) return nullptr;
    char* base = static_cast<char*>(where);
    mprotect(base, kPage, PROT_NONE);
    mprotect(base + (pages - 1) * kPage, kPage, PROT_NONE);
    char* block = base + (pages - 1) * kPage - ((n + 15) & ~std::size_t{15});
    std::lock_guard<std::mutex> hold(lock);
    mapped[block] = {base, pages * kPage};
    return block;
  }
  // The usable size of a mapped block, 0 for one from malloc.
  std::size_t MappedSize(void* p) {
    std::lock_guard<std::mutex> hold(lock);
    auto it = mapped.find(p);
    if (it == mapped.end()) return 0;
    return static_cast<std::size_t>(it->second.first + it->second.second - kPage -
                                    static_cast<char*>(p));
  }
  void Free(void* p) {
    std::unique_lock<std::mutex> hold(lock);
    auto it = mapped.find(p);
    if (it == mapped.end()) {
      hold.unlock();
      std::free(p);
      return;
    }
    munmap(it->second.first, it->second.second);
    mapped.erase(it);
  }
};

GuardedBlocks& Blocks() {
  static GuardedBlocks* blocks = new GuardedBlocks();  // outlives every SDL allocation
  return *blocks;
}

void GuardSdlAllocations() {
  static const bool installed = [] {
    SDL_SetMemoryFunctions([](std::size_t n) { return Blocks().Allocate(n); },
                           [](std::size_t count, std::size_t size) {
                             void* p = Blocks().Allocate(count * size);
                             if (p) std::memset(p, 0, count * size);
                             return p;
                           },
                           [](void* p, std::size_t n) -> void* {
                             if (!p) return Blocks().Allocate(n);
                             const std::size_t had = Blocks().MappedSize(p);
                             if (had == 0 && n < GuardedBlocks::kLarge) return std::realloc(p, n);
                             void* q = Blocks().Allocate(n);
                             if (!q) return nullptr;
                             // A malloc block's size is unknown here: it was under kLarge, and so
                             // is what is copied.
                             std::memcpy(q, p, std::min(had ? had : GuardedBlocks::kLarge - 1, n));
                             Blocks().Free(p);
                             return q;
                           },
                           [](void* p) { Blocks().Free(p); });
    return true;
  }();
  (void)installed;
}

class Triangles : public ::testing::Test {
 protected:
  void SetUp() override {
    GuardSdlAllocations();
    ui = SdlRenderer::CreateSoftware({1080, 1920});
    ASSERT_TRUE(ui);
  }
  glm::u8vec4 At(int x, int y) {
    auto shot = ui->ReadScreen(host::PixelFormat::RGBA8);
    return shot ? shot->At(x, y) : glm::u8vec4(0);
  }
  static host::DrawItem Mesh(std::shared_ptr<const host::Texture> texture,
                             std::vector<host::DrawVertex> vertices, glm::vec4 tint) {
    host::DrawItem item;
    item.kind = host::DrawItem::Kind::Triangles;
    item.texture = std::move(texture);
    item.vertices = std::move(vertices);
    item.color = tint;
    return item;
  }
  void Show(host::DrawItem item) {
    host::DrawList list;
    list.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    list.items.push_back(std::move(item));
    ui->DrawScreen(list);
  }

  std::unique_ptr<SdlRenderer> ui;
};

std::shared_ptr<host::Texture> Plain(int w, int h, glm::u8vec4 colour) {
  auto t = host::Texture::Create(w, h, host::PixelFormat::RGBA8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->Set(x, y, colour);
  return t;
}

}  // namespace

TEST_F(Triangles, ACellOfAPerspectiveFloorReachingFarOffTheScreenDrawsItsOnScreenPart) {
  // One cell of the hearts stage's floor as it was drawn when SDL read far past the picture.
  const auto floor = Plain(1594, 1024, {200, 200, 200, 255});
  const glm::vec4 tint{115 / 255.0f, 102 / 255.0f, 128 / 255.0f, 1.0f};
  const float u0 = 0.107068174f * 1594, u1 = 0.160602257f * 1594, v0 = 0.833333313f * 1024;
  Show(Mesh(floor,
            {{{-10237.4082f, 7379.82861f}, {u0, 1024.0f}, glm::vec4(1.0f)},
             {{540.0f, 7379.82861f}, {u1, 1024.0f}, glm::vec4(1.0f)},
             {{540.0f, 1672.15979f}, {u1, v0}, glm::vec4(1.0f)}},
            tint));
  // Its left edge crosses y = 1900 near x = 110; its right edge is x = 540.
  EXPECT_EQ(At(300, 1900), glm::u8vec4(90, 80, 100, 255));
  EXPECT_EQ(At(50, 1900), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(At(600, 1900), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(At(539, 1700), glm::u8vec4(90, 80, 100, 255));
}

TEST_F(Triangles, APictureStretchedFarBeyondTheScreenShowsTheSamePartOfItWhereverItIsCut) {
  // Six columns of colour, each 540 pixels wide on the screen: the screen shows the third and the
  // fourth; rows likewise, 960 pixels each, the screen showing the second and the third. (SDL
  // places texture coordinates on whole texels, so the picture is large enough for a cut corner
  // to land within a few pixels of where it should.)
  auto stripes = host::Texture::Create(600, 400, host::PixelFormat::RGBA8);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x)
      stripes->Set(x, y,
                   {static_cast<std::uint8_t>(40 * (x / 100)),
                    static_cast<std::uint8_t>(60 * (y / 100)), 7, 255});
  const glm::vec4 white(1.0f);
  const host::DrawVertex a{{-1080.0f, -960.0f}, {0.0f, 0.0f}, white},
      b{{2160.0f, -960.0f}, {600.0f, 0.0f}, white}, c{{2160.0f, 2880.0f}, {600.0f, 400.0f}, white},
      d{{-1080.0f, 2880.0f}, {0.0f, 400.0f}, white};
  Show(Mesh(stripes, {a, b, c, a, c, d}, white));
  struct Case {
    int x, y;
    glm::u8vec4 colour;
  };
  for (const Case& k : {Case{270, 480, {80, 60, 7, 255}}, Case{810, 480, {120, 60, 7, 255}},
                        Case{270, 1440, {80, 120, 7, 255}}, Case{810, 1440, {120, 120, 7, 255}},
                        Case{1060, 1900, {120, 120, 7, 255}}, Case{20, 20, {80, 60, 7, 255}},
                        Case{530, 950, {80, 60, 7, 255}}, Case{550, 970, {120, 120, 7, 255}}}) {
    SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
    EXPECT_EQ(At(k.x, k.y), k.colour);
  }
}

TEST_F(Triangles, TrianglesWhollyOffTheScreenOrNotANumberDrawNothing) {
  const auto white = Plain(8, 8, {255, 255, 255, 255});
  const float nan = std::nanf("");
  const glm::vec4 one(1.0f);
  Show(Mesh(white,
            {{{-5000.0f, 10.0f}, {0, 0}, one},
             {{-4000.0f, 10.0f}, {8, 0}, one},
             {{-4500.0f, 900.0f}, {8, 8}, one},
             {{100.0f, 100.0f}, {0, 0}, one},
             {{nan, 100.0f}, {8, 0}, one},
             {{100.0f, 400.0f}, {8, 8}, one}},
            one));
  EXPECT_EQ(At(101, 200), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(At(0, 10), glm::u8vec4(0, 0, 0, 255));
}
