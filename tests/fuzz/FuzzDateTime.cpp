// The stored date-time parser: it never throws, and a moment it reads writes back as text that
// reads as the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/DateTimeBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::DateTimeBinary;
    const auto moment = DateTimeBinary::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!moment) return 0;
    const auto again = DateTimeBinary::FromText(DateTimeBinary::ToText(*moment));
    if (!again || DateTimeBinary::TicksOf(*again) != DateTimeBinary::TicksOf(*moment)) std::abort();
    return 0;
}
