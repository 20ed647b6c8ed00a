#pragma once
// The whole game in the test's own process, from the start-up scene on, with keys and controller
// buttons that arrive at the start of a frame as a keyboard's and a controller's do. Headless:
// a fixed step, no window and no sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/RecordJson.h"
#include "platform/core/DataPaths.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/StopSignal.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "support/GameWorldTest.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"

namespace zintra_test {

// Presses what the test queued at the start of the next frame, right after the devices' edges
// were cleared, and lets go of it a frame later.
class KeyTap final : public platform::WorldSystem {
public:
    static constexpr int kPad = 77;  // the instance id of the one controller

    void EarlyUpdate() override {
        for (int key : held_) platform::Keyboard::Release(key);
        held_.clear();
        auto& pads = platform::Input::State().gamepads;
        for (platform::GamepadButton b : heldButtons_) pads.SetButton(kPad, b, false);
        heldButtons_.clear();
        for (int key : keys) {
            platform::Keyboard::Press(key);
            held_.push_back(key);
        }
        for (platform::GamepadButton b : buttons) {
            pads.SetButton(kPad, b, true);
            heldButtons_.push_back(b);
        }
        if (wheel != 0) platform::Input::State().AddWheel({0, wheel});
        keys.clear();
        buttons.clear();
        wheel = 0;
    }

    std::vector<int> keys;
    std::vector<platform::GamepadButton> buttons;
    float wheel = 0;

private:
    std::vector<int> held_;
    std::vector<platform::GamepadButton> heldButtons_;
};

class InProcessGame : public GameWorldTest {
protected:
    // `dev`: the developer tools, as --dev gives them.
    void StartGame(bool dev, const std::function<void(PlayerData&)>& edit = {}) {
        platform::DataPaths::Configure(dir.path());
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::RunOptions options;
        options.headless = true;
        options.dev = dev;
        platform::RunOptions::SetCurrent(options);
        Constants::isProductionBuild = !dev;
        PlayerData record =
            PlayerData::GetDefaultPlayerData(*platform::ConfigRef<GameData>("config/GameData.json"));
        if (edit) edit(record);
        platform::PlayerPrefs::SetInt("BasicTutorial", 0);
        platform::PlayerPrefs::SetString("PDATA", platform::ToJsonText(record));
        world->AddSystem<platform::InputSystem>();
        tap = world->AddSystem<KeyTap>();
        platform::Input::State().gamepads.Add(KeyTap::kPad);
        platform::InstallEngineSystems(*world, options, false);
        scenes().LoadScene("Startup");
        RunUntilLoaded();
    }
    ~InProcessGame() override {
        world.reset();
        platform::Keyboard::Reset();
        platform::Input::State().Reset();
        platform::AnalyticsWriter::ShutdownShared();
        platform::RunOptions::SetCurrent({});
        platform::StopSignal::Clear();
        Constants::isProductionBuild = true;
        platform::DataPaths::Reset();
    }

    platform::SceneManager& scenes() { return *world->GetSystem<platform::SceneManager>(); }
    void RunUntilLoaded() {
        auto* loading = GlobalUIManager::_instance->GetView<LoadingView>();
        for (int i = 0; i < 900 && (scenes().isLoading() || loading->IsActive()); ++i) Frames(1);
    }
    // Presses a key (an SDL key name) for one frame, then runs `frames` frames in all.
    void Key(const std::string& name, int frames = 2) {
        tap->keys.push_back(*platform::Keyboard::KeyFromName(name));
        Frames(frames);
    }
    void Button(platform::GamepadButton button, int frames = 2) {
        tap->buttons.push_back(button);
        Frames(frames);
    }
    void Wheel(float y, int frames = 2) {
        tap->wheel = y;
        Frames(frames);
    }

    KeyTap* tap = nullptr;
};

}  // namespace zintra_test
