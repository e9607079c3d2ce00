#pragma once
// The device services of one run: the data folder, clock, network, adverts and game services.

#include <string>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

// --data-dir, else the per-user data folder; created when missing. Empty, with `error` set,
// when it cannot be created.
std::string PrepareDataFolder(const Options& options, std::string& error);

// The system clock (a fixed weekday with --weekday) and network, the local advertising service (forced by --ads) and the local
// game services, and the data folder (the save manager reads it from the services).
void InstallServices(engine::Engine& engine, const Options& options, const std::string& dataDirectory);

}  // namespace app
