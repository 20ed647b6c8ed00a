#pragma once
// A drawing test runs twice: the outer run starts this test binary again under xvfb-run (a virtual
// X server with a 1280x720 screen) with a flag set in its environment, and that child draws and
// checks in a real GL context. The outer run passes when the child does.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "e2e/ZintraProcess.h"

namespace zintra_test {

inline bool IsXvfbChild(const char* flag) {
    return std::getenv(flag) != nullptr;
}

inline bool HasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Runs this binary's tests matching `filter` under xvfb-run with `flag` set, in `folder`, and
// echoes what the child printed.
inline ProcessResult RunSelfUnderXvfb(const char* flag, const std::string& filter,
                                      const std::filesystem::path& folder) {
    setenv(flag, "1", 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::vector<std::string> argv{
        "xvfb-run", "-a", "-s", "-screen 0 1280x720x24", self, "--gtest_filter=" + filter};
    ProcessResult run = ZintraProcess(argv, folder).Wait();
    unsetenv(flag);
    std::cout << run.out << run.err << std::endl;
    return run;
}

}  // namespace zintra_test
