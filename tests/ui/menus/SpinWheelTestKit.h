#pragma once
// The shipped spin-wheel view among the main menu's global views, with a way to read back what a
// grant saved.
#include <cmath>
#include <string>

#include "core/PlayerData.h"
#include "core/Utility.h"
#include "platform/core/Random.h"
#include "ui/menus/MainMenuTestKit.h"
#include "ui/menus/SpinWheel.h"
#include "ui/menus/SpinWheelView.h"

namespace zintra_test {

class SpinWheelTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        platform::Random::Seed(14);
        MakeGlobalViews();
        view = View<SpinWheelView>();
        wheel = view->spinWheel.get();
    }

    // Runs until the running spin has stopped (and granted), with a bound in case it never does.
    void FinishSpin() {
        for (int i = 0; i < 60 * 60 && wheel->isSpinning; ++i) Frames(1);
        ASSERT_FALSE(wheel->isSpinning) << "the wheel never stopped";
        Frames(1);
    }
    // The record as it was stored, not as it is in memory.
    static PlayerData StoredRecord() {
        return Utility::DeserializeObject<PlayerData>(Prefs::GetString("PDATA", ""));
    }
    static std::string StoredTime() { return Prefs::GetString(SpinWheelView::kCrossCheckTimeKey, ""); }
    bool Shown(const char* path) const { return view->transform()->Find(path)->gameObject()->activeSelf(); }

    SpinWheelView* view = nullptr;
    SpinWheel* wheel = nullptr;
};

}  // namespace zintra_test
