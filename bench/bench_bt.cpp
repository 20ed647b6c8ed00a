// One frame of 300 behaviour trees of an enemy's shape: a selector over a sight-guarded fight (with
// aborts) and an idle, the fight choosing between a strike on a cooldown and a chase. The leaves are
// trivial, so this measures the runtime itself: node stepping, abort re-evaluation, variables.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/bt/TreeAsset.h"
#include "platform/bt/TreeParam.h"
#include "platform/bt/TreeRunner.h"

using namespace platform;

namespace {

// Succeeds while its bool variable is set, as a sight condition does while the target is seen.
class BenchFlag final : public ConditionTask {
    ZINTRA_TASK(BenchFlag)
public:
    TreeParam<bool> flag;
    void Fields(FieldVisitor& v) override { v("flag", flag); }
    TaskStatus OnUpdate() override { return flag.Get() ? TaskStatus::Success : TaskStatus::Failure; }
};

// Runs for `frames` ticks, then succeeds.
class BenchAction final : public ActionTask {
    ZINTRA_TASK(BenchAction)
public:
    int frames = 1;
    void Fields(FieldVisitor& v) override { v("frames", frames); }
    void OnStart() override { left_ = frames; }
    TaskStatus OnUpdate() override { return --left_ > 0 ? TaskStatus::Running : TaskStatus::Success; }

private:
    int left_ = 0;
};

constexpr const char* kEnemyTree = R"({
  "variables": {"sees": {"type": "bool"}, "inReach": {"type": "bool"}},
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "name": "Fight", "abort": "Both", "children": [
      {"type": "BenchFlag", "flag": {"var": "sees"}},
      {"type": "Selector", "abort": "Self", "children": [
        {"type": "Sequence", "name": "Attack", "children": [
          {"type": "BenchFlag", "flag": {"var": "inReach"}},
          {"type": "Cooldown", "seconds": 1.5, "child": {"type": "BenchAction", "frames": 20}}
        ]},
        {"type": "BenchAction", "name": "Chase", "frames": 1000000}
      ]}
    ]},
    {"type": "BenchAction", "name": "Idle", "frames": 1000000}
  ]}
})";

struct Enemy {
    TreeVariables variables;
    std::unique_ptr<TreeRunner> runner;
};

void BM_Tick300Trees(benchmark::State& state) {
    TaskRegistry::Register<BenchFlag>();
    TaskRegistry::Register<BenchAction>();
    auto asset = TreeAsset::Compile("trees/BenchEnemy.json", kEnemyTree);
    std::vector<Enemy> enemies(300);
    for (Enemy& e : enemies) e.runner = std::make_unique<TreeRunner>(asset, e.variables, nullptr);
    std::vector<TreeVariable*> sees, inReach;
    for (Enemy& e : enemies) {
        sees.push_back(e.variables.Find("sees"));
        inReach.push_back(e.variables.Find("inReach"));
    }
    std::int64_t frame = 0;
    for (Enemy& e : enemies) e.runner->Tick(1.0f / 60);  // first tick: tasks wake
    const long before = gAllocations.load();
    for (auto _ : state) {
        // Each enemy's sight and reach change every few seconds, out of step with the others, so
        // aborts fire and branches switch as in a fight.
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const std::int64_t t = frame + static_cast<std::int64_t>(i) * 7;
            sees[i]->boolValue = (t / 240) % 3 != 0;
            inReach[i]->boolValue = (t / 90) % 2 == 0;
            enemies[i].runner->Tick(1.0f / 60);
        }
        ++frame;
    }
    state.counters["trees"] = static_cast<double>(enemies.size());
    state.counters["nodes/tree"] = static_cast<double>(asset->nodes.size());
    state.counters["allocs/frame"] =
        double(gAllocations.load() - before) / double(std::max<std::int64_t>(frame, 1));
}
BENCHMARK(BM_Tick300Trees)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
