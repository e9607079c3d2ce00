#pragma once
// The page's hint to turn a phone held sideways (turn_hint.js): the game hears of each turn once.

namespace platform {

// Whether the phone was turned sideways since the last call.
bool TakePhoneTurnedSideways();

}  // namespace platform
