#pragma once
// A key-value store in a temporary folder, a clean event hub, and small configuration tables
// built in code, for tests of the player record and its manager.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace zintra_test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        EventManager::ClearAll();
    }
    void TearDown() override {
        EventManager::ClearAll();
        platform::PlayerPrefs::Close();
    }

    TempDir dir;
};

}  // namespace zintra_test
