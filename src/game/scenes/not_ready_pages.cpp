/*
 * Gives the leaderboard and tutorial pages the same body: one caption-coloured label, a layer
 * above the panel so that the panel does not cover it.
 */
#include "game/scenes/menu_pages.h"

namespace game {

namespace {

void BuildNotReadyPage(engine::GameObject& page) {
  engine::Label& l = engine::AddLabelObject(page, "NotReady", "This page is not ready yet.", {0, 100}, 52,
                                            menu_layout::kPageLayer + 1, menu_layout::kCaptionColor);
  l.size = {900, 90};
}

}  // namespace

void BuildLeaderboardPage(engine::Engine&, engine::GameObject& page) { BuildNotReadyPage(page); }
void BuildTutorialPage(engine::Engine&, engine::GameObject& page) { BuildNotReadyPage(page); }

}  // namespace game
