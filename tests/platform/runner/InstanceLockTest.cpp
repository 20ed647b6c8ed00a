/*
 * Checks that a data folder takes one lock at a time: a second lock in the same process throws,
 * and destroying the first frees the folder.
 */
#include "platform/runner/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace platform {
namespace {

TEST(InstanceLockTest, ASecondLockOnTheFolderNamesItAndTheHolder) {
    zintra_test::TempDir dir;
    // A cleared umask shows the mode the lock itself asks for; under umask 077, a request for 0666
    // would also come out as 0600.
    const mode_t previous = umask(0);
    std::optional<InstanceLock> first(std::in_place, dir.path());
    umask(previous);
    EXPECT_TRUE(first->held());
    struct stat info {};
    ASSERT_EQ(stat((dir.path() / InstanceLock::kFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    try {
        InstanceLock second(dir.path());
        ADD_FAILURE() << "a second lock was taken";
    } catch (const InstanceLock::AlreadyRunning& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Zintra is already running with this data folder (" + dir.path().string()),
                  std::string::npos)
            << message;
        // Both locks live in this process, so the holder named is this pid.
        EXPECT_NE(message.find("process " + std::to_string(getpid())), std::string::npos) << message;
    }

    first.reset();  // the run ended: the folder is free again, lock file or not
    EXPECT_TRUE(InstanceLock(dir.path()).held());
}

}  // namespace
}  // namespace platform
