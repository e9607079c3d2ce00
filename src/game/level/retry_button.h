#pragma once
// RetryButton: plays the same slot again from the lose screen.

#include "engine/behaviour.h"

class RetryButton : public engine::Behaviour {
 public:
  // Clears the per-level state and reloads the battle scene; the slot and its number stay.
  void RetryB();
};
