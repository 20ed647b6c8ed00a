// The shipped wheel: one wired sector per weapon, in weapon order, around a working disc.
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/runner/EngineSetup.h"
#include "support/WorldTest.h"
#include "ui/gameplay/WeaponWheelItemView.h"
#include "ui/gameplay/WeaponWheelSelector.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "weapons/WeaponTypes.h"

namespace {

// Points the asset root at the shipped assets and registers the engine and weapon types before any
// template is instantiated, so its components can be created.
class WeaponWheelTemplateTest : public zintra_test::WorldTest {
protected:
    WeaponWheelTemplateTest() {
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        platform::RegisterEngineTypes();
        RegisterWeaponTypes();
    }
};

TEST_F(WeaponWheelTemplateTest, EverySectorIsWiredInWeaponOrder) {
    platform::TemplateRef ref("templates/ui/WeaponWheelView.json");
    platform::GameObject* go = platform::Instantiate(ref);
    auto* view = go->GetComponent<WeaponWheelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(go->activeSelf()) << "hidden until the change-gun button";
    // The sizes are asserted, not merely expected, because the loop below relies on the list being
    // filled.
    ASSERT_EQ(view->items.size(), 7u);
    ASSERT_EQ(view->listWeaponBulletsCount.size(), 7u);
    ASSERT_TRUE(view->weaponWheelSelector);
    // The link must run both ways: the view knows its disc, and the disc knows this very view.
    EXPECT_EQ(view->weaponWheelSelector->wheel.get(), view);
    for (std::size_t i = 0; i < view->items.size(); ++i) {
        WeaponWheelItemView* item = view->items[i].get();
        ASSERT_NE(item, nullptr) << i;
        // The list index is the weapon type value, while the object names count from 1: index 3
        // holds weapon type 3 and is called Item_4.
        EXPECT_EQ(static_cast<std::size_t>(item->weaponType), i);
        EXPECT_TRUE(item->imageBg && item->imageItem && item->objectBulletsCount && item->textBulletsCount)
            << i;
        EXPECT_EQ(item->gameObject()->name, "Item_" + std::to_string(i + 1));
    }
}

}  // namespace
