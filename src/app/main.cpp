// Entry point of the game executable.

#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "app/version.h"

int main(int argc, char** argv) {
  // Skips argv[0], the program name.
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  // Errors come before help and version, so "--help --bogus" prints the usage to stderr and exits
  // with 2, while a plain "--help" exits with 0.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "bubble-siege: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s\n", app::VersionText().c_str());
    return 0;
  }
  return app::RunGame(parsed.options);
}
