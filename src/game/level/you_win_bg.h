#pragma once
// YouWinBg: the level timer. Counts whole seconds of play, shows them as "37/100", stores the
// time when the win screen opens and doubles the bubbles' speed past the 100-second mark.

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"
#include "game/state/level_run.h"

// "<seconds>/100".
std::string TimerText(int seconds);

class YouWinBg : public engine::Behaviour {
 public:
  static inline int& gameTimer = LevelRun.gameTimer;

  engine::Handle<engine::GameObject> timer;
  engine::Handle<engine::Label> timeLevelFinishText;
  int number = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Sequence CountSeconds();
};
