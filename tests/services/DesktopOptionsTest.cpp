// The desktop options at work: each change reaches the engine at once (sound, window, interface
// scale, walking keys, dead zones) and the file, and a damaged file at start is kept aside.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GameTypes.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/DataPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/runner/DisplayControl.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "services/DesktopOptions.h"
#include "services/OptionsFile.h"
#include "services/WindowSizeKeeper.h"
#include "support/GameWorldTest.h"

namespace {

// Through a call the optimiser keeps: g++ 12 warns falsely on a literal assigned in line.
[[gnu::noinline]] void Put(std::string& field, const char* value) {
    field = std::string(value);
}

namespace fs = std::filesystem;

// Remembers the last mode handed to Apply and gives it back from mode(), so a test can read what
// the options asked of the window. Resize changes the same mode without going through Apply, which
// lets applied count only the requests that came through the DisplayControl interface.
class FakeDisplay final : public platform::DisplayControl {
public:
    void Apply(const platform::DisplayMode& mode) override {
        mode_ = mode;
        ++applied;
    }
    platform::DisplayMode mode() const override { return mode_; }
    // The player dragging the window's edge, or the window manager maximising it.
    void Resize(int width, int height, bool maximized = false) {
        mode_.width = width;
        mode_.height = height;
        mode_.maximized = maximized;
    }
    int applied = 0;

private:
    platform::DisplayMode mode_;
};

// The world and the temporary directory come from the base class. The constructor prepares the
// engine types, paths, sound and display, but creates no DesktopOptions, so a test can still write
// a settings file or resize the window before it calls Start.
class DesktopOptionsTest : public zintra_test::GameWorldTest {
protected:
    DesktopOptionsTest() {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        // Must come before Start, because the options file is looked for under this directory:
        // file() builds the same path, the config folder inside dir, on its own.
        platform::DataPaths::Configure(dir.path());
        auto backend = std::make_unique<platform::NullAudioBackend>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // audio system owns the backend from then on, so null is valid only as long as the world.
        null = backend.get();
        audio = world->AddSystem<platform::AudioManager>(std::move(backend));
        display = world->AddSystem<FakeDisplay>();
        // The fake is added under its own type and then registered under the interface too, so
        // that code asking the world for a DisplayControl gets this one.
        world->RegisterSystemAs<platform::DisplayControl>(display);
        // The sink captures this and appends to logged, so it has to be removed before the fixture
        // goes. Lines below Warn are dropped, and each kept line ends in a newline so that several
        // stay apart in a failure message.
        sink = platform::Log::AddSink([this](platform::Log::Level level, std::string_view line) {
            if (level >= platform::Log::Level::Warn) logged += std::string(line) + "\n";
        });
    }
    ~DesktopOptionsTest() override {
        // The world ends first, while the sink and the test's data paths are still in place, so
        // that whatever the components log or look up as they close still meets the fixture's own
        // state.
        world.reset();
        platform::Log::RemoveSink(sink);
        platform::DataPaths::Reset();
    }
    fs::path file() const { return dir.path() / "config" / OptionsFile::kFileName; }
    // The tests look at the options, the file and the engine straight after this call without
    // running a frame, so loading and applying have to be finished when AddComponent returns.
    DesktopOptions* Start() {
        return world->CreateGameObject("DesktopOptions")->AddComponent<DesktopOptions>();
    }

    platform::NullAudioBackend* null = nullptr;
    platform::AudioManager* audio = nullptr;
    FakeDisplay* display = nullptr;
    std::string logged;
    platform::Log::SinkId sink = 0;
};

TEST_F(DesktopOptionsTest, EachOptionAppliesAtOnceAndIsSaved) {
    DesktopOptions* options = Start();
    platform::GameObject* canvasObject = world->CreateGameObject("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::CanvasScaler>();
    // Measured before any edit, so the interface scale case can check a ratio, 0.85 of this value,
    // without depending on the size of the canvas.
    const float unscaled = canvas->scaleFactor();
    auto& pads = platform::Input::State().gamepads;
    pads.Add(1);
    // Both sticks are put at 0.3 of their travel and left there. The dead zone case later moves
    // only the limits, so a changed reading can come from nothing but the options.
    pads.SetAxis(1, platform::GamepadAxis::LeftX, 0.3f);
    pads.SetAxis(1, platform::GamepadAxis::RightX, 0.3f);
    ASSERT_GT(pads.Get(0).leftStick.x, 0) << "outside the default dead zone";
    audio->PlayMusic("MainMenu");
    // The category volume and the option's mix gain are separate factors. With 0.5 already
    // contained in full, a master volume of 0.5 gives full * 0.5, and a music volume of 0.4 on top
    // of it gives full * 0.2.
    audio->SetCategoryVolume("Music", 0.5f);  // the music switch's "on"
    const float full = null->musicGain();     // the track's own level at the switch's volume
    ASSERT_GT(full, 0);
    // The gains are products of floats, so they are compared within a small tolerance. Values that
    // are stored and read back unchanged are compared exactly.
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
    struct Case {
        const char* name;
        // Passed to Change as it is; applied is then asked right after, with no frame between
        // them, which is what makes the check one of immediate effect.
        std::function<void(OptionsRecord&)> edit;
        std::function<bool()> applied;
    };
    const Case cases[] = {
        {"master volume", [](OptionsRecord& o) { o.audio.masterVolume = 0.5f; },
         [&] { return audio->masterVolume() == 0.5f && near(null->musicGain(), full * 0.5f); }},
        {"music volume", [](OptionsRecord& o) { o.audio.musicVolume = 0.4f; },
         [&] { return audio->GetMixGain("Music") == 0.4f && near(null->musicGain(), full * 0.2f); }},
        {"effects volume", [](OptionsRecord& o) { o.audio.effectsVolume = 0.2f; },
         [&] {
             // Effects volume 0.2 times the master volume 0.5 left by the first case gives 0.1.
             // One option drives both the flat and the 3D effects category.
             return near(audio->EffectiveVolume("SFX"), 0.1f) && near(audio->EffectiveVolume("SFX3D"), 0.1f);
         }},
        {"fullscreen", [](OptionsRecord& o) { o.display.fullscreen = true; },
         [&] { return display->mode().fullscreen; }},
        {"window size",
         [](OptionsRecord& o) {
             o.display.width = 1600;
             o.display.height = 900;
         },
         [&] { return display->mode().width == 1600 && display->mode().height == 900; }},
        {"vsync", [](OptionsRecord& o) { o.display.vsync = false; }, [&] { return !display->mode().vsync; }},
        {"frame-rate cap", [](OptionsRecord& o) { o.display.frameRateCap = 60; },
         [&] { return display->mode().frameRateCap == 60; }},
        {"interface scale", [](OptionsRecord& o) { o.interface.scale = 0.85f; },
         [&] { return std::abs(canvas->scaleFactor() - unscaled * 0.85f) < 1e-5f; }},
        {"walking key", [](OptionsRecord& o) { Put(o.keys.moveUp, "I"); },
         [] { return platform::InputState::movementKeys().up == *platform::Keyboard::KeyFromName("I"); }},
        {"dead zones",
         [](OptionsRecord& o) {
             // The two limits lie on either side of the held 0.3: 0.35 swallows the left stick and
             // 0.1 lets the right one through, which shows that each limit goes to its own stick.
             o.controller.moveDeadZone = 0.35f;
             o.controller.aimDeadZone = 0.1f;
         },
         [&] {
             // A stick held still at 0.3 of its travel is now inside the walking dead zone.
             return pads.leftDeadZone.deadZone == 0.35f && pads.rightDeadZone.deadZone == 0.1f &&
                    pads.Get(0).leftStick == platform::Vector2(0, 0) && pads.Get(0).rightStick.x > 0;
         }},
        {"screen shake", [](OptionsRecord& o) { o.gameplay.screenShake = 0.3f; },
         [] { return DesktopOptions::Current().gameplay.screenShake == 0.3f; }},
    };
    for (const Case& c : cases) {
        // Read anew for each case, since the counter is static and keeps growing. The check asks
        // only that it rose, not by how much.
        const int revision = DesktopOptions::revision;
        options->Change(c.edit);
        EXPECT_TRUE(c.applied()) << c.name;
        EXPECT_GT(DesktopOptions::revision, revision) << c.name;
        // The file is compared with the record the options hold now, not with the edited field
        // alone, so a save that lost an earlier case's change would fail here too.
        OptionsRecord expected = options->options();
        EXPECT_TRUE(OptionsFile::Load(file()).options == expected) << c.name << ": saved at once";
    }
}

TEST_F(DesktopOptionsTest, OnlyADisplayChangeTouchesTheWindow) {
    DesktopOptions* options = Start();
    // Starting may itself apply the stored display mode, so the calls are counted from here and
    // not from zero.
    const int atStart = display->applied;
    options->Change([](OptionsRecord& o) { o.audio.musicVolume = 0.5f; });
    EXPECT_EQ(display->applied, atStart);
    options->Change([](OptionsRecord& o) { o.display.vsync = false; });
    EXPECT_EQ(display->applied, atStart + 1);
}

TEST_F(DesktopOptionsTest, AWindowResizedByHandIsKeptForTheNextStart) {
    DesktopOptions* options = Start();
    Frames(2);
    // This size lasts only 0.2 seconds before the next one replaces it. The wait after the second
    // size is the full settling time plus 0.2 seconds, so the size that stays is 1100 by 700, and
    // that is the one expected in the options and in the file.
    display->Resize(1000, 640);  // mid-drag
    RunFor(0.2);
    display->Resize(1100, 700);  // let go here
    RunFor(WindowSizeKeeper::kSettleSeconds + 0.2);
    EXPECT_EQ(options->options().display.width, 1100);
    EXPECT_EQ(options->options().display.height, 700);
    EXPECT_EQ(OptionsFile::Load(file()).options.display.width, 1100) << "saved";
    // The maximised size is held for a full second and still must not replace the 1100 stored
    // before it.
    display->Resize(1920, 1080, true);
    RunFor(1);
    EXPECT_EQ(options->options().display.width, 1100) << "a maximised window is not a windowed size";
}

TEST_F(DesktopOptionsTest, TheSizeTheRunStartedWithIsNotTakenForAResize) {
    // The window has its size before the options start, and windowChosen marks it as chosen for
    // this run. The stored width must therefore stay at the default and not become 1024.
    display->Resize(1024, 768);  // as a command line's --width and --height would open it
    platform::RunOptions run;
    run.windowChosen = true;
    platform::RunOptions::SetCurrent(run);
    DesktopOptions* options = Start();
    RunFor(1);
    // The run options are shared by the whole process, so they are put back before anything is
    // checked. They stay set during the second of frames above, while the size is being watched.
    platform::RunOptions::SetCurrent({});
    EXPECT_EQ(options->options().display.width, DisplayOptions{}.width);
}

TEST_F(DesktopOptionsTest, MutedInTheBackgroundOnlyWhenAsked) {
    DesktopOptions* options = Start();
    // The callback is called directly, as there is no real window to lose focus. The options have
    // to remember this state: switching the mute on afterwards silences the sound at once, without
    // a second focus event.
    options->OnApplicationFocus(false);
    EXPECT_FALSE(audio->silenced()) << "off by default";
    options->Change([](OptionsRecord& o) { o.audio.muteWhenUnfocused = true; });
    EXPECT_TRUE(audio->silenced());
    EXPECT_EQ(audio->EffectiveVolume("Music"), 0);
    options->OnApplicationFocus(true);
    EXPECT_FALSE(audio->silenced());
}

TEST_F(DesktopOptionsTest, TheStartReadsTheFileAndAppliesIt) {
    OptionsRecord stored;
    stored.audio.musicVolume = 0.3f;
    stored.keys.reload = "F";
    fs::create_directories(file().parent_path());
    // Saved before Start, since the options read the file as they start. ASSERT stops the test
    // here if the write fails, because the checks below would then only see defaults.
    ASSERT_TRUE(OptionsFile::Save(file(), stored));
    DesktopOptions* options = Start();
    EXPECT_EQ(options->options().audio.musicVolume, 0.3f);
    EXPECT_EQ(audio->GetMixGain("Music"), 0.3f);
    EXPECT_EQ(options->options().keys.reload, "F");
}

TEST_F(DesktopOptionsTest, ADamagedFileIsReportedKeptAndReplacedByTheDefaults) {
    fs::create_directories(file().parent_path());
    // The JSON breaks off in the middle of a value, so it cannot be parsed. The stream is a
    // temporary that closes at the end of this statement, which puts the text on disk before Start
    // reads it.
    std::ofstream(file()) << "{\"audio\": {\"musicVolume\": ";
    DesktopOptions* options = Start();
    EXPECT_TRUE(options->options() == OptionsRecord{});
    EXPECT_NE(logged.find("is damaged"), std::string::npos) << logged;
    int kept = 0;
    // rfind with position 0 matches only at the beginning of the name, so each comparison adds 1
    // for a set-aside copy and 0 for anything else, such as the fresh settings file beside it.
    for (const auto& entry : fs::directory_iterator(file().parent_path()))
        kept += entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(OptionsFile::Load(file()).status, OptionsFile::Status::Read) << "the defaults are written";
}

TEST_F(DesktopOptionsTest, ClashingStoredKeysAndAnUnknownLanguageArePutRight) {
    OptionsRecord stored;
    // Reload keeps its default R in this record, so both actions claim one key. After the start
    // grenade is back on G, in memory and in the file, while the unrelated music volume of 0.6
    // survives.
    stored.keys.grenade = "R";  // also reload's
    stored.interface.language = "tlh";
    stored.audio.musicVolume = 0.6f;
    fs::create_directories(file().parent_path());
    ASSERT_TRUE(OptionsFile::Save(file(), stored));
    DesktopOptions* options = Start();
    EXPECT_EQ(options->options().keys.grenade, "G");
    EXPECT_EQ(options->options().interface.language, "en");
    EXPECT_EQ(options->options().audio.musicVolume, 0.6f) << "the rest is kept";
    EXPECT_EQ(OptionsFile::Load(file()).options.keys.grenade, "G");
}

TEST_F(DesktopOptionsTest, ARefusedKeyChangesNothing) {
    DesktopOptions* options = Start();
    const int revision = DesktopOptions::revision;
    std::string other;
    // G is grenade's default key. The refusal names the holder through the last argument, and
    // neither the revision nor the saved file moves; the accepted T further down is saved at once,
    // and so is the reset to R.
    EXPECT_EQ(options->BindKey("reload", "G", &other), KeyBindingRules::Result::Conflict);
    EXPECT_EQ(other, "grenade");
    EXPECT_EQ(DesktopOptions::revision, revision);
    EXPECT_EQ(OptionsFile::Load(file()).options.keys.reload, "R");
    EXPECT_EQ(options->BindKey("reload", "T"), KeyBindingRules::Result::Bound);
    EXPECT_EQ(OptionsFile::Load(file()).options.keys.reload, "T");
    options->ResetKeys();
    EXPECT_EQ(OptionsFile::Load(file()).options.keys.reload, "R");
}

TEST_F(DesktopOptionsTest, TheEngineReturnsToItsDefaultsWithTheOptions) {
    DesktopOptions* options = Start();
    options->Change([](OptionsRecord& o) {
        o.interface.scale = 0.9f;
        Put(o.keys.moveUp, "I");
    });
    // Destroys the component, so options must not be used after this line. The interface scale and
    // movement keys are static and outlive the world, which is why they have to be put back for
    // whatever world comes next.
    world.reset();
    EXPECT_EQ(platform::CanvasScaler::interfaceScale, 1);
    EXPECT_EQ(platform::InputState::movementKeys().up, platform::InputState::DefaultMovementKeys().up);
    EXPECT_EQ(DesktopOptions::Instance, nullptr);
}

}  // namespace
