/*
 * Opens the lock file, tries a non-blocking flock on it, and on success records this process's id
 * for a later contender to report. The descriptor is the lock: it stays open for the object's
 * life, and fd_ is -1 when running without one.
 */
#include "platform/runner/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace platform {
namespace {

std::string HolderOf(int fd) {
    char text[32] = {};
    // Reads at offset 0 without moving the file position. A failed read gives an empty string, and
    // the message then omits the process.
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    bool writable = true;
    // O_CLOEXEC matters because an flock belongs to the open file: a started program that
    // inherited the descriptor would keep the lock alive after this process ended.
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        writable = false;  // a read-only folder can still be locked through a lock file made before
        fd_ = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd_ < 0) {
        Log::Warn("InstanceLock : cannot make '", file.string(), "' (", std::strerror(errno),
                  "); running without a lock on this data folder");
        return;
    }
    if (writable) PrivateFiles::Tighten(file);
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since the read and close below can overwrite errno.
        const int error = errno;
        const std::string holder = HolderOf(fd_);
        // Closed by hand because a constructor that throws never gets its destructor run.
        close(fd_);
        fd_ = -1;
        if (error != EWOULDBLOCK) {
            Log::Warn("InstanceLock : cannot lock '", file.string(), "' (", std::strerror(error),
                      "); running without a lock on this data folder");
            return;
        }
        throw AlreadyRunning("Zintra is already running with this data folder (" + folder.string() +
                             (holder.empty() ? std::string() : ", process " + holder) +
                             "); close it first, or give another one with --data-dir");
    }
    if (!writable) return;
    const std::string pid = std::to_string(getpid()) + "\n";
    // Done only once the lock is held, so a refused process cannot wipe the holder's id.
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) < 0)
        Log::Warn("InstanceLock : cannot write the process id to '", file.string(),
                  "': ", std::strerror(errno));
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);  // closing lets go of the lock
}

}  // namespace platform
