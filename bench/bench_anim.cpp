// One frame of 300 animated creatures: every animator stepped, transitions checked, events fired
// and poses applied to bodies of a few primitives each.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

class Fighter : public Component, public AnimationEventReceiver {
    ZINTRA_COMPONENT(Fighter)
public:
    int hits = 0;
    void AnimationEvents(AnimationEventTable& t) override {
        t.Add("AnimEventAttack", &Fighter::AnimEventAttack);
        t.Add("AnimEventAttackComplete", &Fighter::AnimEventAttackComplete);
    }
    void AnimEventAttack() { ++hits; }
    void AnimEventAttackComplete() {}
};

// Builds six objects per creature: a root with the Fighter and Animator, a body under it, and four
// parts under the body.
Animator* MakeCreature(World& world, int i) {
    GameObject* root = world.CreateGameObject("Creature" + std::to_string(i));
    // Rows of twenty, one unit apart: creature 47 stands at x = 7, z = 47 / 20 = 2.
    root->transform()->SetLocalPosition({float(i % 20), 0, float(i / 20)});
    GameObject* body = world.CreateGameObject("Body", root->transform());
    for (const char* part : {"Torso", "Head", "ArmL", "ArmR"})
        world.CreateGameObject(part, body->transform());
    root->AddComponent<Fighter>();
    auto* a = root->AddComponent<Animator>();
    a->controller.Load("animators/Melee.json");
    // The remainder splits the 300 evenly: 0 sets neither flag, 1 only Moving, 2 both.
    a->SetBool("Moving", i % 3 != 0);
    a->SetBool("Running", i % 3 == 2);
    return a;
}

void BM_Update300Animators(benchmark::State& state) {
    RegisterAnimTypes();
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    World world;
    auto* system = world.AddSystem<AnimatorSystem>();
    std::vector<Animator*> animators;
    for (int i = 0; i < 300; ++i) animators.push_back(MakeCreature(world, i));
    // The loop calls the system directly and never steps the world, so the frame time is set by
    // hand.
    Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60;
    // Also picks the attacker: modulo 300, each creature is triggered once every 300 frames, five
    // simulated seconds.
    std::int64_t frame = 0;
    system->AfterUpdate();  // first frame: bodies found, event tables built
    // Read after the setup and first update, so their allocations stay out of the per-frame
    // figure.
    const long before = gAllocations.load();
    for (auto _ : state) {
        // Now and then a creature attacks, so transitions blend and events fire as in play.
        animators[frame % 300]->SetTrigger("Attack");
        system->AfterUpdate();
        ++frame;
    }
    state.counters["animators"] = static_cast<double>(system->count());
    // The lower bound of 1 avoids dividing by zero when no frame ran; 600 allocations over 300
    // frames give 2.
    state.counters["allocs/frame"] =
        double(gAllocations.load() - before) / double(std::max<std::int64_t>(frame, 1));
}
BENCHMARK(BM_Update300Animators)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
