// The player record reader: any stored text either reads (mended where asked) or fails with an
// AssetError, and what it reads writes back as a record that reads again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool mend : {false, true}) {
        PlayerData record;
        std::vector<std::string> repairs;
        try {
            platform::FromJsonText(text, record, "PDATA", mend ? &repairs : nullptr);
        } catch (const platform::AssetError&) {
            continue;
        }
        PlayerData again;
        platform::FromJsonText(platform::ToJsonText(record), again, "PDATA");  // must not throw
    }
    return 0;
}
