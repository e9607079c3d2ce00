#pragma once
// What a menu press tells the player: a message on the alert banner, and for a refusal the
// denied sound and a `denied` event as well.

#include <string_view>

namespace engine {
class Engine;
}

void ShowMenuAlert(std::string_view message);
void RefusePress(engine::Engine& engine, std::string_view message);
