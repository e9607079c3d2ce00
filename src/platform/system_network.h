#pragma once
// Network reachability read from the machine's interfaces.

#include <chrono>
#include <string>
#include <vector>

#include "engine/services.h"

namespace platform {

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

// A non-loopback interface that is up and has an address is a local network; mobile
// modem interfaces (wwan, rmnet, ppp, ccmni) count as carrier data when nothing else is.
engine::NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces);

// Reads the interfaces at most once a second: the game asks every frame.
class SystemNetwork : public engine::INetwork {
 public:
  engine::NetworkReachability Reachability() const override;
  static std::vector<NetworkInterfaceInfo> ListInterfaces();

 private:
  mutable engine::NetworkReachability cached_ = engine::NetworkReachability::NotReachable;
  mutable std::chrono::steady_clock::time_point readAt_{};
  mutable bool read_ = false;
};

}  // namespace platform
