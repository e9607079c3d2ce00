// The size a label is drawn at: its own while every line fits, else the largest that fits; a
// paragraph keeps its size and wraps instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/ui/text_fit.h"
#include "engine/ui/widgets.h"

namespace {

// Every letter half the font size wide.
struct HalfWidthLetters : engine::TextMeasure {
  float LineWidth(std::string_view text, int px, bool) override {
    std::size_t widest = 0, line = 0;
    for (char c : text) {
      line = c == '\n' ? 0 : line + 1;
      widest = std::max(widest, line);
    }
    return static_cast<float>(widest) * static_cast<float>(px) * 0.5f;
  }
};

TEST(TextFit, ALineTooWideIsDrawnAsLargeAsStillFitsAndAParagraphKeepsItsSize) {
  const struct {
    const char* text;
    float boxWidth;
    bool wrap;
    int drawn;
  } cases[] = {
      {"1000000", 400, false, 100},        // 350 wide at 100: fits
      {"1000000", 210, false, 60},         // 7 letters in 210
      {"12\n1000000", 210, false, 60},     // the widest line decides
      {"1000000", 1, false, 1},            // never below one pixel
      {"a long paragraph", 100, true, 100},
  };
  HalfWidthLetters measure;
  for (const auto& c : cases) {
    engine::Label label(c.text);
    label.fontSize = 100;
    label.size = {c.boxWidth, 200};
    label.wrap = c.wrap;
    EXPECT_EQ(engine::FittedPixelSize(label, measure), c.drawn) << c.text << " in " << c.boxWidth;
  }
}

}  // namespace
