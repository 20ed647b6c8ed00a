#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "BtTestKit.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/BtTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

using namespace platform;
using namespace bt_test;

namespace {

// Disables the tree it runs in from inside its own tick, as a dying enemy's task does.
class DisableOwnTree final : public ActionTask {
    ZINTRA_TASK(DisableOwnTree)
public:
    bool finish = false;
    void Fields(FieldVisitor& v) override { v("finish", finish); }
    void OnStart() override { Script::Note("d", ">"); }
    TaskStatus OnUpdate() override {
        Script::Note("d", ".");
        tree()->SetEnabled(false);
        return finish ? TaskStatus::Success : TaskStatus::Running;
    }
    void OnEnd() override { Script::Note("d", interrupted() ? "!" : "<"); }
};

// Starts a timed routine that notes "r" a tenth of a second later, then runs on.
class RoutineTask final : public ActionTask {
    ZINTRA_TASK(RoutineTask)
public:
    void OnStart() override { StartRoutine(Later()); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }

private:
    static Routine Later() {
        co_await WaitForSeconds{0.1f};
        Script::Note("r", "");
    }
};

// Writes one variable of each type before the tree's first tick, as an enemy's set-up does.
class VariableWriter final : public Component {
    ZINTRA_COMPONENT(VariableWriter)
public:
    Ref<GameObject> target;
    void Start() override {
        auto* tree = GetComponent<BehaviourTree>();
        tree->SetVariable("alert", true);
        tree->SetVariable("strikes", 7);
        tree->SetVariable("reach", 0.25f);
        tree->SetVariable("post", Vector3(1, 2, 3));
        tree->SetVariable("target", target.get());
    }
};

class BehaviourTreeTest : public zintra_test::WorldTest {
protected:
    BehaviourTreeTest() {
        RegisterTestTasks();
        TaskRegistry::Register<DisableOwnTree>();
        TaskRegistry::Register<RoutineTask>();
        Script::Reset();
        AssetDatabase::SetRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "trees");
    }
    ~BehaviourTreeTest() override {
        Time::timeScale = 1;
        Script::Reset();
        TreeAsset::ClearCache();
        AssetDatabase::ClearCache();
        AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }
    // An object running the tree written to trees/<name>.json.
    BehaviourTree* Make(const std::string& name, const std::string& json) {
        std::ofstream(dir.path() / ("trees/" + name + ".json")) << json;
        go = world->CreateGameObject("Enemy");
        auto* tree = go->AddComponent<BehaviourTree>();
        tree->SetTree("trees/" + name + ".json");
        return tree;
    }

    zintra_test::TempDir dir;
    GameObject* go = nullptr;
};

const char* kVariables = R"("variables": {"alert": {"type": "bool"}, "strikes": {"type": "int", "default": 1},
    "reach": {"type": "float"}, "post": {"type": "vector"}, "target": {"type": "object"}})";

TEST_F(BehaviourTreeTest, VariablesOfEachTypeSetByAComponentReachTheTask) {
    BehaviourTree* tree = Make("Vars", std::string("{") + kVariables + R"(, "root": {"type": "ReadVariables",
        "flag": {"var": "alert"}, "count": {"var": "strikes"}, "ratio": {"var": "reach"},
        "point": {"var": "post"}, "target": {"var": "target"}, "written": 9}})");
    GameObject* player = world->CreateGameObject("Player");
    go->AddComponent<VariableWriter>()->target = player;
    Frames(1);
    EXPECT_TRUE(ReadVariables::seen.flag);
    EXPECT_EQ(ReadVariables::seen.count, 7);
    EXPECT_FLOAT_EQ(ReadVariables::seen.ratio, 0.25f);
    EXPECT_EQ(ReadVariables::seen.point, Vector3(1, 2, 3));
    EXPECT_EQ(ReadVariables::seen.target, player);
    int strikes = 0;
    ASSERT_TRUE(tree->GetVariable("strikes", strikes));
    EXPECT_EQ(strikes, 9) << "the task wrote through its binding";
}

TEST_F(BehaviourTreeTest, AValueOfAnotherTypeIsRefusedAndLogged) {
    BehaviourTree* tree =
        Make("Typed", std::string("{") + kVariables + R"(, "root": {"type": "TestAction"}})");
    std::vector<std::string> errors;
    const auto sink = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(tree->SetVariable("strikes", 2.5f));
    Log::RemoveSink(sink);
    int strikes = 0;
    EXPECT_TRUE(tree->GetVariable("strikes", strikes));
    EXPECT_EQ(strikes, 1) << "the declared default stays";
    float missing = 3;
    EXPECT_FALSE(tree->GetVariable("nothing", missing));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"strikes\" holds int"), std::string::npos) << errors[0];
}

TEST_F(BehaviourTreeTest, AValueWrittenBeforeTheTreeLoadsIsKept) {
    std::ofstream(dir.path() / "trees/Early.json")
        << "{" << kVariables << R"(, "root": {"type": "TestAction"}})";
    go = world->CreateGameObject("Enemy");
    auto* tree = go->AddComponent<BehaviourTree>();
    tree->SetVariable("reach", 4.0f);
    tree->SetTree("trees/Early.json");
    float reach = 0;
    EXPECT_TRUE(tree->GetVariable("reach", reach));
    EXPECT_FLOAT_EQ(reach, 4.0f);
}

TEST_F(BehaviourTreeTest, DisablingEndsTheRunningTaskAndEnablingStartsAgainAtTheRoot) {
    BehaviourTree* tree = Make("Seq", std::string(R"({"root": {"type": "Sequence", "children": [)") +
                                          Act("a") + "," + Act("b") + "]}}");
    Script::results["b"] = TaskStatus::Running;
    Frames(2);
    EXPECT_EQ(Script::Take(), "a> a. a< b> b. b.");
    tree->SetEnabled(false);
    EXPECT_EQ(Script::Take(), "b!") << "ended once, as interrupted";
    Frames(3);
    EXPECT_EQ(Script::Take(), "") << "a disabled tree does not tick";
    tree->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Script::Take(), "a> a. a< b> b.") << "a clean start from the root";
    go->SetActive(false);
    EXPECT_EQ(Script::Take(), "b!") << "deactivating the object stops the tree too";
    EXPECT_EQ(Script::awakened["b"], 1) << "tasks wake once per tree, not per start";
}

TEST_F(BehaviourTreeTest, ATaskThatDisablesItsTreeIsEndedOnceAndNothingStartsAfterIt) {
    Make("Dies", std::string(R"({"root": {"type": "Sequence", "children": [{"type": "DisableOwnTree"}, )") +
                     Act("a") + "]}}");
    Frames(2);
    EXPECT_EQ(Script::Take(), "d> d. d!");
    Make("DiesDone",
         std::string(
             R"({"root": {"type": "Sequence", "children": [{"type": "DisableOwnTree", "finish": true}, )") +
             Act("a") + "]}}");
    Frames(2);
    EXPECT_EQ(Script::Take(), "d> d. d<") << "a does not start in a stopped tree";
}

TEST_F(BehaviourTreeTest, ATasksRoutinesRunOnTheTreeAndEndWhenItIsDisabled) {
    BehaviourTree* tree = Make("Routine", R"({"root": {"type": "RoutineTask"}})");
    RunFor(0.2);
    EXPECT_EQ(Script::Take(), "r") << "the routine ran on the tree's component";
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    Frames(1);
    tree->SetEnabled(false);
    RunFor(0.2);
    EXPECT_EQ(Script::Take(), "") << "disabling the tree ended the routine";
}

TEST_F(BehaviourTreeTest, ATimeScaleOfZeroFreezesTheTreeAndItsCooldowns) {
    Make("Cool", std::string(R"({"root": {"type": "Cooldown", "seconds": 0.5, "child": )") + Act("a") + "}}");
    Frames(1);
    EXPECT_EQ(Script::Take(), "a> a. a<");
    Time::timeScale = 0;
    Frames(120);
    EXPECT_EQ(Script::Take(), "") << "no ticks while frozen";
    Time::timeScale = 1;
    RunFor(0.4);
    EXPECT_EQ(Script::Take(), "") << "the frozen seconds did not count towards the cooldown";
    RunFor(0.2);
    EXPECT_EQ(Script::Take(), "a> a. a<");
}

TEST_F(BehaviourTreeTest, ABrokenTreeIsLoggedWithItsPlaceAndTheObjectRunsNone) {
    std::vector<std::string> errors;
    const auto sink = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    BehaviourTree* tree = Make("Broken", R"({"root": {"type": "Selector", "children": [{"type": "Nope"}]}})");
    Log::RemoveSink(sink);
    EXPECT_EQ(tree->runner(), nullptr);
    Frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(R"(trees/Broken.json: /root/children/0/type: unknown task "Nope")"),
              std::string::npos)
        << errors[0];
}

TEST_F(BehaviourTreeTest, ATemplateNamesItsTreeByPath) {
    RegisterBtTypes();
    std::ofstream(dir.path() / "trees/Idle.json") << R"({"root": {"type": "TestAction", "label": "idle"}})";
    std::filesystem::create_directories(dir.path() / "templates");
    std::ofstream(dir.path() / "templates/Enemy.json")
        << R"({"name": "Enemy", "components": [{"type": "BehaviourTree", "tree": "trees/Idle.json"}]})";
    GameObject* enemy = Instantiate(*AssetDatabase::LoadTemplate("templates/Enemy.json"));
    auto* tree = enemy->GetComponent<BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->tree, "trees/Idle.json");
    ASSERT_NE(tree->runner(), nullptr) << "the tree loads when the object wakes";
    Frames(1);
    EXPECT_EQ(Script::Take(), "idle> idle. idle<");
}

}  // namespace
