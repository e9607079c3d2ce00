#pragma once
// DestroyLightningRedLine: on boss 05's red warning lines and lightning rays; they go at the
// boss's defeat (the boss removes them itself otherwise).

#include "engine/behaviour.h"
#include "engine/object_template.h"

class DestroyLightningRedLine : public engine::Behaviour {
 public:
  void Update() override;
};

// Reach of a ray from the boss: across the whole field from any point of it.
inline constexpr float kLightningRayLength = 24;

// The red warning line: thin and harmless.
engine::Template RedLine05Template();
// The lightning ray: bright, tagged "lightning" (it freezes the ship).
engine::Template Lightning05Template();
