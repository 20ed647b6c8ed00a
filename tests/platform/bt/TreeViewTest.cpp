/*
 * Checks what a person inspecting a tree gets to see: the rows that describe its nodes, the text
 * for variable values, and the tree drawn in the inspector. The first two call the describing
 * functions directly, while the last runs a world with a CPU-only renderer and compares frames
 * built before and after a tree is set.
 */
#include <gtest/gtest.h>

#include "BtTestKit.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TreeView.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/UiRenderer.h"
#include "support/WorldTest.h"

using namespace platform;
using namespace bt_test;

namespace {

TEST_F(TreeTest, TheViewShowsTheRunningPathAndEachNodesLastStatus) {
    Build(R"({"type": "Selector", "name": "Guard", "children": [
        {"type": "Sequence", "abort": "LowerPriority", "children": [)" +
          Cond("sees") + "," + Act("strike") + R"(]},
        {"type": "Cooldown", "seconds": 1.5, "child": )" +
          Act("idle") + "}]}");
    // The failing condition sends the selector on to the cooldown, so "strike" is never reached
    // and its row keeps the status None.
    Set("sees", TaskStatus::Failure);
    Set("idle", TaskStatus::Running);
    Step();
    const std::vector<TreeViewRow> rows = DescribeTree(*runner);
    // Must stop the test on a mismatch, since the loop below indexes the six expected entries by
    // row number.
    ASSERT_EQ(rows.size(), 6u);
    struct Expected {
        const char* label;
        int depth;
        NodeStatus status;
        bool running;
    };
    // Depth-first order. A task's row shows its type, not its label field; a name is added in
    // quotes, an abort setting or a duration in brackets.
    const Expected expected[] = {
        {"Selector \"Guard\"", 0, NodeStatus::Running, true},
        {"Sequence [abort LowerPriority]", 1, NodeStatus::Failure, false},
        {"TestCondition", 2, NodeStatus::Failure, false},
        {"TestAction", 2, NodeStatus::None, false},
        {"Cooldown [1.5 s]", 1, NodeStatus::Running, true},
        {"TestAction", 2, NodeStatus::Running, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, expected[i].label) << i;
        EXPECT_EQ(rows[i].depth, expected[i].depth) << i;
        EXPECT_EQ(rows[i].status, expected[i].status) << i;
        EXPECT_EQ(rows[i].running, expected[i].running) << i;
    }
}

TEST(TreeViewValues, EachVariableTypeReads) {
    platform::World world;
    GameObject* player = world.CreateGameObject("Player");
    TreeVariables vars;
    vars.Set("alert", true);
    vars.Set("strikes", 3);
    vars.Set("reach", 1.5f);
    vars.Set("post", Vector3(4, 0, -2));
    vars.Set("target", Ref<Object>(player));
    vars.Set("lost", Ref<Object>());
    const char* expected[] = {"true", "3", "1.5", "(4, 0, -2)", "Player", "none"};
    // Values are matched by position, so expected must list them in the order they were set and
    // needs an entry for each variable.
    for (std::size_t i = 0; i < vars.all().size(); ++i) EXPECT_EQ(DescribeValue(vars.all()[i]), expected[i]);
}

class TreeExplorerFrameTest : public zintra_test::WorldTest {
protected:
    // This fixture does not derive from TreeTest, so the script log, the tree cache and the asset
    // root are reset here.
    ~TreeExplorerFrameTest() override {
        Script::Reset();
        TreeAsset::ClearCache();
        AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }
};

TEST_F(TreeExplorerFrameTest, TheExplorerDrawsTheSelectedObjectsTree) {
    // Must come before SetTree, because compiling the tree looks its task types up in the
    // registry.
    RegisterTestTasks();
    AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
    auto* renderer = world->AddSystem<UiRenderer>(*world, UiRenderer::Mode::CpuOnly);
    GameObject* go = world->CreateGameObject("Enemy");
    auto* tree = go->AddComponent<BehaviourTree>();
    renderer->SetInspectorOpen(true);
    renderer->InspectObject(go);
    Frames(1);
    // The baseline already includes the component without a tree, so the later difference comes
    // from the tree itself.
    const int treeless = renderer->BuildFrame();
    ASSERT_TRUE(tree->SetTree("trees/Guard.json"));
    // Runs a world frame with the tree in place before the inspector is built again.
    Frames(1);
    EXPECT_GT(renderer->BuildFrame(), treeless + 500) << "nine nodes and five variables are drawn";
}

}  // namespace
