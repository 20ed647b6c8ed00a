// One fixed physics step of a busy zone: 1,000 trigger bullets and 300 kinematic capsules moved by
// their transforms, 40 box obstacles on a 200 x 200 ground, and 300 sight rays.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Fills a world with ground, obstacles, agents and bullets, then times frames that move the
// bodies, step physics and cast rays between agents. Physics is stepped directly, so the rest of
// the world loop stays out of the figure. Layout and headings are drawn from one seeded generator,
// so adding or reordering draws changes the whole scene. The movers only point at transforms of
// objects in the zone's world, and no object is removed during the run.
struct Mover {
    Transform* transform;
    Vector3 velocity;
};

class Zone {
public:
    explicit Zone(std::uint32_t seed) : rng_(seed) {
        physics = world_.AddSystem<PhysicsWorld>();
        world_.CreateGameObject("Ground")->AddComponent<GroundCollider>();
        for (int i = 0; i < 40; ++i) {
            GameObject* go = world_.CreateGameObject("Obstacle");
            go->SetLayer(13);
            go->transform()->SetPosition({Coord(), 1, Coord()});
            go->AddComponent<BoxCollider>()->size = {3, 2, 3};
        }
        for (int i = 0; i < 300; ++i) {
            GameObject* go = world_.CreateGameObject("Enemy");
            go->SetLayer(9);
            go->transform()->SetPosition({Coord(), 1, Coord()});
            go->AddComponent<CapsuleCollider>()->radius = 0.4f;
            agents_.push_back({go->transform(), Heading(3)});
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = world_.CreateGameObject("Bullet");
            go->SetLayer(8);
            go->transform()->SetPosition({Coord(), 1, Coord()});
            auto* s = go->AddComponent<SphereCollider>();
            s->radius = 0.1f;
            s->isTrigger = true;
            bullets_.push_back({go->transform(), Heading(20)});
        }
        Frame();  // first placement and pair building out of the timed part
    }

    void Frame() {
        const float dt = Time::fixedDeltaTime;
        for (Mover& m : bullets_) Advance(m, dt);
        for (Mover& m : agents_) Advance(m, dt);
        // Must follow the moves, so that the step works on this frame's positions.
        physics->FixedStep(dt);
        int hits = 0;
        for (std::size_t i = 0; i < 300; ++i) {
            const Vector3 eye = agents_[i].transform->position();
            // Multiplying by 7 spreads the pairs: agent 0 looks at 1, agent 43 at 302 % 300 = 2.
            // With 300 agents, none is ever paired with itself, which would give a zero direction.
            const Vector3 target = agents_[(i * 7 + 1) % agents_.size()].transform->position();
            // Bullets are on layer 8, outside this mask, so only obstacles and agents can count as
            // hits.
            hits += Physics::Raycast(eye, target - eye, 30.0f, LayerMask::GetMask({13, 9})) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }

    PhysicsWorld* physics;

private:
    // Stays inside the turning limit of 98 used by Advance.
    float Coord() { return std::uniform_real_distribution<float>(-95, 95)(rng_); }
    Vector3 Heading(float speed) {
        const float a = std::uniform_real_distribution<float>(0, 6.2831853f)(rng_);
        return Vector3(std::cos(a), 0, std::sin(a)) * speed;
    }
    static void Advance(Mover& m, float dt) {
        Vector3 p = m.transform->position() + m.velocity * dt;
        // The position past the edge is still stored, and the flipped velocity brings it back on
        // the next call: with steps of 0.4, 97.8 goes to 98.2, then back to 97.8. This relies on
        // an unchanged dt, since a shorter step back could end outside and flip again.
        if (std::abs(p.x) > 98) m.velocity.x = -m.velocity.x;
        if (std::abs(p.z) > 98) m.velocity.z = -m.velocity.z;
        m.transform->SetPosition(p);
    }

    World world_;
    std::mt19937 rng_;
    std::vector<Mover> agents_;
    std::vector<Mover> bullets_;
};

void BM_PhysicsFrame(benchmark::State& state) {
    Zone zone(7);
    for (auto _ : state) zone.Frame();
    state.counters["colliders"] = static_cast<double>(zone.physics->colliderCount());
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
