#if BS_HAVE_SDL

#include "platform/sdl/font_files.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(FontFiles, DejaVuSansAndItsBoldFaceWhenInstalled) {
  std::string error;
  const auto fonts = platform::FindFontFiles(error);
  ASSERT_TRUE(fonts) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(fonts->regular)) << fonts->regular;
  EXPECT_TRUE(std::filesystem::is_regular_file(fonts->bold)) << fonts->bold;
  // The test machines install fonts-dejavu-core.
  EXPECT_EQ(std::filesystem::path(fonts->regular).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(std::filesystem::path(fonts->bold).filename(), "DejaVuSans-Bold.ttf");
}

TEST(FontFiles, NoFontsIsOneClearLine) {
  FcConfig* empty = FcConfigCreate();
  ASSERT_NE(empty, nullptr);
  std::string error;
  EXPECT_FALSE(platform::FindFontFiles(empty, error));
  FcConfigDestroy(empty);
  EXPECT_NE(error.find("font"), std::string::npos);
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace

#endif
