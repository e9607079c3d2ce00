#pragma once
// SaveDamageNotice: on the alert banner; the first banner of a run tells the player when the
// save did not read at start-up, and whether an earlier save was loaded in its place.

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

class SaveDamageNotice : public engine::Behaviour {
 public:
  static inline bool toldThisRun = false;
  void Start() override;
};

inline const StaticsReset kSaveDamageNoticeReset{[] { SaveDamageNotice::toldThisRun = false; }};
