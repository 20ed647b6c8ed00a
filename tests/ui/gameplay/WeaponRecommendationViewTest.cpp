// The weapon recommendation before a first-zone level: what it shows for a player record, which
// button row goes with it, the suggestion and hint draws, and the way on into the level.
#include <set>

#include "core/GameEnums.h"
#include "core/LivesSystem.h"
#include "platform/core/Random.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/WeaponLowAmmoItem.h"
#include "ui/gameplay/WeaponRecommendationView.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using W = WeaponType;
using X = ExtraWeaponType;

class WeaponRecommendationViewTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        platform::GameObject* canvas = world->FindByPath("GlobalCanvas");
        view = platform::Instantiate(
                   *platform::AssetDatabase::LoadTemplate("templates/ui/WeaponRecommendationView.json"),
                   canvas->transform())
                   ->GetComponent<WeaponRecommendationView>();
        ASSERT_NE(view, nullptr);
        global->views.emplace_back(view);
        global->MapViews();
        ResetRecord();
    }
    // A new player record in the first zone at its sixth level: the pistol owned, nothing else
    // reached; the popup closed.
    void ResetRecord() {
        record() = PlayerData::GetDefaultPlayerData(*data->gameData);
        record().zone = 0;
        record().level = 5;
        view->Hide();
        RunFor(0.4);
    }

    PlayerData& record() { return data->playerData; }
    PlayerWeaponData& gun(W type) { return record().weapons[static_cast<std::size_t>(type)]; }
    PlayerExtraWeaponData& extra(X type) { return record().extraWeapons[static_cast<std::size_t>(type)]; }
    const WeaponDataConfig& config(W type) const { return *data->Weapons().GetConfig(type); }
    const ExtraWeaponDataConfig& config(X type) const { return *data->ExtraWeapons().GetConfig(type); }
    int clip(W type) const { return config(type).weaponBulletClipCapacity; }

    void Own(W type, int bullets) {
        gun(type).isAvailable = gun(type).isUnlocked = true;
        gun(type).bullets = bullets;
    }
    void Reach(W type) { gun(type).isAvailable = true; }
    void OwnExtra(X type) { extra(type).isAvailable = extra(type).isUnlocked = true; }

    // Shows the popup and lets its fade-in end.
    void Show(WeaponRecommendationView::Action action = {}) {
        view->ShowView(std::move(action));
        RunFor(0.4);
    }
    bool Shown(const platform::Ref<platform::GameObject>& go) const { return go && go->activeInHierarchy(); }
    bool SlotShown(std::size_t i) const {
        return view->imageWeaponRecommendation[i]->transform()->parent()->gameObject()->activeSelf();
    }
    std::string SlotSprite(std::size_t i) const { return view->imageWeaponRecommendation[i]->sprite; }
    std::string SlotName(std::size_t i) const { return view->textWeaponName[i]->text; }
    // Which of the three button rows shows; "" for none, "several" for more than one.
    std::string ButtonGroup() const {
        std::string shown;
        const std::pair<const char*, const platform::Ref<platform::GameObject>*> groups[] = {
            {"weapon unlock", &view->objectWeaponUnlockButtonParent},
            {"low ammo", &view->objectLowAmmoButtonParent},
            {"general", &view->objectButtonParent}};
        for (const auto& [name, group] : groups)
            if (Shown(*group)) shown = shown.empty() ? name : "several";
        return shown;
    }
    void Press(const std::string& path) {
        platform::Transform* t = view->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path << " is hidden";
        t->GetComponent<platform::Button>()->Press();
    }
    // The continue button of the row that shows.
    void PressContinue() {
        for (const char* row : {"WeaponUnlockButtons", "LowAmmoButtons", "Buttons"})
            if (view->transform()->Find(std::string("Panel/") + row)->gameObject()->activeSelf())
                return Press(std::string("Panel/") + row + "/NoButton");
        FAIL() << "no button row shows";
    }

    WeaponRecommendationView* view = nullptr;
};

// A gun newly in the shop and a shotgun short of rounds: both sections, the shop offered, the
// general row, no hint and no suggestions.
TEST_F(WeaponRecommendationViewTest, AnAk47InTheShopAndAShotgunWithThreeRounds) {
    Own(W::Shotgun, 3);
    ASSERT_LT(3, clip(W::Shotgun));
    Reach(W::Ak47);
    Show();

    EXPECT_TRUE(view->isAnyWeaponLocked);
    EXPECT_TRUE(Shown(view->objectWeaponUnlock));
    EXPECT_EQ(view->textTitle->text, "You have Unlocked the Ak-47");
    EXPECT_EQ(view->imageWeaponUnlock->sprite, config(W::Ak47).unlockedSprite);

    EXPECT_TRUE(view->isAnyWeaponAmmoLow);
    EXPECT_TRUE(Shown(view->objectLowAmmo));
    ASSERT_EQ(view->listItems.size(), 1u);
    EXPECT_EQ(view->listItems[0]->imageGun->sprite, config(W::Shotgun).unlockedSprite);
    EXPECT_EQ(view->listItems[0]->textAmmoCount->text, "3");
    EXPECT_TRUE(view->listItems[0]->gameObject()->activeInHierarchy());

    EXPECT_TRUE(Shown(view->buttonShop));
    EXPECT_EQ(view->textButtonNo->text, "No | Continue");
    EXPECT_EQ(ButtonGroup(), "general");
    EXPECT_FALSE(Shown(view->objectRecommendation));
    EXPECT_FALSE(Shown(view->objectWeaponRecommendation));
}

// Any other gun reached is named by its kind.
TEST_F(WeaponRecommendationViewTest, TheNewestGunInTheShopIsAnnouncedByItsKind) {
    const struct {
        std::vector<W> reached;
        const char* title;
        W pictured;
    } rows[] = {
        {{W::Shotgun}, "You have Unlocked the Shotgun", W::Shotgun},
        {{W::Knife}, "You have Unlocked the Knife", W::Knife},
        {{W::Shotgun, W::Carbine}, "You have Unlocked the Carbine", W::Carbine},  // the last of the list
        {{W::Ak47, W::Flamethrower}, "You have Unlocked the Flamethrower", W::Flamethrower},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        ResetRecord();
        for (W type : row.reached) Reach(type);
        Show();
        EXPECT_EQ(view->textTitle->text, row.title);
        EXPECT_EQ(view->imageWeaponUnlock->sprite, config(row.pictured).unlockedSprite);
    }
}

// Only the pistol and nothing new: no sections but the suggestions, which name the second gun of
// the list and an owned extra item (or leave its slot out when none is owned).
TEST_F(WeaponRecommendationViewTest, OnlyThePistolSuggestsTheSecondGunAndAnOwnedExtraItem) {
    const struct {
        const char* name;
        std::vector<X> owned;
    } rows[] = {
        {"no extra item", {}},
        {"health kits", {X::HealthKit}},
        {"grenades and armour", {X::Grenade, X::Armour}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetRecord();
        for (X type : row.owned) OwnExtra(type);
        Show();
        EXPECT_FALSE(Shown(view->objectWeaponUnlock));
        EXPECT_FALSE(Shown(view->objectLowAmmo));
        EXPECT_TRUE(view->listItems.empty());
        EXPECT_FALSE(Shown(view->buttonShop));
        EXPECT_EQ(view->textButtonNo->text, "Continue");
        EXPECT_EQ(ButtonGroup(), "general");
        EXPECT_FALSE(Shown(view->objectRecommendation));

        ASSERT_TRUE(Shown(view->objectWeaponRecommendation));
        const WeaponDataConfig& second = *data->Weapons().GetConfig(record().weapons[1].type);
        EXPECT_TRUE(SlotShown(0));
        EXPECT_EQ(SlotSprite(0), second.unlockedSprite);
        EXPECT_EQ(SlotName(0), second.weaponName);
        EXPECT_EQ(SlotShown(1), !row.owned.empty());
        if (row.owned.empty()) continue;
        bool found = false;
        for (X type : row.owned)
            found = found || (SlotName(1) == config(type).extraWeaponName &&
                              SlotSprite(1) == config(type).unlockedSprite);
        EXPECT_TRUE(found) << SlotName(1);
    }
}

// Exactly one button row for each combination, with the shop, the label and the hint that go
// with it.
TEST_F(WeaponRecommendationViewTest, EachCombinationHasItsButtonRow) {
    const struct {
        bool locked, low;
        const char* group;
        const char* label;
        bool hint, suggestions;
    } rows[] = {
        {true, false, "weapon unlock", "No | Continue", true, false},
        {false, true, "low ammo", "No | Continue", false, true},
        {true, true, "general", "No | Continue", false, false},
        {false, false, "general", "Continue", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locked ? "locked" : "-") + (row.low ? " low" : " -"));
        ResetRecord();
        if (row.locked) Reach(W::Crossbow);
        Own(W::Shotgun, row.low ? 0 : clip(W::Shotgun));
        Show();
        EXPECT_EQ(view->isAnyWeaponLocked, row.locked);
        EXPECT_EQ(view->isAnyWeaponAmmoLow, row.low);
        EXPECT_EQ(ButtonGroup(), row.group);
        EXPECT_EQ(view->textButtonNo->text, row.label);
        EXPECT_EQ(view->buttonShop->activeSelf(), row.locked || row.low);  // in the general row
        EXPECT_EQ(Shown(view->objectRecommendation), row.hint);
        EXPECT_EQ(Shown(view->objectWeaponRecommendation), row.suggestions);
        EXPECT_EQ(Shown(view->objectWeaponUnlock), row.locked);
        EXPECT_EQ(Shown(view->objectLowAmmo), row.low);
    }
}

// Rounds below one clip make a row, a full clip does not; the first owned gun and guns that never
// run out have no row.
TEST_F(WeaponRecommendationViewTest, LowAmmunitionRowsCountOwnedGunsBelowOneClip) {
    gun(W::Pistol).bullets = 0;
    Own(W::Shotgun, clip(W::Shotgun) - 1);
    Own(W::Ak47, clip(W::Ak47));
    Own(W::Carbine, 0);
    Own(W::Knife, 0);
    ASSERT_TRUE(config(W::Knife).isAmmoInfinite);
    Show();
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& item : view->listItems)
        shown.emplace_back(item->imageGun->sprite, item->textAmmoCount->text);
    const std::vector<std::pair<std::string, std::string>> expected{
        {config(W::Shotgun).unlockedSprite, std::to_string(clip(W::Shotgun) - 1)},
        {config(W::Carbine).unlockedSprite, "0"}};
    EXPECT_EQ(shown, expected);
}

// Every showing makes its rows again; the earlier ones are gone.
TEST_F(WeaponRecommendationViewTest, RowsAreMadeAgainOnEveryShowing) {
    Own(W::Shotgun, 1);
    Own(W::Ak47, 1);
    Show();
    ASSERT_EQ(view->listItems.size(), 2u);
    view->Hide();
    RunFor(0.4);
    gun(W::Ak47).bullets = clip(W::Ak47);
    Show();
    ASSERT_EQ(view->listItems.size(), 1u);
    EXPECT_EQ(view->content->transform()->childCount(), 1);
}

// With more than two owned guns the two suggestions are different owned guns, never the first.
TEST_F(WeaponRecommendationViewTest, TwoDifferentSuggestionsNeverTheFirstOwnedGun) {
    for (W type : {W::Shotgun, W::Ak47, W::Carbine}) Own(type, clip(type));
    std::set<std::string> suggested;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::Seed(seed);
        Show();
        ASSERT_TRUE(Shown(view->objectWeaponRecommendation));
        EXPECT_TRUE(SlotShown(0) && SlotShown(1));
        EXPECT_NE(SlotName(0), SlotName(1)) << "seed " << seed;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NE(SlotName(i), config(W::Pistol).weaponName) << "seed " << seed;
            suggested.insert(SlotName(i));
        }
        view->Hide();
        RunFor(0.4);
    }
    EXPECT_EQ(suggested, (std::set<std::string>{config(W::Shotgun).weaponName, config(W::Ak47).weaponName,
                                                config(W::Carbine).weaponName}));
}

// The hint comes with a new gun to buy: the spin wheel for a player who never went to the rest
// area, either of the two for one who did.
TEST_F(WeaponRecommendationViewTest, TheHintNamesTheSpinWheelUntilTheRestAreaWasVisited) {
    for (const bool visited : {false, true}) {
        SCOPED_TRACE(visited ? "visited" : "never visited");
        GameManager::SetIsRestAreaVisit(visited);
        Reach(W::Shotgun);
        std::set<std::string> hints;
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            platform::Random::Seed(seed);
            Show();
            ASSERT_TRUE(Shown(view->objectRecommendation));
            const bool wheel = Shown(view->objectSpinWheelRecommendation);
            EXPECT_NE(wheel, Shown(view->objectRestAreaRecommendation)) << "exactly one hint";
            hints.insert(wheel ? "spin wheel" : "rest area");
            view->Hide();
            RunFor(0.4);
        }
        const std::set<std::string> expected =
            visited ? std::set<std::string>{"spin wheel", "rest area"} : std::set<std::string>{"spin wheel"};
        EXPECT_EQ(hints, expected);
    }
}

// Going on runs the continuation once, however often the button is pressed; the back key closes
// the popup without starting anything.
TEST_F(WeaponRecommendationViewTest, ContinueRunsTheActionOnceAndBackOnlyCloses) {
    int runs = 0;
    Show([&] { ++runs; });
    PressContinue();
    view->OnNoButtonClick();  // a second press while it fades out
    RunFor(0.4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(view->IsActive());

    Show([&] { ++runs; });
    EXPECT_EQ(BackButtonStack::Top(), view);
    EXPECT_TRUE(BackButtonStack::Back());
    RunFor(0.4);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(runs, 1);
    view->OnNoButtonClick();
    EXPECT_EQ(runs, 1) << "a closed popup has nothing left to run";
}

// The shop opens on its weapons tab over the popup, which stays; without a shop the popup stays
// too, and says why in the log.
TEST_F(WeaponRecommendationViewTest, TheShopOpensOnTheWeaponsTabOverThePopup) {
    Reach(W::Shotgun);
    Show();
    view->OnYesButtonClick();
    EXPECT_TRUE(view->IsActive());

    platform::GameObject* go = world->CreateGameObject("ShopView");
    go->SetActive(false);
    auto* shop = go->AddComponent<ShopView>();
    global->views.emplace_back(shop);
    global->MapViews();
    Press("Panel/WeaponUnlockButtons/YesButton");
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(shop->previousTabIndex, ShopView::kWeaponsTab);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(BackButtonStack::Top(), shop) << "the back key closes the shop first";
}

// Before a start: the popup exactly in the first zone from its fourth level, else the start at once.
TEST_F(WeaponRecommendationViewTest, ShowBeforeStartAsksOnlyInTheFirstZoneFromItsFourthLevel) {
    const struct {
        int zone, level;
        bool asks;
    } rows[] = {{0, 0, false}, {0, 2, false}, {0, 3, true}, {0, 19, true}, {1, 3, false}, {2, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.zone) + "-" + std::to_string(row.level));
        record().zone = row.zone;
        record().level = row.level;
        int starts = 0;
        WeaponRecommendationView::ShowBeforeStart([&] { ++starts; });
        RunFor(0.4);
        EXPECT_EQ(view->IsActive(), row.asks);
        EXPECT_EQ(starts, row.asks ? 0 : 1);
        if (!row.asks) continue;
        PressContinue();
        RunFor(0.4);
        EXPECT_EQ(starts, 1);
    }
}

}  // namespace
