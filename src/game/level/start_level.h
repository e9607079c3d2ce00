#pragma once
// StartLevel: the play binding of the level buttons; loads the battle scene if the slot is open.

#include "engine/behaviour.h"

class StartLevel : public engine::Behaviour {
 public:
  void PlayGameLevel1() { PlayGameLevel(1); }
  void PlayGameLevel2() { PlayGameLevel(2); }
  void PlayGameLevel3() { PlayGameLevel(3); }
  void PlayGameLevel4() { PlayGameLevel(4); }
  void PlayGameLevel5() { PlayGameLevel(5); }
  void PlayGameLevel6() { PlayGameLevel(6); }
  void PlayGameLevel7() { PlayGameLevel(7); }
  void PlayGameLevel8() { PlayGameLevel(8); }

  // Slot 1 is always open; slot N once slot N-1 is passed. A locked slot only complains, and only
  // with sound on.
  void PlayGameLevel(int slot);
};
