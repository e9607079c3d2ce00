#pragma once
// GameInfoPage: keeps the Game info page true while it is open (boss entries unlock once met,
// skill durations follow the upgrades) and tells the event log what the player sees.

#include <cstddef>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/scenes/menu/game_info_texts.h"

class GameInfoPage : public engine::Behaviour {
 public:
  struct BossEntry {
    std::size_t index;  // in the boss table
    engine::Handle<engine::GameObject> look;
    engine::Handle<engine::GameObject> silhouette;
    engine::Handle<engine::Label> name;
    engine::Handle<engine::Label> line;
  };
  struct SkillEntry {
    GameInfoSkill skill;
    engine::Handle<engine::Label> lines;
  };
  int colours = 0;
  std::vector<BossEntry> bosses;
  std::vector<SkillEntry> skills;
  engine::Handle<engine::ScrollView> scroll;

  void OnEnable() override;
  void Update() override;
  void Refresh();
  int BossesMet() const;
};
