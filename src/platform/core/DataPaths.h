#pragma once
// The one place file locations come from. Saves, settings and state follow the XDG base directories,
// unless a data directory is given on the command line: then everything lives under it, so tests and
// scripted runs never touch the user's home.
#include <filesystem>
#include <optional>

namespace platform {

class DataPaths {
public:
    // Resolves the three folders now (environment read once). Without an override:
    //   data   $XDG_DATA_HOME/zintra    (~/.local/share/zintra)
    //   config $XDG_CONFIG_HOME/zintra  (~/.config/zintra)
    //   state  $XDG_STATE_HOME/zintra   (~/.local/state/zintra)
    // With an override D: data D, config D/config, state D/state.
    // Unset, empty or relative XDG variables are ignored, as the XDG rules say.
    static void Configure(std::optional<std::filesystem::path> dataDirOverride);
    // Forgets the configuration; the next accessor resolves again as Configure(std::nullopt).
    static void Reset();

    // Each accessor creates its folder (and missing parents) with mode 0700 on demand, takes group and
    // other permissions away from the folder when it exists, and throws std::runtime_error naming
    // the path and the OS error when it cannot be created.
    static std::filesystem::path DataDir();    // saves (the key-value store)
    static std::filesystem::path ConfigDir();  // desktop settings (window, mail server)
    static std::filesystem::path StateDir();   // the log file and queued analytics

    // Creates `folder` and any missing parents with mode 0700; existing folders are left as they are.
    static void EnsureFolder(const std::filesystem::path& folder);
};

}  // namespace platform
