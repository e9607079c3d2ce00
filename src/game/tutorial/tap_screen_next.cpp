#include "game/tutorial/tap_screen_next.h"

#include <array>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/tutorial/how_to_play_level_x.h"

namespace {
constexpr std::array kPresses{&HowToPlayLevelX::Press01, &HowToPlayLevelX::Press02, &HowToPlayLevelX::Press03,
                              &HowToPlayLevelX::Press04, &HowToPlayLevelX::Press05, &HowToPlayLevelX::Press06,
                              &HowToPlayLevelX::Press07, &HowToPlayLevelX::Press08};
}  // namespace

void TapScreenNext::NextStep() {
  timesTapedSc += 1;
  if (timesTapedSc < 1 || timesTapedSc > static_cast<int>(kPresses.size())) return;
  game::Events().Write(engine(), "tutorial", {{"stage", timesTapedSc}});
  // The count starts at one and the table at zero: tap 3 runs kPresses[2], Press03.
  if (HowToPlayLevelX* director = HowToPlayLevelX::instace.Get())
    (director->*kPresses[static_cast<std::size_t>(timesTapedSc - 1)])();
}
