// The script parser: any script either parses or fails with a ScriptError naming its line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/runner/ScriptError.h"
#include "platform/runner/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        platform::ScriptParser::Parse(in);
    } catch (const platform::ScriptError& e) {
        (void)e.Report();
    }
    return 0;
}
