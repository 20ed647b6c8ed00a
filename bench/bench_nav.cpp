// Navigation costs on a 200 x 200 m zone with 40 obstacles: baking the mesh, one frame of 300
// agents chasing a moving point (with the heap measured over a long chase), and a whole game
// frame of those agents with 1,000 moving trigger spheres and 300 ray casts.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// The ground and 40 boxes of assorted sizes and headings, the same on every run.
NavSourceList Zone() {
    NavSourceList sources = {NavSource::Slab({0, 0, 0}, {200, 1, 200})};
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 40; ++i) {
        const Vector3 half(1 + next() * 4, 1 + next() * 1.5f, 1 + next() * 4);
        Matrix4 m = glm::mat4_cast(math::Euler(Vector3(0, next() * 90, 0)));
        m[3] = Vector4((next() - 0.5f) * 180, half.y, (next() - 0.5f) * 180, 1);
        sources.push_back(NavSource::Box(m, half));
    }
    return sources;
}

void BM_Bake200x200With40Obstacles(benchmark::State& state) {
    const NavSourceList zone = Zone();
    NavMeshSettings settings;
    settings.buildThreads = static_cast<int>(state.range(0));
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder(settings).Build(zone);
        polygons = mesh ? mesh->stats().polygons : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_Bake200x200With40Obstacles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A world with the baked zone and `count` agents spread over a 60 x 60 m square.
struct Chase {
    World world;
    NavMeshCache cache;
    NavMeshSystem* nav = nullptr;
    std::vector<NavMeshAgent*> agents;
    int frame = 0;

    explicit Chase(int count, bool withPhysics = false) {
        if (withPhysics) world.AddSystem<PhysicsWorld>();  // physics steps before the crowd moves
        nav = world.AddSystem<NavMeshSystem>(NavMeshSettings{}, &cache);
        nav->Bake(Zone(), "bench");
        for (int i = 0; i < count; ++i) {
            GameObject* go = world.CreateGameObject("Enemy");
            go->transform()->SetPosition(
                {-30.0f + static_cast<float>(i % 20) * 3, 0, -30.0f + static_cast<float>(i / 20) * 4});
            auto* a = go->AddComponent<NavMeshAgent>();
            a->stoppingDistance = 1.5f;
            agents.push_back(a);
        }
    }
    void Step() {
        const float t = static_cast<float>(frame++) / 60.0f;
        const Vector3 goal(std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20);
        for (NavMeshAgent* a : agents) a->SetDestination(goal);
        world.Step(1.0 / 60);
    }
};

void BM_Frame300AgentsChasing(benchmark::State& state) {
    Chase chase(300);
    for (int i = 0; i < 600; ++i) chase.Step();  // the pack has formed
    for (auto _ : state) chase.Step();
    state.counters["crowd"] = chase.nav->crowdAgentCount();
}
BENCHMARK(BM_Frame300AgentsChasing)->Unit(benchmark::kMicrosecond);

// Heap in use before and after a simulated minute of chasing: the difference should be zero.
void BM_SoakMinute300AgentsHeap(benchmark::State& state) {
    for (auto _ : state) {
        Chase chase(300);
        for (int i = 0; i < 600; ++i) chase.Step();
        const auto before = mallinfo2().uordblks;
        for (int i = 0; i < 3600; ++i) chase.Step();
        const auto after = mallinfo2().uordblks;
        state.counters["heapGrowthBytes"] = static_cast<double>(after) - static_cast<double>(before);
        state.counters["crowd"] = chase.nav->crowdAgentCount();
    }
}
BENCHMARK(BM_SoakMinute300AgentsHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

// A trigger sphere drifting on a circle, moved through its transform.
class Drifter : public Component {
    ZINTRA_COMPONENT(Drifter)
public:
    Vector3 origin{0, 0, 0};
    float phase = 0;
    void Update() override {
        const float t = Time::time + phase;
        transform()->SetPosition(origin + Vector3(std::cos(t) * 2, 1, std::sin(t) * 2));
    }
};

// Casts `count` rays a frame across the zone, as the game's guns and sight checks do.
class Gunner : public Component {
    ZINTRA_COMPONENT(Gunner)
public:
    int count = 300;
    int hits = 0;
    void Update() override {
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(i) * 0.02094f + Time::time;
            const Vector3 from(std::cos(a) * 40, 1, std::sin(a) * 40);
            RaycastHit hit;
            if (Physics::Raycast(from, glm::normalize(-from + Vector3(0, 1, 0)), hit, 80)) ++hits;
        }
    }
};

void BM_GameFrame300Agents1000Triggers300Rays(benchmark::State& state) {
    Chase chase(300, /*withPhysics=*/true);
    for (NavMeshAgent* a : chase.agents) {
        auto* body = a->gameObject()->AddComponent<CapsuleCollider>();
        body->center = {0, 1, 0};
    }
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = chase.world.CreateGameObject("Pickup");
        auto* d = go->AddComponent<Drifter>();
        d->origin = {-60.0f + static_cast<float>(i % 40) * 3, 0, -60.0f + static_cast<float>(i / 40) * 5};
        d->phase = static_cast<float>(i) * 0.37f;
        go->AddComponent<SphereCollider>()->isTrigger = true;
    }
    auto* gunner = chase.world.CreateGameObject("Guns")->AddComponent<Gunner>();
    gunner->count = static_cast<int>(state.range(0));
    for (int i = 0; i < 600; ++i) chase.Step();
    for (auto _ : state) chase.Step();
    state.counters["crowd"] = chase.nav->crowdAgentCount();
    state.counters["raysHitPerFrame"] = static_cast<double>(gunner->hits) / static_cast<double>(chase.frame);
}
// Arg: ray casts per frame (0 shows what the rays cost).
BENCHMARK(BM_GameFrame300Agents1000Triggers300Rays)->Arg(300)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
