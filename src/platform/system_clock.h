#pragma once
// The device's local clock: today's weekday from the local time zone.

#include "engine/services.h"

namespace platform {

class SystemClock : public engine::IClock {
 public:
  engine::DayOfWeek Today() const override;
};

}  // namespace platform
