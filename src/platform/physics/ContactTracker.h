#pragma once
// Engine internal: which collider pairs touch, from one step to the next, and the callbacks that
// follow from it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace platform::detail {

struct PhysicsEntry;

class ContactTracker {
public:
    struct Contact {
        PhysicsEntry* a = nullptr;
        PhysicsEntry* b = nullptr;
        Vector3 point{0, 0, 0};
        Vector3 normalOnB{0, 0, 0};  // from b towards a
    };

    void BeginStep() { ++step_; }
    void Report(const Contact& c);
    // Pairs that were not reported this step have parted.
    void EndStep();
    // Calls the gathered callbacks, re-checking both sides just before each.
    void Deliver();
    // `e` leaves the world: its pairs end now and its triggers' partners hear OnTriggerExit.
    void Forget(PhysicsEntry& e);
    void Clear() {
        pairs_.clear();
        keysOf_.clear();
        events_.clear();
    }
    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit, Collide };
    struct Side {
        Ref<Collider> collider;
        std::uint32_t serial = 0;
        Vector3 velocity{0, 0, 0};
    };
    struct Pair {
        Side a, b;
        bool trigger = false;
        bool entered = false;
        std::uint64_t seen = 0;
    };
    struct Event {
        Kind kind;
        std::uint64_t key;
        Side a, b;
        Vector3 point{0, 0, 0};
        Vector3 normalOnB{0, 0, 0};
    };

    static bool Alive(const Side& s);
    void Fire(const Event& ev);
    static void SendExit(Collider& self, Collider& other);
    void Link(std::uint64_t key, std::uint32_t a, std::uint32_t b);
    void Unlink(std::uint64_t key, std::uint32_t serial);

    std::unordered_map<std::uint64_t, Pair> pairs_;
    // The pair keys of each entry, so an entry leaving the world touches only its own pairs.
    std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> keysOf_;
    std::vector<Event> events_;
    std::vector<Event> firing_;  // the events being delivered
    std::uint64_t step_ = 0;
    bool delivering_ = false;
};

}  // namespace platform::detail
