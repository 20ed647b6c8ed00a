/*
 * Checks when components get their hooks and in which order, as objects are created, switched on
 * and off, moved, destroyed and stepped through frames. Recorder components add lines of the form
 * label:hook to the EventLog, and a test compares these with the expected sequence after a direct
 * call or a number of frames. The log is shared, so the fixture clears it at the start, and tests
 * clear it again to look at later events alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "support/EventLog.h"
#include "support/WorldTest.h"

using namespace platform;
using zintra_test::EventLog;
using zintra_test::Recorder;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public zintra_test::WorldTest {
protected:
    LifecycleTest() { EventLog::Clear(); }
    // On an active object Awake and OnEnable have already run when AddComponent returns, so they
    // are logged under the default label "r". On an inactive object nothing has run yet, and even
    // Awake appears under `label`.
    Recorder* Add(GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    // Lines without the per-frame Update noise.
    static Lines Hooks() {
        Lines out;
        for (auto& l : EventLog::Lines())
            if (l.find(":Update") == std::string::npos) out.push_back(l);
        return out;
    }
};

// Spawns a Recorder on a new object during its first Update.
class Spawner : public Component {
    ZINTRA_COMPONENT(Spawner)
public:
    Recorder* spawned = nullptr;
    void Update() override {
        // Update runs each frame, so this keeps it to a single spawn.
        if (spawned) return;
        GameObject* go = CreateGameObject("late");
        spawned = go->AddComponent<Recorder>();
        spawned->label = "late";
    }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* go = world->CreateGameObject("a");
    // Awake runs when the component is added (the label is set afterwards, so it is the default).
    Recorder* r = Add(go, "a");
    EXPECT_EQ(Hooks(), (Lines{"r:Awake", "r:OnEnable"}));
    EventLog::Clear();
    Frames(2);
    EXPECT_EQ(EventLog::Lines(), (Lines{"a:Start", "a:Update", "a:Update"}));
    EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* go = world->CreateGameObject("a");
    // Switched off before the component is added; otherwise Awake would run inside AddComponent.
    go->SetActive(false);
    Add(go, "a");
    Frames(2);
    EXPECT_TRUE(Hooks().empty());
    // Off and on again before a frame runs: OnEnable comes twice, but Awake once, and Start waits
    // for the frame and also comes once.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(Hooks(), (Lines{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = world->CreateGameObject("s")->AddComponent<Spawner>();
    Frames(1);  // Spawner starts and, in its Update, creates the late recorder
    ASSERT_NE(spawner->spawned, nullptr);
    // Awake ran inside AddComponent, before the label was set.
    EXPECT_EQ(EventLog::Lines(), (Lines{"r:Awake", "r:OnEnable"}));
    // The recorder made during the last Update gets Start and its first Update together in this
    // frame.
    Frames(1);
    EXPECT_EQ(EventLog::Lines(), (Lines{"r:Awake", "r:OnEnable", "late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, ActivationRunsDownTheHierarchyAndStopsUpdates) {
    GameObject* root = world->CreateGameObject("root");
    GameObject* mid = world->CreateGameObject("mid", root->transform());
    GameObject* leaf = world->CreateGameObject("leaf", mid->transform());
    Recorder* r = Add(root, "root");
    Add(mid, "mid");
    Recorder* l = Add(leaf, "leaf");
    Frames(1);
    EventLog::Clear();

    root->SetActive(false);
    // Parents come before their children, and the hooks run inside SetActive, without a frame.
    EXPECT_EQ(Hooks(), (Lines{"root:OnDisable", "mid:OnDisable", "leaf:OnDisable"}));
    EXPECT_FALSE(leaf->activeInHierarchy());
    // The leaf's own switch is still on; it is inactive because of its parent.
    EXPECT_TRUE(leaf->activeSelf());
    Frames(3);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(l->updates, 1);

    // A child switched off itself stays off when its parent comes back.
    EventLog::Clear();
    // It is already inactive through root, so this logs nothing, but it keeps mid and leaf off
    // when root returns.
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Hooks(), (Lines{"root:OnEnable"}));
    EXPECT_FALSE(leaf->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNeitherEnabledNorUpdated) {
    GameObject* go = world->CreateGameObject("a");
    go->SetActive(false);
    Recorder* r = Add(go, "a");
    // Awake depends on the object being active, while OnEnable, Start and Update also need the
    // component to be enabled.
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(EventLog::Lines(), (Lines{"a:Awake"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(EventLog::Lines(), (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = world->CreateGameObject("a");
    Recorder* r = Add(go, "a");
    GameObject* child = world->CreateGameObject("child", go->transform());
    Add(child, "child");
    // A Ref reads as null once its target is gone, so it can still be asked after the frame in
    // which the raw pointers become invalid.
    Ref<GameObject> ref(go);
    Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
    Frames(1);
    EventLog::Clear();

    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(r->gameObject(), go);
    Frames(1);
    // Both objects are disabled before either is destroyed, each time parent first.
    EXPECT_EQ(Hooks(), (Lines{"a:OnDisable", "child:OnDisable", "a:OnDestroy", "child:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(childRecorder.get(), nullptr);
    EXPECT_TRUE(world->roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> ref(world->CreateGameObject("a"));
    Destroy(ref.get(), 0.5f);
    RunFor(0.45);
    EXPECT_TRUE(ref);
    // The delay has 0.05 s left here. The 2 s at scale 0 must not count, and the 0.1 s after it
    // finish the delay.
    Time::timeScale = 0;
    RunFor(2.0);
    EXPECT_TRUE(ref) << "scaled delays stand still at time scale 0";
    Time::timeScale = 1;
    RunFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = world->CreateGameObject("a");
    Recorder* r = Add(go, "a");
    Ref<Recorder> ref(r);
    Destroy(r);
    // The component lives until the end of this frame, so it still gets Start before OnDisable and
    // OnDestroy.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_EQ(Hooks(), (Lines{"r:Awake", "r:OnEnable", "a:Start", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectNeverActiveGetsNoOnDestroy) {
    GameObject* go = world->CreateGameObject("a");
    go->SetActive(false);
    Add(go, "a");
    Destroy(go);
    Frames(1);
    // Awake never ran, so there is nothing for OnDestroy to match.
    EXPECT_TRUE(Hooks().empty());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = world->CreateGameObject("off");
    off->SetActive(false);
    GameObject* go = world->CreateGameObject("a");
    Add(go, "a");
    EventLog::Clear();
    // The object's own switch stays on. The new parent makes it inactive, and OnDisable follows at
    // once, without a frame.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(Hooks(), (Lines{"a:OnDisable"}));
    EXPECT_EQ(world->FindByPath("off/a"), go);
}

TEST_F(LifecycleTest, GetComponentMatchesSubclassesAndSearchesChildren) {
    GameObject* root = world->CreateGameObject("root");
    GameObject* child = world->CreateGameObject("child", root->transform());
    child->SetActive(false);
    Recorder* r = Add(child, "c");
    // A Transform is a Component too, and on an object with nothing else added it is the one
    // found.
    EXPECT_EQ(root->GetComponent<Component>(), root->transform());
    // The child is inactive, so the search skips it unless `true` asks for inactive objects as
    // well.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    // The search starts at the component's own object, so it finds the child's transform and not
    // root's.
    EXPECT_EQ(r->GetComponentInParent<Transform>(), child->transform());
}

namespace {
class FixedCounter : public Component {
    ZINTRA_COMPONENT(FixedCounter)
public:
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Kept to show that the delta seen inside a fixed step is the step's length, not the
        // frame's.
        seenDelta = Time::deltaTime;
    }
};
}  // namespace

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* f = world->CreateGameObject("f")->AddComponent<FixedCounter>();
    RunFor(1.0);
    // Steps of 0.02 s make 50 a second. One more or less is allowed, since step and frame
    // boundaries need not meet.
    EXPECT_NEAR(f->steps, 50, 1);
    EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 60, 1e-6f) << "frame delta is restored after the fixed steps";
    Time::timeScale = 0;
    const int before = f->steps;
    RunFor(1.0);
    EXPECT_EQ(f->steps, before);
    Time::timeScale = 2;
    RunFor(1.0);
    // At scale 2 one second of frames covers two scaled seconds, so 100 steps.
    EXPECT_NEAR(f->steps - before, 100, 1);
}
