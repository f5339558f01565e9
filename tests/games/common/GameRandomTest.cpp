// The mini-games' seeded random source: one seed replays one sequence, both ends in range.
#include <gtest/gtest.h>

#include "games/common/GameRandom.h"

namespace {

TEST(GameRandom, OneSeedGivesOneSequenceWithBothEndsInRange) {
  mochi::GameRandom a, b;
  a.Seed(42);
  b.Seed(42);
  for (int i = 0; i < 200; ++i) {
    // Mixing float and integer draws also shows that the two kinds stay in step when interleaved.
    ASSERT_EQ(a.Range(-2.5f, 2.5f), b.Range(-2.5f, 2.5f));
    ASSERT_EQ(a.Integer(0, 5), b.Integer(0, 5));
  }
  mochi::GameRandom c;
  c.Seed(43);
  // Rewinds a, already 400 draws in, so both seeds are compared from their first draw.
  a.Seed(42);
  int same = 0;
  for (int i = 0; i < 50; ++i) same += a.Range(0.0f, 1.0f) == c.Range(0.0f, 1.0f);
  // Up to four chance matches in 50 are tolerated.
  EXPECT_LT(same, 5);

  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const int n = a.Integer(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 3);
    sawMin = sawMin || n == 0;
    sawMax = sawMax || n == 3;
    const float f = a.Range(0.1f, 1.2f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 1.2f);
  }
  // Integer's upper end is inclusive: 3 itself must turn up.
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(a.Integer(7, 7), 7);
}

}  // namespace
