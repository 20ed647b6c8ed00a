/*
 * Loads test scenes into a world and checks what happens to old and new objects. An asynchronous
 * load advances as frames are stepped and runs its callback at the end, while a direct load has
 * finished when the call returns. The recorders write their life-cycle calls to one shared event
 * log, and the tests read the order from it, so the log has to be cleared before the part under
 * test.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/scene/SceneManager.h"
#include "support/Gadget.h"
#include "support/WorldTest.h"

using namespace platform;
using zintra_test::EventLog;
using zintra_test::Gadget;
using zintra_test::Recorder;

namespace {
class SceneManagerTest : public zintra_test::WorldTest {
protected:
    SceneManagerTest() {
        zintra_test::RegisterTestTypes();
        AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
        scenes = world->AddSystem<SceneManager>(*world);
        EventLog::Clear();
    }
    // The asset root is static, so it goes back to the source assets for tests that run later.
    ~SceneManagerTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }
    SceneManager* scenes;
};
}  // namespace

TEST_F(SceneManagerTest, ProgressRisesOverSeveralFramesAndEndsAtOne) {
    bool completedAfterAwake = false;
    auto op = scenes->LoadSceneAsync("Arena", [&] {
        // The new scene's objects exist and have woken when the completion runs.
        GameObject* keeper = world->FindByPath("Keeper");
        completedAfterAwake =
            keeper && !EventLog::Lines().empty() && EventLog::Lines().front() == "keeper:Awake";
    });
    std::vector<float> seen;
    // The cap of 20 frames keeps a load that never ends from hanging the test.
    for (int i = 0; i < 20 && !op->isDone(); ++i) {
        Frames(1);
        seen.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GE(seen.size(), 3u) << "a load spreads over frames";
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_LT(seen.front(), 1.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(completedAfterAwake);
    EXPECT_EQ(scenes->activeSceneName(), "Arena");
    // References between root objects of the scene point at the loaded objects.
    auto* spawn = world->FindByPath("Spawn")->GetComponent<Gadget>();
    EXPECT_EQ(spawn->muzzle.get(), world->FindByPath("Keeper"));
    EXPECT_EQ(world->FindAllByName("Muzzle").size(), 5u);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveAndTheOldSceneIsDisabledThenDestroyed) {
    scenes->LoadScene("Empty");
    GameObject* keep = world->CreateGameObject("Services");
    keep->AddComponent<Recorder>()->label = "services";
    DontDestroyOnLoad(keep);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> floor(world->FindByPath("Floor"));
    GameObject* temp = world->CreateGameObject("RuntimeThing");  // created at run time in the scene
    temp->AddComponent<Recorder>()->label = "temp";
    Ref<GameObject> tempRef(temp);
    Frames(1);
    // Drops the events of the setup, so the log holds just the switch to Arena.
    EventLog::Clear();

    scenes->LoadScene("Arena");
    EXPECT_FALSE(floor);
    EXPECT_FALSE(tempRef);
    EXPECT_EQ(world->FindByPath("Services"), keep);
    const auto& lines = EventLog::Lines();
    // An event that was not logged gives lines.size(), larger than any found index, so a missing
    // left side fails EXPECT_LT.
    const auto pos = [&](const std::string& s) {
        return std::find(lines.begin(), lines.end(), s) - lines.begin();
    };
    EXPECT_LT(pos("floor:OnDisable"), pos("floor:OnDestroy"));
    EXPECT_LT(pos("temp:OnDisable"), pos("floor:OnDestroy"))
        << "every old object is disabled before any is destroyed";
    EXPECT_LT(pos("floor:OnDestroy"), pos("keeper:Awake"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "services:OnDisable"), 0);
}

TEST_F(SceneManagerTest, LoadsAskedForDuringALoadRunInTurn) {
    auto first = scenes->LoadSceneAsync("Arena");
    // Asked for before a frame has run, so this load waits for Arena's and replaces that scene.
    auto second = scenes->LoadSceneAsync("Empty");
    Frames(30);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(scenes->activeSceneName(), "Empty");
    EXPECT_EQ(world->FindByPath("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, MissingSceneFailsAtTheCall) {
    EXPECT_THROW(scenes->LoadSceneAsync("No Such Scene"), AssetError);
    EXPECT_FALSE(scenes->isLoading());
}
