// The home screen's rules: play-button label, shop dot, feedback button, rating prompt, play with
// every level won, free coins and a missing ad, and the background of the player's zone.
#include <chrono>

#include "core/Constants.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

using namespace std::chrono_literals;
using MainViewTest = zintra_test::MainMenuTest;

// Reads the name from the loaded table, so the tests do not depend on its wording; at() throws for
// a zone outside it.
const std::string& ZoneName(DataManager* data, int zone) {
    return data->levelData->_zoneDataConfigs.at(zone).zoneName;
}

TEST_F(MainViewTest, ThePlayButtonShowsTheZoneAndTheNextLevel) {
    const int last = data->ZoneCount() - 1;
    struct Row {
        int zone, level;
        const char* shown;
    };
    // The record's level counts from zero, so 4 is shown as 5/20. A record with every level won
    // holds 20 in the last zone, and the label stops at 20/20 instead of showing 21.
    const Row rows[] = {{0, 0, " : 1/20"}, {0, 19, " : 20/20"}, {1, 4, " : 5/20"}, {last, 20, " : 20/20"}};
    MainView* view = MakeMainView();
    for (const auto& row : rows) {
        data->playerData.zone = row.zone;
        data->playerData.level = row.level;
        view->SetPlayButtonLevelText();
        EXPECT_EQ(view->textLevelDetails->text, ZoneName(data, row.zone) + row.shown)
            << row.zone << "/" << row.level;
    }
}

TEST_F(MainViewTest, TheShopDotShowsSomethingToBuyOrRunningLow) {
    MainView* view = MakeMainView();
    // Puts the record into a state that gives no reason for the dot: everything unlocked, each gun
    // with exactly one clip and each extra item with one piece. It runs before each row, so the
    // row's own change is the only possible cause.
    const auto settle = [this] {
        for (std::size_t i = 0; i < data->playerData.weapons.size(); ++i) {
            auto& w = data->playerData.weapons[i];
            w.isAvailable = w.isUnlocked = true;
            // Guns and their configurations are matched by index. One full clip is the limit:
            // capacity shows no dot, capacity - 1 does.
            w.bullets = data->Weapons()._weaponDataConfigs[i].weaponBulletClipCapacity;
        }
        for (auto& e : data->playerData.extraWeapons) {
            e.isAvailable = e.isUnlocked = true;
            e.count = 1;
        }
    };
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and get the record and the
        // tables as arguments.
        void (*change)(PlayerData&, const DataManager&);
        bool dot;
    };
    const Row rows[] = {
        {"nothing new, all stocked", [](PlayerData&, const DataManager&) {}, false},
        {"a gun to unlock", [](PlayerData& p, const DataManager&) { p.weapons[1].isUnlocked = false; }, true},
        {"an extra item to unlock",
         [](PlayerData& p, const DataManager&) { p.extraWeapons[0].isUnlocked = false; }, true},
        {"an owned gun below one clip",
         [](PlayerData& p, const DataManager& d) {
             p.weapons[1].bullets = d.Weapons()._weaponDataConfigs[1].weaponBulletClipCapacity - 1;
         },
         true},
        {"an owned extra item used up",
         [](PlayerData& p, const DataManager&) { p.extraWeapons[0].count = 0; }, true},
        {"locked and not yet available",
         [](PlayerData& p, const DataManager&) {
             p.weapons[1].isAvailable = p.weapons[1].isUnlocked = false;
         },
         false},
    };
    for (const auto& row : rows) {
        settle();
        row.change(data->playerData, *data);
        // The view hears the shop's events while it is enabled.
        EventManager::RaiseOnWeaponUnlock();
        EXPECT_EQ(view->objectNotification->activeSelf(), row.dot) << row.what;
    }
    // The last row left the dot off, so it can only come on here through the ammo event, which
    // shows that the view listens to that one as well.
    settle();
    data->playerData.extraWeapons[0].count = 0;
    EventManager::RaiseOnWeaponAmmoBuy();
    EXPECT_TRUE(view->objectNotification->activeSelf());
}

// Availability follows the progress on every showing of the menu, not only after a win. In the
// shipped tables the Pistol and the free Health Kit unlock at level 1, the Shotgun at level 9.
TEST_F(MainViewTest, EachShowingMakesAvailableWhatTheProgressHasReached) {
    PlayerData& record = data->playerData;
    // These refer to entries of the live record, so the checks below see what each showing changes
    // without fetching them again.
    PlayerWeaponData& pistol = *record.GetPlayerWeaponData(WeaponType::Pistol);
    PlayerWeaponData& shotgun = *record.GetPlayerWeaponData(WeaponType::Shotgun);
    PlayerExtraWeaponData& kit = *record.GetPlayerExtraWeaponData(ExtraWeaponType::HealthKit);
    // Confirms the starting state; otherwise the later checks could pass without the showing
    // having done anything.
    ASSERT_FALSE(pistol.isAvailable);
    ASSERT_FALSE(kit.isUnlocked);
    MainView* view = MakeMainView();
    EXPECT_TRUE(pistol.isAvailable);
    EXPECT_TRUE(kit.isAvailable);
    EXPECT_TRUE(kit.isUnlocked) << "a free item is owned once reached";
    EXPECT_FALSE(shotgun.isAvailable);
    // Compares the saved text itself, so changing the order of the fields or the number format
    // breaks this check even if the data is right.
    EXPECT_NE(Prefs::GetString("PDATA").find(R"("type":2,"count":2,"remainingArmour":0.0,"isUnlocked":true)"),
              std::string::npos)
        << "the checks save";

    view->Hide();
    // Gives the hiding time to finish before the view is shown again.
    RunFor(0.5);
    // Level 8 counted from zero is the ninth level, where the Shotgun becomes available. It stays
    // locked, unlike the free kit, which is unlocked as soon as it is reached.
    record.level = 8;
    view->Show();  // back from the level selection
    EXPECT_TRUE(shotgun.isAvailable);
    EXPECT_FALSE(shotgun.isUnlocked);
}

TEST_F(MainViewTest, TheFeedbackButtonReturnsAfterThirtyWholeDays) {
    // Takes any duration and writes the moment that long before the pinned time in the stored text
    // form.
    const auto ago = [](auto d) { return platform::DateTimeBinary::ToText(Noon() - d); };
    struct Row {
        const char* what;
        std::string stored;
        bool shown;
    };
    // Only whole days count, and there must be more than 30 of them: 30 days and 20 hours is still
    // 30, so the button stays hidden, while 31 days brings it back. Empty or unreadable text
    // counts as never sent.
    const Row rows[] = {
        {"never sent", "", true},
        {"30 days and some hours ago", ago(24h * 30 + 20h), false},
        {"31 whole days ago", ago(24h * 31), true},
        {"yesterday", ago(24h), false},
        {"not a date-time", "last tuesday", true},
    };
    MainView* view = MakeMainView();
    for (const auto& row : rows) {
        Prefs::SetString(MainView::kFeedbackTimeKey, row.stored);
        view->CheckForFeedbackParentShow();
        EXPECT_EQ(view->objectFeedbackParent->activeSelf(), row.shown) << row.what;
    }
    EXPECT_TRUE(LoggedSomething("last tuesday")) << "an unreadable stored time is logged";
}

TEST_F(MainViewTest, TheRatingPromptIsOfferedAtItsLevelOnceAndMovesOn) {
    // Set before the menu is made, because its first showing is what offers the prompt.
    data->playerData.level = 4;
    MainView* view = MakeMainView();
    auto* rateus = View<RateusView>();
    EXPECT_TRUE(rateus->IsActive());
    // Showing the prompt stores the next level to offer it at, 4 + 4 = 8. The second showing,
    // still at level 4, no longer matches and stays quiet.
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), 8);
    rateus->OnLaterButtonClick();
    RunFor(0.5);
    // Back from the level selection: the menu shows again at the same level.
    view->Hide();
    RunFor(0.5);
    view->Show();
    EXPECT_FALSE(rateus->IsActive());
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), 8);
}

TEST_F(MainViewTest, ALevelPassedWithoutTheMenuIsNotOfferedLater) {
    data->playerData.level = 5;  // levels 4 and 5 played back to back
    MainView* view = MakeMainView();
    auto* rateus = View<RateusView>();
    // The level must equal the stored one, which is still 4 because the prompt was never shown. So
    // even 8 and 12, which would be later offers, do not match.
    for (int level : {5, 6, 8, 12}) {
        data->playerData.level = level;
        view->CheckForRateusPopupShow();
        EXPECT_FALSE(rateus->IsActive()) << level;
    }
    // The default covers a key that was never written, so this holds whether 4 is stored or
    // nothing is.
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey, RateusView::kFirstLevelShow), 4);
}

TEST_F(MainViewTest, RatingNowFreezesThePromptAndOpensTheStorePage) {
    data->playerData.level = 4;
    MainView* view = MakeMainView();
    // The prompt is already open here, since the first showing at level 4 offered it.
    Press(View<RateusView>(), "Panel/RateNowButton");
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), RateusView::kRated);
    EXPECT_EQ(platform::UrlOpener::lastOpened(), Constants::GAME_URL);
    RunFor(0.5);
    // Tries the level of the first offer and the one that would have come next; the stored kRated
    // matches neither.
    for (int level : {4, 8}) {
        data->playerData.zone = 0;
        data->playerData.level = level;
        view->CheckForRateusPopupShow();
        EXPECT_FALSE(View<RateusView>()->IsActive()) << level;
    }
}

TEST_F(MainViewTest, PlayWithEveryLevelWonSaysSoAndStays) {
    data->playerData.zone = data->ZoneCount() - 1;
    // Levels within a zone run from 0 to 19, so 20 in the last zone means nothing is left to play.
    data->playerData.level = 20;
    MainView* view = MakeMainView();
    RunFor(0.5);
    Press(view, "StartButton");
    EXPECT_TRUE(Popup()->IsActive());
    EXPECT_EQ(PopupText(), Constants::MSG_ALL_LEVEL_COMPLETE);
    EXPECT_TRUE(view->IsActive());
    // The two waits bracket the popup's life: still there after 2.4 seconds, gone by 2.9.
    RunFor(2.4);
    EXPECT_TRUE(Popup()->IsActive());
    RunFor(0.5);
    EXPECT_FALSE(Popup()->IsActive());
}

TEST_F(MainViewTest, FreeCoinsArePaidAtOnceAndCountedUpWhenClaimed) {
    MakeMainView();
    RunFor(0.5);
    const int before = data->playerData.coin;
    int coinEvents = 0;
    // The event takes a plain function, and a lambda turned into one cannot capture coinEvents. It
    // can use a static, so the static points at this run's counter; TearDown clears the handlers
    // before the next test.
    static int* counter = nullptr;
    counter = &coinEvents;
    EventManager::onCoinValueChanged.Add(+[](int) { ++*counter; });
    // Called directly because no ad is available here, so pressing the button would only bring up
    // the message.
    menu->GetView<MainView>()->GiveAdFreeCoins();
    EXPECT_EQ(data->playerData.coin, before + 100);
    // The record is paid at once but no coin event is raised yet, so the top bar keeps the old
    // number until the player claims.
    EXPECT_EQ(coinEvents, 0);
    auto* claim = View<ClaimCoinView>();
    ASSERT_TRUE(claim->IsActive());
    EXPECT_EQ(claim->textTitle->text, "Congratulation");
    EXPECT_EQ(claim->textMessage->text, "You got coin by watching Ad");
    EXPECT_EQ(claim->textCoin->text, "100");
    EXPECT_EQ(CoinLabel(), std::to_string(before));
    RunFor(0.5);
    Press(claim, "Panel/ClaimButton");
    RunFor(1.5);
    EXPECT_EQ(CoinLabel(), std::to_string(before)) << "the count waits for the coins to fly";
    RunFor(1.0);
    EXPECT_EQ(CoinLabel(), std::to_string(before + 100));
    EXPECT_FALSE(claim->IsActive());
}

TEST_F(MainViewTest, NoAdSaysSoForOneSecond) {
    MainView* view = MakeMainView();
    RunFor(0.5);
    const int before = data->playerData.coin;
    Press(view, "AdButton");
    EXPECT_TRUE(Popup()->IsActive());
    EXPECT_EQ(PopupText(), "Ad not loded yet");
    // The message is still up after 0.9 seconds and gone by 1.2.
    RunFor(0.9);
    EXPECT_TRUE(Popup()->IsActive());
    RunFor(0.3);
    EXPECT_FALSE(Popup()->IsActive());
    EXPECT_EQ(data->playerData.coin, before);
}

// The menu looks like the zone the next level is played in, on every showing.
TEST_F(MainViewTest, TheBackgroundIsThePictureOfTheRecordsZone) {
    MainView* view = MakeMainView();
    const struct {
        int zone;
        // The last row goes back to zone 0, which shows that an earlier picture can return and
        // that the later one is switched off.
        const char* picture;
    } rows[] = {{0, "Dustwood"}, {1, "Frostveil"}, {2, "Foundry"},
                {3, "Swamp"},    {4, "Citadel"},   {0, "Dustwood"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        data->playerData.zone = row.zone;
        // The second showing in the same zone must keep the picture and not add another.
        for (int showing = 0; showing < 2; ++showing) {
            view->Show();
            EXPECT_EQ(view->shownZoneSprite(), row.picture);
            int shown = 0;
            // Each entry of zoneSprites is also the name of a child of imageZone. Exactly one of
            // these children may be active, or pictures would lie over each other.
            for (const auto& name : view->zoneSprites)
                shown += view->imageZone->transform()->Find(name)->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, 1);
        }
    }
}

// What the backgrounds are made of: a translucent layer fades out at its edges (it has a soft
// sprite; a plain translucent rectangle ends in a hard line), and nothing is turned, since a
// turned rectangle's edges are drawn stair-stepped.
TEST_F(MainViewTest, TheBackgroundsHaveNoHardTranslucentBandsAndNoTurnedShapes) {
    MainView* view = MakeMainView();
    // The argument true includes inactive objects, so the pictures of zones not shown are checked
    // as well.
    for (auto* image : view->GetComponentsInChildren<platform::Image>(true)) {
        platform::Transform* t = image->transform();
        const std::string name = t->gameObject()->name;
        bool inBackground = false;
        // Climbs from the image towards the view's root; the image belongs to the background if it
        // is imageZone itself or lies anywhere below it.
        for (platform::Transform* p = t; p && p != view->transform(); p = p->parent())
            inBackground = inBackground || p == view->imageZone->transform();
        // The shade lies outside imageZone but has to meet the same rules, so it is picked by
        // name.
        const bool shade = name == "BottomShade";
        if (!inBackground && !shade) continue;
        SCOPED_TRACE(name);
        if (image->color.a < 1) {
            EXPECT_FALSE(image->sprite.empty()) << "a plain translucent rectangle";
        }
        EXPECT_NEAR(t->localEulerAngles().z, 0, 0.01f) << "turned";
    }
}

TEST_F(MainViewTest, SetRandomBgImagePicksADifferentBackgroundAndTheDevelopmentControlsFollowTheBuild) {
    MainView* view = MakeMainView();
    ASSERT_GE(view->zoneSprites.size(), 5u);
    // The choice is random, so one round could differ by luck; each of the ten is compared with
    // the picture just before it.
    for (int i = 0; i < 10; ++i) {
        const std::string before = view->shownZoneSprite();
        view->SetRandomBgImage();
        EXPECT_NE(view->shownZoneSprite(), before);
        int shown = 0;
        for (const auto& name : view->zoneSprites)
            shown += view->imageZone->transform()->Find(name)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    EXPECT_FALSE(view->customLevelLoadObjects[0]->activeSelf());
    Constants::isProductionBuild = false;
    data->playerData.zone = 1;
    data->playerData.level = 7;
    view->Show();
    // Set back right after the showing, because this is a static that TearDown does not reset.
    Constants::isProductionBuild = true;
    EXPECT_TRUE(view->customLevelLoadObjects[0]->activeSelf());
    EXPECT_EQ(view->_dropDownZone->value, 1);
    EXPECT_EQ(view->_DropdownLevel->value, 7);
    // Choosing an entry does not change the record by itself here; SetCustomLevelData carries it
    // over. Entry 2 becomes level 2 and is shown as 3/20.
    view->_DropdownLevel->SetValue(2);
    view->SetCustomLevelData();
    EXPECT_EQ(data->playerData.level, 2);
    EXPECT_EQ(view->textLevelDetails->text, ZoneName(data, 1) + " : 3/20");
}

}  // namespace
