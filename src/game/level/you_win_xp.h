#pragma once
// YouWinXp: the XP line of the win screen; pays the level's XP once.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class YouWinXp : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> xpWinText;
  int number = 0;

  void Update() override;
};
