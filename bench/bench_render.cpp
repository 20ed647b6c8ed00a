// CPU side of a frame's drawing: culling and batching 200 primitives for the follow camera,
// headless (the same work the GL renderer does before its draw calls).
#include <benchmark/benchmark.h>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

using namespace platform;

namespace {

void BM_CullAndBatch200Primitives(benchmark::State& state) {
    World world;
    auto* render = world.AddSystem<RenderSystem>(false);
    const char* meshes[] = {"cube", "sphere", "capsule", "cylinder", "cone"};
    for (int i = 0; i < 200; ++i) {
        GameObject* go = world.CreateGameObject("Prop");
        // A 20 x 10 grid, half of it outside the camera's view.
        go->transform()->SetPosition({static_cast<float>(i % 20) * 3 - 30, 0.5f, static_cast<float>(i / 20) * 6 - 20});
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = meshes[i % 5];
        r->material().color = {0.1f * static_cast<float>(i % 10), 0.5f, 0.5f, i % 7 == 0 ? 0.5f : 1.0f};
        if (i % 7 == 0) r->material().renderMode = RenderMode::Transparent;
    }
    GameObject* camGo = world.CreateGameObject("Camera");
    camGo->transform()->SetPosition({0, 14, -10});
    camGo->transform()->SetEulerAngles({55, 0, 0});
    auto* camera = camGo->AddComponent<Camera>();
    DrawList list;
    for (auto _ : state) {
        render->Collect(camera->View(), list);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["drawn"] = static_cast<double>(list.instances().size());
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_CullAndBatch200Primitives);

}  // namespace

BENCHMARK_MAIN();
