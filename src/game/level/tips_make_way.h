#pragma once
// TipsMakeWay: on the battle's tip line. While the boss fight's panel is up, the line and its
// shade are not drawn, so a boss at its top patrol corner stays in sight; the tips go on
// changing underneath as always.

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class TipsMakeWay : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> bossPanel;
  void LateUpdate() override;
};
