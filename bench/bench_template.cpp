// Instancing a template of 20 objects with 3 components each, references between them included.
#include <benchmark/benchmark.h>

#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// Test component with a number, a float, a string and an object reference, so that a copy has both
// plain values and a link to deal with.
class Part : public Component {
    ZINTRA_COMPONENT(Part)
public:
    int hits = 3;
    float speed = 2;
    std::string label = "part";
    Ref<GameObject> link;
    // The base fields are visited first, then the four of this class under the keys a template
    // would use.
    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("hits", hits);
        v("speed", speed);
        v("label", label);
        v("link", link);
    }
};

void BM_Instantiate20Objects3Components(benchmark::State& state) {
    // Part has to be known to the registry before a template that names it is loaded.
    TypeRegistry::Register<Part>();
    AssetDatabase::SetRoot(ZINTRA_BENCH_ASSETS);
    auto tpl = AssetDatabase::LoadTemplate("templates/Squad.json");
    World world;
    std::vector<GameObject*> made;
    for (auto _ : state) {
        made.push_back(Instantiate(*tpl, Vector3(1, 0, 2), Quaternion(1, 0, 0, 0)));
        // Copies are destroyed in lots of 200 with the clock stopped, so the timing covers
        // instantiation alone and the world never holds more than 200 copies.
        if (made.size() == 200) {
            state.PauseTiming();
            for (GameObject* go : made) world.DestroyImmediate(go);
            made.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate20Objects3Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
