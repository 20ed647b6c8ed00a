#pragma once
// Whether the machine could reach a network, without sending anything: some interface other than the
// loopback has a route. Mobile-data interfaces count as the carrier network.
#include <string_view>

namespace platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkReachability {
public:
    // Reads /proc/net/route and /proc/net/ipv6_route; falls back to the interface list when neither
    // can be read.
    static Reachability Current();
    static bool IsReachable() { return Current() != Reachability::NotReachable; }

    // From the text of /proc/net/route and of /proc/net/ipv6_route (either may be empty).
    static Reachability FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes);
    static const char* Name(Reachability reachability);
};

}  // namespace platform
