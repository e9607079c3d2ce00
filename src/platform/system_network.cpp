#include "platform/system_network.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <array>
#include <string_view>

namespace platform {

namespace {
bool IsModem(std::string_view name) {
  constexpr std::array<std::string_view, 4> kModemPrefixes{"wwan", "rmnet", "ppp", "ccmni"};
  for (std::string_view p : kModemPrefixes)
    if (name.starts_with(p)) return true;
  return false;
}
}  // namespace

engine::NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces) {
  bool carrier = false;
  for (const auto& i : interfaces) {
    if (!i.up || i.loopback || !i.hasAddress) continue;
    if (!IsModem(i.name)) return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? engine::NetworkReachability::ReachableViaCarrierDataNetwork : engine::NetworkReachability::NotReachable;
}

#ifdef __EMSCRIPTEN__
// A page cannot see the interfaces; the browser only tells whether it is on line.
std::vector<NetworkInterfaceInfo> SystemNetwork::ListInterfaces() {
  if (!EM_ASM_INT({ return navigator.onLine ? 1 : 0; })) return {};
  return {{"browser", true, false, true}};
}
#else
std::vector<NetworkInterfaceInfo> SystemNetwork::ListInterfaces() {
  std::vector<NetworkInterfaceInfo> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    const int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    out.push_back({a->ifa_name, (a->ifa_flags & IFF_UP) != 0, (a->ifa_flags & IFF_LOOPBACK) != 0,
                   family == AF_INET || family == AF_INET6});
  }
  freeifaddrs(list);
  return out;
}
#endif

engine::NetworkReachability SystemNetwork::Reachability() const {
  const auto now = std::chrono::steady_clock::now();
  if (!read_ || now - readAt_ >= std::chrono::seconds(1)) {
    cached_ = ClassifyInterfaces(ListInterfaces());
    readAt_ = now;
    read_ = true;
  }
  return cached_;
}

}  // namespace platform
