#pragma once
// The version line: the release number, and the git revision when built from a checkout.

#include <string>

namespace app {

// "bubble-siege 0.1.0 (git 1a2b3c4d5e6f)", or without the bracket outside a checkout.
std::string VersionText();

}  // namespace app
