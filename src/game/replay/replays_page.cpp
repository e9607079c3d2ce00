#include "game/replay/replays_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "game/feedback/game_alerts.h"

std::string ReplaysPage::RowText(const game::ReplayEntry& entry) {
  const engine::Replay& r = entry.replay;
  const long long seconds = std::llround(entry.seconds);
  const std::time_t t = static_cast<std::time_t>(r.recordedAt);
  std::tm tm{};
  localtime_r(&t, &tm);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &tm);
  char buf[160];
  // Two lines, so a long title or score never has to shrink: what happened, then when.
  std::snprintf(buf, sizeof buf, "%s   %s   %lld   %lld:%02lld\n%s%s", r.title.c_str(), r.result.c_str(), r.score,
                seconds / 60, seconds % 60, date, r.cut ? "   cut" : "");
  return buf;
}

void ReplaysPage::OnEnable() {
  entries_ = game::ListReplays(engine().services.dataDirectory);
  first_ = 0;
  Show();
}

void ReplaysPage::Show() {
  for (int i = 0; i < kRows; ++i) {
    engine::Label* label = rows[static_cast<std::size_t>(i)].Get();
    engine::GameObject* button = rowButtons[static_cast<std::size_t>(i)].Get();
    if (!label || !button) continue;
    const int index = first_ + i;
    const bool used = index < static_cast<int>(entries_.size());
    button->SetActive(used);
    if (!used) continue;
    const game::ReplayEntry& e = entries_[static_cast<std::size_t>(index)];
    label->SetText(e.readable ? RowText(e) : e.olderFormat ? "Replay of an earlier version" : "Unreadable replay");
  }
  if (engine::Label* l = emptyText.Get()) l->gameObject().SetActive(entries_.empty());
  if (engine::GameObject* o = olderButton.Get()) o->SetActive(first_ + kRows < static_cast<int>(entries_.size()));
  if (engine::GameObject* o = newerButton.Get()) o->SetActive(first_ > 0);
}

void ReplaysPage::Older() {
  if (first_ + kRows < static_cast<int>(entries_.size())) first_ += kRows;
  Show();
}

void ReplaysPage::Newer() {
  first_ = std::max(0, first_ - kRows);
  Show();
}

void ReplaysPage::PlayRow(int row) {
  const int index = first_ + row;
  if (row < 0 || index >= static_cast<int>(entries_.size())) return;
  const std::string& path = entries_[static_cast<std::size_t>(index)].path;
  // Checked again now: the file may have changed since the list was read.
  engine::Replay replay;
  std::string why;
  bool ok = game::LoadReplay(path, replay, why);
  if (ok && !launch) {
    ok = false;
    why = "this run cannot open a replay window";
  }
  if (ok) ok = launch(path, why);
  game::Events().Write(engine(), "replay_chosen", {{"playing", ok}});
  if (!ok)
    if (GameAlerts* alerts = GameAlerts::instance.Get()) alerts->MainAlertBody("This replay cannot be played: " + why);
}
