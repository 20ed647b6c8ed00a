#pragma once
// A test world with what the game's tests set up around it: a temporary data folder, the
// key-value store open in it, an asset root, and a cleared event hub. At the end the world goes
// first, so components that save while being destroyed still find the store open; then the hub
// is cleared, the store closed and the shipped assets made the root again.
#include <filesystem>

#include "support/TempDir.h"
#include "support/WorldTest.h"

namespace zintra_test {

class GameWorldTest : public WorldTest {
protected:
    explicit GameWorldTest(const std::filesystem::path& assetRoot = ZINTRA_SOURCE_ASSETS);
    ~GameWorldTest() override;

    // The store's file inside the data folder.
    std::filesystem::path prefsFile() const { return dir.path() / "prefs.sqlite3"; }

    TempDir dir;
};

}  // namespace zintra_test
