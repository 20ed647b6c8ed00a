// Buttons whose clicks are configured in assets: the named handler runs on the target's component.
#include <gtest/gtest.h>

#include "platform/core/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

// Handlers are named by component type and method, so this one is called "Counter.Bump" in a
// button's calls.
class Counter : public Component {
    ZINTRA_COMPONENT(Counter)
public:
    int presses = 0;
    void Bump() { ++presses; }
};

// Adds nothing of its own: it shows that a handler registered for the base class also finds a
// derived component.
class CounterChild : public Counter {
    ZINTRA_COMPONENT(CounterChild)
};

class PersistentCallTest : public zintra_test::WorldTest {
protected:
    // The fixture is built anew for each test, so the same name is registered repeatedly and that
    // has to be harmless.
    PersistentCallTest() { ActionRegistry::Register<Counter>("Bump", &Counter::Bump); }
    Button* MakeButton(GameObject* target, const std::string& method) {
        auto* b = world->CreateGameObject("Button")->AddComponent<Button>();
        b->onClickCalls.push_back({Ref<GameObject>(target), method});
        return b;
    }
};

TEST_F(PersistentCallTest, NamedHandlerRunsOnTheTargetsComponentOrSubclass) {
    auto* target = world->CreateGameObject("Target");
    auto* c = target->AddComponent<CounterChild>();
    Button* b = MakeButton(target, "Counter.Bump");
    int codeListener = 0;
    // A press runs both the configured calls and the listeners added in code, each once.
    b->onClick.AddListener([&] { ++codeListener; });
    b->Press();
    b->Press();
    EXPECT_EQ(c->presses, 2);
    EXPECT_EQ(codeListener, 2);
}

TEST_F(PersistentCallTest, UnknownNamesAndMissingTargetsDoNothing) {
    auto* target = world->CreateGameObject("Target");
    auto* c = target->AddComponent<Counter>();
    MakeButton(target, "Counter.Vanish")->Press();
    EXPECT_FALSE(ActionRegistry::Invoke("Counter.Vanish", *target));
    Button* gone = MakeButton(target, "Counter.Bump");
    // The button keeps its reference to the target, which is gone after the next frame; pressing
    // it must then do nothing.
    Destroy(target);
    Frames(1);
    gone->Press();  // logged, not a crash
    EXPECT_EQ(ActionRegistry::TargetType("Counter.Bump"), std::string("Counter"));
    (void)c;
}

TEST_F(PersistentCallTest, InactiveTargetStillAnswersSoHiddenViewsCanBeOpened) {
    auto* target = world->CreateGameObject("Target");
    target->SetActive(false);
    auto* c = target->AddComponent<Counter>();
    // Invoke reports whether a handler ran, and an inactive object counts as a valid target.
    EXPECT_TRUE(ActionRegistry::Invoke("Counter.Bump", *target));
    EXPECT_EQ(c->presses, 1);
}

TEST_F(PersistentCallTest, GlobalActionRunsWithoutATarget) {
    int clicks = 0;
    ActionRegistry::RegisterGlobal("Sounds.Click", [&] { ++clicks; });
    auto* b = world->CreateGameObject("Button")->AddComponent<Button>();
    // The empty reference is deliberate: a global action is found by its name alone.
    b->onClickCalls.push_back({Ref<GameObject>(), "Sounds.Click"});
    b->Press();
    EXPECT_EQ(clicks, 1);
    ActionRegistry::RegisterGlobal("Sounds.Click", [] {});  // the lambda above dies with the test
}

}  // namespace
