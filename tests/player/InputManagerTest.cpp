// Which input source the scene hands out, and the script's vectors reaching the test source.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/TestInputState.h"
#include "player/InputManager.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "player/TestInput.h"
#include "support/WorldTest.h"

namespace {

// Builds an InputManager by hand from a chosen subset of sources, so a test can ask for a type
// that is present or absent. Make fills the manager's list and the three source pointers; a
// pointer stays null when its source was not asked for.
class InputManagerTest : public zintra_test::WorldTest {
protected:
    ~InputManagerTest() override {
        // The desktop scheme is static and outlives the world, so a test that sets PC would
        // otherwise change the starting source of later tests.
        InputManager::desktopInputType = InputType::MOBILE;
        platform::TestInputState::Reset();
    }
    template <class T> T* Source(platform::GameObject* parent) {
        auto* s =
            world->CreateGameObject(T::StaticTypeName(), parent->transform())->template AddComponent<T>();
        return s;
    }
    InputManager* Make(bool mobile, bool pc, bool test) {
        platform::GameObject* go = world->CreateGameObject("InputManager");
        // The object stays inactive until the list is filled, so the manager wakes up with its
        // sources in place. The tests read m->input straight after Make, with no frame in between.
        go->SetActive(false);
        auto* m = go->AddComponent<InputManager>();
        if (mobile) m->inputs.push_back(mobileSource = Source<MobileInput>(go));
        if (pc) (m->inputs.push_back(pcSource = Source<PcInput>(go)), pcSource->type = InputType::PC);
        if (test) m->inputs.push_back(testSource = Source<TestInput>(go));
        go->SetActive(true);
        return m;
    }
    MobileInput* mobileSource = nullptr;
    PcInput* pcSource = nullptr;
    TestInput* testSource = nullptr;
};

TEST_F(InputManagerTest, StartsOnTheMobileSourceAndHandsOutTheFirstOfEachType) {
    InputManager* m = Make(true, true, true);
    EXPECT_EQ(InputManager::_instance, m);
    EXPECT_EQ(m->input.get(), mobileSource);
    struct Case {
        InputType type;
        BaseInput* expected;
    };
    // MOBILE comes last because it is also the starting source: here it has to be switched back
    // to, not just left in place.
    const Case cases[] = {
        {InputType::PC, pcSource}, {InputType::Test, testSource}, {InputType::MOBILE, mobileSource}};
    for (const auto& c : cases) {
        m->SetInput(c.type);
        EXPECT_EQ(m->input.get(), c.expected) << EnumName(c.type);
    }
}

TEST_F(InputManagerTest, AMissingTypeLeavesNoSource) {
    InputManager* m = Make(true, false, true);
    m->SetInput(InputType::PC);
    EXPECT_EQ(m->input.get(), nullptr);
    EXPECT_EQ(m->GetInput(InputType::PC), nullptr);
}

TEST_F(InputManagerTest, TheDesktopSchemePicksItsSourceAndFallsBackToMobile) {
    InputManager::desktopInputType = InputType::PC;
    EXPECT_EQ(Make(true, true, false)->input.get(), pcSource);
    // The first manager goes away with its world before the second is made. The static scheme is
    // still PC, so the second Make asks for a source it does not have.
    world.reset();
    world = std::make_unique<platform::World>();
    EXPECT_EQ(Make(true, false, false)->input.get(), mobileSource) << "no PC source configured";
}

TEST_F(InputManagerTest, SetActiveShowsAndHidesTheCurrentSource) {
    InputManager* m = Make(true, false, false);
    m->SetActive(false);
    EXPECT_FALSE(mobileSource->gameObject()->activeSelf());
    m->SetActive(true);
    EXPECT_TRUE(mobileSource->gameObject()->activeSelf());
}

TEST_F(InputManagerTest, TheTestSourceKeepsHandSetValuesUntilAScriptSetsItsOwn) {
    Make(false, false, true);
    testSource->aimDirection = {0, 0.8f};
    EXPECT_EQ(testSource->GetAimDirection(), platform::Vector2(0, 0.8f));
    platform::TestInputState::move = {0, 1};
    platform::TestInputState::aim = {-1, 0};
    EXPECT_EQ(testSource->GetMovementDirection(), platform::Vector2(0, 1));
    EXPECT_EQ(testSource->GetAimDirection(), platform::Vector2(-1, 0));
    // Once the script has set an aim, its zero counts as a value too: the result is (0, 0), not
    // the hand-set (0, 0.8).
    platform::TestInputState::aim = {0, 0};
    EXPECT_EQ(testSource->GetAimDirection(), platform::Vector2(0, 0));
}

TEST_F(InputManagerTest, SourcesWithoutAHudReadStill) {
    Make(true, true, false);
    EXPECT_EQ(mobileSource->GetMovementDirection(), platform::Vector2(0, 0));
    EXPECT_EQ(mobileSource->GetAimDirection(), platform::Vector2(0, 0));
    EXPECT_EQ(pcSource->GetAimDirection(), platform::Vector2(0, 0));
}

}  // namespace
