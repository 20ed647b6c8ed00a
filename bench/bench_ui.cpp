// Layout and draw-list building of a canvas of 500 widgets (images, texts, buttons) per frame, on
// the CPU: the UI renderer with an ImGui context and its font atlas but no GL.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiScreen.h"

using namespace platform;

namespace {

RectTransform* Rect(World& world, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    auto* rt = world.CreateGameObject(name, parent->transform())->AddComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

// Ten panels of 50 widgets each: a third sliced or filled images, a third labels (some with
// colour tags), a third buttons with a label.
void BuildScreen(World& world) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    int widgets = 0;
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel = Rect(world, "Panel_" + std::to_string(p), canvas,
                                    {(p % 5 - 2) * 250.0f, (p / 5) * 340.0f - 170}, {240, 330});
        auto* bg = panel->gameObject()->AddComponent<Image>();
        bg->sprite = "panel";
        bg->type = Image::Type::Sliced;
        for (int i = 0; i < 50 && widgets < 500; ++i, ++widgets) {
            const Vector2 pos{(i % 5 - 2) * 46.0f, 140 - (i / 5) * 31.0f};
            RectTransform* rt = Rect(world, "W_" + std::to_string(i), panel->gameObject(), pos, {44, 28});
            if (i % 3 == 0) {
                auto* image = rt->gameObject()->AddComponent<Image>();
                image->sprite = i % 2 ? "bar_fill" : "icon_coin";
                image->type = i % 2 ? Image::Type::Filled : Image::Type::Simple;
                image->fillAmount = 0.7f;
            } else if (i % 3 == 1) {
                auto* text = rt->gameObject()->AddComponent<Text>();
                text->text = i % 2 ? "x<color=#FFD54A>25</color>" : "Lv 12";
                text->fontSize = 18;
            } else {
                auto* image = rt->gameObject()->AddComponent<Image>();
                image->sprite = "button";
                image->type = Image::Type::Sliced;
                rt->gameObject()->AddComponent<Button>();
                auto* label = Rect(world, "Label", rt->gameObject(), {0, 0}, {44, 28})
                                  ->gameObject()
                                  ->AddComponent<Text>();
                label->text = "Buy";
                label->fontSize = 16;
                label->alignment = TextAnchor::MiddleCenter;
            }
        }
    }
}

void BM_UiFrame500Widgets(benchmark::State& state) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    UiScreen::SetOverride(Vector2(1920, 1080));
    World world;
    BuildScreen(world);
    auto* renderer = world.AddSystem<UiRenderer>(world, UiRenderer::Mode::CpuOnly);
    const bool relayout = state.range(0) != 0;
    int vertices = 0;
    int frame = 0;
    for (auto _ : state) {
        // With relayout, the screen alternates between two sizes, so every rectangle is recomputed.
        if (relayout) UiScreen::SetOverride(++frame % 2 ? Vector2(1920, 1080) : Vector2(2340, 1080));
        vertices = renderer->BuildFrame();
    }
    state.counters["vertices"] = vertices;
    UiScreen::SetOverride(std::nullopt);
}
BENCHMARK(BM_UiFrame500Widgets)->Arg(0)->Arg(1)->ArgNames({"relayout"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
