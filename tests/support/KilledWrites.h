#pragma once
// Crashes at every point of a save: an event run in a forked child on a fresh copy of a seeded
// store, killed (SIGKILL) just before its n-th change to the disk.
#include <filesystem>
#include <functional>

namespace zintra_test {

// Copies `seed` to `work` (dropping any old journal beside it), runs `event` in a child with the
// store opened at `work`, killed before its n-th change to the disk (0: not at all). True when the
// child was killed; a child that fails otherwise fails the calling test.
bool RunKilledAt(const std::filesystem::path& seed, const std::filesystem::path& work, int n,
                 const std::function<void()>& event);

}  // namespace zintra_test
