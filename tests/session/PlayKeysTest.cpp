// The keys and controller buttons of play in a real level of the whole game: each does what its HUD
// button does, Escape closes the screen on top first, and the main menu's Escape asks before the
// game quits and saves.
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerHealth.h"
#include "session/GameplayGameManager.h"
#include "session/InProcessGame.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "ui/menus/MainView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/UIManager.h"
#include "weapons/WeaponFireable.h"

using platform::GamepadButton;

namespace {

// Pistol, Shotgun and Ak47 unlocked (the Carbine and the rest locked), two grenades, two kits.
void Armed(PlayerData& record) {
    for (WeaponType t : {WeaponType::Shotgun, WeaponType::Ak47}) {
        // The enum value is the index into the record's table, so the two must keep the same
        // order.
        record.weapons[static_cast<std::size_t>(t)].isUnlocked = true;
        record.weapons[static_cast<std::size_t>(t)].bullets = 60;
    }
    for (ExtraWeaponType t : {ExtraWeaponType::Grenade, ExtraWeaponType::HealthKit}) {
        record.extraWeapons[static_cast<std::size_t>(t)].isUnlocked = true;
        record.extraWeapons[static_cast<std::size_t>(t)].count = 2;
    }
}

class PlayKeysTest : public zintra_test::InProcessGame {
protected:
    // The edit changes the record the game starts with, and a test may pass its own in place of
    // Armed. The method returns void because the ASSERT macros need that.
    void StartLevel(bool dev = false, const std::function<void(PlayerData&)>& edit = Armed) {
        StartGame(dev, edit);
        ASSERT_EQ(scenes().activeSceneName(), "Main Scene");
        GameManager::_instance->LoadGameplayScene();
        RunUntilLoaded();
        // Runs frame by frame, at most 300, until the session, its player and a visible HUD are
        // all there. The order of the tests matters: each pointer is checked before it is read
        // through.
        for (int i = 0; i < 300 && !(session() && session()->_player && hud() && hud()->IsActive()); ++i)
            Frames(1);
        ASSERT_TRUE(session() && session()->_player) << "no level started";
        Frames(30);
    }
    // The accessors look their object up on each call instead of keeping it, since the level's
    // objects exist only once StartLevel has loaded them.
    GameplayGameManager* session() const { return GameplayGameManager::_instance; }
    Player* player() const { return session()->_player.get(); }
    GameplayView* hud() const { return GameplayUIManager::Find<GameplayView>(); }
    WeaponWheelView* wheel() const { return GameplayUIManager::Find<WeaponWheelView>(); }
    GamePauseView* pause() const { return GlobalUIManager::Find<GamePauseView>(); }
    // Gives a reference into the live record, so a test can both read a count and set it.
    PlayerExtraWeaponData& Extra(ExtraWeaponType t) const {
        return *DataManager::_instance->playerData.GetPlayerExtraWeaponData(t);
    }
    // Puts the game back as a level starts: gun 0 in hand, nothing open, a full clip.
    void Settle() {
        // The wheel and the pause view both hold the time scale at 0 while open, so they are
        // closed before any time is run below.
        if (wheel()->IsActive()) wheel()->OnCloseButtonClick();
        if (pause()->IsActive()) pause()->OnResumeButtonClick();
        // The grenade is put away before the gun is chosen, through the same HUD handler a
        // player's click would reach.
        if (player()->isGrenadeSelected) hud()->OnChangeGunButtonClick();
        RunFor(0.5);
        player()->ChangeGunTo(0, false);
        Frames(2);
    }
};

// Each row runs as Settle, before, press, check, all in one level. A row therefore may rely only
// on what Settle restores, and a check that uses something up has to put it back.
TEST_F(PlayKeysTest, EachKeyAndControllerButtonDoesWhatItsHudButtonDoes) {
    StartLevel();
    struct Case {
        const char* what;
        std::function<void()> press;
        std::function<void()> before;
        std::function<void()> check;
    };
    // These two turn a key name or a controller button into a press to be run later. The name is
    // captured as a pointer, which holds because the rows pass string literals.
    auto key = [this](const char* name) { return [this, name] { Key(name); }; };
    auto pad = [this](GamepadButton b) { return [this, b] { Button(b); }; };
    auto spendClip = [this] {
        player()->ChangeGunTo(1, false);  // the Shotgun: the Pistol's rounds are endless
        Frames(2);
        auto* gun = player()->currentWeapon.get();
        ASSERT_NE(gun, nullptr);
        // One round short of a full clip is enough for a reload to start; with a full clip the key
        // does nothing, as the next test shows.
        gun->totalClipBullets = gun->weaponClipCapacity - 1;
    };
    auto reloads = [this] {
        EXPECT_TRUE(player()->currentWeapon->isGunRealoding);
        EXPECT_FALSE(hud()->buttonReloadGun->interactable) << "the button's countdown runs";
        // Runs past the end of the reload, with 0.3 to spare, so that the next row does not begin
        // with a gun still reloading.
        RunFor(player()->currentWeapon->weaponReloadTime + 0.3);
    };
    auto hurt = [this] { player()->_playerHealth->TakeDamage(30); };
    auto usesAKit = [this] {
        EXPECT_EQ(Extra(ExtraWeaponType::HealthKit).count, 1);
        EXPECT_EQ(hud()->textHealthKitCount->text, "1");
        // Back from 1 to 2, so the second kit row also starts with two and can expect one left.
        Extra(ExtraWeaponType::HealthKit).count = 2;
    };
    // Makes a check for one gun index. From gun 0 a step forward gives 1, the Shotgun, and a step
    // back wraps round to 2, the last of the three unlocked guns.
    auto gun = [this](int index) { return [this, index] { EXPECT_EQ(player()->currentGunIndex, index); }; };
    // The reload button is locked while the grenade is in hand, so both signs of the switch are
    // checked.
    auto selectsGrenade = [this] {
        EXPECT_TRUE(player()->isGrenadeSelected);
        EXPECT_FALSE(hud()->buttonReloadGun->interactable);
    };
    auto opensWheel = [this] {
        EXPECT_TRUE(wheel()->IsActive());
        EXPECT_EQ(platform::Time::timeScale, 0);
    };
    // The wheel stops time as well, so a time scale of 0 alone would not tell which view had
    // opened.
    auto pauses = [this] {
        EXPECT_TRUE(pause()->IsActive());
        EXPECT_FALSE(wheel()->IsActive());
        EXPECT_EQ(platform::Time::timeScale, 0);
    };
    auto nothing = [] {};
    const Case cases[] = {
        {"R reloads a partly spent gun", key("R"), spendClip, reloads},
        {"X reloads", pad(GamepadButton::X), spendClip, reloads},
        {"G takes the grenade", key("G"), nothing, selectsGrenade},
        {"the right trigger takes the grenade", pad(GamepadButton::RightTrigger), nothing, selectsGrenade},
        {"H uses a health kit", key("H"), hurt, usesAKit},
        {"the left trigger uses a health kit", pad(GamepadButton::LeftTrigger), hurt, usesAKit},
        {"E takes the next gun", key("E"), nothing, gun(1)},
        {"Q takes the one before, past the locked ones", key("Q"), nothing, gun(2)},
        {"the wheel down takes the next gun", [this] { Wheel(-1); }, nothing, gun(1)},
        {"the wheel up takes the one before", [this] { Wheel(1); }, nothing, gun(2)},
        {"the right shoulder takes the next gun", pad(GamepadButton::RightShoulder), nothing, gun(1)},
        {"the left shoulder takes the one before", pad(GamepadButton::LeftShoulder), nothing, gun(2)},
        {"Tab opens the weapon wheel", key("Tab"), nothing, opensWheel},
        {"Y opens the weapon wheel", pad(GamepadButton::Y), nothing, opensWheel},
        {"P pauses", key("P"), nothing, pauses},
        {"Escape pauses", key("Escape"), nothing, pauses},
        {"Start pauses", pad(GamepadButton::Start), nothing, pauses},
        {"B pauses", pad(GamepadButton::B), nothing, pauses},
    };
    for (const Case& c : cases) {
        // Names the row in each failure message, since all rows share the same check lines.
        SCOPED_TRACE(c.what);
        Settle();
        c.before();
        c.press();
        c.check();
    }
}

// The steps share one level and follow on from each other: no gun is fired or changed before the
// reload step, and the grenades taken away first are given back later.
TEST_F(PlayKeysTest, KeysFollowTheButtonsRules) {
    StartLevel();
    // No grenade left: the button is locked, and so is G.
    Extra(ExtraWeaponType::Grenade).count = 0;
    // The count was written straight into the record, so the event that announces a new count is
    // raised by hand.
    EventManager::RaiseOnGrenadeThrow(0);
    Key("G");
    EXPECT_FALSE(player()->isGrenadeSelected);
    // No kit: H does nothing, also when hurt.
    Extra(ExtraWeaponType::HealthKit).count = 0;
    player()->_playerHealth->TakeDamage(30);
    // Read after the damage and before the key, so an equal value afterwards means that H healed
    // nothing.
    const float hurt = player()->_playerHealth->GetPlayerCurrentHealth();
    Key("H");
    EXPECT_FLOAT_EQ(player()->_playerHealth->GetPlayerCurrentHealth(), hurt);
    // A full clip: R starts no reload.
    Key("R");
    EXPECT_FALSE(player()->currentWeapon->isGunRealoding);
    // With the grenade in hand, E puts it away as the change-gun button does, and keeps the gun.
    Extra(ExtraWeaponType::Grenade).count = 2;
    EventManager::RaiseOnGrenadeThrow(2);
    Key("G");
    ASSERT_TRUE(player()->isGrenadeSelected);
    Key("E");
    EXPECT_FALSE(player()->isGrenadeSelected);
    // With a gun in hand E would have gone on to gun 1. Index 0 shows that this press only put the
    // grenade away.
    EXPECT_EQ(player()->currentGunIndex, 0);
    EXPECT_TRUE(hud()->buttonReloadGun->interactable);
    // While paused, the keys of play do nothing.
    Key("P");
    // In play these two keys would take gun 1 and open the wheel, so an index of 0 and a closed
    // wheel show that the pause holds them back.
    Key("E");
    Key("Tab");
    EXPECT_EQ(player()->currentGunIndex, 0);
    EXPECT_FALSE(wheel()->IsActive());
    EXPECT_TRUE(pause()->IsActive());
}

TEST_F(PlayKeysTest, ALockedGrenadeHasNoKeyEither) {
    StartLevel(false, [](PlayerData& record) {
        // Armed runs first and only the unlock is taken back. The count of two stays, so it is the
        // lock and not an empty stock that stops G.
        Armed(record);
        record.extraWeapons[0].isUnlocked = false;
    });
    EXPECT_FALSE(hud()->buttonGrenade->gameObject()->activeInHierarchy());
    Key("G");
    EXPECT_FALSE(player()->isGrenadeSelected);
}

// One Escape must do one thing: close the view that is open or, with none open, open the pause
// view. Each step starts from what the step before left.
TEST_F(PlayKeysTest, EscapeClosesTheScreenOnTopFirst) {
    StartLevel();
    Key("Tab");
    ASSERT_TRUE(wheel()->IsActive());
    Key("Escape", 30);
    EXPECT_FALSE(wheel()->IsActive()) << "the wheel closes";
    EXPECT_FALSE(pause()->IsActive()) << "and the pause view does not open over it";
    EXPECT_EQ(platform::Time::timeScale, 1);
    Key("Tab");
    Key("Tab", 30);
    EXPECT_FALSE(wheel()->IsActive()) << "Tab again closes the wheel too";
    Key("Escape", 30);
    ASSERT_TRUE(pause()->IsActive());
    Key("Escape", 30);
    EXPECT_FALSE(pause()->IsActive()) << "Escape resumes";
    EXPECT_EQ(platform::Time::timeScale, 1);
}

TEST_F(PlayKeysTest, WithoutTheDeveloperToolsTheIKeyWinsNothing) {
    StartLevel(false);
    Key("I", 10);
    // Level 0 is where the record starts; the same key with the tools on takes it to 1 in the next
    // test.
    EXPECT_EQ(DataManager::_instance->playerData.level, 0);
    EXPECT_FALSE(hud()->buttonLevelSuccess->activeSelf());
}

TEST_F(PlayKeysTest, WithTheDeveloperToolsTheIKeyWinsTheLevel) {
    StartLevel(true);
    EXPECT_TRUE(hud()->buttonLevelSuccess->activeSelf()) << "and the HUD shows its win button";
    Key("I", 10);
    EXPECT_EQ(DataManager::_instance->playerData.level, 1);
}

class MainMenuQuitTest : public zintra_test::InProcessGame {};

TEST_F(MainMenuQuitTest, EscapeAsksAndQuittingSavesTheRecord) {
    StartGame(false);
    ASSERT_EQ(scenes().activeSceneName(), "Main Scene");
    RunFor(2);
    // Found while still closed, and the same view serves both the Escape question and the quit
    // button's.
    auto* question = GlobalUIManager::Find<ConfirmationView>();
    ASSERT_NE(question, nullptr);
    Key("Escape", 30);
    ASSERT_TRUE(question->IsActive());
    EXPECT_EQ(question->textMsg->text, MainView::kQuitQuestion);
    Key("Escape", 30);
    EXPECT_FALSE(question->IsActive()) << "Escape answers no";
    EXPECT_FALSE(platform::StopSignal::Requested());

    // Set in memory only, so finding 4321 in the stored text below proves that answering yes wrote
    // the record.
    DataManager::_instance->playerData.coin = 4321;  // a change not saved yet
    auto* quit =
        UIManager::Find<MainView>()->transform()->Find("QuitButton")->GetComponent<platform::Button>();
    quit->Press();
    Frames(30);
    ASSERT_TRUE(question->IsActive());
    question->OnYesClick();
    EXPECT_TRUE(platform::StopSignal::Requested()) << "the run ends";
    // Searches the stored JSON as text, so the match depends on there being no space after the
    // colon.
    EXPECT_NE(platform::PlayerPrefs::GetString("PDATA").find("\"coin\":4321"), std::string::npos)
        << "saved as the way home saves";
}

}  // namespace
