#include "game/state/process_statics.h"

#include <vector>

namespace {

// Function-local so registrations from other files' static initialisers never see it unbuilt.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

StaticsReset::StaticsReset(void (*fn)()) { Resets().push_back(fn); }

void ResetProcessStatics() {
  for (auto* fn : Resets()) fn();
}
