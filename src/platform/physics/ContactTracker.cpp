/*
 * Keeps a table of touching collider pairs from step to step and turns its changes into component
 * callbacks. A step runs BeginStep, then Report for the contacts, then EndStep, which ends the
 * pairs whose stamp is not the current step; Deliver then fires the queued events. Forget works
 * outside that queue: it ends the pairs of a departing entry and sends their exits at once. Since
 * callbacks can remove or destroy colliders, queued events hold references and serials instead of
 * entry pointers, and are checked again when fired.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform::detail {

namespace {
// Report puts the smaller serial first, so entries 7 and 3 give the key 3 << 32 | 7 whichever way
// round they were reported. Sorting by key therefore sorts by smaller serial, then by larger.
std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t(a) << 32) | b;
}

// Calls f on every active, enabled component of go; survives callbacks that add components or
// destroy the object.
template <class F> void ForEachListener(GameObject* go, F&& f) {
    Ref<GameObject> ref(go);
    // Index and size are read anew each round, because a callback that adds a component may
    // reallocate the vector and would invalidate an iterator.
    for (std::size_t i = 0; ref && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->isActiveAndEnabled()) f(*c);
    }
}
}  // namespace

// A collider that exists but has left the world, or is back under another serial, counts as gone:
// the recorded contact belonged to the earlier entry.
bool ContactTracker::Alive(const Side& s) {
    Collider* c = s.collider.get();
    PhysicsEntry* e = c ? PhysicsScene::EntryOf(*c) : nullptr;
    return e && e->serial == s.serial;
}

void ContactTracker::Report(const Contact& c) {
    PhysicsEntry* a = c.a;
    PhysicsEntry* b = c.b;
    Vector3 normal = c.normalOnB;
    // The normal turns with the swap, so it still points from b to a: for serials 9 and 4, entry 4
    // becomes a and the normal is negated.
    if (a->serial > b->serial) {
        std::swap(a, b);
        normal = -normal;
    }
    const std::uint64_t key = KeyOf(a->serial, b->serial);
    const bool trigger = a->trigger || b->trigger;
    // The sides hold references; they are made only for a new pair or an event.
    auto sides = [&] {
        return std::pair{Side{a->collider, a->serial, a->velocity},
                         Side{b->collider, b->serial, b->velocity}};
    };
    auto it = pairs_.find(key);
    if (it == pairs_.end()) {
        auto [sa, sb] = sides();
        // The pair starts with entered false; Fire sets it when Enter is really delivered. A pair
        // that ends before that sends no Exit.
        pairs_.emplace(key, Pair{sa, sb, trigger, false, step_});
        Link(key, a->serial, b->serial);
        // These counts let Forget return early for an entry without pairs, so whatever removes a
        // pair must lower them again.
        ++a->pairs;
        ++b->pairs;
        events_.push_back({trigger ? Kind::Enter : Kind::Collide, key, sa, sb, c.point, normal});
        return;
    }
    it->second.seen = step_;
    // The trigger flag can change while the two still touch. A pair that began solid has entered
    // still false, so its first report as a trigger queues Enter, not Stay.
    if (it->second.trigger != trigger) it->second.trigger = trigger;
    if (!trigger) return;
    auto [sa, sb] = sides();
    events_.push_back(
        {it->second.entered ? Kind::Stay : Kind::Enter, key, std::move(sa), std::move(sb), c.point, normal});
}

void ContactTracker::EndStep() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.seen == step_) {
            ++it;
            continue;
        }
        // A side that left and came back has a new entry whose count never included this pair,
        // hence the check before lowering it.
        for (Side* s : {&p.a, &p.b})
            if (Alive(*s)) --PhysicsScene::EntryOf(*s->collider)->pairs;
        if (p.trigger && p.entered) events_.push_back({Kind::Exit, it->first, p.a, p.b, {}, {}});
        Unlink(it->first, p.a.serial);
        Unlink(it->first, p.b.serial);
        it = pairs_.erase(it);
    }
    // Hash map order and report order are arbitrary, so sorting by key fixes the callback order;
    // the stable sort keeps one pair's events in the order they were queued.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.key < y.key; });
}

void ContactTracker::Deliver() {
    // A call from inside a callback returns here, and what is queued by then waits for the next
    // Deliver.
    if (delivering_) return;
    delivering_ = true;
    // Callbacks may report for the next step meanwhile; both buffers keep their capacity.
    firing_.swap(events_);
    for (const Event& ev : firing_) Fire(ev);
    firing_.clear();
    delivering_ = false;
}

void ContactTracker::Fire(const Event& ev) {
    if (ev.kind == Kind::Exit) {
        // Parted while both were in the world; either may have left since, but both must still exist.
        if (!ev.a.collider || !ev.b.collider) return;
        SendExit(*ev.a.collider, *ev.b.collider);
        if (ev.b.collider && ev.a.collider) SendExit(*ev.b.collider, *ev.a.collider);
        return;
    }
    auto it = pairs_.find(ev.key);
    // A pair that ended after the event was queued is no longer in the table, so its Enter, Stay
    // or Collide is dropped.
    if (it == pairs_.end() || !Alive(ev.a) || !Alive(ev.b)) return;
    Collider* a = ev.a.collider.get();
    Collider* b = ev.b.collider.get();
    // Callbacks to the first side may take either collider out of the world: check again between sides.
    auto both = [&] { return Alive(ev.a) && Alive(ev.b); };
    if (ev.kind == Kind::Collide) {
        // Each side gets the other's velocity minus its own, as recorded by Report: with a moving
        // at 3 along X and b at rest, forA holds -3 and forB holds 3.
        Collision forA{b, ev.point, ev.normalOnB, ev.b.velocity - ev.a.velocity};
        Collision forB{a, ev.point, -ev.normalOnB, ev.a.velocity - ev.b.velocity};
        ForEachListener(a->gameObject(), [&](Component& c) {
            if (both()) c.OnCollisionEnter(forA);
        });
        ForEachListener(b->gameObject(), [&](Component& c) {
            if (both()) c.OnCollisionEnter(forB);
        });
        return;
    }
    if (ev.kind == Kind::Enter) {
        // Several contacts of a new pair in one step queue several Enter events; the first one
        // delivered sets the flag and the rest stop here.
        if (it->second.entered) return;
        // Set before the callbacks, so that if one of them takes a collider out, Forget sees the
        // pair as entered and sends the Exit. The iterator is not used after this, since such a
        // callback may erase the pair.
        it->second.entered = true;
        ForEachListener(a->gameObject(), [&](Component& c) {
            if (both()) c.OnTriggerEnter(*b);
        });
        ForEachListener(b->gameObject(), [&](Component& c) {
            if (both()) c.OnTriggerEnter(*a);
        });
        return;
    }
    ForEachListener(a->gameObject(), [&](Component& c) {
        if (both()) c.OnTriggerStay(*b);
    });
    ForEachListener(b->gameObject(), [&](Component& c) {
        if (both()) c.OnTriggerStay(*a);
    });
}

// Asks that the other collider still exists, not that it is in the world, because an exit is often
// sent just after one side has left.
void ContactTracker::SendExit(Collider& self, Collider& other) {
    Ref<Collider> ro(&other);
    ForEachListener(self.gameObject(), [&](Component& c) {
        if (ro) c.OnTriggerExit(*ro);
    });
}

void ContactTracker::Link(std::uint64_t key, std::uint32_t a, std::uint32_t b) {
    keysOf_[a].push_back(key);
    keysOf_[b].push_back(key);
}

void ContactTracker::Unlink(std::uint64_t key, std::uint32_t serial) {
    auto it = keysOf_.find(serial);
    if (it == keysOf_.end()) return;
    std::vector<std::uint64_t>& keys = it->second;
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at != keys.end()) {
        *at = keys.back();
        // The last key has filled the gap, so nothing shifts; the order within the list carries no
        // meaning.
        keys.pop_back();
    }
    if (keys.empty()) keysOf_.erase(it);
}

void ContactTracker::Forget(PhysicsEntry& e) {
    if (e.pairs == 0) return;
    std::vector<Pair> ended;
    auto own = keysOf_.find(e.serial);
    std::vector<std::uint64_t> keys;
    if (own != keysOf_.end()) {
        // The list is taken out whole first, so the Unlink calls below need to edit the partners'
        // lists alone.
        keys = std::move(own->second);
        keysOf_.erase(own);
    }
    for (std::uint64_t key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& p = it->second;
        Side& other = p.a.serial == e.serial ? p.b : p.a;
        if (Alive(other)) --PhysicsScene::EntryOf(*other.collider)->pairs;
        Unlink(key, other.serial);
        if (p.trigger && p.entered) ended.push_back(p);
        pairs_.erase(it);
    }
    e.pairs = 0;
    // The pairs are gone before any callback runs, so callbacks that switch more colliders off
    // cannot see them twice.
    std::sort(ended.begin(), ended.end(), [](const Pair& x, const Pair& y) {
        // The key list has no fixed order, so the exits are sorted by the same key as in EndStep.
        return KeyOf(x.a.serial, x.b.serial) < KeyOf(y.a.serial, y.b.serial);
    });
    for (const Pair& p : ended) {
        const bool selfIsA = p.a.serial == e.serial;
        const Side& self = selfIsA ? p.a : p.b;
        const Side& other = selfIsA ? p.b : p.a;
        if (!other.collider || !self.collider) continue;
        // The partner hears first, then the leaving side, with both references tested again in
        // between because the first callbacks may destroy either collider.
        SendExit(*other.collider, *self.collider);
        if (self.collider && other.collider) SendExit(*self.collider, *other.collider);
    }
}

}  // namespace platform::detail
