/*
 * Joins build-time strings into one line, leaving out the bracket for an empty revision.
 */
#include "app/version.h"

#include "build_info.h"

namespace app {

std::string VersionText() {
  std::string text = "bubble-siege " BS_VERSION;
  const std::string revision = BS_REVISION;
  if (!revision.empty()) text += " (git " + revision + ")";
  return text;
}

}  // namespace app
