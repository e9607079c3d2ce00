/*
 * Fixes the text form of saved values: what FormatSaveFloat writes, and what the float, int and
 * bool parsers accept or refuse. The formatter uses seven significant digits if they read back to
 * the same float and nine if not. The parsers return an empty optional for text they refuse, and a
 * round trip over many bit patterns ties both directions together.
 */
#include "game/state/save_value_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(FormatSaveFloat, UsesTheShortestFormThatReadsBack) {
  const float inf = std::numeric_limits<float>::infinity();
  // Exponent form starts when a number has more whole digits than the digits in use: 1e7 has eight
  // against seven, while 16777216 needs the nine-digit form and stays plain. On the small side
  // 0.0001 is plain and 0.00001 is not.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {10000.0f, "10000"},
      {1.0001f, "1.0001"},
      {2.5f, "2.5"},
      {-2.5f, "-2.5"},
      {1000.0f, "1000"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e7f, "1E+07"},
      {-1e7f, "-1E+07"},
      {1234567.0f, "1234567"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.1f + 0.2f, "0.3"},
      // Seven digits do not read back to these, so nine are written.
      {std::nextafter(1.0f, 2.0f), "1.00000012"},
      {16777216.0f, "16777216"},
      {123456789.0f, "123456792"},
      {std::nextafter(1e10f, 2e10f), "1.0000001E+10"},
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {inf, "INF"},
      {-inf, "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSaveFloat(c.value), c.text);
}

TEST(FormatSaveFloat, EveryFloatReadsBackBitForBit) {
  // A spread of bit patterns over all magnitudes, subnormals and both signs included.
  for (std::uint64_t bits = 0; bits < 0x1'0000'0000ull; bits += 49999) {
    // The step of 49999 gives about 86,000 patterns. The counter has 64 bits because a 32-bit one
    // would wrap before reaching the limit.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    // Many bit patterns are NaN, and the one text for them cannot tell which it was.
    if (std::isnan(f)) continue;
    const auto back = ParseSaveFloat(FormatSaveFloat(f));
    ASSERT_TRUE(back.has_value()) << FormatSaveFloat(f);
    // Compares bits because == takes 0 and -0 as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << FormatSaveFloat(f);
  }
}

TEST(ParseSaveFloat, AcceptsEverySchemaForm) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1E+07", 1e7f}, {"1e7", 1e7f},  {"1.5E-3", 1.5e-3f}, {"-2.5", -2.5f},  {"+3", 3.0f},
      {".5", 0.5f},    {"5.", 5.0f},   {" 2.5\n", 2.5f},    {"0012", 12.0f},  {"INF", inf},
      {"+INF", inf},   {"-INF", -inf}, {"1E+39", inf},      {"-1E+39", -inf}, {"1e-50", 0.0f},
  };
  // Values out of range are accepted: 1E+39 becomes infinity and 1e-50 becomes 0.
  for (const auto& c : cases) {
    const auto v = ParseSaveFloat(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // Kept out of the table because NaN is not equal to itself.
  const auto nan = ParseSaveFloat("NaN");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(ParseSaveValues, RejectWhatTheirTypeDoesNotAllow) {
  for (const char* bad : {"", " ", "abc", "1,5", "0x10", "inf", "Infinity", "nan", "1e", "--1", "1.2.3", "1 2", "."})
    EXPECT_FALSE(ParseSaveFloat(bad).has_value()) << '"' << bad << '"';
  // Unlike a float, an int out of range such as 99999999999 is refused.
  for (const char* bad : {"", "1.0", "x", "99999999999", "+", "-", "1e3", "+-1"})
    EXPECT_FALSE(ParseSaveInt(bad).has_value()) << '"' << bad << '"';
  for (const char* bad : {"", "True", "yes", "2", "false1"})
    EXPECT_FALSE(ParseSaveBool(bad).has_value()) << '"' << bad << '"';
}

TEST(ParseSaveValues, ReadIntsAndBools) {
  EXPECT_EQ(ParseSaveInt("12"), 12);
  EXPECT_EQ(ParseSaveInt("-7"), -7);
  EXPECT_EQ(ParseSaveInt("+5"), 5);
  EXPECT_EQ(ParseSaveInt(" 42 "), 42);
  // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
  // have a wider type.
  EXPECT_EQ(ParseSaveInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseSaveBool("true"), true);
  EXPECT_EQ(ParseSaveBool("false"), false);
  EXPECT_EQ(ParseSaveBool("1"), true);
  EXPECT_EQ(ParseSaveBool("0"), false);
  EXPECT_EQ(ParseSaveBool(" true\n"), true);
}

}  // namespace
