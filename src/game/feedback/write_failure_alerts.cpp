#include "game/feedback/write_failure_alerts.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/alert_texts.h"
#include "game/feedback/game_alerts.h"

namespace game {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMessages{{
    {"save", alert_texts::kSaveNotWritten},
    {"board", alert_texts::kBoardNotWritten},
    {"screenshot", alert_texts::kScreenshotNotWritten},
    {"preferences", alert_texts::kPreferencesNotWritten},
}};
}  // namespace

void ShowWriteFailures(engine::Engine& engine) {
  engine.services.onWriteFailed = [&engine](std::string_view what, std::string_view) {
    std::string_view message = alert_texts::kSaveNotWritten;
    for (const auto& [kind, text] : kMessages)
      if (kind == what) message = text;
    Events().Write(engine, "write_failed", {{"what", what}});
    GameAlerts::ShowOrHold(std::string(message));
  };
}

}  // namespace game
