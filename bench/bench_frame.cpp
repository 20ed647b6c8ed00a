// One frame of the world loop with 10,000 active components that update and 1,000 running routines.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// Builds 1,000 objects with nine spinners and one pulser each, and takes one untimed step so that
// starting them is not measured. The timed loop then only advances the world by 1/60 s at a time.
// Spinners load the per-frame update, while pulsers override just Start, which launches an endless
// routine.
class Spinner : public Component {
    ZINTRA_COMPONENT(Spinner)
public:
    float angle = 0;
    void Update() override { angle += 90.0f * Time::deltaTime; }
};

class Pulser : public Component {
    ZINTRA_COMPONENT(Pulser)
public:
    int beats = 0;
    void Start() override { StartRoutine(Beat()); }
    Routine Beat() {
        for (;;) {
            ++beats;
            // The wait is what hands control back from the endless loop. It spans about three
            // steps of 1/60 s, and as all routines start together, their wake-ups bunch on the
            // same steps.
            co_await WaitForSeconds{0.05f};
        }
    }
};

void BM_Frame10kComponents1kRoutines(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = world.CreateGameObject("Enemy");
        for (int k = 0; k < 9; ++k) go->AddComponent<Spinner>();
        go->AddComponent<Pulser>();
    }
    world.Step(1.0 / 60);  // starts everything
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["components"] = static_cast<double>(world.ComponentCount());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_Frame10kComponents1kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
