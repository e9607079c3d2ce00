#pragma once
// The online board's proof of a win: a replay's bytes, played headless with the game's own engine
// from its starting values, either show the first win of the slot its game was due to pass next,
// or say why not.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/replay/start_progress.h"

namespace engine {
class Engine;
}

namespace game {

struct WinVerdict {
  enum class Kind {
    FirstWin,    // proved
    Unreadable,  // not a whole replay of this format and game version
    NotALevel,   // a replay, but not of a level battle
    Impossible,  // starting values no real game could have
    NotAWin,     // played to its end without a first win
    OutOfStep,   // asked something its recording never answered
  };
  Kind kind = Kind::Unreadable;
  std::string why;  // one line, for the player
  StartProgress start;
  std::uint64_t frames = 0;  // frames played
  // A first win's battle up to the win, in the replay format without what the file may vary:
  // the same bytes whichever file, take or copy it came in, so a battle counts once.
  std::string battle;
};

// Uses the process's records from their launch values on and leaves them changed, so a server
// runs it in a process of its own. The battle's save manager may write only into
// `scratchFolder`; nothing in the replay names a file. `registerScenes` is game::RegisterScenes,
// which this layer cannot name (the scenes include the replays).
WinVerdict JudgeWinReplay(std::string_view bytes, const std::string& scratchFolder,
                          void (*registerScenes)(engine::Engine&));

}  // namespace game
