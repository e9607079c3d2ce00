#include <gtest/gtest.h>

#include <string>

#include "platform/system_clock.h"
#include "platform/system_network.h"

namespace {

using engine::NetworkReachability;
using Ifs = std::vector<platform::NetworkInterfaceInfo>;

struct NetworkCase {
  // Has to be unique and made of letters, digits or underscores, as googletest requires of
  // parameter names.
  const char* what;  // also the test's name
  Ifs interfaces;
  NetworkReachability expected;
};

class Reachability : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(Reachability, FollowsTheInterfacesThatAreUpWithAnAddress) {
  EXPECT_EQ(platform::ClassifyInterfaces(GetParam().interfaces), GetParam().expected);
}

// The three flags after an interface's name are up, loopback and has an address. Loopback never
// counts, and a local network wins over a modem even when the modem is listed first.
INSTANTIATE_TEST_SUITE_P(
    Machines, Reachability,
    ::testing::Values(
        NetworkCase{"Nothing", {}, NetworkReachability::NotReachable},
        NetworkCase{"LoopbackOnly", {{"lo", true, true, true}}, NetworkReachability::NotReachable},
        NetworkCase{"CableUnplugged", {{"lo", true, true, true}, {"eth0", false, false, true}},
                    NetworkReachability::NotReachable},
        NetworkCase{"UpWithoutAnAddress", {{"wlan0", true, false, false}}, NetworkReachability::NotReachable},
        NetworkCase{"Wifi", {{"lo", true, true, true}, {"wlan0", true, false, true}},
                    NetworkReachability::ReachableViaLocalAreaNetwork},
        NetworkCase{"Modem", {{"rmnet0", true, false, true}}, NetworkReachability::ReachableViaCarrierDataNetwork},
        NetworkCase{"ModemAndWifi", {{"wwan0", true, false, true}, {"wlan0", true, false, true}},
                    NetworkReachability::ReachableViaLocalAreaNetwork}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SystemServices, AnswerOnThisMachine) {
  const int day = static_cast<int>(platform::SystemClock().Today());
  EXPECT_GE(day, 0);
  EXPECT_LE(day, 6);
  // Whatever this machine has, asking twice in a row gives the same answer.
  platform::SystemNetwork net;
  EXPECT_EQ(net.Reachability(), net.Reachability());
}

}  // namespace
