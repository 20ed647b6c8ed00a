// The shipped tables and scenes name components of every part of the game, so every unit test
// process starts with all engine and game types registered, whichever test it runs first (ctest
// runs each test in a process of its own).
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "platform/runner/EngineSetup.h"

namespace {

class GameTypesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameTypesEnvironment);

}  // namespace
