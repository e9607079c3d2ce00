#include "game/scenes/menu/game_info_page.h"

#include <string>

#include "engine/engine.h"
#include "game/bosses/boss_descriptions.h"
#include "game/state/dev_options.h"
#include "game/state/game_boss_met.h"

void GameInfoPage::OnEnable() {
  Refresh();
  const engine::ScrollView* view = scroll.Get();
  game::Events().Write(engine(), "game_info",
                       {{"colours", colours},
                        {"bosses", static_cast<int>(bosses.size())},
                        {"met", BossesMet()},
                        {"offset", view ? view->Offset() : 0.0f}});
}

void GameInfoPage::Update() { Refresh(); }

int GameInfoPage::BossesMet() const {
  int met = 0;
  for (const BossEntry& b : bosses) met += GameBossMet(b.index) ? 1 : 0;
  return met;
}

void GameInfoPage::Refresh() {
  for (const BossEntry& b : bosses) {
    const bool met = GameBossMet(b.index);
    if (engine::GameObject* o = b.look.Get()) o->SetActive(met);
    if (engine::GameObject* o = b.silhouette.Get()) o->SetActive(!met);
    const GameBossDescription d = GameBossDescriptionAt(b.index);
    if (engine::Label* l = b.name.Get()) l->SetText(met ? std::string(d.name) : "Not met yet");
    if (engine::Label* l = b.line.Get())
      l->SetText(met ? std::string(d.signature) : "Meet this boss in battle to see it here.");
  }
  for (const SkillEntry& s : skills)
    if (engine::Label* l = s.lines.Get()) l->SetText(GameInfoSkillLines(s.skill));
}
