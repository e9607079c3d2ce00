// The event log's line format: numbers as the balancing scripts read them, text escaped, and
// texts made inside the call still whole when the line is written.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/event_log.h"

namespace {

TEST(EventLog, WritesNumbersWithAtMostSixDecimalsAndNoTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-3, "-3"},
      {76.1000041, "76.100004"},
      {1.0 / 60, "0.016667"},
      {2.5, "2.5"},
      {-0.125, "-0.125"},
      {0.0000004, "0"},             // below the sixth decimal
      {0.9999996, "1"},             // rounds up to a whole number
      {1e15, "1000000000000000"},  // whole, but written through the decimal path
      {1e20, "100000000000000000000"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::EventLog::FormatNumber(c.value), c.text) << c.value;
}

TEST(EventLog, OneLinePerEventWithItsFieldsInOrder) {
  engine::Engine engine;
  engine.time.frameCount = 12;
  engine.time.time = 0.2;
  engine::EventLog log;
  log.keepLines = true;
  log.Write(engine, "bubble_died", {{"tag", "a\"b\\c\n"}, {"x", 1.5f}, {"n", 3}, {"won", true}, {"by", engine::EventLog::Null{}}});
  log.Write(engine, "level_won");
  EXPECT_EQ(log.lines,
            "{\"frame\":12,\"time\":0.2,\"event\":\"bubble_died\",\"tag\":\"a\\\"b\\\\c\\n\",\"x\":1.5,\"n\":3,"
            "\"won\":true,\"by\":null}\n"
            "{\"frame\":12,\"time\":0.2,\"event\":\"level_won\"}\n");
}

// Texts are kept as views until the line is written: ones made inside the call must still be
// whole when written, and a closed log writes nothing.
TEST(EventLog, TextFieldsMadeInTheCallAreWrittenWhole) {
  engine::Engine e;
  engine::EventLog log;
  const std::string kept = "kept \"quoted\"";
  log.Write(e, "closed", {{"made", std::string(40, 'x')}});
  EXPECT_TRUE(log.lines.empty());
  log.keepLines = true;
  log.Write(e, "texts",
            {{"made", std::to_string(1234567) + " long enough to leave the small buffer"},
             {"kept", kept},
             {"literal", "a"},
             {"number", 3}});
  EXPECT_EQ(log.lines,
            "{\"frame\":0,\"time\":0,\"event\":\"texts\",\"made\":\"1234567 long enough to leave the small buffer\","
            "\"kept\":\"kept \\\"quoted\\\"\",\"literal\":\"a\",\"number\":3}\n");
}

}  // namespace

namespace {

// A full disk is noticed at the line it cuts off, not silently at the end of the run.
TEST(EventLog, ALineThatCannotBeWrittenFailsTheLog) {
  engine::Engine e;
  engine::EventLog log;
  ASSERT_TRUE(log.Open("/dev/full"));
  log.Write(e, "first");
  EXPECT_TRUE(log.Failed());
  EXPECT_FALSE(log.IsOpen());
  log.Write(e, "second");  // nothing to write to, and no second message
  log.Close();
  EXPECT_TRUE(log.Failed());
}

}  // namespace
