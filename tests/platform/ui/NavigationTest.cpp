/*
 * Moves the selection over a grid of buttons, by direct calls and by keys and gamepad, and checks
 * where it lands and what gets clicked. The event system holds the one current selection; the
 * tests set it or let input change it, then compare the selected object's name. Clicks are
 * recorded by button name in the order they happen.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

using namespace platform;

namespace {

// A 3x3 grid of buttons 200 apart, named by column and row ("B_1_1" is the centre).
class NavigationTest : public zintra_test::UiTestWorld {
protected:
    // The click listeners write into this fixture's vector, so the world and its buttons go before
    // it does.
    ~NavigationTest() override { world.reset(); }
    NavigationTest() {
        GameObject* canvas = MakeCanvas();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const std::string name = "B_" + std::to_string(col) + "_" + std::to_string(row);
                // Canvas y points up, so row 0 is the top one: "B_0_0" sits at (-200, 200).
                Button* b = MakeButton(name, canvas, {(col - 1) * 200.0f, (1 - row) * 200.0f});
                b->onClick.AddListener([this, name] { clicks.push_back(name); });
            }
        Frames(1);
    }
    // Gives an empty string when nothing is selected.
    std::string Selected() const {
        GameObject* go = events->currentSelectedGameObject();
        return go ? go->name : "";
    }
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(NavigationTest, MovesToTheNearestSelectableInTheDirection) {
    struct Case {
        const char* from;
        NavDirection dir;
        const char* to;
    };
    const Case cases[] = {
        {"B_1_1", NavDirection::Up, "B_1_0"},    {"B_1_1", NavDirection::Down, "B_1_2"},
        {"B_1_1", NavDirection::Left, "B_0_1"},  {"B_1_1", NavDirection::Right, "B_2_1"},
        {"B_0_0", NavDirection::Up, "B_0_0"},  // nothing above: stays
        {"B_0_2", NavDirection::Right, "B_1_2"},
    };
    for (const auto& c : cases) {
        events->SetSelectedGameObject(world->FindByPath(std::string("Canvas/") + c.from));
        events->Navigate(c.dir);
        EXPECT_EQ(Selected(), c.to) << c.from;
    }
}

TEST_F(NavigationTest, SkipsWhatIsNotInteractable) {
    // The two corner buttons of the right column are equally far from the centre, so the test
    // accepts either one.
    world->FindByPath("Canvas/B_2_1")->GetComponent<Button>()->interactable = false;
    events->SetSelectedGameObject(world->FindByPath("Canvas/B_1_1"));
    events->Navigate(NavDirection::Right);
    EXPECT_NE(Selected(), "B_2_1");
    EXPECT_NE(Selected(), "B_1_1") << "a diagonal neighbour is still to the right";
}

TEST_F(NavigationTest, KeysAndThePadDriveSelectionSubmitAndCancel) {
    int cancels = 0;
    events->onCancel.AddListener([&] { ++cancels; });
    // With nothing selected yet, a direction only picks a starting button. The next two presses
    // then move right to "B_1_0" and down to "B_1_1".
    input->PressKey("Down");
    Frames(1);
    EXPECT_EQ(Selected(), "B_0_0") << "the first press selects the upper-left button";
    input->PressButton(GamepadButton::DPadRight);
    Frames(1);
    input->PressKey("Down");
    Frames(1);
    EXPECT_EQ(Selected(), "B_1_1");
    input->PressKey("Return");
    Frames(1);
    input->PressButton(GamepadButton::A);
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B_1_1", "B_1_1"}));
    input->PressKey("Escape");
    Frames(1);
    input->PressButton(GamepadButton::B);
    Frames(1);
    EXPECT_EQ(cancels, 2);
}
