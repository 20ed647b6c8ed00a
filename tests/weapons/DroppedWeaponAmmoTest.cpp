// Ammunition pickups: how much each weapon type gets, and what walking into one does.
#include <map>

#include "WeaponTestKit.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "weapons/DroppedWeaponAmmo.h"

using namespace weapon_test;

namespace {

// Checks ammunition pickups made from the real template, first the amounts SetDetails settles on
// and then a collection by a moving player. SetDetails comes before any contact, since it fixes
// the type and the count that the collection adds to the stored record. The pickup then shows its
// amount as rising, fading text and removes itself.
class DroppedWeaponAmmoTest : public WeaponWorldTest {
protected:
    DroppedWeaponAmmo* MakePickup() {
        platform::TemplateRef ref("templates/weapons/DroppedWeaponAmmo.json");
        platform::GameObject* go = platform::Instantiate(ref);
        return go->GetComponent<DroppedWeaponAmmo>();
    }
};

TEST_F(DroppedWeaponAmmoTest, EachTypeGivesItsOwnAmountWhateverTheDropAskedFor) {
    struct Case {
        WeaponType type;
        int low, high;
    };
    // Pistol and knife have no amount of their own, so their rows expect the count an untouched
    // template starts with, not the 999 passed in.
    const int templateAmount = MakePickup()->ammoCount;
    const Case cases[] = {
        {WeaponType::Shotgun, 2, 3},
        {WeaponType::Ak47, 4, 6},
        {WeaponType::Carbine, 4, 6},
        {WeaponType::Crossbow, 1, 1},
        {WeaponType::Flamethrower, 20, 20},
        {WeaponType::Pistol, templateAmount, templateAmount},
        {WeaponType::Knife, templateAmount, templateAmount},
    };
    // A fixed seed makes the draws repeatable, and 60 per type are plenty for a range of at most
    // three values.
    platform::Random::Seed(11);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 60; ++i) {
            auto* pickup = MakePickup();
            pickup->SetDetails(c.type, 999);
            ++seen[pickup->ammoCount];
            EXPECT_EQ(pickup->textMesh->text, std::string(1, '+').append(std::to_string(pickup->ammoCount)));
            platform::Destroy(pickup->gameObject());
        }
        // The map is sorted by amount, so its first and last keys are the smallest and largest
        // seen. A size of high - low + 1, such as 6 - 4 + 1 = 3, then proves there are no gaps.
        EXPECT_EQ(seen.begin()->first, c.low) << EnumName(c.type);
        EXPECT_EQ(seen.rbegin()->first, c.high) << EnumName(c.type);
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1)
            << EnumName(c.type) << ": every amount comes up";
        Frames(1);
    }
}

TEST_F(DroppedWeaponAmmoTest, WalkingInAddsToTheStoredReserveShowsTheAmountAndClearsUp) {
    auto* pickup = MakePickup();
    pickup->SetDetails(WeaponType::Flamethrower, 5);
    // With 7 stored, the flamethrower's fixed 20 must give 27; adding the 5 asked for would give
    // 12.
    Record(WeaponType::Flamethrower).bullets = 7;
    platform::GameObject* player = world->CreateGameObject("Player");
    player->SetTag("Player");
    player->AddComponent<platform::BoxCollider>()->size = {0.8f, 1.8f, 0.8f};
    player->transform()->SetPosition({0, 0.9f, -4});
    Frames(2);
    player->transform()->SetPosition({0, 0.9f, 0});
    Frames(2);
    EXPECT_EQ(Record(WeaponType::Flamethrower).bullets, 27);
    EXPECT_TRUE(pickup->IsCollected());
    EXPECT_TRUE(pickup->textMesh->gameObject()->activeSelf());
    EXPECT_FALSE(pickup->spriteAmmo->gameObject()->activeSelf());
    // Stepping out and in again makes a second contact while the amount is still showing, which
    // must not add another 20.
    player->transform()->SetPosition({0, 0.9f, -4});
    Frames(2);
    player->transform()->SetPosition({0, 0.9f, 0});
    Frames(2);
    EXPECT_EQ(Record(WeaponType::Flamethrower).bullets, 27) << "collected once";
    RunFor(0.5);
    EXPECT_GT(pickup->textMesh->transform()->localPosition().y, 1.0f) << "the amount rises";
    EXPECT_LT(pickup->textMesh->color.a, 1.0f) << "and fades";
    RunFor(0.8);
    EXPECT_TRUE(world->FindAllByName("DroppedWeaponAmmo").empty());
}

}  // namespace
