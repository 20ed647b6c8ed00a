/*
 * Sets process-wide state in the constructor and undoes it in the destructor, so one test's
 * listeners and open store do not reach the next.
 */
#include "support/GameWorldTest.h"

#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/services/PlayerPrefs.h"

namespace zintra_test {

GameWorldTest::GameWorldTest(const std::filesystem::path& assetRoot) {
    platform::AssetDatabase::SetRoot(assetRoot);
    platform::PlayerPrefs::Open(prefsFile());
    EventManager::ClearAll();
}

GameWorldTest::~GameWorldTest() {
    // Left to the base class, the world would outlive this body.
    world.reset();
    EventManager::ClearAll();
    platform::PlayerPrefs::Close();
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
}

}  // namespace zintra_test
