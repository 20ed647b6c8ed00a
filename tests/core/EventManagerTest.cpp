// Ordering rules of the event hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"

namespace {

// One log shared by the listeners, so the order of calls across different receivers can be
// compared in a single vector.
std::vector<std::string> calls;

// Each handler logs the name, a tag for its kind and the value: listener "a" logs "a:2" from
// OnValue(2) and "a:add2" from AddOther(2). The event pointer is needed only by the handlers that
// change subscriptions.
struct Listener {
    std::string name;
    GameEvent<int>* event = nullptr;
    void OnValue(int v) { calls.push_back(name + ":" + std::to_string(v)); }
    void RemoveSelf(int v) {
        calls.push_back(name + ":self" + std::to_string(v));
        event->Remove(this, &Listener::RemoveSelf);
    }
    void AddOther(int v) {
        calls.push_back(name + ":add" + std::to_string(v));
        event->Add(this, &Listener::OnValue);
    }
};

// The events outlive a single test while the listeners are locals of it, so subscriptions left
// behind would point to destroyed objects.
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        EventManager::ClearAll();
    }
    void TearDown() override { EventManager::ClearAll(); }
};

TEST_F(EventManagerTest, RaiseWithoutSubscribersDoesNothing) {
    EventManager::RaiseOnGameStart();
    EventManager::RaiseOnBulletFire(false, 3, 40);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, SubscribersRunInOrderAndDuplicatesRunOncePerAddition) {
    Listener a{"a"}, b{"b"};
    auto& e = EventManager::onNpcDied;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    EventManager::RaiseOnNpcDied(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2", "a:2"}));
    calls.clear();
    e.Remove(&a, &Listener::OnValue);  // the last equal pair goes
    EventManager::RaiseOnNpcDied(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
    // A subscription is the pair of receiver and handler. Here b is subscribed with OnValue, so
    // asking for RemoveSelf matches nothing.
    e.Remove(&b, &Listener::RemoveSelf);  // not subscribed: nothing changes
    EXPECT_EQ(e.Count(), 2u);
}

TEST_F(EventManagerTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    auto& e = EventManager::onGrenadeThrow;
    Listener self{"s", &e}, adder{"d", &e}, tail{"t", &e};
    e.Add(&self, &Listener::RemoveSelf);
    e.Add(&adder, &Listener::AddOther);
    e.Add(&tail, &Listener::OnValue);
    EventManager::RaiseOnGrenadeThrow(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"s:self1", "d:add1", "t:1"}));
    calls.clear();
    // After the first raise the list holds AddOther, tail and the newly added OnValue. Taking
    // AddOther out leaves tail ahead of the adder, hence "t:2" before "d:2".
    e.Remove(&adder, &Listener::AddOther);
    EventManager::RaiseOnGrenadeThrow(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:2", "d:2"}));
}

TEST_F(EventManagerTest, SameReceiverWithDifferentHandlersAreDifferentPairs) {
    Listener a{"a", &EventManager::onCoinValueChanged};
    auto& e = EventManager::onCoinValueChanged;
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::AddOther);
    e.Remove(&a, &Listener::OnValue);
    ASSERT_EQ(e.Count(), 1u);
    EventManager::RaiseOnCoinValueChanged(-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:add-5"}));
}

}  // namespace
