// The animator-graph loader: any graph text either compiles or fails with an AssetError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/AnimatorGraph.h"
#include "platform/assets/AssetError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::AnimatorGraph::Compile("animators/Fuzz.json", text);
    } catch (const platform::AssetError&) {
    }
    return 0;
}
