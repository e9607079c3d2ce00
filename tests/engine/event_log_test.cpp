#include "engine/event_log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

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
