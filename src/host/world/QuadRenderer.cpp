/*
 * Draws a sprite as a grid of textured triangles lying in its matrix's x-y plane. The grid's
 * corners are first projected to pixels and paired with texture positions, then cells wholly
 * within the clip range are joined into one draw item. QuadRenderer supplies its object's matrix
 * and settings; other callers can pass a matrix of their own.
 */
#include "host/world/QuadRenderer.h"

#include <algorithm>
#include <vector>

namespace host {

void DrawWorldQuad(const WorldView& view, DrawList& list, const Sprite& sprite, const glm::mat4& m,
                   glm::vec4 color, bool flipX, bool flipY, int subdivisions) {
  if (!sprite.texture || color.a <= 0.0f || sprite.pixelsPerUnit <= 0.0f) return;
  // The limits keep the divisions by `n` valid and bound the vertex count, at most 64 * 64 * 6 =
  // 24576.
  const int n = std::clamp(subdivisions, 1, 64);
  const float unit = 1.0f / sprite.pixelsPerUnit;
  const glm::vec2 size{sprite.rect.z * unit, sprite.rect.w * unit};
  // Grid corners: projected position (pixels, y down, with depth) and texture pixel.
  std::vector<glm::vec3> at(static_cast<std::size_t>((n + 1) * (n + 1)));
  std::vector<glm::vec2> uv(at.size());
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      const float v = static_cast<float>(j) / static_cast<float>(n);  // 0 bottom, 1 top
      // Subtracting the pivot puts it at the matrix's origin, so the picture turns and scales
      // about it.
      const glm::vec4 local{(u - sprite.pivot.x) * size.x, (v - sprite.pivot.y) * size.y, 0.0f,
                            1.0f};
      const std::size_t k = static_cast<std::size_t>(j * (n + 1) + i);
      at[k] = view.ToPixels(glm::vec3(m * local));
      const float tu = flipX ? 1.0f - u : u;
      // The grid counts up from the bottom but texture rows count down from the top, so the
      // unflipped case is the one that inverts v.
      const float tv = flipY ? v : 1.0f - v;  // texture rows go down
      uv[k] = {sprite.rect.x + tu * sprite.rect.z, sprite.rect.y + tv * sprite.rect.w};
    }
  }
  DrawItem item;
  item.kind = DrawItem::Kind::Triangles;
  item.texture = sprite.texture;
  item.color = color;
  item.vertices.reserve(static_cast<std::size_t>(n * n * 6));
  auto vertex = [&](std::size_t k) {
    item.vertices.push_back({glm::vec2(at[k]), uv[k], glm::vec4(1.0f)});
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const auto k00 = static_cast<std::size_t>(j * (n + 1) + i);
      // Corners are stored row by row, n + 1 to a row. With n = 2, the second cell of the bottom
      // row has corners 1, 2, 4 and 5.
      const std::size_t k10 = k00 + 1, k01 = k00 + static_cast<std::size_t>(n + 1), k11 = k01 + 1;
      const std::size_t corners[] = {k00, k10, k01, k11};
      // A cell is dropped whole if one corner is out of the depth range, since a corner at or
      // behind the camera has no usable projection; finer grids therefore lose less at the edge.
      const bool visible = std::all_of(std::begin(corners), std::end(corners), [&](std::size_t k) {
        return at[k].z >= view.nearClip && at[k].z <= view.farClip;
      });
      if (!visible) continue;
      // The two triangles share the k00 to k11 diagonal, so they cover the cell without a gap.
      vertex(k00);
      vertex(k10);
      vertex(k11);
      vertex(k00);
      vertex(k11);
      vertex(k01);
    }
  }
  if (!item.vertices.empty()) list.items.push_back(std::move(item));
}

void QuadRenderer::Draw(const WorldView& view, DrawList& list) {
  if (!sprite) return;
  DrawWorldQuad(view, list, *sprite, Object().WorldMatrix(), color, flipX, flipY, subdivisions);
}

}  // namespace host
