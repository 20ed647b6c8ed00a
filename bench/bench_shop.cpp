// Opening the shop in the main menu of the headless game: on the guns tab with every row filled
// from the record (the rows made at the first opening and refilled at each one after), and the
// frame that follows. Between openings the shop is closed and its fade let run out, untimed.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "HeadlessSession.h"
#include "core/DataManager.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "ui/menus/ShopView.h"
#include "ui/menus/WeaponsTabView.h"
#include "ui/views/GlobalUIManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A player well into the game, so the rows show every state: owned, on sale and locked.
void MidGameRecord() {
    PlayerData& record = DataManager::_instance->playerData;
    record.zone = 2;
    record.level = 4;
    record.coin = 5000;
    DataManager::_instance->CheckForWeaponUnlock();
    DataManager::_instance->CheckForExtraWeaponUnlock();
    record.weapons[1].isUnlocked = true;
    record.weapons[2].isUnlocked = true;
    record.extraWeapons[0].isUnlocked = true;
}

void CloseShop(platform::World& world, ShopView& shop) {
    shop.Hide();
    for (int i = 0; i < 30 && shop.IsActive(); ++i) world.Step(kFrame);
    if (shop.IsActive()) throw std::runtime_error("bench_shop : the shop did not close");
}

// With `withFrame`, the frame after the call is timed too (the tab's first drawing and layout).
void OpenTheShopOnTheGuns(benchmark::State& state, bool withFrame) {
    HeadlessSession session("bench_shop", false, 5);
    auto world = std::make_unique<platform::World>();
    platform::InstallEngineSystems(*world, session.options, false);
    world->GetSystem<platform::SceneManager>()->LoadScene("Startup");
    for (int i = 0; i < 600; ++i) world->Step(kFrame);  // into the main menu
    ShopView* shop = GlobalUIManager::Find<ShopView>();
    if (!shop || !DataManager::_instance) throw std::runtime_error("bench_shop : no shop or record");
    MidGameRecord();
    shop->ShowView(ShopView::kWeaponsTab);  // the rows are made here, once
    const auto* guns = shop->listTabViews[ShopView::kWeaponsTab]->GetComponent<WeaponsTabView>();
    if (!guns || guns->items.size() != DataManager::_instance->playerData.weapons.size())
        throw std::runtime_error("bench_shop : the guns tab made no row per gun");
    CloseShop(*world, *shop);
    for (auto _ : state) {
        shop->ShowView(ShopView::kWeaponsTab);
        if (withFrame) world->Step(kFrame);
        state.PauseTiming();
        CloseShop(*world, *shop);
        state.ResumeTiming();
    }
}
void BM_ShowViewOnTheGuns(benchmark::State& state) {
    OpenTheShopOnTheGuns(state, false);
}
void BM_ShowViewOnTheGunsAndItsFrame(benchmark::State& state) {
    OpenTheShopOnTheGuns(state, true);
}
BENCHMARK(BM_ShowViewOnTheGuns)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShowViewOnTheGunsAndItsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
