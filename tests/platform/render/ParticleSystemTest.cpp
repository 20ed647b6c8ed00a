/*
 * Checks how many particles a system emits, how long they live, and how their colour, size and
 * position develop. The fixture seeds the random generator and builds each system while its object
 * is inactive, so the settings are complete before play starts. Tests then advance the world by
 * seconds or frames and read the live particles back. With the default lifetime of 10 seconds
 * nothing dies during the emission runs, so the live count equals the emitted count.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {

class ParticleSystemTest : public zintra_test::RenderTest {
protected:
    ParticleSystemTest() { Random::Seed(7); }
    ParticleSystem* Make(float rate, std::vector<ParticleBurst> bursts = {}, bool looping = true) {
        GameObject* go = world->CreateGameObject("Fx");
        // Adding the component to an active object would start it with default settings, before
        // the rate, bursts and looping below are in place.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 1;
        ps->main.looping = looping;
        ps->main.startLifetime = 10;
        ps->emission.rateOverTime = rate;
        ps->emission.bursts = std::move(bursts);
        go->SetActive(true);  // plays on awake
        return ps;
    }
};

struct EmissionCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    double seconds;
    int expected;
};

// The duration is 1 second. Looping bursts run for 2.95 seconds: three loops of 5 + 7 give 36, and
// the run ends just before a fourth loop adds 5. RatePlusBurst gives 10 * 1 + 4 = 14.
const EmissionCase kEmission[] = {
    {"RateOnly", 30, {}, true, 2.0, 60},
    {"BurstAtStart", 0, {{0, 25}}, false, 0.5, 25},
    {"BurstsRepeatEachLoop", 0, {{0.0f, 5}, {0.5f, 7}}, true, 2.95, 36},
    {"RatePlusBurst", 10, {{0.25f, 4}}, false, 1.0, 14},
    {"NonLoopingStopsAfterDuration", 20, {}, false, 3.0, 20},
};

class ParticleEmissionTest : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionTest, CountsFollowRateAndBursts) {
    const EmissionCase& c = GetParam();
    ParticleSystem* ps = Make(c.rate, c.bursts, c.looping);
    RunFor(c.seconds);
    // Allows one particle either way, as the last one may fall just before or after the final
    // frame.
    EXPECT_NEAR(ps->particleCount(), c.expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmissionTest, ::testing::ValuesIn(kEmission),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make(0, {{0, 10}}, false);
    // Still in time for the burst at time 0, which is not emitted until the first frame runs. A
    // particle keeps the lifetime it was born with.
    ps->main.startLifetime = 0.5f;
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 10);
    RunFor(0.4);
    EXPECT_EQ(ps->particleCount(), 10);
    RunFor(0.2);
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(1.0);
    // Needs both the 1 second duration to pass and the last particle to be gone.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearingEmptiesAtOnce) {
    ParticleSystem* ps = Make(50);
    RunFor(0.5);
    // About 50 * 0.5 = 25. With 10 seconds to live, none of these expire later in the test, so any
    // change in the count comes from emission or clearing.
    const int alive = ps->particleCount();
    ASSERT_GT(alive, 20);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), alive);  // still flying, none added
    ps->Play();
    RunFor(0.2);
    EXPECT_GT(ps->particleCount(), alive);
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverLifetime) {
    ParticleSystem* ps = Make(0);
    ps->main.startColor = {1, 0.5f, 0.5f, 1};
    ps->colorOverLifetime = {true, {1, 1, 1, 1}, {0, 0, 1, 0}};
    ps->sizeOverLifetime = {true, 1, 3};
    ps->main.startLifetime = 2;
    ps->main.startSize = 2;
    ps->Emit(1);
    // Copied by value, since running the world updates the system's particles.
    const Particle born = ps->particles()[0];
    EXPECT_EQ(ps->CurrentColor(born), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(ps->CurrentSize(born), 2);
    RunFor(1.0);
    const Particle half = ps->particles()[0];
    const Color c = ps->CurrentColor(half);
    // Halfway through life the gradient is (0.5, 0.5, 1, 0.5). Multiplied by the start colour this
    // gives red 1 * 0.5, blue 0.5 * 1 and alpha 1 * 0.5, all 0.5. The size is 2 * 2 = 4, as the
    // factor is midway between 1 and 3.
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.b, 0.5f, 0.02f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_NEAR(ps->CurrentSize(half), 4, 0.05f);
}

TEST_F(ParticleSystemTest, GetAndSetParticlesRoundTrip) {
    ParticleSystem* ps = Make(0);
    // With gravity off, position changes by velocity alone, which keeps the expected height
    // simple.
    ps->main.gravityModifier = 0;
    std::vector<Particle> list(3);
    for (int i = 0; i < 3; ++i)
        list[i] = {{static_cast<float>(i), 0, 0}, {0, 1, 0}, 1.0f + i, 5, 0.5f, {1, 0, 0, 1}};
    list.push_back({{9, 9, 9}, {0, 0, 0}, 0, 1, 1, {}});  // already dead: dropped
    ps->SetParticles(list);
    std::vector<Particle> out;
    ASSERT_EQ(ps->GetParticles(out), 3);
    EXPECT_EQ(out[2].position, Vector3(2, 0, 0));
    // Thirty frames are half a second: the first particle rises by 0.5 and has 0.5 of its 1 second
    // left. The 36 frames further down add 0.6 seconds, which ends it, while the second still has
    // about 0.9.
    Frames(30);
    ps->GetParticles(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(out[0].position.y, 0.5f, 0.01f);
    EXPECT_NEAR(out[0].remainingLifetime, 0.5f, 0.01f);
    out[1].velocity = {0, 0, 0};
    ps->SetParticles(out);
    Frames(36);
    EXPECT_EQ(ps->particleCount(), 2);  // the first one's time ran out
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make(1000);
    ps->main.maxParticles = 40;
    // A thousand would be emitted in this second, and none dies to make room, so the count has to
    // stop at the cap.
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem* local = Make(0);
    ParticleSystem* placed = Make(0);
    for (ParticleSystem* ps : {local, placed}) {
        // No speed and no shape, so each particle is born exactly at the emitter and stays there.
        // Any later difference comes from the simulation space.
        ps->main.startSpeed = 0;
        ps->shape.enabled = false;
        ps->Emit(1);
    }
    // World space keeps the birth place, so emit again after switching.
    placed->Clear();
    placed->main.simulationSpace = ParticleSystemSimulationSpace::World;
    placed->Emit(1);
    local->transform()->SetPosition({5, 0, 0});
    placed->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), Vector3(5, 0, 0));
    EXPECT_EQ(placed->WorldPosition(placed->particles()[0]), Vector3(0, 0, 0));
}

}  // namespace
