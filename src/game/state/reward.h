#pragma once
// Paying the player: adds coins, gemstones, stars or XP and writes the `reward` event, so every
// payment can be followed in the event log.

#include <string_view>

namespace engine {
class Engine;
}

enum class Reward { Coins, Gemstones, Stars, Xp };

// `source` is what paid: "login", "quest", "advert", "census" or "level".
void Pay(engine::Engine& engine, Reward what, double amount, std::string_view source);
