#include "app/platform_services.h"

#include <memory>

#include "engine/engine.h"
#include "engine/service_fakes.h"
#include "platform/file_io.h"
#include "platform/local_advertising.h"
#include "platform/local_game_services.h"
#include "platform/online_game_services.h"
#include "platform/system_clock.h"
#include "platform/system_network.h"

#if BS_HAVE_SDL
#include <SDL.h>
#endif

namespace app {

namespace {
constexpr const char* kAppName = "BubbleSiege";
}  // namespace

std::string PrepareDataFolder(const Options& options, std::string& error) {
  std::string dir = options.dataDir;
  if (dir.empty()) {
#if BS_HAVE_SDL
    // Creates the folder itself (mode 0700).
    if (char* pref = SDL_GetPrefPath(kAppName, kAppName)) {
      dir = pref;
      SDL_free(pref);
    }
#endif
    if (dir.empty()) dir = platform::DefaultDataFolder(kAppName);
    if (dir.empty()) {
      error = "no home folder to keep the save in; pass --data-dir DIR";
      return {};
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (!platform::MakeDirectories(dir, &error)) return {};
  return dir;
}

void InstallServices(engine::Engine& engine, const Options& options, const std::string& dataDirectory) {
  engine::Services& s = engine.services;
  s.dataDirectory = dataDirectory;
  if (options.weekday)
    s.clock = s.Own(std::make_unique<engine::FakeClock>(*options.weekday));
  else
    s.clock = s.Own(std::make_unique<platform::SystemClock>());
  s.network = s.Own(std::make_unique<platform::SystemNetwork>());

  auto* advertising = s.Own(std::make_unique<platform::LocalAdvertising>(engine));
  if (options.ads == "ready") advertising->availability = platform::LocalAdvertising::Availability::AlwaysReady;
  if (options.ads == "none") advertising->availability = platform::LocalAdvertising::Availability::NeverReady;
  s.advertising = advertising;

  if (options.server.empty()) {
    s.gameServices = s.Own(std::make_unique<platform::LocalGameServices>(engine, dataDirectory));
    return;
  }
  auto online = std::make_unique<platform::OnlineGameServices>(engine, options.server, dataDirectory,
                                                             platform::MakeHttpTransport());
  online->waitForAnswers = options.headless;
  s.gameServices = s.Own(std::move(online));
}

}  // namespace app
