/*
 * Writes the engine's object count and the process's resident memory to the event log at a fixed
 * period, for as long as its object lives.
 */
#include "game/player/campaign_census.h"

#include "engine/engine.h"
#include "game/dev_options.h"
#include "platform/system_memory.h"

// Without this the count would end with the scene it began in.
void CampaignCensus::Awake() { gameObject().dontDestroyOnLoad = true; }

void CampaignCensus::Start() { StartSequence(Count()); }

engine::Sequence CampaignCensus::Count() {
  while (true) {
    co_await engine::Wait(kPeriodSeconds);
    game::Events().Write(engine(), "census",
                         {{"objects", static_cast<std::uint64_t>(engine().ObjectCount())},
                          {"rss_kb", engine::ResidentMemoryKb()}});
  }
}
