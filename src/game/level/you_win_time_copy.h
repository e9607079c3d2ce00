#pragma once
// YouWinTimeCopy: the level time on the win screen, written once when the screen opens.

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/widgets.h"

class YouWinTimeCopy : public engine::Behaviour {
 public:
  engine::Handle<engine::Label> timeLevelFinishTextCopy;

  void Update() override;

 private:
  bool shown_ = false;
};
