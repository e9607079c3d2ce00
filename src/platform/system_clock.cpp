/*
 * Converts the current time to a local weekday; the cast relies on DayOfWeek counting from Sunday
 * as 0, like tm_wday.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace engine {

DayOfWeek SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return DayOfWeek::Monday;
  return static_cast<DayOfWeek>(local.tm_wday);
}

}  // namespace engine
