// The HUD with the player's options: rebound keys press the HUD's buttons and their captions say
// so, and leaving the window mid-level pauses unless the player turned that off.
#include <optional>

#include "platform/core/DataPaths.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "services/DesktopOptions.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameplayKeys.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/menus/SettingsView.h"

namespace {

// Presses a key at the start of a frame and lets it go at the next, as the window's events do.
class KeyFeed final : public platform::WorldSystem {
public:
    // Letting go comes before pressing, so a key queued in two frames running is released and
    // pressed afresh. Clearing next after the move keeps one queued key to one frame of being
    // held.
    void EarlyUpdate() override {
        if (held_) platform::Keyboard::Release(*held_);
        held_ = next;
        next.reset();
        if (held_) platform::Keyboard::Press(*held_);
    }
    std::optional<int> next;

private:
    std::optional<int> held_;
};

// Fixture with the pause canvas and the HUD canvas in one world. The tests drive the HUD through
// KeyFeed or call its components directly, then read the pause view and the time scale.
class PlayerKeysTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Set before the options component exists, so a path looked up from then on already lies
        // under the test's own directory.
        platform::DataPaths::Configure(dir.path());
        options = world->CreateGameObject("DesktopOptions")->AddComponent<DesktopOptions>();
        pause = MakeManager<GlobalUIManager>("PauseCanvas", {"GamePauseView", "SettingsView"})
                    ->GetView<GamePauseView>();
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        hud->Show();
        keys = hud->GetComponent<GameplayKeys>();
        feed = world->AddSystem<KeyFeed>();
    }
    // Keyboard and DataPaths are static and would carry over into the next test. The paths are
    // reset last, so the base teardown still runs with the test's directory in place.
    void TearDown() override {
        platform::Keyboard::Reset();
        HudTest::TearDown();
        platform::DataPaths::Reset();
    }
    // Two frames make a whole tap: the first EarlyUpdate presses the key, the second releases it,
    // so nothing is held on return.
    void Tap(const char* key) {
        feed->next = platform::Keyboard::KeyFromName(key);
        Frames(2);
    }

    DesktopOptions* options = nullptr;
    GamePauseView* pause = nullptr;
    GameplayView* hud = nullptr;
    GameplayKeys* keys = nullptr;
    KeyFeed* feed = nullptr;
};

TEST_F(PlayerKeysTest, AReboundPauseKeyPausesAndTheOldOneNoLonger) {
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(options->BindKey("pause", "K"), KeyBindingRules::Result::Bound);
    Frames(1);
    Tap("P");
    EXPECT_FALSE(pause->IsActive()) << "P is no longer the pause key";
    Tap("K");
    EXPECT_TRUE(pause->IsActive());
    // Only the bindable half of the caption changes: Esc stays, and K stands where P would be.
    EXPECT_EQ(Label(hud, "PauseButton/KeyCaption"), "Esc/K");
}

TEST_F(PlayerKeysTest, TheWheelsCaptionNamesTheGunKeys) {
    options->BindKey("nextGun", "X");
    Frames(1);
    EXPECT_EQ(Label(hud, "ChangeGunButton/KeyCaption"), "Tab  Q/X");
}

TEST_F(PlayerKeysTest, LeavingTheWindowPausesTheLevelUnlessTurnedOff) {
    // False has to come first. Nothing in the loop closes the pause view, so a round that pauses
    // would leave it active and fail a later round that expects no pause.
    for (const bool pauses : {false, true}) {
        options->Change([pauses](OptionsRecord& o) { o.gameplay.pauseWhenUnfocused = pauses; });
        keys->OnApplicationFocus(false);
        EXPECT_EQ(pause->IsActive(), pauses) << pauses;
        keys->OnApplicationFocus(true);
    }
    EXPECT_EQ(platform::Time::timeScale, 0) << "coming back leaves the pause for the player to close";
}

}  // namespace

namespace {

TEST_F(PlayerKeysTest, ThePauseViewOpensTheSettingsOverItAndEscapeComesBack) {
    hud->OnPauseButtonClick();
    RunFor(0.5);
    platform::Transform* button = pause->transform()->Find("Panel/SettingsButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<platform::Button>()->Press();
    auto* settings = GlobalUIManager::Find<SettingsView>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsActive());
    // The settings lie over the pause view, so a single step back closes them and leaves the pause
    // view and the stopped time alone.
    BackButtonStack::Back();
    RunFor(0.5);
    EXPECT_FALSE(settings->IsActive());
    EXPECT_TRUE(pause->IsActive()) << "still paused under the settings";
    EXPECT_EQ(platform::Time::timeScale, 0);
}

}  // namespace
