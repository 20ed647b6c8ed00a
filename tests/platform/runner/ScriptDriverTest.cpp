// The script driver on a headless world: waits, clicks, keys, vectors, dumps and failures.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/core/ActionRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/ClickTarget.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TestInputState.h"
#include "platform/runner/ScriptDriver.h"
#include "platform/runner/ScriptParser.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiScreen.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

namespace {

using platform::GameObject;
using platform::ScriptDriver;

class TestButton final : public platform::Component, public platform::ClickTarget {
    ZINTRA_COMPONENT(TestButton)
public:
    bool interactable = true;
    int clicks = 0;
    bool IsInteractable() const override { return interactable; }
    void OnScriptClick() override { ++clicks; }
};

// Its Switch is registered by the call test, and a script then names it as Lamp.Switch.
class Lamp final : public platform::Component {
    ZINTRA_COMPONENT(Lamp)
public:
    int switched = 0;
    void Switch() { ++switched; }
};

class ScriptDriverTest : public zintra_test::WorldTest {
protected:
    // Keys and test input are static state, so a key held or a vector set by one test would
    // otherwise reach the next.
    ScriptDriverTest() {
        platform::Keyboard::Reset();
        platform::TestInputState::Reset();
    }

    // Parses the text and adds a driver for it to the world; the commands run only as Frames steps
    // the world. Without a hook the driver has nowhere to send a screenshot, as in a headless run.
    ScriptDriver& Script(const std::string& text, ScriptDriver::ScreenshotHook shot = {}) {
        std::istringstream in(text);
        return *world->AddSystem<ScriptDriver>(*world, platform::ScriptParser::Parse(in), std::move(shot));
    }
    // Builds one object per call, so parents have to be made first: for Canvas/MainView it looks
    // up Canvas and names the child MainView. A path without a slash gives npos, and npos + 1
    // wraps to 0, so the whole text becomes the name of a root object.
    GameObject* Make(const std::string& path, bool clickable = false, bool active = true) {
        const auto slash = path.rfind('/');
        GameObject* parent = slash == std::string::npos ? nullptr : world->FindByPath(path.substr(0, slash));
        GameObject* go =
            world->CreateGameObject(path.substr(slash + 1), parent ? parent->transform() : nullptr);
        if (clickable) go->AddComponent<TestButton>();
        go->SetActive(active);
        return go;
    }
    // Empty when nothing failed, so a search for an expected message then fails and the test shows
    // it.
    static std::string Failure(const ScriptDriver& d) { return d.failure() ? d.failure()->Report() : ""; }
};

TEST_F(ScriptDriverTest, WaitLastsItsSecondsOfUnscaledTimeFromTheFrameItStarts) {
    platform::Time::timeScale = 0;  // a paused game must not stall a script
    ScriptDriver& d = Script("{\"wait\": 1}\n");
    // The wait begins in frame 1, so after frame 60 only 59 of its 60 steps have passed.
    Frames(60);
    EXPECT_FALSE(d.finished());
    Frames(1);
    EXPECT_TRUE(d.finished());
}

TEST_F(ScriptDriverTest, WaitFramesCountsFrames) {
    ScriptDriver& d = Script("{\"waitFrames\": 3}\n");
    Frames(3);
    EXPECT_FALSE(d.finished());
    Frames(1);
    EXPECT_TRUE(d.finished());
}

TEST_F(ScriptDriverTest, WaitUntilFollowsActivity) {
    GameObject* door = Make("Door", false, false);
    ScriptDriver& d = Script("{\"waitUntil\": \"Door\"}\n{\"waitUntil\": \"Door\", \"active\": false}\n");
    Frames(5);
    EXPECT_FALSE(d.finished());
    door->SetActive(true);
    // The first line is met now, and the second holds the script while Door stays active.
    Frames(5);
    EXPECT_FALSE(d.finished());  // now waiting for it to go inactive again
    door->SetActive(false);
    Frames(1);
    EXPECT_TRUE(d.finished());
    EXPECT_FALSE(d.failure());
}

TEST_F(ScriptDriverTest, WaitUntilAListHoldsWhenAnyOfItsObjectsDoes) {
    Make("Win", false, false);
    GameObject* loss = Make("Loss", false, false);
    // Nowhere does not exist; it counts as not active instead of failing the script.
    ScriptDriver& d = Script("{\"waitUntil\": [\"Win\", \"Loss\", \"Nowhere\"]}\n");
    Frames(5);
    EXPECT_FALSE(d.finished());
    loss->SetActive(true);
    Frames(1);
    EXPECT_TRUE(d.finished());
    ScriptDriver& late = Script("{\"waitUntil\": [\"Win\", \"Nowhere\"], \"timeout\": 0.1}\n");
    Frames(10);
    EXPECT_NE(Failure(late).find("waiting for 'Win' or 'Nowhere' to be active"), std::string::npos)
        << Failure(late);
}

TEST_F(ScriptDriverTest, WaitUntilFailsOnTimeout) {
    ScriptDriver& late = Script("# first\n{\"waitUntil\": \"Canvas/Later\", \"timeout\": 0.5}\n");
    Frames(30);
    EXPECT_FALSE(late.failure());
    Frames(1);
    EXPECT_NE(Failure(late).find("script:2: timed out after 0.5 s waiting for 'Canvas/Later'"),
              std::string::npos)
        << Failure(late);
}

TEST_F(ScriptDriverTest, WaitUntilRejectsANameMatchingSeveralObjects) {
    Make("Twin");
    Make("Twin", false, false);
    // The inactive Twin counts as well, since the wait may be for an object that is not active
    // yet.
    ScriptDriver& d = Script("{\"waitUntil\": \"Twin\"}\n");
    Frames(1);
    EXPECT_NE(Failure(d).find("script:1: 2 objects named 'Twin'"), std::string::npos) << Failure(d);
}

struct ClickCase {
    const char* path;
    const char* error;  // empty: the click lands
};

// GoogleTest calls this to show a row; without it the struct would be printed as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.path;
}

// A path with slashes finds an inactive object and reports it as inactive, while a bare name is
// looked up among active objects, so the same HiddenButton is reported as not found.
const ClickCase kClicks[] = {
    {"Canvas/MainView/StartButton", ""},
    {"StartButton", ""},
    {"Shadow", ""},  // one active, one inactive: the active one
    {"Canvas/MainView/Nope", "no object at path 'Canvas/MainView/Nope'"},
    {"Nope", "no active object named 'Nope'"},
    {"Twin", "2 active objects named 'Twin' (expected exactly one)"},
    {"Canvas/Hidden/HiddenButton", "'Canvas/Hidden/HiddenButton' is inactive"},
    {"HiddenButton", "no active object named 'HiddenButton'"},
    {"Canvas/MainView/Label", "'Canvas/MainView/Label' has nothing to click"},
    {"Locked", "'Locked' is not interactable"},
};

class ScriptClickTest : public ScriptDriverTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScriptClickTest, ClicksExactlyOneActiveInteractableTarget) {
    Make("Canvas");
    Make("Canvas/MainView");
    Make("Canvas/MainView/StartButton", true);
    Make("Canvas/MainView/Label");
    Make("Canvas/Hidden", false, false);
    // Active itself, but hidden through its parent, so the click has to look at the whole chain.
    Make("Canvas/Hidden/HiddenButton", true);
    Make("Twin", true);
    Make("Twin", true);
    // The inactive Shadow is made first, so taking the first object of that name would pick the
    // wrong one.
    Make("Shadow", true, false);
    GameObject* shadow = Make("Shadow", true);
    Make("Locked", true)->GetComponent<TestButton>()->interactable = false;

    ScriptDriver& d = Script(std::string("{\"click\": \"") + GetParam().path + "\"}\n");
    Frames(1);

    const std::string error = GetParam().error;
    if (error.empty()) {
        EXPECT_FALSE(d.failure()) << Failure(d);
        // Two objects share the path Shadow, so the active one is kept by pointer; the other good
        // rows both lead to StartButton.
        GameObject* target = std::string(GetParam().path) == "Shadow"
                                 ? shadow
                                 : world->FindByPath("Canvas/MainView/StartButton");
        EXPECT_EQ(target->GetComponent<TestButton>()->clicks, 1);
    } else {
        EXPECT_EQ(Failure(d), "script:1: " + error);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScriptClickTest, ::testing::ValuesIn(kClicks));

TEST_F(ScriptDriverTest, KeyIsDownForOneFrameAndUpTheNext) {
    const int space = *platform::Keyboard::KeyFromName("Space");
    // Commands run on within a frame until one waits: Space and A go down in frame 1, the wait
    // ends in frame 3 and A is released there. Space goes up in frame 2 with no command of its
    // own.
    Script("{\"key\": \"Space\"}\n{\"keyDown\": \"A\"}\n{\"waitFrames\": 2}\n{\"keyUp\": \"A\"}\n");
    Frames(1);
    EXPECT_TRUE(platform::Keyboard::GetKeyDown(space));
    EXPECT_TRUE(platform::Keyboard::GetKey("A"));
    Frames(1);
    EXPECT_FALSE(platform::Keyboard::GetKey(space));
    EXPECT_TRUE(platform::Keyboard::GetKeyUp(space));
    EXPECT_FALSE(platform::Keyboard::GetKeyDown("A"));
    EXPECT_TRUE(platform::Keyboard::GetKey("A"));
    Frames(1);
    EXPECT_TRUE(platform::Keyboard::GetKeyUp("A"));
    EXPECT_FALSE(platform::Keyboard::GetKey("A"));
}

TEST_F(ScriptDriverTest, MoveAndAimSetTheTestInput) {
    Script("{\"move\": [0.5, -1]}\n{\"aim\": [1, 0]}\n");
    Frames(1);
    EXPECT_EQ(platform::TestInputState::move, platform::Vector2(0.5f, -1));
    EXPECT_EQ(platform::TestInputState::aim, platform::Vector2(1, 0));
}

// The script's fingers land on the screen as touches do, at the canvas point scaled to the screen.
class ScriptPointerTest : public ScriptDriverTest {
protected:
    ScriptPointerTest() {
        platform::Input::State().Reset();
        platform::UiScreen::SetOverride(platform::Vector2(2560, 1440));  // two pixels per canvas unit
        world->AddSystem<platform::InputSystem>();
        GameObject* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::CanvasScaler>();
    }
    // Override and pointers are static and would outlast this test.
    ~ScriptPointerTest() override {
        platform::UiScreen::SetOverride(std::nullopt);
        platform::Input::State().Reset();
    }
    // Looks the finger up afresh, so callers ask again after each frame instead of keeping the old
    // pointer; null means no finger is listed.
    static const platform::Pointer* Finger() {
        for (const auto& p : platform::Input::pointers())
            if (p.id >= 0) return &p;
        return nullptr;
    }
};

TEST_F(ScriptPointerTest, PressDragAndLiftAFingerInCanvasUnits) {
    // Each waitFrames of 1 moves the next pointer command to the following frame: press in frame
    // 1, drag in frame 2, lift in frame 3.
    Script(
        "{\"pointer\": [385, 77], \"down\": true}\n{\"waitFrames\": 1}\n"
        "{\"pointer\": [425, 97]}\n{\"waitFrames\": 1}\n"
        "{\"pointer\": [425, 97], \"down\": false}\n");
    Frames(1);
    const platform::Pointer* f = Finger();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->down && f->pressedThisFrame);
    // Script y counts down from the top: (385, 77) doubles to (770, 154), and 154 from the top of
    // 1440 is 1286.
    EXPECT_EQ(f->position, platform::Vector2(770, 1440 - 154));  // y grows upwards on the canvas
    Frames(1);
    f = Finger();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->down && !f->pressedThisFrame);
    // The move of (40, 20) canvas units doubles, and y changes sign.
    EXPECT_EQ(f->delta, platform::Vector2(80, -40));
    Frames(1);
    f = Finger();
    ASSERT_NE(f, nullptr);
    // A lifted finger stays listed for one frame so its release can be seen, and is gone in the
    // next.
    EXPECT_TRUE(!f->down && f->releasedThisFrame);
    Frames(1);
    EXPECT_EQ(Finger(), nullptr);
}

TEST_F(ScriptPointerTest, AFingerMustBeDownToMoveOrLiftAndUpToPress) {
    // The row that presses comes last, so the two before it meet a finger that is up.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"pointer\": [1, 1]}", "script:1: finger 0 is not down"},
        {"{\"pointer\": [1, 1], \"down\": false}", "script:1: finger 0 is not down"},
        {"{\"pointer\": [1, 1], \"down\": true}\n{\"pointer\": [1, 1], \"down\": true}",
         "script:2: finger 0 is already down"},
    };
    for (const auto& [text, error] : cases) {
        ScriptDriver& d = Script(std::string(text) + "\n");
        Frames(1);
        EXPECT_EQ(Failure(d).rfind(error, 0), 0u) << text << ": " << Failure(d);
    }
}

TEST_F(ScriptDriverTest, DumpWritesClocksStoreViewsAndTheObject) {
    zintra_test::TempDir dir;
    platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
    platform::PlayerPrefs::SetInt("Coins", 5);
    platform::PlayerPrefs::SetString("Name", "Ava");
    ScriptDriver::activeViews = [] { return std::vector<std::string>{"MainView"}; };
    Make("Player");
    const auto file = dir.path() / "dump.json";
    Script("{\"waitFrames\": 2}\n{\"dump\": \"" + file.string() + "\", \"object\": \"Player\"}\n");
    // The wait starts in frame 1, so the dump is written in frame 3, which sets the frame and time
    // expected below.
    Frames(3);
    // The hook is static and would otherwise serve later tests as well.
    ScriptDriver::activeViews = nullptr;
    platform::PlayerPrefs::Close();

    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump.at("prefs"), nlohmann::json({{"Coins", 5}, {"Name", "Ava"}}));
    EXPECT_EQ(dump.at("activeViews"), nlohmann::json({"MainView"}));
    EXPECT_EQ(dump.at("frame"), 3);
    EXPECT_NEAR(dump.at("unscaledTime").get<double>(), 3 * kFrame, 1e-6);
    EXPECT_EQ(dump.at("object").at("name"), "Player");
}

TEST_F(ScriptDriverTest, ScreenshotGoesToTheWindowsHook) {
    std::vector<std::filesystem::path> shots;
    ScriptDriver& windowed =
        Script("{\"screenshot\": \"a.png\"}\n", [&](const auto& f) { shots.push_back(f); });
    Frames(1);
    EXPECT_EQ(shots, std::vector<std::filesystem::path>{"a.png"});
    EXPECT_FALSE(windowed.failure());
}

TEST_F(ScriptDriverTest, ScreenshotWithoutWindowFails) {
    ScriptDriver& headless = Script("{\"screenshot\": \"a.png\"}\n");
    Frames(1);
    EXPECT_NE(Failure(headless).find("script:1: screenshot needs the window mode"), std::string::npos);
}

TEST_F(ScriptDriverTest, QuitStopsTheRestOfTheScript) {
    // Without the stop, the move would run in the same frame and change the vector checked below.
    ScriptDriver& quits = Script("{\"quit\": true}\n{\"move\": [1, 1]}\n");
    Frames(2);
    EXPECT_TRUE(quits.quitRequested());
    EXPECT_FALSE(quits.failure());
    EXPECT_EQ(platform::TestInputState::move, platform::Vector2(0, 0));
}

TEST_F(ScriptDriverTest, CallRunsARegisteredHandlerAlsoOnAHiddenObject) {
    platform::ActionRegistry::Register<Lamp>("Switch", &Lamp::Switch);
    Make("Hall");
    // A click would refuse this inactive object, but a call reaches it.
    GameObject* hidden = Make("Hall/Lamp", false, false);
    auto* lamp = hidden->AddComponent<Lamp>();
    Make("Hall/Door");
    struct Case {
        const char* line;
        const char* error;  // empty: the call lands
    };
    const Case cases[] = {
        {R"({"call": "Hall/Lamp", "method": "Lamp.Switch"})", ""},
        {R"({"call": "Hall/Lamp", "method": "Lamp.Explode"})", "'Lamp.Explode' is not a known action"},
        {R"({"call": "Hall/Door", "method": "Lamp.Switch"})", "'Hall/Door' has no Lamp"},
        {R"({"call": "Hall/Window", "method": "Lamp.Switch"})", "Hall/Window"},
    };
    // Each row needs a driver of its own, because a failed command stops the script it belongs to.
    for (const auto& c : cases) {
        ScriptDriver& d = Script(std::string(c.line) + "\n");
        Frames(1);
        if (*c.error)
            EXPECT_NE(Failure(d).find(c.error), std::string::npos) << Failure(d);
        else
            EXPECT_FALSE(d.failure()) << Failure(d);
    }
    // Just the first row lands, so the three failing calls must not have switched the lamp.
    EXPECT_EQ(lamp->switched, 1);
}

TEST_F(ScriptDriverTest, AFailedCommandStopsTheScript) {
    ScriptDriver& fails = Script("{\"click\": \"Nope\"}\n{\"move\": [1, 1]}\n");
    Frames(2);
    EXPECT_EQ(fails.failure()->line(), 1);
    EXPECT_EQ(platform::TestInputState::move, platform::Vector2(0, 0));
}

}  // namespace
