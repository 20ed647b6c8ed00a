// A health kit picked up from a crate or a house shows at once in the HUD's health-kit number.
#include "levels/CrateDroppedItem.h"
#include "platform/ui/Text.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

namespace {

class DroppedItemHudTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        ASSERT_NE(hud, nullptr);
        hud->Show();
        Frames(1);
    }
    GameplayView* hud = nullptr;
};

TEST_F(DroppedItemHudTest, AHealthKitPickUpRaisesTheHudNumber) {
    PlayerExtraWeaponData* kits = data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::HealthKit);
    ASSERT_NE(kits, nullptr);
    kits->count = 2;
    // The count was written straight into the data, so the text is refreshed by hand once. The
    // pick-ups below get no such call: AddReward has to bring the new number to the HUD by itself.
    hud->CheckHealthKitCount();
    ASSERT_EQ(hud->textHealthKitCount->text, "2");
    auto* item = platform::Instantiate(platform::TemplateRef("templates/props/CrateDroppedItem.json"))
                     ->GetComponent<CrateDroppedItem>();
    for (int expected : {3, 5}) {
        // The same item is given 1 kit and then 2, so the count goes 2 + 1 = 3 and 3 + 2 = 5;
        // adding a fixed one each time would fail the second pass.
        item->SetDetails(DroppedItemType::Healthkit, expected == 3 ? 1 : 2);
        item->AddReward();
        EXPECT_EQ(kits->count, expected);
        EXPECT_EQ(hud->textHealthKitCount->text, std::to_string(expected));
    }
}

}  // namespace
