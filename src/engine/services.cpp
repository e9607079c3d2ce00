#include "engine/services.h"

#include "engine/audio.h"

namespace engine {

namespace {
class NullClock : public IClock {
 public:
  // A fixed day keeps runs without a real clock repeatable.
  DayOfWeek Today() const override { return DayOfWeek::Monday; }
};
class NullNetwork : public INetwork {
 public:
  NetworkReachability Reachability() const override { return NetworkReachability::NotReachable; }
};
class NullVibration : public IVibration {
 public:
  void Vibrate() override {}
};
class NullAdvertising : public IAdvertising {
 public:
  void AddListener(IAdvertisingListener*) override {}
  void RemoveListener(IAdvertisingListener*) override {}
  void Initialize(const std::string&, bool) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
};
}  // namespace

// Own holds each object for the life of this Services, so replacing a pointer later does not
// destroy the null object behind it.
Services::Services() {
  audio = Own(std::make_unique<NullAudioDevice>());
  clock = Own(std::make_unique<NullClock>());
  network = Own(std::make_unique<NullNetwork>());
  vibration = Own(std::make_unique<NullVibration>());
  advertising = Own(std::make_unique<NullAdvertising>());
  gameServices = Own(std::make_unique<NullGameServices>());
}

}  // namespace engine
