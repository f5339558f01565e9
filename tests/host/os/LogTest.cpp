// The console keeps a bounded tail of what was written; its sink sees every line.

#include <gtest/gtest.h>

#include "host/os/Log.h"

namespace {

TEST(Console, KeepsTheNewestLinesAndHandsEveryLineToItsSink) {
  host::Console console;
  std::size_t sunk = 0;
  console.SetSink([&](const host::LogLine&) { ++sunk; });
  const std::size_t written = host::Console::kKeptLines + 250;
  for (std::size_t i = 0; i < written; ++i) {
    console.Write(i % 2 ? host::LogLevel::Error : host::LogLevel::Info,
                  "line " + std::to_string(i));
  }
  EXPECT_EQ(sunk, written);
  ASSERT_EQ(console.Lines().size(), host::Console::kKeptLines);
  EXPECT_EQ(console.Lines().front().text, "line 250");
  EXPECT_EQ(console.Lines().back().text, "line " + std::to_string(written - 1));
  EXPECT_FALSE(console.Contains("line 0"));  // the first line left
  EXPECT_TRUE(console.ContainsError("line 251"));
}

}  // namespace
