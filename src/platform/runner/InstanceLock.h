#pragma once
// One game per data folder: two would overwrite each other's progress. The lock is an flock on
// `zintra.lock` in the folder, held for the run; the kernel lets go when the process ends, however
// it ends, so a crash leaves no stale lock behind.
#include <filesystem>
#include <stdexcept>

namespace platform {

class InstanceLock {
public:
    static constexpr const char* kFileName = "zintra.lock";

    // Another process holds the folder's lock.
    class AlreadyRunning : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Takes the lock of `folder` (the file is made 0600, holding this process's id). Throws
    // AlreadyRunning when another process holds it. A folder where no lock file can be made or
    // opened (read-only, and never used before) is run without one, with a warning.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
