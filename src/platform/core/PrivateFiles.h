#pragma once
// The player's saves and logs are the user's alone: files 0600, folders 0700, whatever the umask,
// and files or folders left looser by an older run or another program are tightened on use.
#include <filesystem>

namespace platform {

class PrivateFiles {
public:
    // Creates `file` empty with mode 0600 unless it exists; false (errno set) when it cannot.
    static bool Create(const std::filesystem::path& file);
    // Takes group and other permissions away from an existing file or folder; the owner's stay as
    // they are, so a folder made read-only on purpose stays read-only. A missing path is left alone.
    static void Tighten(const std::filesystem::path& path);
};

}  // namespace platform
