#include "platform/system_clock.h"

#include <ctime>

namespace platform {

engine::DayOfWeek SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return engine::DayOfWeek::Monday;
  return static_cast<engine::DayOfWeek>(local.tm_wday);
}

}  // namespace platform
