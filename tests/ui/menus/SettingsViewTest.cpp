// The settings popup and the options screen from their shipped templates: the switches store and
// apply, the joystick choice reaches the record and the HUD's event, clearing data is for
// development builds and asks first, and the options screen's rows and keys change the options.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Constants.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/DataPaths.h"
#include "platform/runner/StopSignal.h"
#include "services/DesktopOptions.h"
#include "services/SoundManager.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/menus/MainMenuTestKit.h"
#include "ui/menus/OptionsView.h"
#include "ui/menus/SettingsView.h"

namespace {

// The listener is a plain function, so its count lives outside the fixture and outlasts it; SetUp
// zeroes it for each test.
int joystickEvents = 0;
void CountJoystickEvent() {
    ++joystickEvents;
}

class SettingsViewTest : public zintra_test::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        // The data path is pointed at the test's own directory before the sound and options
        // objects are created, so they never start up on another path.
        platform::DataPaths::Configure(dir.path());
        audio = world->AddSystem<platform::AudioManager>(std::make_unique<platform::NullAudioBackend>());
        world->CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        options = world->CreateGameObject("DesktopOptions")->AddComponent<DesktopOptions>();
        MakeGlobalViews({"SettingsView", "OptionsView", "ConfirmationView", "MessagePopupView"});
        settings = View<SettingsView>();
        // Zeroed and hooked up only after the views are made, so that events raised while building
        // them are not counted.
        joystickEvents = 0;
        EventManager::onJoystickChange.Add(&CountJoystickEvent);
    }
    // The data path, the stop request and the build flag are shared by the whole process. They are
    // put back here rather than at the end of a test, because TearDown also runs when an ASSERT
    // has ended the test early.
    void TearDown() override {
        MainMenuTest::TearDown();
        platform::DataPaths::Reset();
        platform::StopSignal::Clear();
        Constants::isProductionBuild = true;
    }
    bool Lit(const platform::Ref<platform::GameObject>& highlight) const { return highlight->activeSelf(); }
    std::string Text(BaseView* view, const std::string& path) const {
        return view->transform()->Find(path)->GetComponent<platform::Text>()->text;
    }

    platform::AudioManager* audio = nullptr;
    DesktopOptions* options = nullptr;
    SettingsView* settings = nullptr;
};

TEST_F(SettingsViewTest, TheMainViewsSettingsButtonIsShownAndOpensThem) {
    MainView* main = MakeMainView();
    RunFor(0.5);
    Press(main, "SettingButton");
    EXPECT_TRUE(settings->IsActive());
}

TEST_F(SettingsViewTest, TheSwitchesAreStoredAndApplied) {
    settings->Show();
    EXPECT_TRUE(Lit(settings->goMusicOn));
    EXPECT_FALSE(Lit(settings->goMusicOff));
    struct Case {
        const char* button;
        const char* key;
        int stored;
        const char* category;
        float volume;
    };
    // The rows run in order, each switch going off and then on again. Music comes back at 0.5 and
    // sound at 1, so "on" does not mean full volume for both. The sound switch is checked on SFX3D
    // when off and on SFX when on, since it governs more than one category.
    const Case cases[] = {{"Panel/Music/MusicOffButton", "IsMusicOn", 0, "Music", 0},
                          {"Panel/Music/MusicOnButton", "IsMusicOn", 1, "Music", 0.5f},
                          {"Panel/Sound/SoundOffButton", "IsSoundOn", 0, "SFX3D", 0},
                          {"Panel/Sound/SoundOnButton", "IsSoundOn", 1, "SFX", 1}};
    for (const Case& c : cases) {
        Press(settings, c.button);
        // With -1 as the default, a key that was never written fails the check; a default of 0
        // would pass for a stored "off".
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.stored) << c.button;
        EXPECT_EQ(audio->GetCategoryVolume(c.category), c.volume) << c.button;
    }
    // The table leaves both switches on. Turning only music off makes the two differ, so the
    // second showing must restore each from its own key.
    Press(settings, "Panel/Music/MusicOffButton");
    EXPECT_FALSE(Lit(settings->goMusicOn));
    EXPECT_TRUE(Lit(settings->goMusicOff));
    settings->Hide();
    settings->Show();  // shown again: from what is stored
    EXPECT_TRUE(Lit(settings->goMusicOff));
    EXPECT_TRUE(Lit(settings->goSoundOn));
}

// The event count goes up by one for the showing and by one for each choice, giving 1, 2 and 3. A
// skipped or doubled event would throw off every later number.
TEST_F(SettingsViewTest, TheJoystickChoiceIsSavedAndTheHudIsTold) {
    settings->Show();
    EXPECT_EQ(joystickEvents, 1) << "showing refreshes the HUD's layout";
    EXPECT_TRUE(Lit(settings->goJoystickStatic));
    EXPECT_FALSE(settings->goEditStaticJoystick->activeSelf());
    Press(settings, "Panel/Joystick/JoystickDynamicButton");
    EXPECT_FALSE(data->playerData.joystickData.isStatic);
    EXPECT_EQ(joystickEvents, 2);
    EXPECT_TRUE(Lit(settings->goJoystickDynamic));
    // The player's record is stored as JSON text under PDATA, so finding the field there proves
    // that the choice reached the store and not just the record in memory.
    EXPECT_NE(Prefs::GetString("PDATA").find("\"isStatic\":false"), std::string::npos) << "saved";
    Press(settings, "Panel/Joystick/JoystickStaticButton");
    EXPECT_TRUE(data->playerData.joystickData.isStatic);
    EXPECT_EQ(joystickEvents, 3);
}

TEST_F(SettingsViewTest, ClearingDataIsOfferedInDevelopmentBuildsOnly) {
    for (const bool production : {true, false}) {
        // The flag is set before Show and the popup is hidden after each round, so both values are
        // tried on a fresh showing.
        Constants::isProductionBuild = production;
        settings->Show();
        EXPECT_EQ(settings->buttonClearData->activeSelf(), !production) << production;
        settings->Hide();
    }
}

TEST_F(SettingsViewTest, ClearingDataAsksThenEmptiesTheStoreAndEnds) {
    Constants::isProductionBuild = false;
    // A marker key to watch: it must survive No and be gone after Yes.
    Prefs::SetInt("BasicTutorial", 0);
    settings->Show();
    Press(settings, "Panel/ClearDataButton");
    auto* question = View<ConfirmationView>();
    ASSERT_TRUE(question->IsActive());
    EXPECT_EQ(question->textMsg->text, Constants::MSG_CLEAR_DATA);
    Press(question, "Panel/No");
    EXPECT_TRUE(Prefs::HasKey("BasicTutorial")) << "no keeps everything";
    EXPECT_FALSE(platform::StopSignal::Requested());
    Press(settings, "Panel/ClearDataButton");
    Press(question, "Panel/Yes");
    EXPECT_TRUE(Prefs::All().empty());
    // Ending is only a request that the test can read, so the test itself runs on; TearDown clears
    // the request for the next one.
    EXPECT_TRUE(platform::StopSignal::Requested());
}

TEST_F(SettingsViewTest, TheOptionsScreenChangesTheOptionsRowByRow) {
    settings->Show();
    Press(settings, "Panel/OptionsButton");
    auto* screen = View<OptionsView>();
    ASSERT_TRUE(screen->IsActive());
    // Each case names the tab to open, the button to press, the text the row must then show and a
    // check on the stored options. The expected values are one press away from the starting
    // options, so pressing twice or starting from other options would change them.
    struct Case {
        const char* page;
        const char* button;
        const char* valueShown;
        std::function<bool(const OptionsRecord&)> holds;
    };
    // Volume and shake are compared with a small tolerance, because a float reached by steps need
    // not equal 0.9f exactly.
    const Case cases[] = {
        {"Panel/Tab_1", "Panel/Page_1/MusicVolumeRow/LessButton", "90 %",
         [](const OptionsRecord& o) { return std::abs(o.audio.musicVolume - 0.9f) < 1e-5f; }},
        {"Panel/Tab_1", "Panel/Page_1/MuteWhenUnfocusedRow/MoreButton", "On",
         [](const OptionsRecord& o) { return o.audio.muteWhenUnfocused; }},
        {"Panel/Tab_2", "Panel/Page_2/ResolutionRow/MoreButton", "1366 x 768",
         [](const OptionsRecord& o) { return o.display.width == 1366 && o.display.height == 768; }},
        {"Panel/Tab_2", "Panel/Page_2/FrameRateCapRow/LessButton", "240 fps",
         [](const OptionsRecord& o) { return o.display.frameRateCap == 240; }},
        {"Panel/Tab_3", "Panel/Page_3/ScreenShakeRow/LessButton", "90 %",
         [](const OptionsRecord& o) { return std::abs(o.gameplay.screenShake - 0.9f) < 1e-5f; }},
        {"Panel/Tab_3", "Panel/Page_3/PauseWhenUnfocusedRow/LessButton", "Off",
         [](const OptionsRecord& o) { return !o.gameplay.pauseWhenUnfocused; }},
    };
    for (const Case& c : cases) {
        // The tab comes first, so that the page holding the row's button is the one on show.
        Press(screen, c.page);
        Press(screen, c.button);
        EXPECT_TRUE(c.holds(options->options())) << c.button;
        // The label sits beside the button in the same row:
        // "Panel/Page_1/MusicVolumeRow/LessButton" is cut at its last slash, and adding "/Value"
        // gives "Panel/Page_1/MusicVolumeRow/Value".
        std::string row = c.button;
        row = row.substr(0, row.rfind('/'));
        EXPECT_EQ(Text(screen, row + "/Value"), c.valueShown) << c.button;
    }
}

TEST_F(SettingsViewTest, AKeyOnAnotherActionIsRefusedAndSaid) {
    settings->Show();
    Press(settings, "Panel/OptionsButton");
    auto* screen = View<OptionsView>();
    Press(screen, "Panel/Tab_4");
    Press(screen, "Panel/Page_4/ReloadRow/KeyButton");
    ASSERT_TRUE(screen->listening());
    EXPECT_EQ(Text(screen, "Panel/Page_4/ReloadRow/KeyButton/Key"), "Press a key");
    // The key is handed straight to the screen in place of a real key press. G belongs to another
    // action, so the prompt ends, reload keeps R and the label turns back from "Press a key" to
    // "R".
    screen->TakeKey("G");
    EXPECT_FALSE(screen->listening());
    EXPECT_EQ(options->options().keys.reload, "R");
    EXPECT_EQ(Text(screen, "Panel/Page_4/ReloadRow/KeyButton/Key"), "R");
    EXPECT_NE(Text(screen, "Panel/Status").find("G is already on Grenade"), std::string::npos);
    Press(screen, "Panel/Page_4/ReloadRow/KeyButton");
    // T is free, so the same prompt accepts it; the reset below then brings R back.
    screen->TakeKey("T");
    EXPECT_EQ(options->options().keys.reload, "T");
    EXPECT_EQ(Text(screen, "Panel/Page_4/ReloadRow/KeyButton/Key"), "T");
    Press(screen, "Panel/Page_4/ResetKeysButton");
    EXPECT_EQ(options->options().keys.reload, "R");
}

// Back undoes one layer at a time: the first call ends the key prompt, the second closes the
// options screen and the third closes the settings. The half seconds give each view time to hide
// before it is checked.
TEST_F(SettingsViewTest, EscapeGivesUpAKeyPromptBeforeItClosesTheScreen) {
    settings->Show();
    Press(settings, "Panel/OptionsButton");
    auto* screen = View<OptionsView>();
    Press(screen, "Panel/Tab_4");
    Press(screen, "Panel/Page_4/PauseRow/KeyButton");
    BackButtonStack::Back();
    EXPECT_FALSE(screen->listening());
    EXPECT_TRUE(screen->IsActive());
    BackButtonStack::Back();
    RunFor(0.5);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(settings->IsActive()) << "back to the settings";
    BackButtonStack::Back();
    RunFor(0.5);
    EXPECT_FALSE(settings->IsActive());
}

}  // namespace
