#include "games/puzzle/PuzzleCut.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "host/image/Texture.h"
#include "host/os/Log.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

// Knob geometry as fractions of the cell: a circle of radius kKnobRadius whose centre lies
// kKnobOffset beyond the edge, so its neck is about a third of the edge wide.
constexpr float kKnobRadius = 0.2f;
constexpr float kKnobOffset = 0.1f;
constexpr float kMargin = 0.32f;   // room for a knob: radius + offset, and a little more
constexpr float kRim = 3.0f;       // the light rim inside a piece's edge, pixels
constexpr float kLine = 1.6f;      // the darker line along the edge itself, pixels
constexpr float kSlotLine = 3.0f;  // half the width of a slot's outline, pixels
const glm::vec3 kRimColour{255.0f, 255.0f, 255.0f};
const glm::vec3 kLineColour{0x9A, 0x6A, 0x50};  // the soft shadows' brown

float BoxDistance(glm::vec2 p, glm::vec2 centre, float half) {
  const glm::vec2 d = glm::abs(p - centre) - glm::vec2(half);
  return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

/// Signed distance (pixels, negative inside) from a point of the piece's cell space (origin at
/// the cell's top left, y down) to the piece's outline.
float PieceDistance(glm::vec2 p, float cell, const PieceEdges& e) {
  const float half = cell * 0.5f;
  const glm::vec2 centre{half, half};
  float d = BoxDistance(p, centre, half);
  const float r = kKnobRadius * cell;
  const float o = kKnobOffset * cell;
  // Each edge: its outward direction from the cell centre and its sign.
  const struct {
    int sign;
    glm::vec2 out;
  } sides[] = {{e.top, {0, -1}}, {e.right, {1, 0}}, {e.bottom, {0, 1}}, {e.left, {-1, 0}}};
  for (const auto& side : sides) {
    if (side.sign == 0) continue;
    const glm::vec2 edgeMid = centre + side.out * half;
    if (side.sign > 0) {
      d = std::min(d, glm::length(p - (edgeMid + side.out * o)) - r);
    } else {
      d = std::max(d, r - glm::length(p - (edgeMid - side.out * o)));
    }
  }
  return d;
}

}  // namespace

std::vector<PieceEdges> JigsawEdges(int rows, int columns, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution coin(0.5);
  std::vector<PieceEdges> edges(static_cast<std::size_t>(rows * columns));
  auto at = [&](int r, int c) -> PieceEdges& {
    return edges[static_cast<std::size_t>(r * columns + c)];
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c + 1 < columns) {
        const int knob = coin(random) ? 1 : -1;
        at(r, c).right = knob;
        at(r, c + 1).left = -knob;
      }
      if (r + 1 < rows) {
        const int knob = coin(random) ? 1 : -1;
        at(r, c).bottom = knob;
        at(r + 1, c).top = -knob;
      }
    }
  }
  return edges;
}

int PieceTextureSize(float cell) {
  return static_cast<int>(std::ceil(cell * (1.0f + 2.0f * kMargin)));
}

CutPiece CutPuzzlePiece(const host::Sprite& picture, int rows, int columns, int row, int column,
                        const PieceEdges& edges) {
  CutPiece out;
  if (!picture.texture || rows <= 0 || columns <= 0) return out;
  const host::Texture& source = *picture.texture;
  const float cell = std::min(picture.rect.z / static_cast<float>(columns),
                              picture.rect.w / static_cast<float>(rows));
  const int size = PieceTextureSize(cell);
  auto piece = host::Texture::Create(size, size, host::PixelFormat::RGBA8);
  auto slot = host::Texture::Create(size, size, host::PixelFormat::RGBA8);
  if (!piece || !slot) return out;
  const float margin = (static_cast<float>(size) - cell) * 0.5f;
  // The cell's top left in the source texture.
  const glm::vec2 origin{picture.rect.x + static_cast<float>(column) * cell,
                         picture.rect.y + static_cast<float>(row) * cell};
  const int minX = static_cast<int>(picture.rect.x);
  const int minY = static_cast<int>(picture.rect.y);
  const int maxX = static_cast<int>(picture.rect.x + picture.rect.z) - 1;
  const int maxY = static_cast<int>(picture.rect.y + picture.rect.w) - 1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p{static_cast<float>(x) + 0.5f - margin,
                        static_cast<float>(y) + 0.5f - margin};
      const float d = PieceDistance(p, cell, edges);
      const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (alpha > 0.0f) {
        const int sx = std::clamp(static_cast<int>(origin.x + p.x), minX, maxX);
        const int sy = std::clamp(static_cast<int>(origin.y + p.y), minY, maxY);
        const glm::u8vec4 c = source.At(sx, sy);
        glm::vec3 colour(c.r, c.g, c.b);
        // A light rim fading inward, and a soft dark line on the edge itself.
        const float rim = std::clamp((d + kRim + kLine) / kRim, 0.0f, 1.0f) * 0.45f;
        colour = colour + (kRimColour - colour) * rim;
        const float line = std::clamp((d + kLine) / kLine, 0.0f, 1.0f) * 0.7f;
        colour = colour + (kLineColour - colour) * line;
        piece->Set(x, y,
                   glm::u8vec4(glm::u8vec3(colour), static_cast<std::uint8_t>(alpha * 255.0f)));
      }
      // The slot: a soft line just inside the outline, over a faint fill.
      const float line = std::clamp(1.0f - std::abs(d + kSlotLine) / kSlotLine, 0.0f, 1.0f);
      const float slotAlpha = std::max(line * 0.95f, d < 0.0f ? 0.16f * alpha : 0.0f);
      if (slotAlpha > 0.0f) {
        slot->Set(x, y, glm::u8vec4(255, 255, 255, static_cast<std::uint8_t>(slotAlpha * 255.0f)));
      }
    }
  }
  const std::string name = picture.name + "_" + std::to_string(row) + "_" + std::to_string(column);
  out.piece = host::Sprite::FromTexture(piece, name);
  out.slot = host::Sprite::FromTexture(slot, name + "_slot");
  for (auto* sprite : {out.piece.get(), out.slot.get()})
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
  return out;
}

void PuzzleCutter::Awake() {
  if (!picture) {
    host::LogError("PuzzleCutter on '" + Object().Name() +
                   "': no picture to cut; its pieces stay blank");
    next_ = rows * columns;
    return;
  }
  edges_ = JigsawEdges(rows, columns, seed);
}

void PuzzleCutter::Update() {
  const int perFrame = std::max(1, (rows * columns + 7) / 8);
  for (int n = 0; n < perFrame && CutNext(); ++n) {
  }
}

bool PuzzleCutter::CutNext() {
  if (IsCut() || !picture) return false;
  const int r = next_ / columns;
  const int c = next_ % columns;
  const auto index = static_cast<std::size_t>(next_++);
  const CutPiece cut = CutPuzzlePiece(*picture, rows, columns, r, c, edges_[index]);
  if (index < pieces.size()) {
    if (host::SpriteRenderer* renderer = pieces[index].Get()) renderer->sprite = cut.piece;
  }
  if (index < slots.size()) {
    if (host::SpriteRenderer* renderer = slots[index].Get()) renderer->sprite = cut.slot;
  }
  return true;
}

}  // namespace mochi
