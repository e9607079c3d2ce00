#pragma once
// The device's local clock: today's weekday from the local time zone.

#include "engine/services.h"

namespace engine {

class SystemClock : public IClock {
 public:
  DayOfWeek Today() const override;
};

}  // namespace engine
