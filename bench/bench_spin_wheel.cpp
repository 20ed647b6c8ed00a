// One frame of the main menu while the spin wheel turns: the headless game past its start-up
// scene with the shipped wheel open, a new spin begun whenever one has stopped (and granted).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "HeadlessSession.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "ui/menus/SpinWheel.h"
#include "ui/menus/SpinWheelView.h"
#include "ui/views/GlobalUIManager.h"

using platform::PlayerPrefs;

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_MenuFrameWhileTheWheelTurns(benchmark::State& state) {
    HeadlessSession session("bench_spin_wheel", false, 3);
    const platform::RunOptions& options = session.options;
    {
        auto world = std::make_unique<platform::World>();
        platform::InstallEngineSystems(*world, options, false);
        world->GetSystem<platform::SceneManager>()->LoadScene("Startup");
        for (int i = 0; i < 600; ++i) world->Step(kFrame);  // into the main menu
        SpinWheelView* view = GlobalUIManager::Find<SpinWheelView>();
        if (!view) throw std::runtime_error("bench_spin_wheel : no SpinWheelView");
        view->Show();
        world->Step(kFrame);
        SpinWheel* wheel = view->spinWheel.get();
        int spins = 0;
        for (auto _ : state) {
            if (!wheel->isSpinning) {
                wheel->StartSpinWheelAnimation({});
                ++spins;
            }
            world->Step(kFrame);
        }
        state.counters["spins"] = spins;
    }
}
BENCHMARK(BM_MenuFrameWhileTheWheelTurns)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
