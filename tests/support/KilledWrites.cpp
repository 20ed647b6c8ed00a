/*
 * Forks a child that runs the event on a copy of the seeded store and reports whether it was
 * killed on the way.
 */
#include "support/KilledWrites.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/services/PlayerPrefs.h"
#include "support/FaultVfs.h"

namespace zintra_test {

bool RunKilledAt(const std::filesystem::path& seed, const std::filesystem::path& work, int n,
                 const std::function<void()>& event) {
    namespace fs = std::filesystem;
    // A journal left from an earlier run could otherwise be applied to the new copy.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(work.string() + suffix);
    fs::copy_file(seed, work);
    const pid_t child = fork();
    if (child == 0) {
        FaultVfs disk;
        disk.KillBefore(n);
        platform::PlayerPrefs::Open(work);
        event();
        platform::PlayerPrefs::Close();
        // Leaves without the exit handlers and stream buffers inherited from the test process.
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the event failed in the child";
    return false;
}

}  // namespace zintra_test
