#pragma once
// ReplaysPage: the main menu's list of kept replays (slot, result, score, length, date), ten to
// a page, newest first; a tap plays one. A replay that is refused says why in the alert banner.

#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/replay/replay_library.h"
#include "game/state/process_statics.h"

class ReplaysPage : public engine::Behaviour {
 public:
  static constexpr int kRows = 10;
  // Plays a checked replay file; false, with a reason, when it cannot start. The app sets it
  // (a replay runs in a process of its own, so it can never touch the progress of this one).
  static inline std::function<bool(const std::string& path, std::string& why)> launch;

  std::vector<engine::Handle<engine::GameObject>> rowButtons;
  std::vector<engine::Handle<engine::Label>> rows;  // the text on each row button
  engine::Handle<engine::Label> emptyText;
  engine::Handle<engine::GameObject> olderButton, newerButton;

  // The list is read again each time the page opens.
  void OnEnable() override;
  void PlayRow(int row);
  void Older();
  void Newer();

  // "Slot 3   won   4,521   1:23   2026-12-24 17:11"
  static std::string RowText(const game::ReplayEntry& entry);

 private:
  void Show();
  std::vector<game::ReplayEntry> entries_;
  int first_ = 0;
};

inline const StaticsReset kReplaysPageReset{[] { ReplaysPage::launch = nullptr; }};
