// The number texts agree with the standard library's to_chars and from_chars, which the native
// library has and the web build's lacks.
#include "host/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

template <typename T>
std::string StdText(T v) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// Subnormal numbers are left out: this process runs with them flushed to zero (a library linked
// with -ffast-math sets that up at load), which changes what the standard library writes too.
TEST(NumberText, ShortestTextWritesWhatToCharsWrites) {
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            12.5,
                            0.1,
                            1.0 / 3.0,
                            3.0166667,
                            100.0,
                            1e20,
                            1e21,
                            1e-5,
                            1.5e-7,
                            123456789.0,
                            0.001,
                            1.7976931348623157e308,
                            2.2250738585072014e-308,
                            9007199254740993.0,
                            1e100,
                            0.3};
  for (double v : doubles) EXPECT_EQ(host::ShortestText(v), StdText(v)) << v;
  const float floats[] = {0.0f,   -0.0f,       12.5f,      1.0f / 3.0f,   3.0166667f,
                          0.1f,   16777216.0f, 1e-8f,      3.4028235e38f, 1.17549435e-38f,
                          440.0f, 0.02f,       74838784.0f};
  for (float v : floats) EXPECT_EQ(host::ShortestText(v), StdText(v)) << v;

  // Values from all over both ranges, from their bits.
  std::mt19937_64 random(27);
  for (int i = 0; i < 3000; ++i) {
    const double d = std::bit_cast<double>(random());
    if (std::isnormal(d)) {
      EXPECT_EQ(host::ShortestText(d), StdText(d));
    }
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isnormal(f)) {
      EXPECT_EQ(host::ShortestText(f), StdText(f));
    }
  }
  EXPECT_EQ(host::ShortestText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(host::ShortestText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(host::ShortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberText, ParseNumberReadsWhatFromCharsReadsAndNothingElse) {
  const char* const texts[] = {"0",
                               "-0",
                               "2.5",
                               "-2.5",
                               ".5",
                               "5.",
                               "1e3",
                               "1E-3",
                               "1e+3",
                               "-1.25e-2",
                               "0.1",
                               "3.0166667",
                               "123456789012345678901234567890",
                               "1e308",
                               "2.2250738585072014e-308",
                               "1e-310",
                               "007",
                               "inf",
                               "-INF",
                               "Infinity"};
  for (const char* text : texts) {
    const std::string s = text;
    double expected = 0.0;
    auto result = std::from_chars(s.data(), s.data() + s.size(), expected);
    ASSERT_EQ(result.ec, std::errc()) << s;
    ASSERT_EQ(result.ptr, s.data() + s.size()) << s;
    const auto parsed = host::ParseNumber(s);
    ASSERT_TRUE(parsed.has_value()) << s;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(expected)) << s;
  }
  EXPECT_TRUE(std::isnan(*host::ParseNumber("nan")));
  EXPECT_TRUE(std::isnan(*host::ParseNumber("-nan(ind)")));

  // Texts that are not one whole number in this form, and numbers out of range.
  const char* const bad[] = {"",        "-",    ".",     "e5",     "1e",    "1e+",  "+1",
                             " 1",      "1 ",   "2,5",   "12abc",  "0x1p3", "1..2", "--1",
                             "infinit", "nan(", "1e999", "-1e999", "1e-400"};
  for (const char* text : bad) EXPECT_FALSE(host::ParseNumber(text).has_value()) << text;

  // Every shortest text reads back as its value.
  std::mt19937_64 random(7);
  for (int i = 0; i < 1000; ++i) {
    const double d = std::bit_cast<double>(random());
    if (!std::isnormal(d)) continue;
    EXPECT_EQ(host::ParseNumber(host::ShortestText(d)), d);
  }
}

}  // namespace
