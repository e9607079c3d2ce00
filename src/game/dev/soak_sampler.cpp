#include "game/dev/soak_sampler.h"

#include "engine/engine.h"
#include "game/state/dev_options.h"
#include "platform/system_memory.h"

void SoakSampler::Awake() { gameObject().dontDestroyOnLoad = true; }

void SoakSampler::Start() { StartSequence(Count()); }

engine::Sequence SoakSampler::Count() {
  while (true) {
    co_await engine::Wait(kPeriodSeconds);
    game::Events().Write(engine(), "soak_sample",
                         {{"objects", static_cast<std::uint64_t>(engine().ObjectCount())},
                          {"rss_kb", platform::ResidentMemoryKb()}});
  }
}
