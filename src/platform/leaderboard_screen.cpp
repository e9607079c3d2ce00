#include "platform/leaderboard_screen.h"

#include "engine/engine.h"
#include "engine/ui/overlay_panel.h"
#include "engine/ui/widget_builders.h"
#include "engine/ui/widgets.h"

namespace platform {

engine::GameObject& ShowLeaderboardScreen(engine::Engine& engine, const std::vector<LeaderboardRow>& rows, std::function<void()> onClose) {
  using namespace engine;
  constexpr Color kText{235, 240, 255, 255};
  constexpr int kBack = kOverlayLayer + 1, kFront = kOverlayLayer + 2;
  GameObject& root = OverlayPanel::Create(engine, "LeaderboardScreen", {8, 10, 28, 235});
  AddImageObject(root, "LeaderboardCard", {0, 0}, {900, 1500}, {34, 44, 92, 255}, kBack);
  AddLabelObject(root, "LeaderboardTitle", "Leaderboard", {0, 640}, 80, kFront, {255, 214, 92, 255}, true);
  if (rows.empty()) AddLabelObject(root, "LeaderboardEmpty", "No scores yet", {0, 300}, 52, kFront, kText);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float y = 480.0f - 105.0f * static_cast<float>(i);
    const Color c = rows[i].mine ? Color{120, 220, 255, 255} : kText;
    const std::string row = std::to_string(rows[i].rank) + ".  " + rows[i].name + "   " + std::to_string(rows[i].value);
    AddLabelObject(root, "LeaderboardRow", row, {0, y}, 50, kFront, c, i == 0);
  }
  Button& close = AddButtonObject(root, "LeaderboardClose", "Close", {0, -640}, {420, 130}, {200, 60, 80, 255}, kBack, kText);
  close.AddListener(std::move(onClose));
  return root;
}

}  // namespace platform
