#pragma once
// An advertising banner for tests: a fixed height in pixels at one edge; showing, hiding and
// loading do nothing. Plug it in with mochi::AdsBanner::Use.

#include "core/geometry/AdsBanner.h"

namespace mochi::test {

class FixedBanner final : public AdsBanner {
 public:
  FixedBanner(bool top, int height) : top_(top), height_(height) {}
  bool IsBannerTop() override { return top_; }
  void SetBannerTop(bool top) override { top_ = top; }
  int GetBannerHeightInPixels() override { return height_; }
  void ToggleBanner(bool) override {}
  void LoadBanner() override {}

 private:
  bool top_;
  int height_;
};

}  // namespace mochi::test
