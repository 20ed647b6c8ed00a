// The behaviour-tree loader: any tree text either compiles against the game's tasks or fails with
// an AssetError naming the file and the place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "GameTypes.h"
#include "platform/assets/AssetError.h"
#include "platform/bt/TreeAsset.h"
#include "platform/runner/EngineSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::TreeAsset::Compile("trees/Fuzz.json", text);
    } catch (const platform::AssetError&) {
    }
    return 0;
}
