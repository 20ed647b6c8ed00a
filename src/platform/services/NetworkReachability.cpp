/*
 * Works out reachability from the kernel's routing tables, or from the interface list when neither
 * table can be read. Both ways pass interface names to Consider, which drops the loopback and
 * raises a running best held by the caller. Since that value is never lowered, the order of tables
 * and lines does not affect the answer.
 */
#include "platform/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace platform {
namespace {

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

// Matches "lo" and aliases such as "lo:1", but not a longer name such as "lowpan0".
bool IsLoopback(std::string_view name) {
    return name == "lo" || name.substr(0, 3) == "lo:";
}

// Compares prefixes, so "rmnet0" and "ppp1" count as carrier while "wlan0" does not.
bool IsCarrier(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// Keeps the best kind seen: a local network beats mobile data.
void Consider(std::string_view interfaceName, Reachability& best) {
    if (interfaceName.empty() || IsLoopback(interfaceName)) return;
    const Reachability kind = IsCarrier(interfaceName) ? Reachability::ReachableViaCarrierDataNetwork
                                                       : Reachability::ReachableViaLocalAreaNetwork;
    // Relies on the enum's declaration order (not reachable 0, carrier 1, local 2); reordering the
    // values would change which kind wins.
    if (static_cast<int>(kind) > static_cast<int>(best)) best = kind;
}

std::optional<unsigned long> Hex(const std::string& text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // strtoul stops at the first character it cannot use: "0003" gives 3, while "00x3" leaves end
    // on the x and is refused. Empty text needs its own test, because end then already points at
    // the terminator.
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

// "Iface Destination Gateway Flags ..." with a header line; flags in hex.
void ScanIpv4(std::string_view text, Reachability& best) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        const auto value = Hex(flags);
        // Flags 0003 pass, since 3 & 1 is 1; flags 0002 do not.
        if (value && (*value & kRouteUp)) Consider(iface, best);
    }
}

// "dest destlen src srclen nexthop metric refcnt use flags iface", no header.
void ScanIpv6(std::string_view text, Reachability& best) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string column[10];
        int count = 0;
        while (count < 10 && fields >> column[count]) ++count;
        // The interface name is the tenth column, so a shorter line has none to offer.
        if (count < 10) continue;
        const auto value = Hex(column[8]);
        if (value && (*value & kRouteUp)) Consider(column[9], best);
    }
}

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path);
    // An unreadable file gives nullopt but an empty one gives "", and Current depends on the
    // difference.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Reachability FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // getifaddrs can list an entry without an address, with ifa_addr null; it is skipped. Here
        // being up and running is enough, as no route is looked at.
        if (entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            Consider(entry->ifa_name ? entry->ifa_name : "", best);
    }
    // The names passed to Consider point into this list, so it is freed only after the loop.
    freeifaddrs(list);
    return best;
}

}  // namespace

Reachability NetworkReachability::FromRouteTables(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    Reachability best = Reachability::NotReachable;
    ScanIpv4(ipv4Routes, best);
    ScanIpv6(ipv6Routes, best);
    return best;
}

Reachability NetworkReachability::Current() {
    const auto ipv4 = ReadFile("/proc/net/route");
    const auto ipv6 = ReadFile("/proc/net/ipv6_route");
    // One readable table is enough: the other then counts as empty, and the interfaces are not
    // consulted even if the answer is NotReachable.
    if (!ipv4 && !ipv6) return FromInterfaces();
    return FromRouteTables(ipv4.value_or(""), ipv6.value_or(""));
}

const char* NetworkReachability::Name(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return "NotReachable";
        case Reachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case Reachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

}  // namespace platform
