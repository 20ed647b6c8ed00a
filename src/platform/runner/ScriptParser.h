#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runner/ScriptCommand.h"

namespace platform {

// Reads a script: one JSON object per line, naming one command; empty lines and lines starting
// with '#' are skipped. The whole script is checked before it runs, so a typo on the last line
// fails at once rather than after a long run. Errors are ScriptErrors carrying the line.
class ScriptParser {
public:
    static std::vector<ScriptCommand> Parse(std::istream& in);
    static std::vector<ScriptCommand> ParseFile(const std::filesystem::path& file);
    // nullopt for a skipped line.
    static std::optional<ScriptCommand> ParseLine(std::string_view text, int line);
};

}  // namespace platform
