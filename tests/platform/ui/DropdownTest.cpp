/*
 * Opens a drop-down by tapping it and checks the two ways it closes: picking an item or pressing
 * elsewhere. MakeDropdown lays a large button behind it, and the counts in picks and behindClicks
 * tell whether a tap changed the value, reached that button or did neither.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class DropdownTest : public zintra_test::UiTestWorld {
protected:
    // This class's members are destroyed before those of its base, so the world goes first, while
    // the picks and behindClicks its listeners write to still exist.
    ~DropdownTest() override { world.reset(); }
    Dropdown* MakeDropdown() {
        GameObject* canvas = MakeCanvas();
        MakeButton("Behind", canvas, {0, -100}, {600, 300})->onClick.AddListener([this] { ++behindClicks; });
        auto* image = MakeImage("Quality", canvas, {0, 100}, {200, 40});
        auto* caption =
            MakeRect("Label", image->gameObject(), {0, 0}, {180, 40})->gameObject()->AddComponent<Text>();
        auto* d = image->gameObject()->AddComponent<Dropdown>();
        d->captionText = caption;
        d->AddOptions({"Low", "Medium", "High"});
        d->onValueChanged.AddListener([this](int v) { picks.push_back(v); });
        return d;
    }
    std::vector<int> picks;
    int behindClicks = 0;
};

}  // namespace

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndCloses) {
    Dropdown* d = MakeDropdown();
    Frames(1);
    EXPECT_EQ(d->captionText->text, "Low");
    Tap(Screen({0, 100}));
    ASSERT_TRUE(d->isExpanded());
    // Item names count from 0, so Item_2 is the third option, "High".
    GameObject* item = world->FindByPath("Canvas/Dropdown List/Item_2");
    ASSERT_NE(item, nullptr);
    // The list opens below the drop-down, over the button behind it: its item takes the tap.
    const Vector2 at = item->GetComponent<RectTransform>()->screenRect().center();
    // Screen y grows downwards, so a greater y lies below the drop-down.
    EXPECT_GT(at.y, Screen({0, 100}).y);
    Tap(at);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value, 2);
    EXPECT_EQ(d->captionText->text, "High");
    EXPECT_EQ(picks, (std::vector<int>{2}));
    EXPECT_EQ(behindClicks, 0);
    Frames(1);
    EXPECT_EQ(world->FindByPath("Canvas/Dropdown List"), nullptr) << "the list is gone";
}

TEST_F(DropdownTest, APressOutsideClosesItUnchanged) {
    Dropdown* d = MakeDropdown();
    Frames(1);
    Tap(Screen({0, 100}));
    ASSERT_TRUE(d->isExpanded());
    Tap(Screen({250, -200}));  // on the button behind, outside the list
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value, 0);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(behindClicks, 0) << "the closing press does not reach what is behind";
    // The same tap now reaches the button, which shows that the first one was swallowed and had
    // not simply missed.
    Tap(Screen({250, -200}));
    EXPECT_EQ(behindClicks, 1);
}
