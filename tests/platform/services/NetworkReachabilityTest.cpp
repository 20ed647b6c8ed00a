/*
 * Feeds hand-written routing tables to NetworkReachability::FromRouteTables and checks the kind of
 * connection it derives. The tables are strings laid out like the Linux kernel's IPv4 and IPv6
 * route listings, so the result does not depend on the machine's own network. Two helpers build
 * single lines, kCases joins them with the expected answer, and one test walks the rows.
 */
#include "platform/services/NetworkReachability.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

const std::string kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// The flags are hexadecimal and their lowest bit means that the route is up: "0003" counts, "0002"
// does not.
std::string Ipv4Route(const std::string& iface, const std::string& destination, const std::string& flags) {
    return iface + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t100\t00000000\t0\t0\t0\n";
}

// Here the interface name ends the line, while in the IPv4 table it comes first.
std::string Ipv6Route(const std::string& iface, const std::string& flags) {
    return "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
           "fe800000000000000000000000000001 00000400 00000001 00000000 " +
           flags + " " + iface + "\n";
}

struct RouteCase {
    const char* label;
    std::string ipv4;
    std::string ipv6;
    Reachability expected;
};

// A loopback route does not count even when it is up, and a local network wins over mobile data
// although its line comes second.
const RouteCase kCases[] = {
    {"nothing readable", "", "", Reachability::NotReachable},
    {"header only", kIpv4Header, "", Reachability::NotReachable},
    {"loopback routes only", kIpv4Header + Ipv4Route("lo", "0000007F", "0001"), Ipv6Route("lo", "00200001"),
     Reachability::NotReachable},
    {"default route on ethernet", kIpv4Header + Ipv4Route("eth0", "00000000", "0003"), "",
     Reachability::ReachableViaLocalAreaNetwork},
    {"a local subnet route is enough", kIpv4Header + Ipv4Route("wlp2s0", "0001A8C0", "0001"), "",
     Reachability::ReachableViaLocalAreaNetwork},
    {"a route that is not up", kIpv4Header + Ipv4Route("eth0", "00000000", "0002"), "",
     Reachability::NotReachable},
    {"mobile data", kIpv4Header + Ipv4Route("wwan0", "00000000", "0003"), "",
     Reachability::ReachableViaCarrierDataNetwork},
    {"wifi beats mobile data",
     kIpv4Header + Ipv4Route("wwan0", "00000000", "0003") + Ipv4Route("wlan0", "00000000", "0003"), "",
     Reachability::ReachableViaLocalAreaNetwork},
    {"IPv6 only network", kIpv4Header, Ipv6Route("lo", "00200001") + Ipv6Route("enp3s0", "00450003"),
     Reachability::ReachableViaLocalAreaNetwork},
    {"damaged lines are skipped", kIpv4Header + "eth0 garbage\n" + Ipv4Route("eth1", "00000000", "zz"),
     "short line\n", Reachability::NotReachable},
};

TEST(NetworkReachabilityTest, RouteTablesGiveReachability) {
    for (const RouteCase& row : kCases) {
        EXPECT_EQ(NetworkReachability::FromRouteTables(row.ipv4, row.ipv6), row.expected) << row.label;
    }
}

}  // namespace
}  // namespace platform
