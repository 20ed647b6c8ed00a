#include "platform/core/DataPaths.h"

#include "platform/core/PrivateFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "zintra";
constexpr mode_t kFolderMode = 0700;

struct Folders {
    fs::path data, config, state;
};

std::mutex gMutex;
std::optional<Folders> gFolders;

fs::path HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // No HOME (e.g. started by a service manager): fall back to the password database.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("DataPaths : neither HOME nor a home folder in the password database is set");
}

// The XDG rules ignore unset, empty and relative values.
fs::path XdgBase(const char* variable, const fs::path& fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && *value && fs::path(value).is_absolute()) return value;
    return HomeDir() / fallbackUnderHome;
}

Folders Resolve(const std::optional<fs::path>& dataDirOverride) {
    if (dataDirOverride) {
        fs::path root = fs::absolute(*dataDirOverride).lexically_normal();
        if (!root.has_filename() && root.has_relative_path()) root = root.parent_path();  // "d/" -> "d"
        return {root, root / "config", root / "state"};
    }
    return {XdgBase("XDG_DATA_HOME", ".local/share") / kAppFolder,
            XdgBase("XDG_CONFIG_HOME", ".config") / kAppFolder,
            XdgBase("XDG_STATE_HOME", ".local/state") / kAppFolder};
}

Folders Current() {
    std::lock_guard lock(gMutex);
    if (!gFolders) gFolders = Resolve(std::nullopt);
    return *gFolders;
}

[[noreturn]] void Fail(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error("DataPaths : could not create folder '" + folder.string() + "': " + reason);
}

bool IsFolder(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void MakeOne(const fs::path& folder) {
    if (mkdir(folder.c_str(), kFolderMode) != 0) {
        if (errno == EEXIST && IsFolder(folder)) return;  // made meanwhile by someone else
        if (errno == EEXIST) Fail(folder, "it exists and is not a folder");
        Fail(folder, std::strerror(errno));
    }
    // mkdir applies the umask; set the mode exactly so a loose or strict umask changes nothing.
    if (chmod(folder.c_str(), kFolderMode) != 0) Fail(folder, std::strerror(errno));
}

// The game's own folders hold saves and logs: a folder left open to others by an older version or
// by hand is closed again (the owner's permissions stay, so a read-only folder stays read-only).
fs::path Ensured(const fs::path& folder) {
    DataPaths::EnsureFolder(folder);
    PrivateFiles::Tighten(folder);
    return folder;
}

}  // namespace

void DataPaths::Configure(std::optional<std::filesystem::path> dataDirOverride) {
    Folders folders = Resolve(dataDirOverride);
    std::lock_guard lock(gMutex);
    gFolders = std::move(folders);
}

void DataPaths::Reset() {
    std::lock_guard lock(gMutex);
    gFolders.reset();
}

std::filesystem::path DataPaths::DataDir() {
    return Ensured(Current().data);
}
std::filesystem::path DataPaths::ConfigDir() {
    return Ensured(Current().config);
}
std::filesystem::path DataPaths::StateDir() {
    return Ensured(Current().state);
}

void DataPaths::EnsureFolder(const std::filesystem::path& folder) {
    if (IsFolder(folder)) return;
    // Walk up to the first existing ancestor, then create downwards so each new level gets 0700.
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty() && !IsFolder(at); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) MakeOne(*it);
}

}  // namespace platform
