#pragma once
// settings.json in the config folder: read at start, written whole after every change (a new file
// renamed over the old, so a crash leaves the old or the new one, never half of each). A file that
// cannot be read as the options is moved aside as settings.json.damaged-<time> (kept for the
// player to look at), reported, and replaced by the defaults.
#include <filesystem>
#include <optional>
#include <string>

#include "services/OptionsRecord.h"

class OptionsFile {
public:
    static constexpr const char* kFileName = "settings.json";

    enum class Status { Read, Missing, Damaged };
    struct Result {
        OptionsRecord options;
        Status status = Status::Read;
        std::string problem;                          // what was wrong with a damaged file
        std::optional<std::filesystem::path> keptAs;  // where the damaged file went
    };

    static Result Load(const std::filesystem::path& file);
    // False (logged) when the folder cannot be written; the options then live for this run only.
    static bool Save(const std::filesystem::path& file, const OptionsRecord& options);
    // The stored form: indented JSON, sections in a fixed order, ending with a newline.
    static std::string Text(const OptionsRecord& options);
};
