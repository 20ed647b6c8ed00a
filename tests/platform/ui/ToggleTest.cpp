/*
 * Clicks toggles through the injected pointer and checks their state, their checkmark and the
 * change events, first for a single toggle and then for a ToggleGroup. MakeToggle builds an image
 * with a checkmark child and writes the starting state straight into the fields. The group cases
 * share one canvas layout, with the first toggle on, and differ in the click sequence and in
 * allowSwitchOff.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace platform;

namespace {

class ToggleTest : public zintra_test::UiTestWorld {
protected:
    Toggle* MakeToggle(const std::string& name, GameObject* parent, Vector2 pos, ToggleGroup* group,
                       bool on) {
        auto* image = MakeImage(name, parent, pos, {60, 60});
        // Lies centred over the toggle image, so a tap in the middle also falls within the
        // checkmark while it is shown. The Toggle sits on the parent.
        auto* check = MakeImage("Checkmark", image->gameObject(), {0, 0}, {40, 40});
        auto* t = image->gameObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->isOn = on;
        t->group = group;
        return t;
    }
    std::vector<bool> States(const std::vector<Toggle*>& ts) {
        std::vector<bool> out;
        for (auto* t : ts) out.push_back(t->isOn);
        return out;
    }
};

}  // namespace

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckmark) {
    GameObject* canvas = MakeCanvas();
    Toggle* t = MakeToggle("Music", canvas, {0, 0}, nullptr, false);
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The checkmark is compared after a frame has run, since isOn was written as a plain field.
    Frames(1);
    EXPECT_FALSE(t->graphic->enabled());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(t->isOn);
    EXPECT_TRUE(t->graphic->enabled());
    // Acts like a second click: the toggle goes back off and the listener gets false.
    // SetIsOnWithoutNotify then changes the state without a third entry in changes.
    t->OnScriptClick();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, GroupsKeepOneOn) {
    struct Case {
        bool allowSwitchOff;
        std::vector<int> clicks;  // which toggle is clicked, in order
        std::vector<bool> expected;
    };
    // In {2, 0} the first click turns T2 on and T0 off, and the second turns them back. In {1, 1}
    // the second click hits the toggle that is already on, so allowSwitchOff decides whether it
    // may go off.
    const Case cases[] = {
        {false, {}, {true, false, false}},
        {false, {1}, {false, true, false}},
        {false, {1, 1}, {false, true, false}},  // clicking the one that is on keeps it on
        {false, {2, 0}, {true, false, false}},
        {true, {1, 1}, {false, false, false}},  // may switch the last one off
    };
    for (const auto& c : cases) {
        GameObject* canvas = MakeCanvas();
        auto* group = canvas->AddComponent<ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        std::vector<Toggle*> ts;
        for (const char* name : {"T0", "T1", "T2"}) {
            const float x = 100.0f * static_cast<float>(ts.size());
            // The size and emptiness of ts are read before the new toggle is added, so the toggles
            // sit at x = 0, 100 and 200 and T0 alone starts on. The taps below use the same
            // spacing.
            ts.push_back(MakeToggle(name, canvas, {x, 0}, group, ts.empty()));
        }
        Frames(1);
        for (int i : c.clicks) Tap(Screen({i * 100.0f, 0}));
        EXPECT_EQ(States(ts), c.expected)
            << "allowSwitchOff " << c.allowSwitchOff << ", " << c.clicks.size() << " clicks";
        EXPECT_EQ(group->AnyTogglesOn(), c.expected[0] || c.expected[1] || c.expected[2]);
        // The next case puts its toggles at the same screen positions, so the old canvas must be
        // gone at once or it could take the clicks.
        world->DestroyImmediate(canvas);
    }
}
