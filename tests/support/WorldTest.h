#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace zintra_test {

// A headless world with the fixed frame step of the headless runner (1/60 s).
class WorldTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    WorldTest() : world(std::make_unique<platform::World>()) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    // Steps frames until `seconds` of real time have passed.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    std::unique_ptr<platform::World> world;
};

}  // namespace zintra_test
