// The five built-in songs keep to their table: counts, first and last ticks, grids, the ticks
// that two entries share; song 1's opening; only the eight note names.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "music/MusicSongs.h"

using namespace mochi;

// Runs each song through one pass that checks its entries in order and counts how many fall on
// each tick, then compares the ticks used twice with the expected set. The lookups at the end fix
// what happens outside the table's range.
TEST(MusicSongs, EachSongKeepsItsCountTicksGridAndSharedTicks) {
  struct Case {
    int song;
    std::size_t notes;
    int first, last;
    // Each tick is the offset plus whole grid steps: in song 4, 846 = 126 + 3 × 240.
    int offset, grid;
    std::set<int> shared;
  } cases[] = {
      {1, 36, 0, 14400, 0, 160, {}}, {2, 44, 0, 14400, 0, 160, {}},
      {3, 56, 0, 14400, 0, 160, {}}, {4, 54, 126, 14766, 126, 240, {846, 4686, 8286, 12366}},
      {5, 48, 0, 14400, 0, 240, {}},
  };
  for (const Case& c : cases) {
    const auto song = MusicSongs::Song(c.song);
    // ASSERT, so that an empty song never reaches front() or back().
    ASSERT_EQ(song.size(), c.notes) << c.song;
    EXPECT_EQ(song.front().Time, c.first) << c.song;
    EXPECT_EQ(song.back().Time, c.last) << c.song;
    std::map<int, int> perTick;
    for (std::size_t i = 0; i < song.size(); ++i) {
      EXPECT_EQ((song[i].Time - c.offset) % c.grid, 0) << c.song << " entry " << i;
      EXPECT_GE(MusicSongs::ChordIndex(song[i].Key), 0) << c.song << " " << song[i].Key;
      if (i > 0) {
        EXPECT_GE(song[i].Time, song[i - 1].Time) << c.song << " entry " << i;
      }
      ++perTick[song[i].Time];
    }
    std::set<int> shared;
    for (auto [tick, n] : perTick) {
      EXPECT_LE(n, 2) << c.song << " tick " << tick;
      if (n > 1) {
        shared.insert(tick);
      }
    }
    EXPECT_EQ(shared, c.shared) << c.song;
  }
  const auto song1 = MusicSongs::Song(1);
  const std::pair<int, const char*> opening[] = {
      {0, "c6"}, {320, "d6"}, {480, "e6"}, {800, "f6"}, {960, "g6"}};
  for (std::size_t i = 0; i < std::size(opening); ++i) {
    EXPECT_EQ(song1[i].Time, opening[i].first);
    EXPECT_EQ(song1[i].Key, opening[i].second);
  }
  EXPECT_EQ(song1.back().Key, "c6");
  EXPECT_TRUE(MusicSongs::Song(0).empty());
  EXPECT_TRUE(MusicSongs::Song(6).empty());
  // Indices run from 0, so the eighth note gives 7; the lookup is case-sensitive and answers an
  // unknown name with -1.
  EXPECT_EQ(MusicSongs::ChordIndex("c7"), 7);
  EXPECT_EQ(MusicSongs::ChordIndex("C6"), -1);
}
