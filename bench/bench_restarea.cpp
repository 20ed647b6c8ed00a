// The rest area: its load from the menu to the first frame with the character in it, and one
// simulated frame with the range running (up to four targets on their lanes, the character firing
// across them).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "HeadlessSession.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/TestInputState.h"
#include "platform/scene/SceneManager.h"
#include "player/Player.h"
#include "restarea/InteractionTrigger.h"
#include "restarea/RestArea.h"
#include "restarea/TrainingInteraction.h"
#include "session/GameManager.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// With the test input source the benchmark steers the character, as a script would.
class Game {
public:
    Game() : session_("bench_restarea", true, 7) {
        world = std::make_unique<platform::World>();
        platform::InstallEngineSystems(*world, session_.options, false);
        scenes().LoadScene("Startup");
        RunUntilLoaded();
    }
    ~Game() { world.reset(); }

    platform::SceneManager& scenes() { return *world->GetSystem<platform::SceneManager>(); }
    void RunUntilLoaded() {
        for (int i = 0; i < 600; ++i) {
            LoadingView* view =
                GlobalUIManager::_instance ? GlobalUIManager::_instance->GetView<LoadingView>() : nullptr;
            if (!scenes().isLoading() && !(view && view->IsActive())) return;
            world->Step(kFrame);
        }
    }
    static bool Arrived() { return RestArea::Instance && RestArea::Instance->_player; }
    // Wall time from the load call to the first frame with the character in the scene.
    double LoadRestArea() {
        const auto start = std::chrono::steady_clock::now();
        GameManager::_instance->LoadRestAreaScene(RestAreaVisitReason::Roam);
        for (int i = 0; i < 600 && !Arrived(); ++i) world->Step(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    HeadlessSession session_;
    std::unique_ptr<platform::World> world;
};

void BM_LoadRestAreaToFirstFrame(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.SetIterationTime(game.LoadRestArea());
        if (!Game::Arrived()) {
            state.SkipWithError("the rest area did not open");
            return;
        }
        state.PauseTiming();
        GameManager::_instance->LoadMainScene();
        game.RunUntilLoaded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRestAreaToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_RestAreaFrameWithTheRangeRunning(benchmark::State& state) {
    Game game;
    game.LoadRestArea();
    game.RunUntilLoaded();
    if (!Game::Arrived()) {
        state.SkipWithError("the rest area did not open");
        return;
    }
    RestArea* area = RestArea::Instance;
    // Walk from the door onto the range as a player would, then fire across the lanes.
    const struct {
        platform::Vector2 move;
        int frames;
    } walk[] = {{{0, 1}, 66}, {{1, 0}, 60}, {{0, 0}, 1}};
    for (const auto& leg : walk) {
        platform::TestInputState::move = leg.move;
        for (int i = 0; i < leg.frames; ++i) game.world->Step(kFrame);
    }
    platform::TestInputState::aim = {1, 0};
    for (int i = 0; i < 120; ++i) game.world->Step(kFrame);  // the first targets are on their way
    for (auto _ : state) game.world->Step(kFrame);
    state.counters["targets"] = static_cast<double>(area->trainingInteraction->enemies.size());
    state.counters["shot"] = area->trainingInteraction->targetsShot;
    platform::TestInputState::Reset();
}
// Ten seconds of play: targets keep coming down the lanes and cross the line of fire.
BENCHMARK(BM_RestAreaFrameWithTheRangeRunning)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
