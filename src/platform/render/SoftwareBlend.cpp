// Our own blend loops for the software screen, each to the bit as SDL 2.26's software renderer.
//
// [SECTION] One pixel: SDL's two blends
// [SECTION] Rows: four pixels at a time (SSE2), eight where the processor has AVX2
// [SECTION] Copies: planned as SDL cuts them, scaled and turned
// [SECTION] Meshes: SDL's triangle filler, span by span

#include "platform/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2 (asked once, at run time): the same
// integer steps lane for lane, so the screen is the same to the bit either way.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MOCHI_BLEND_AVX2 1
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::render {

// [SECTION] One pixel: SDL's two blends

namespace {

// x / 255 truncated, exact for x <= 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

// Unscaled, unmodulated: SDL's per-pixel-alpha blit.
inline std::uint32_t PlainOne(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, k = 255 - a;
  if (a == 0) return d;
  if (a == 255) return s;
  auto ch = [&](int shift, std::uint32_t m) {
    return ((((s >> shift) & 255) * m) >> 8) + ((k * ((d >> shift) & 255)) >> 8);
  };
  return (ch(24, 255) << 24) | (ch(16, a) << 16) | (ch(8, a) << 8) | ch(0, a);
}

// Modulated or scaled: SDL's generic blit.
inline std::uint32_t ModulatedOne(std::uint32_t s, std::uint32_t d, std::uint32_t mr,
                                  std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  const std::uint32_t a = Div255((s >> 24) * ma), k = 255 - a;
  auto ch = [&](int shift, std::uint32_t m) {
    const std::uint32_t c = Div255(Div255(((s >> shift) & 255) * m) * a);
    return c + Div255(k * ((d >> shift) & 255));
  };
  return ((a + Div255(k * (d >> 24))) << 24) | (ch(16, mr) << 16) | (ch(8, mg) << 8) | ch(0, mb);
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha (lane 3 of its four) in all four of its lanes.
inline __m128i AlphaLanes(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

// [SECTION] Rows: four pixels at a time (SSE2), eight where the processor has AVX2

#if defined(MOCHI_BLEND_AVX2)
namespace wide {

#define MOCHI_AVX2 __attribute__((target("avx2")))

const bool kHas = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);

MOCHI_AVX2 inline __m256i Div255x16(__m256i x) {
  const __m256i one = _mm256_set1_epi16(1);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

MOCHI_AVX2 inline __m256i Alphas(__m256i v) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)),
                                _MM_SHUFFLE(3, 3, 3, 3));
}

MOCHI_AVX2 inline __m256i AlphaLane() {
  return _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
}

// PlainRow's half: (s·a >> 8) + (d·(255 − a) >> 8), the alpha lane by 255.
MOCHI_AVX2 inline __m256i PlainHalf(__m256i sv, __m256i dv) {
  const __m256i a = Alphas(sv), alphaLane = AlphaLane();
  const __m256i ms = _mm256_or_si256(_mm256_andnot_si256(alphaLane, a), alphaLane);
  const __m256i src = _mm256_srli_epi16(_mm256_mullo_epi16(sv, ms), 8);
  const __m256i dst =
      _mm256_srli_epi16(_mm256_mullo_epi16(dv, _mm256_sub_epi16(_mm256_set1_epi16(255), a)), 8);
  return _mm256_add_epi16(src, dst);
}

// ModulatedRow's half with the source already modulated: premultiplied, then s + (255 − a)·d.
MOCHI_AVX2 inline __m256i PremultipliedHalf(__m256i m, __m256i dv) {
  const __m256i a = Alphas(m), alphaLane = AlphaLane();
  const __m256i by = _mm256_or_si256(_mm256_andnot_si256(alphaLane, a), alphaLane);
  return _mm256_add_epi16(
      Div255x16(_mm256_mullo_epi16(m, by)),
      Div255x16(_mm256_mullo_epi16(dv, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

/// PlainRow for the first multiple of eight pixels; how many it drew.
MOCHI_AVX2 int PlainRow(const std::uint32_t* s, std::uint32_t* d, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i alpha = _mm256_and_si256(sp, alphaMask);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    __m256i* dp = reinterpret_cast<__m256i*>(d + x);
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(dp, sp);
      continue;
    }
    const __m256i dv = _mm256_loadu_si256(dp);
    const __m256i mixed = _mm256_packus_epi16(
        PlainHalf(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dv, zero)),
        PlainHalf(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dv, zero)));
    const __m256i out =
        _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(opaque, sp), _mm256_and_si256(clear, dv)),
                        _mm256_andnot_si256(_mm256_or_si256(opaque, clear), mixed));
    _mm256_storeu_si256(dp, out);
  }
  return x;
}

/// ModulatedRow for the first multiple of eight pixels; how many it drew.
MOCHI_AVX2 int ModulatedRow(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t mr,
                            std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const short r = static_cast<short>(mr), g = static_cast<short>(mg), b = static_cast<short>(mb),
              a = static_cast<short>(ma);
  const __m256i mod = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  const bool untinted = (mr & mg & mb & ma) == 255;
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i alpha = _mm256_and_si256(sp, alphaMask);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
    __m256i* dp = reinterpret_cast<__m256i*>(d + x);
    if (untinted && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
      _mm256_storeu_si256(dp, sp);
      continue;
    }
    const __m256i dv = _mm256_loadu_si256(dp);
    __m256i lo = _mm256_unpacklo_epi8(sp, zero), hi = _mm256_unpackhi_epi8(sp, zero);
    if (!untinted) {
      lo = Div255x16(_mm256_mullo_epi16(lo, mod));
      hi = Div255x16(_mm256_mullo_epi16(hi, mod));
    }
    _mm256_storeu_si256(dp,
                        _mm256_packus_epi16(PremultipliedHalf(lo, _mm256_unpacklo_epi8(dv, zero)),
                                            PremultipliedHalf(hi, _mm256_unpackhi_epi8(dv, zero))));
  }
  return x;
}

#undef MOCHI_AVX2

}  // namespace wide
#endif

#if defined(__SSE2__)
// The last one to three pixels of a row through the loop's four-pixel step, padded with clear
// pixels (which leave the screen as it is): the same arithmetic, lane for lane.
template <typename Four>
inline void Tail(const std::uint32_t* s, std::uint32_t* d, int x, int n, Four& four) {
  if (x >= n) return;
  std::uint32_t from[4] = {0, 0, 0, 0}, to[4] = {0, 0, 0, 0};
  const int left = n - x;
  for (int i = 0; i < left; ++i) from[i] = s[x + i], to[i] = d[x + i];
  four(from, to);
  for (int i = 0; i < left; ++i) d[x + i] = to[i];
}
#endif

void PlainRow(const std::uint32_t* s, std::uint32_t* d, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  auto half = [&](__m128i sv, __m128i dv) {
    const __m128i a = AlphaLanes(sv);
    // The source by its alpha in the colour lanes and by 255 in the alpha lane.
    const __m128i ms = _mm_or_si128(_mm_andnot_si128(alphaLane, a), alphaLane);
    const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(sv, ms), 8);
    const __m128i dst = _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a)), 8);
    return _mm_add_epi16(src, dst);
  };
  auto four = [&](const std::uint32_t* from, std::uint32_t* to) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i alpha = _mm_and_si128(sp, alphaMask);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) return;
    __m128i* dp = reinterpret_cast<__m128i*>(to);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(dp, sp);
      return;
    }
    const __m128i dv = _mm_loadu_si128(dp);
    const __m128i mixed =
        _mm_packus_epi16(half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dv, zero)),
                         half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dv, zero)));
    const __m128i out =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(opaque, sp), _mm_and_si128(clear, dv)),
                     _mm_andnot_si128(_mm_or_si128(opaque, clear), mixed));
    _mm_storeu_si128(dp, out);
  };
#if defined(MOCHI_BLEND_AVX2)
  if (wide::kHas) x = wide::PlainRow(s, d, n);
#endif
  for (; x + 4 <= n; x += 4) four(s + x, d + x);
  Tail(s, d, x, n, four);
#else
  for (; x < n; ++x) d[x] = PlainOne(s[x], d[x]);
#endif
}

void ModulatedRow(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t mr,
                  std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  // Lanes in memory order: blue, green, red, alpha.
  const __m128i mod =
      _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg),
                    static_cast<short>(mb), static_cast<short>(ma), static_cast<short>(mr),
                    static_cast<short>(mg), static_cast<short>(mb));
  auto half = [&](__m128i sv, __m128i dv) {
    const __m128i m = Div255x8(_mm_mullo_epi16(sv, mod));
    const __m128i a = AlphaLanes(m);
    // Premultiplied: the colour lanes by the alpha, the alpha lane by 255 (itself again).
    const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLane, a), alphaLane);
    const __m128i src = Div255x8(_mm_mullo_epi16(m, by));
    const __m128i dst = Div255x8(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a)));
    return _mm_add_epi16(src, dst);
  };
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#if defined(MOCHI_BLEND_AVX2)
  if (wide::kHas) x = wide::ModulatedRow(s, d, n, mr, mg, mb, ma);
#endif
  if ((mr & mg & mb & ma) == 255) {
    // Untinted (a scaled copy): the modulation gives the source back, an opaque pixel comes out
    // as it is and a clear one leaves the screen as it is, so four of either need no sums.
    auto plainHalf = [&](__m128i sv, __m128i dv) {
      const __m128i a = AlphaLanes(sv);
      const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLane, a), alphaLane);
      return _mm_add_epi16(Div255x8(_mm_mullo_epi16(sv, by)),
                           Div255x8(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a))));
    };
    auto four = [&](const std::uint32_t* from, std::uint32_t* to) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      const __m128i alpha = _mm_and_si128(sp, alphaMask);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
      __m128i* dp = reinterpret_cast<__m128i*>(to);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
        _mm_storeu_si128(dp, sp);
        return;
      }
      const __m128i dv = _mm_loadu_si128(dp);
      _mm_storeu_si128(
          dp,
          _mm_packus_epi16(plainHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dv, zero)),
                           plainHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dv, zero))));
    };
    for (; x + 4 <= n; x += 4) four(s + x, d + x);
    Tail(s, d, x, n, four);
    return;
  }
  auto four = [&](const std::uint32_t* from, std::uint32_t* to) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    // Four clear pixels leave the screen as it is (the blend gives d back exactly): skipped,
    // which is most of a turned picture's box.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphaMask), zero)) == 0xFFFF) return;
    __m128i* dp = reinterpret_cast<__m128i*>(to);
    const __m128i dv = _mm_loadu_si128(dp);
    _mm_storeu_si128(
        dp, _mm_packus_epi16(half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dv, zero)),
                             half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dv, zero))));
  };
  for (; x + 4 <= n; x += 4) four(s + x, d + x);
  Tail(s, d, x, n, four);
#else
  for (; x < n; ++x) d[x] = ModulatedOne(s[x], d[x], mr, mg, mb, ma);
#endif
}

}  // namespace

// [SECTION] Copies: planned as SDL cuts them, scaled and turned

namespace {

bool Inside(BlendRect r, BlendRect in) {
  return r.x >= in.x && r.y >= in.y && r.x + r.w <= in.x + in.w && r.y + r.h <= in.y + in.h;
}

BlendRect Intersect(BlendRect a, BlendRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A scaled copy inside the screen, cut to `clip` as SDL cuts it: the first and last pixels in
// doubles, moved by the cut over the scale; the first and the width then rounded each.
bool CutScaled(BlendRect src, BlendRect dst, BlendRect clip, BlendRect& from, BlendRect& to) {
  const double scaleX = static_cast<double>(dst.w) / src.w,
               scaleY = static_cast<double>(dst.h) / src.h;
  double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w - 1, sy1 = src.y + src.h - 1;
  double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y;
  double dx1 = dx0 + dst.w - 1, dy1 = dy0 + dst.h - 1;
  if (dx0 < 0) {
    sx0 -= dx0 / scaleX;
    dx0 = 0;
  }
  if (dx1 >= clip.w) {
    sx1 -= (dx1 - clip.w + 1) / scaleX;
    dx1 = clip.w - 1;
  }
  if (dy0 < 0) {
    sy0 -= dy0 / scaleY;
    dy0 = 0;
  }
  if (dy1 >= clip.h) {
    sy1 -= (dy1 - clip.h + 1) / scaleY;
    dy1 = clip.h - 1;
  }
  auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  from = {round(sx0), round(sy0), round(sx1 - sx0 + 1), round(sy1 - sy0 + 1)};
  to = {round(dx0 + clip.x), round(dy0 + clip.y), static_cast<int>(std::floor(dx1 - dx0 + 1.5)),
        static_cast<int>(std::floor(dy1 - dy0 + 1.5))};
  return to.w > 0 && to.h > 0 && from.w > 0 && from.h > 0;
}

}  // namespace

bool PlanCopy(BlendRect src, BlendRect dst, BlendRect picture, BlendRect screen, BlendRect clip,
              bool plain, CopyPlan& plan) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || !Inside(src, picture)) {
    return false;
  }
  clip = Intersect(clip, screen);
  if (src.w == dst.w && src.h == dst.h) {
    // Unscaled: the part that shows, the source moving with it.
    const BlendRect shown = Intersect(dst, clip);
    if (shown.w <= 0 || shown.h <= 0) return false;
    plan.to = shown;
    plan.visible = shown;
    plan.from = {src.x + shown.x - dst.x, src.y + shown.y - dst.y, shown.w, shown.h};
    plan.generic = !plain;
    return true;
  }
  if (Inside(dst, screen)) {
    if (!CutScaled(src, dst, clip, plan.from, plan.to) || !Inside(plan.from, picture)) return false;
    plan.visible = plan.to;
    plan.generic = true;
    return true;
  }
  // Past the screen's edge: the whole copy scaled, then blended unscaled where it shows.
  plan.from = src;
  plan.to = dst;
  plan.visible = Intersect(dst, clip);
  plan.generic = !plain;
  return plan.visible.w > 0 && plan.visible.h > 0;
}

void DrawCopy(const std::uint32_t* source, std::size_t sourcePitch, std::uint32_t* target,
              std::size_t targetPitch, const CopyPlan& plan, std::uint8_t r, std::uint8_t g,
              std::uint8_t b, std::uint8_t a) {
  const BlendRect &from = plan.from, &to = plan.to, &shown = plan.visible;
  if (from.w <= 0 || from.h <= 0 || shown.w <= 0 || shown.h <= 0) return;
  auto blendRow = [&](const std::uint32_t* s, std::uint32_t* d) {
    if (plan.opaque) {
      std::memcpy(d, s, static_cast<std::size_t>(shown.w) * 4);
    } else if (plan.generic) {
      ModulatedRow(s, d, shown.w, r, g, b, a);
    } else {
      PlainRow(s, d, shown.w);
    }
  };
  const int firstX = shown.x - to.x, firstY = shown.y - to.y;
  if (from.w == to.w && from.h == to.h) {
    for (int y = 0; y < shown.h; ++y) {
      blendRow(source + (from.y + firstY + y) * sourcePitch + from.x + firstX,
               target + (shown.y + y) * targetPitch + shown.x);
    }
    return;
  }
  // The nearest source pixel in 16.16 fixed point, from half a step in, as SDL samples.
  const std::uint32_t stepX = static_cast<std::uint32_t>((from.w << 16) / to.w),
                      stepY = static_cast<std::uint32_t>((from.h << 16) / to.h);
  std::vector<int> column(static_cast<std::size_t>(shown.w));
  for (int x = 0; x < shown.w; ++x) {
    const std::uint32_t at = stepX / 2 + stepX * static_cast<std::uint32_t>(firstX + x);
    column[static_cast<std::size_t>(x)] = static_cast<int>(at >> 16);
  }
  std::vector<std::uint32_t> row(static_cast<std::size_t>(shown.w));
  int lastY = -1;
  for (int y = 0; y < shown.h; ++y) {
    const std::uint32_t at = stepY / 2 + stepY * static_cast<std::uint32_t>(firstY + y);
    const int sy = static_cast<int>(at >> 16);
    if (sy != lastY) {
      const std::uint32_t* s = source + (from.y + sy) * sourcePitch + from.x;
      for (int x = 0; x < shown.w; ++x) row[static_cast<std::size_t>(x)] = s[column[x]];
      lastY = sy;
    }
    blendRow(row.data(), target + (shown.y + y) * targetPitch + shown.x);
  }
}

bool DrawTurnedCopy(const std::uint32_t* source, std::size_t sourcePitch, BlendRect picture,
                    const TurnedCopy& copy, std::uint32_t* target, std::size_t targetPitch,
                    BlendRect screen, BlendRect clip, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b, std::uint8_t a) {
  const BlendRect &src = copy.src, &dst = copy.dst;
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || !Inside(src, picture)) return false;
  const int quarter = static_cast<int>(copy.angle / 90);
  if (quarter == copy.angle / 90) return false;
  // The box of the four corner pixels' centres turned about the centre, in doubles.
  const double turn = copy.angle * (3.141592653589793238462643383279502884 / 180.0);
  const double sine = std::sin(turn), cosine = std::cos(turn);
  const double cx = copy.centerX, cy = copy.centerY;
  double lowX = 1e300, highX = -1e300, lowY = 1e300, highY = -1e300;
  for (const auto& [px, py] : {std::pair{0.5, 0.5}, std::pair{dst.w - 0.5, 0.5},
                               std::pair{0.5, dst.h - 0.5}, std::pair{dst.w - 0.5, dst.h - 0.5}}) {
    const double x = px - cx, y = py - cy;
    double tx = cosine * x - sine * y, ty = sine * x + cosine * y;
    tx += cx;
    ty += cy;
    lowX = std::min(lowX, tx);
    highX = std::max(highX, tx);
    lowY = std::min(lowY, ty);
    highY = std::max(highY, ty);
  }
  const int boxX = static_cast<int>(std::floor(lowX)), boxY = static_cast<int>(std::floor(lowY));
  const BlendRect box{dst.x + boxX, dst.y + boxY, static_cast<int>(std::ceil(highX)) - boxX,
                      static_cast<int>(std::ceil(highY)) - boxY};
  if (box.w <= 0 || box.h <= 0) return false;
  const BlendRect shown = Intersect(box, Intersect(clip, screen));
  if (shown.w <= 0 || shown.h <= 0) return true;
  // Stepping back from the box to the scaled picture: the angle reversed, in 16.16.
  const int isin = static_cast<int>(-sine * 65536.0), icos = static_cast<int>(cosine * 65536.0);
  const int fixedX = static_cast<int>(cx * 65536.0), fixedY = static_cast<int>(cy * 65536.0);
  constexpr double kHalf = 1 << 15;
  // The scaled picture's pixels as source columns and rows.
  const std::uint32_t stepX = static_cast<std::uint32_t>((src.w << 16) / dst.w),
                      stepY = static_cast<std::uint32_t>((src.h << 16) / dst.h);
  std::vector<int> column(static_cast<std::size_t>(dst.w)), row(static_cast<std::size_t>(dst.h));
  for (int x = 0; x < dst.w; ++x) {
    const int at =
        src.x + static_cast<int>((stepX / 2 + stepX * static_cast<std::uint32_t>(x)) >> 16);
    column[static_cast<std::size_t>(copy.flipX ? dst.w - 1 - x : x)] = at;
  }
  for (int y = 0; y < dst.h; ++y) {
    const int at =
        src.y + static_cast<int>((stepY / 2 + stepY * static_cast<std::uint32_t>(y)) >> 16);
    row[static_cast<std::size_t>(copy.flipY ? dst.h - 1 - y : y)] = at;
  }
  const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
  std::vector<std::uint32_t> gathered(static_cast<std::size_t>(shown.w));
  const int firstX = shown.x - box.x;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const double fromX = static_cast<double>(boxX) + 0.5 - cx;
    const double fromY = static_cast<double>(boxY) + (y - box.y) + 0.5 - cy;
    std::uint32_t sx = static_cast<std::uint32_t>(
        static_cast<int>((icos * fromX - isin * fromY) + fixedX - kHalf));
    std::uint32_t sy = static_cast<std::uint32_t>(
        static_cast<int>((isin * fromX + icos * fromY) + fixedY - kHalf));
    sx += static_cast<std::uint32_t>(icos) * static_cast<std::uint32_t>(firstX);
    sy += static_cast<std::uint32_t>(isin) * static_cast<std::uint32_t>(firstX);
    // Where along the row the sample falls inside the picture: outside it the box is clear,
    // which leaves the screen as it is, so only that span is gathered and blended.
    int from = 0, to = shown.w;
    auto within = [&](std::int64_t start, std::int64_t step, std::int64_t size) {
      const std::int64_t end = size << 16;  // start + x·step in [0, end)
      if (step == 0) {
        if (start < 0 || start >= end) to = from;
        return;
      }
      std::int64_t lo, hi;  // x in [lo, hi]
      if (step > 0) {
        lo = start >= 0 ? 0 : (-start + step - 1) / step;
        hi = end - 1 - start >= 0 ? (end - 1 - start) / step : -1;
      } else {
        const std::int64_t down = -step;
        lo = start < end ? 0 : (start - (end - 1) + down - 1) / down;
        hi = start >= 0 ? start / down : -1;
      }
      from = static_cast<int>(std::max<std::int64_t>(from, lo));
      to = static_cast<int>(std::min<std::int64_t>(to, hi + 1));
    };
    within(static_cast<std::int32_t>(sx), icos, dst.w);
    within(static_cast<std::int32_t>(sy), isin, dst.h);
    if (from >= to) continue;
    sx += static_cast<std::uint32_t>(icos) * static_cast<std::uint32_t>(from);
    sy += static_cast<std::uint32_t>(isin) * static_cast<std::uint32_t>(from);
    const int n = to - from;
    for (int x = 0; x < n; ++x) {
      const int px = static_cast<std::int32_t>(sx) >> 16, py = static_cast<std::int32_t>(sy) >> 16;
      gathered[static_cast<std::size_t>(x)] =
          source[static_cast<std::size_t>(row[static_cast<std::size_t>(py)]) * sourcePitch +
                 static_cast<std::size_t>(column[static_cast<std::size_t>(px)])];
      sx += static_cast<std::uint32_t>(icos);
      sy += static_cast<std::uint32_t>(isin);
    }
    std::uint32_t* d = target + static_cast<std::size_t>(y) * targetPitch + shown.x + from;
    if (plain) {
      PlainRow(gathered.data(), d, n);
    } else {
      ModulatedRow(gathered.data(), d, n, r, g, b, a);
    }
  }
  return true;
}

// [SECTION] Meshes: SDL's triangle filler, span by span

namespace {

// A corner in SDL's fixed point: half pixels, the pixel cut towards zero first.
struct Fixed {
  std::int64_t x = 0, y = 0;
};

std::int64_t Cross(Fixed a, Fixed b, std::int64_t cx, std::int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The top-left rule: an edge that is a top or a left one owns the pixel centres on it.
bool TopLeft(Fixed a, Fixed b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) along a row, n growing by `step` a pixel, without a division per pixel.
struct Quotient {
  std::int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
  static void Divide(std::int64_t n, std::int64_t d, std::int64_t& q, std::int64_t& r) {
    q = n / d;
    r = n % d;
    if (r < 0) {
      r += d;
      --q;
    }
  }
  Quotient(std::int64_t n, std::int64_t step, std::int64_t den) : d(den) {
    Divide(n, den, q, r);
    Divide(step, den, dq, dr);
  }
  /// The same steps from `n`: one division, where the step's was done once for the triangle.
  Quotient From(std::int64_t n) const {
    Quotient at = *this;
    Divide(n, d, at.q, at.r);
    return at;
  }
  void Next() {  // without a branch: the carry is as often taken as not
    r += dr;
    const std::int64_t carry = r >= d;
    q += dq + carry;
    r -= d & -carry;
  }
};

bool SameColour(const MeshCorner& a, const MeshCorner& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameCorner(const MeshCorner& a, const MeshCorner& b, bool textured) {
  return a.x == b.x && a.y == b.y && (!textured || (a.u == b.u && a.v == b.v)) && SameColour(a, b);
}

// What SDL's software path draws a mesh as, in its order: a triangle (`first` its first corner)
// or two triangles it reads as an axis-aligned rectangle of one colour (`a` its top-left corner,
// `b` its bottom-right), which it copies (or fills) instead: its own walk, corner for corner (a
// corner equal to one of the previous triangle's counts as that corner). A triangle is drawn
// one step late, so that the next can make a rectangle with it.
struct MeshPiece {
  bool rectangle = false;
  std::size_t first = 0;
  std::ptrdiff_t a = 0, b = 0;
};

void Pieces(const MeshCorner* c, std::size_t count, bool textured, std::vector<MeshPiece>& out) {
  std::ptrdiff_t prev[3] = {-1, -1, -1};
  std::size_t prevFirst = 0;
  auto remap = [&](std::ptrdiff_t k) {
    if (prev[0] < 0) return k;
    for (std::ptrdiff_t p : prev) {
      if (SameCorner(c[p], c[k], textured)) return p;
    }
    return k;
  };
  for (std::size_t i = 0; i + 3 <= count; i += 3) {
    const auto at = static_cast<std::ptrdiff_t>(i);
    const std::ptrdiff_t k0 = remap(at), k1 = remap(at + 1), k2 = remap(at + 2);
    if (prev[0] < 0) {
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
      prevFirst = i;
      continue;
    }
    int shared = 0;
    for (std::ptrdiff_t p : prev) shared += p == k0 || p == k1 || p == k2;
    if (shared == 2) {
      const float x0 = c[k0].x, y0 = c[k0].y, x1 = c[k1].x, y1 = c[k1].y, x2 = c[k2].x,
                  y2 = c[k2].y;
      std::ptrdiff_t a, b;
      if (x0 <= x1 && y0 <= y1) {
        a = x0 <= x2 && y0 <= y2 ? k0 : k2;
      } else {
        a = x1 <= x2 && y1 <= y2 ? k1 : k2;
      }
      if (x0 >= x1 && y0 >= y1) {
        b = x0 >= x2 && y0 >= y2 ? k0 : k2;
      } else {
        b = x1 >= x2 && y1 >= y2 ? k1 : k2;
      }
      auto third = [&](const std::ptrdiff_t(&k)[3]) {
        if (k[0] != a && k[0] != b) return k[0];
        if (k[1] != a && k[1] != b) return k[1];
        return k[2];
      };
      const std::ptrdiff_t now[3] = {k0, k1, k2};
      const std::ptrdiff_t third1 = third(now), third2 = third(prev);
      auto square = [&](std::ptrdiff_t k) {
        return (c[a].x == c[k].x && c[b].y == c[k].y) || (c[a].y == c[k].y && c[b].x == c[k].x);
      };
      if (square(third1) && square(third2) && SameColour(c[a], c[b]) &&
          SameColour(c[a], c[third1]) && SameColour(c[a], c[third2])) {
        out.push_back({true, i, a, b});
        prev[0] = -1;
        continue;
      }
    }
    out.push_back({false, prevFirst, 0, 0});
    prev[0] = k0, prev[1] = k1, prev[2] = k2;
    prevFirst = i;
  }
  if (prev[0] >= 0) out.push_back({false, prevFirst, 0, 0});
}

// The copy SDL makes of a rectangle of a textured mesh (SDL_RenderCopyF, or SDL_RenderCopyExF
// flipped when its texture coordinates run backwards), as it plans it; false, having planned
// nothing, for what is left to SDL: a flipped copy, one of no texels (SDL fills those), or one
// SDL samples otherwise than the nearest texel.
bool PlanRectangle(const MeshCorner& a, const MeshCorner& b, const MeshPicture& picture,
                   BlendRect screen, BlendRect clip, bool& shows, CopyPlan& plan) {
  BlendRect s{static_cast<int>(a.u * static_cast<float>(picture.w)),
              static_cast<int>(a.v * static_cast<float>(picture.h)), 0, 0};
  s.w = static_cast<int>(b.u * static_cast<float>(picture.w) - static_cast<float>(s.x));
  s.h = static_cast<int>(b.v * static_cast<float>(picture.h) - static_cast<float>(s.y));
  if (s.w <= 0 || s.h <= 0 || !picture.nearest) return false;
  shows = false;
  // SDL_RenderCopyF: the source cut to the texture, nothing where the destination (in floats)
  // misses the target; the backend cuts the destination to whole pixels towards zero.
  const BlendRect whole{0, 0, picture.w, picture.h};
  const BlendRect from = Intersect(s, whole);
  if (from.w <= 0 || from.h <= 0) return true;
  const float dx = a.x, dy = a.y, dw = b.x - dx, dh = b.y - dy;
  const float sw = static_cast<float>(screen.w), sh = static_cast<float>(screen.h);
  if (!(dw > 0.0f && dh > 0.0f && dx < sw && dy < sh && dx + dw > 0.0f && dy + dh > 0.0f)) {
    return true;
  }
  const BlendRect to{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw),
                     static_cast<int>(dh)};
  const bool plain = a.r == 255 && a.g == 255 && a.b == 255 && a.a == 255;
  shows = PlanCopy(from, to, whole, screen, clip, plain, plan);
  return true;
}

inline std::uint32_t Word(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a) {
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

void FillTriangle(const MeshCorner (&t)[3], const MeshPicture* picture, bool blend,
                  std::uint32_t* target, std::size_t targetPitch, BlendRect bounds,
                  std::vector<std::uint32_t>& row) {
  Fixed d[3];
  for (int k = 0; k < 3; ++k) {
    d[k] = {static_cast<std::int64_t>(static_cast<int>(t[k].x)) * 2,
            static_cast<std::int64_t>(static_cast<int>(t[k].y)) * 2};
  }
  std::int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  const std::int64_t lowX = std::min({d[0].x, d[1].x, d[2].x}),
                     highX = std::max({d[0].x, d[1].x, d[2].x}),
                     lowY = std::min({d[0].y, d[1].y, d[2].y}),
                     highY = std::max({d[0].y, d[1].y, d[2].y});
  const BlendRect box =
      Intersect({static_cast<int>(lowX >> 1), static_cast<int>(lowY >> 1),
                 static_cast<int>((highX - lowX) >> 1), static_cast<int>((highY - lowY) >> 1)},
                bounds);
  if (box.w <= 0 || box.h <= 0) return;
  const bool clockwise = area > 0;
  area = std::abs(area);
  // Each weight's change a pixel right and a row down, and its value at the box's first centre.
  const int sign = clockwise ? 1 : -1;
  const std::int64_t right[3] = {sign * (d[1].y - d[2].y) * 2, sign * (d[2].y - d[0].y) * 2,
                                 sign * (d[0].y - d[1].y) * 2};
  const std::int64_t down[3] = {sign * (d[2].x - d[1].x) * 2, sign * (d[0].x - d[2].x) * 2,
                                sign * (d[1].x - d[0].x) * 2};
  const std::int64_t cx = static_cast<std::int64_t>(box.x) * 2 + 1,
                     cy = static_cast<std::int64_t>(box.y) * 2 + 1;
  std::int64_t weight[3] = {sign * Cross(d[1], d[2], cx, cy), sign * Cross(d[2], d[0], cx, cy),
                            sign * Cross(d[0], d[1], cx, cy)};
  const std::int64_t bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1,
                                TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                                TopLeft(d[0], d[1], clockwise) ? 0 : -1};
  // Texels, the largest of each axis one less (SDL weighs up to it included).
  std::int64_t s[3] = {}, u[3] = {};
  if (picture) {
    for (int k = 0; k < 3; ++k) {
      s[k] = static_cast<int>(t[k].u * static_cast<float>(picture->w));
      u[k] = static_cast<int>(t[k].v * static_cast<float>(picture->h));
    }
    for (std::int64_t* axis : {s, u}) {
      const std::int64_t low = std::min({axis[0], axis[1], axis[2]}),
                         high = std::max({axis[0], axis[1], axis[2]});
      if (high > low) {
        for (int k = 0; k < 3; ++k) axis[k] -= axis[k] == high;
      }
    }
  }
  const bool uniform = SameColour(t[0], t[1]) && SameColour(t[1], t[2]);
  const std::int64_t channel[4][3] = {{t[0].r, t[1].r, t[2].r},
                                      {t[0].g, t[1].g, t[2].g},
                                      {t[0].b, t[1].b, t[2].b},
                                      {t[0].a, t[1].a, t[2].a}};
  auto texelStep = [&](const std::int64_t(&v)[3]) {
    return Quotient(0, right[0] * (v[0] - v[2]) + right[1] * (v[1] - v[2]), area);
  };
  const Quotient stepS = texelStep(s), stepU = texelStep(u);
  if (row.size() < static_cast<std::size_t>(box.w)) row.resize(static_cast<std::size_t>(box.w));
  for (int y = 0; y < box.h; ++y) {
    // The span of the row inside all three edges: weight + bias >= 0 for each.
    std::int64_t from = 0, to = box.w;
    for (int k = 0; k < 3; ++k) {
      const std::int64_t at = weight[k] + bias[k], step = right[k];
      if (step == 0) {
        if (at < 0) to = from;
      } else if (step > 0) {
        if (at < 0) from = std::max(from, (-at + step - 1) / step);
      } else {
        to = std::min(to, at >= 0 ? at / -step + 1 : 0);
      }
    }
    if (from < to) {
      const int n = static_cast<int>(to - from);
      std::int64_t w[3];
      for (int k = 0; k < 3; ++k) w[k] = weight[k] + from * right[k];
      std::uint32_t* out =
          target + static_cast<std::size_t>(box.y + y) * targetPitch + box.x + from;
      auto weighed = [&](const std::int64_t(&v)[3]) {
        return Quotient(w[0] * v[0] + w[1] * v[1] + w[2] * v[2],
                        right[0] * v[0] + right[1] * v[1] + right[2] * v[2], area);
      };
      if (picture) {
        // As SDL weighs texels: (w0·(s0 − s2) + w1·(s1 − s2) + s2·area) / area.
        auto texel = [&](const std::int64_t(&v)[3]) {
          return w[0] * (v[0] - v[2]) + w[1] * (v[1] - v[2]) + v[2] * area;
        };
        Quotient px = stepS.From(texel(s)), py = stepU.From(texel(u));
        auto fetch = [&]() {
          const std::int64_t x = std::clamp<std::int64_t>(px.q, 0, picture->w - 1);
          const std::int64_t z = std::clamp<std::int64_t>(py.q, 0, picture->h - 1);
          px.Next();
          py.Next();
          return picture
              ->pixels[static_cast<std::size_t>(z) * picture->pitch + static_cast<std::size_t>(x)];
        };
        if (uniform) {
          for (int i = 0; i < n; ++i) row[static_cast<std::size_t>(i)] = fetch();
          ModulatedRow(row.data(), out, n, t[0].r, t[0].g, t[0].b, t[0].a);
        } else {
          Quotient r = weighed(channel[0]), g = weighed(channel[1]), b = weighed(channel[2]),
                   a = weighed(channel[3]);
          for (int i = 0; i < n; ++i) {
            out[i] = ModulatedOne(fetch(), out[i], static_cast<std::uint32_t>(r.q),
                                  static_cast<std::uint32_t>(g.q), static_cast<std::uint32_t>(b.q),
                                  static_cast<std::uint32_t>(a.q));
            r.Next();
            g.Next();
            b.Next();
            a.Next();
          }
        }
      } else if (uniform) {
        const std::uint32_t colour = Word(t[0].r, t[0].g, t[0].b, t[0].a);
        if (blend) {
          std::fill(row.begin(), row.begin() + n, colour);
          PlainRow(row.data(), out, n);
        } else {
          std::fill(out, out + n, colour);
        }
      } else {
        Quotient r = weighed(channel[0]), g = weighed(channel[1]), b = weighed(channel[2]),
                 a = weighed(channel[3]);
        for (int i = 0; i < n; ++i) {
          const std::uint32_t colour = Word(r.q, g.q, b.q, a.q);
          out[i] = blend ? PlainOne(colour, out[i]) : colour;
          r.Next();
          g.Next();
          b.Next();
          a.Next();
        }
      }
    }
    for (int k = 0; k < 3; ++k) weight[k] += down[k];
  }
}

}  // namespace

bool DrawMesh(const MeshCorner* corners, std::size_t count, const MeshPicture* picture, bool blend,
              std::uint32_t* target, std::size_t targetPitch, BlendRect screen, BlendRect clip) {
  if (count % 3 != 0) return false;
  if (picture && (!picture->pixels || picture->w <= 0 || picture->h <= 0)) return false;
  constexpr float kFar = 4096.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const MeshCorner& c = corners[i];
    if (!(std::abs(c.x) <= kFar && std::abs(c.y) <= kFar)) return false;
    if (picture && !(c.u >= 0.0f && c.u <= 1.0f && c.v >= 0.0f && c.v <= 1.0f)) return false;
  }
  if (count < 3) return true;  // SDL draws nothing
  std::vector<MeshPiece> pieces;
  Pieces(corners, count, picture != nullptr, pieces);
  // Rectangles are copied as SDL copies them; a mesh with one SDL would fill or flip is left to
  // SDL whole.
  std::vector<std::pair<bool, CopyPlan>> copies;
  for (const MeshPiece& piece : pieces) {
    if (!piece.rectangle) continue;
    if (!picture) return false;
    bool shows = false;
    CopyPlan plan;
    if (!PlanRectangle(corners[piece.a], corners[piece.b], *picture, screen, clip, shows, plan)) {
      return false;
    }
    copies.emplace_back(shows, plan);
  }
  const BlendRect bounds = Intersect(clip, screen);
  if (bounds.w <= 0 || bounds.h <= 0) return true;
  std::vector<std::uint32_t> row;
  std::size_t copy = 0;
  for (const MeshPiece& piece : pieces) {
    if (piece.rectangle) {
      const auto& [shows, plan] = copies[copy++];
      const MeshCorner& a = corners[piece.a];
      if (shows)
        DrawCopy(picture->pixels, picture->pitch, target, targetPitch, plan, a.r, a.g, a.b, a.a);
      continue;
    }
    const std::size_t i = piece.first;
    const MeshCorner t[3] = {corners[i], corners[i + 1], corners[i + 2]};
    FillTriangle(t, picture, blend || picture, target, targetPitch, bounds, row);
  }
  return true;
}

}  // namespace platform::render
