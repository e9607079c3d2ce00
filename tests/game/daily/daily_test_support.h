#pragma once
// The real main menu with a weekday the test sets, adverts on demand and a network switch.

#include <memory>
#include <string>

#include "engine/service_fakes.h"
#include "game/progression/menu_test_support.h"

namespace dailytest {

class DailyMenuTest : public menutest::MenuSceneTest {
 protected:
  void SetUp() override {
    clock = engine.services.Own(std::make_unique<engine::FakeClock>(engine::DayOfWeek::Monday));
    engine.services.clock = clock;
    ads = engine.services.Own(std::make_unique<engine::FakeAdvertising>());
    engine.services.advertising = ads;
    network = engine.services.Own(std::make_unique<engine::FakeNetwork>());
    engine.services.network = network;
    MenuSceneTest::SetUp();
  }
  // Midnight: the clock reports the next weekday from now on.
  void SetDay(engine::DayOfWeek day) {
    clock->day = day;
    Frames(1);
  }
  // The `reward` events written since the last call, as "what amount source" lines.
  std::string Rewards() {
    std::string out;
    const std::string& lines = game::Events().lines;
    for (std::size_t at = lines.find("\"event\":\"reward\"", seen_); at != std::string::npos;
         at = lines.find("\"event\":\"reward\"", at + 1)) {
      auto field = [&](const std::string& key) {
        const auto from = lines.find("\"" + key + "\":", at) + key.size() + 3;
        const auto to = lines.find_first_of(",}", from);
        std::string v = lines.substr(from, to - from);
        if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
        return v;
      };
      out += field("what") + " " + field("amount") + " " + field("source") + "\n";
    }
    seen_ = lines.size();
    return out;
  }

  engine::FakeClock* clock = nullptr;
  engine::FakeAdvertising* ads = nullptr;
  engine::FakeNetwork* network = nullptr;

 private:
  std::size_t seen_ = 0;
};

}  // namespace dailytest
