/*
 * Creates owner-only files and strips group and other permission bits from existing paths.
 */
#include "platform/core/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool PrivateFiles::Create(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A path that already exists counts as success, with its mode left as it was.
    if (fd < 0) return errno == EEXIST;
    fchmod(fd, 0600);  // the umask may have taken the owner's bits too
    close(fd);
    return true;
}

void PrivateFiles::Tighten(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
    if ((info.st_mode & 077) == 0) return;
    // 0755 becomes 0700 and 0444 becomes 0400.
    chmod(path.c_str(), info.st_mode & 0700);
}

}  // namespace platform
