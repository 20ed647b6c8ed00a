// CPU side of a frame's drawing: culling and batching 200 primitives for the follow camera and
// for the shadow map, headless (the same work the GL renderer does before its draw calls).
#include <benchmark/benchmark.h>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShadowMap.h"

using namespace platform;

namespace {

// A 20 x 10 grid of props, half of it outside the camera's view, and the follow camera.
struct PropField {
    World world;
    RenderSystem* render = world.AddSystem<RenderSystem>(false);
    Camera* camera = nullptr;
    PropField() {
        const char* meshes[] = {"cube", "sphere", "capsule", "cylinder", "cone"};
        for (int i = 0; i < 200; ++i) {
            GameObject* go = world.CreateGameObject("Prop");
            go->transform()->SetPosition(
                {static_cast<float>(i % 20) * 3 - 30, 0.5f, static_cast<float>(i / 20) * 6 - 20});
            auto* r = go->AddComponent<MeshRenderer>();
            r->mesh = meshes[i % 5];
            r->material().color = {0.1f * static_cast<float>(i % 10), 0.5f, 0.5f, i % 7 == 0 ? 0.5f : 1.0f};
            if (i % 7 == 0) r->material().renderMode = RenderMode::Transparent;
        }
        GameObject* camGo = world.CreateGameObject("Camera");
        camGo->transform()->SetPosition({0, 14, -10});
        camGo->transform()->SetEulerAngles({55, 0, 0});
        camera = camGo->AddComponent<Camera>();
    }
};

void BM_CullAndBatch200Primitives(benchmark::State& state) {
    PropField field;
    DrawList list;
    for (auto _ : state) {
        field.render->Collect(field.camera->View(), list);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["drawn"] = static_cast<double>(list.instances().size());
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_CullAndBatch200Primitives);

// The shadow pass's CPU half: casters inside the light's box whose shadow can reach the view.
void BM_CollectShadowCasters200Primitives(benchmark::State& state) {
    PropField field;
    FrameLighting lighting;
    lighting.shadowDistance = 40;
    const RenderView view = field.camera->View();
    const RenderView light = ShadowMap::LightView(lighting, view, 2048);
    DrawList list;
    for (auto _ : state) {
        field.render->CollectCasters(light, view, lighting.lightDirection * ShadowMap::Reach(lighting), list);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["casters"] = static_cast<double>(list.instances().size());
    state.counters["culled"] = static_cast<double>(list.culledCount());
}
BENCHMARK(BM_CollectShadowCasters200Primitives);

}  // namespace

BENCHMARK_MAIN();
