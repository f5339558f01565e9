#include "host/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Canvas.h"

namespace host {

namespace {

// The angle (degrees, clockwise on screen) and mirroring of a canvas matrix, and its scale.
struct Placement {
  float angle = 0.0f;
  bool flipX = false;
  bool flipY = false;
  glm::vec2 scale{1.0f};
  bool axisAligned = true;
};

Placement Decompose(const glm::mat4& m) {
  Placement p;
  glm::vec2 x(m[0]), y(m[1]);
  p.scale = {glm::length(x), glm::length(y)};
  const float cross = x.x * y.y - x.y * y.x;
  if (cross < 0.0f) p.flipY = true;  // a mirrored box: counted on the vertical axis
  const float radians = std::atan2(x.y, x.x);
  p.angle = -glm::degrees(radians);  // canvas is y up, pixels y down
  p.axisAligned = std::abs(p.angle) < 0.01f;
  return p;
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  if (RectTransform* rt = Rect()) rt->SetSize(sprite->Size());
}

void Image::DrawQuad(const UiDrawContext& context, const glm::mat4& m, UiRect local,
                     glm::vec4 src) const {
  Placement p = Decompose(m);
  const glm::vec2 pivotPx = context.ToPixels(glm::vec2(m[3]));
  const glm::vec2 sizePx = local.size * p.scale * context.scale;
  if (sizePx.x <= 0.0f || sizePx.y <= 0.0f) return;
  DrawItem item;
  item.color = color;
  if (!sprite || !sprite->texture) {
    if (p.axisAligned) {
      item.kind = DrawItem::Kind::Rect;
      const glm::vec2 a = context.ToPixels(glm::vec2(m * glm::vec4(local.min, 0, 1)));
      const glm::vec2 b = context.ToPixels(glm::vec2(m * glm::vec4(local.Max(), 0, 1)));
      item.dst = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
      context.Add(std::move(item));
      return;
    }
    item.kind = DrawItem::Kind::Triangles;
    const glm::vec2 c[4] = {
        local.min, {local.min.x, local.Max().y}, local.Max(), {local.Max().x, local.min.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
      item.vertices.push_back(
          {context.ToPixels(glm::vec2(m * glm::vec4(c[i], 0, 1))), {0, 0}, glm::vec4(1.0f)});
    }
    context.Add(std::move(item));
    return;
  }
  item.kind = DrawItem::Kind::Sprite;
  item.texture = sprite->texture;
  item.src = src;
  item.blend = sprite->opaque && color.a >= 1.0f ? BlendMode::None : BlendMode::Blend;
  item.baseScale = context.scale;
  item.flipY = p.flipY;
  // The box's top left in the element's own space, measured from the pivot in pixels. The
  // renderer flips the picture inside dst before turning dst about `center`: a mirrored box is
  // placed as the box turned over about the pivot's horizontal line.
  const float top = p.flipY ? local.min.y : -local.Max().y;
  const glm::vec2 fromPivot{local.min.x * p.scale.x * context.scale,
                            top * p.scale.y * context.scale};
  item.dst = {pivotPx.x + fromPivot.x, pivotPx.y + fromPivot.y, sizePx.x, sizePx.y};
  item.angle = p.axisAligned ? 0.0f : p.angle;
  item.center = -fromPivot;
  context.Add(std::move(item));
}

void Image::DrawSliced(const UiDrawContext& context, const glm::mat4& m, UiRect r) const {
  const Sprite& s = *sprite;
  // Borders in UI units equal the sprite's pixels; shrunk evenly when the box is too small.
  glm::vec4 b = s.border;  // left, bottom, right, top
  const float kx = b.x + b.z > r.size.x ? r.size.x / (b.x + b.z) : 1.0f;
  const float ky = b.y + b.w > r.size.y ? r.size.y / (b.y + b.w) : 1.0f;
  const float xs[4] = {r.min.x, r.min.x + b.x * kx, r.Max().x - b.z * kx, r.Max().x};
  const float ys[4] = {r.min.y, r.min.y + b.y * ky, r.Max().y - b.w * ky, r.Max().y};
  // Texture rows run top down: the sprite's top border comes first.
  const float su[4] = {s.rect.x, s.rect.x + b.x, s.rect.x + s.rect.z - b.z, s.rect.x + s.rect.z};
  const float sv[4] = {s.rect.y + s.rect.w, s.rect.y + s.rect.w - b.y, s.rect.y + b.w, s.rect.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      UiRect cell{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
      glm::vec4 src{su[i], sv[j + 1], su[i + 1] - su[i], sv[j] - sv[j + 1]};
      if (cell.size.x <= 0.0f || cell.size.y <= 0.0f || src.z <= 0.0f || src.w <= 0.0f) continue;
      DrawQuad(context, m, cell, src);
    }
  }
}

void Image::DrawRadial(const UiDrawContext& context, const glm::mat4& m, UiRect r) const {
  if (fillAmount_ <= 0.0f) return;
  const glm::vec2 c = r.Center();
  const glm::vec2 h = r.size * 0.5f;
  // Start direction by origin, angles clockwise on screen (y up: clockwise is negative).
  float start = 90.0f;
  switch (fillOrigin) {
    case FillOrigin::Top:
      start = 90.0f;
      break;
    case FillOrigin::Right:
      start = 0.0f;
      break;
    case FillOrigin::Bottom:
      start = -90.0f;
      break;
    case FillOrigin::Left:
      start = 180.0f;
      break;
  }
  const float dir = fillClockwise ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * 360.0f;
  // The boundary point of the box in a direction (angle measured on the unit square, then
  // stretched to the box, so a quarter of the sweep covers a quarter of the box).
  auto edge = [&](float degrees) {
    const float a = glm::radians(degrees);
    glm::vec2 d{std::cos(a), std::sin(a)};
    const float k = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return c + d * k * h;
  };
  // The rim from the start to the end of the sweep, with the corners passed on the way (they lie
  // at 45 + 90k degrees), in sweep order.
  std::vector<std::pair<float, glm::vec2>> corners;
  for (int k = -8; k <= 8; ++k) {
    const float corner = 45.0f + 90.0f * static_cast<float>(k);
    const float along = (corner - start) * dir;
    if (along > 0.0f && along < sweep) corners.push_back({along, edge(corner)});
  }
  std::sort(corners.begin(), corners.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<glm::vec2> points{edge(start)};
  for (auto& corner : corners) points.push_back(corner.second);
  points.push_back(edge(start + dir * sweep));

  DrawItem item;
  item.kind = DrawItem::Kind::Triangles;
  item.color = color;
  glm::vec4 src{0.0f};
  if (sprite && sprite->texture) {
    item.texture = sprite->texture;
    item.baseScale = context.scale;
    src = sprite->rect;
  }
  auto vertex = [&](glm::vec2 local) {
    const glm::vec2 f = (local - r.min) / r.size;  // 0..1 in the box, y up
    DrawVertex v;
    v.position = context.ToPixels(glm::vec2(m * glm::vec4(local, 0.0f, 1.0f)));
    v.uv = {src.x + f.x * src.z, src.y + (1.0f - f.y) * src.w};
    return v;
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    item.vertices.push_back(vertex(c));
    item.vertices.push_back(vertex(points[i]));
    item.vertices.push_back(vertex(points[i + 1]));
  }
  context.Add(std::move(item));
}

void Image::Draw(const UiDrawContext& context) {
  RectTransform* rt = Rect();
  if (!rt || color.a <= 0.0f) return;
  const glm::mat4 m = rt->CanvasMatrix();
  const UiRect r = rt->Rect();
  const glm::vec4 whole = sprite ? sprite->rect : glm::vec4(0.0f);
  if (type == Type::Sliced && sprite && sprite->border != glm::vec4(0.0f)) {
    DrawSliced(context, m, r);
    return;
  }
  if (type != Type::Filled || fillAmount_ >= 1.0f) {
    DrawQuad(context, m, r, whole);
    return;
  }
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(context, m, r);
    return;
  }
  UiRect part = r;
  glm::vec4 src = whole;
  const float f = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    part.size.x *= f;
    src.z *= f;
    if (fillOrigin == FillOrigin::Right) {
      part.min.x = r.Max().x - part.size.x;
      src.x += whole.z - src.z;
    }
  } else {
    part.size.y *= f;
    src.w *= f;
    if (fillOrigin == FillOrigin::Top) {
      part.min.y = r.Max().y - part.size.y;
    } else {
      src.y += whole.w - src.w;  // texture rows run top down: the bottom part is at the end
    }
  }
  DrawQuad(context, m, part, src);
}

}  // namespace host
