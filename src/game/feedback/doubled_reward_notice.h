#pragma once
// DoubledRewardNotice: on the home screen's alert banner. After the x2 advert of a won level the
// game goes back to the home screen, which tells how much the advert added.

#include <string>

#include "engine/behaviour.h"
#include "game/state/process_statics.h"

// What the advert added to a won level's pay.
struct DoubledWin {
  bool pending = false;
  double coins = 0;
  double xp = 0;
};

class DoubledRewardNotice : public engine::Behaviour {
 public:
  // Kept from the payment in the battle to the next home screen.
  static inline DoubledWin doubledWin;
  static void Post(double coins, double xp);
  static std::string Message(const DoubledWin& d);
  void Start() override;
};

inline const StaticsReset kDoubledRewardNoticeReset{[] { DoubledRewardNotice::doubledWin = {}; }};
