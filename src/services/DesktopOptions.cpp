/*
 * Loads the options record at start-up, repairs it and pushes it into the engine's audio, display,
 * input and rendering settings. Later edits go through Change, which repairs, applies and saves
 * the record in one pass. Update uses that path as well: the window-size keeper and the frame-time
 * probe watch the running game, and what they settle on is stored like a choice made by the
 * player. When the config folder cannot be found, file_ stays empty and everything but loading and
 * saving still works.
 */
#include "services/DesktopOptions.h"

#include "platform/audio/AudioManager.h"
#include "platform/core/DataPaths.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/DisplayControl.h"
#include "platform/runner/RunOptions.h"
#include "platform/ui/CanvasScaler.h"
#include "services/InterfaceLanguages.h"
#include "services/OptionsFile.h"

using platform::Log;

DesktopOptions* DesktopOptions::Instance = nullptr;
int DesktopOptions::revision = 0;

void DesktopOptions::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("options", options_);
}

const OptionsRecord& DesktopOptions::Current() {
    // Static, so the reference handed out stays valid after the call. With an instance running,
    // the reference points into that component and must not be kept beyond its life.
    static const OptionsRecord defaults;
    return Instance ? Instance->options_ : defaults;
}

void DesktopOptions::Awake() {
    platform::ClaimInstance(Instance, this);
    try {
        file_ = platform::DataPaths::ConfigDir() / OptionsFile::kFileName;
    } catch (const std::exception& e) {
        Log::Error("DesktopOptions : ", e.what(), "; the options are not kept");
    }
    // Any load status but Read leads to a save below, even when Repair finds nothing to correct.
    bool write = false;
    if (!file_.empty()) {
        OptionsFile::Result read = OptionsFile::Load(file_);
        options_ = read.options;
        write = read.status != OptionsFile::Status::Read;
    }
    // Copied before Repair so the two can be compared: a corrected value is written back to the
    // file at once instead of being repaired again on each start.
    const OptionsRecord loaded = options_;
    Repair();
    if (write || !(loaded == options_)) Save();
    Apply(true);
}

void DesktopOptions::OnDestroy() {
    // A component that does not hold the instance must leave the engine's settings alone, since
    // they belong to the one that does.
    if (Instance != this) return;
    // The engine's settings are process-wide: the next world starts from the defaults.
    platform::CanvasScaler::interfaceScale = 1;
    platform::RenderQuality::renderScale = 1;
    platform::RenderQuality::level = platform::QualityLevel::High;
    platform::InputState::SetMovementKeys(platform::InputState::DefaultMovementKeys());
    if (auto* audio = platform::AudioManager::Current()) audio->SetSilenced(false);
    platform::ReleaseInstance(Instance, this);
}

void DesktopOptions::OnApplicationFocus(bool focused) {
    // Remembered, not just passed on, because a later Change runs ApplyAudio again and needs the
    // current focus to decide on silence.
    focused_ = focused;
    ApplyAudio();
}

void DesktopOptions::Update() {
    // Comes before the quality checks, whose early returns would otherwise stop the window from
    // being watched.
    KeepResizedWindow();
    // Measuring goes on only while the quality is automatic. Storing the pick below replaces that
    // value with a level's name, so the next start uses the saved level without measuring again.
    if (options_.graphics.quality != GraphicsOptions::kAuto || probe_.done()) return;
    // Only drawn 3D frames say what the machine holds; a benchmark keeps the level it was given.
    const auto* render = platform::RenderSystem::Of(*this);
    if (!render || !render->hasGlContext() || !render->mainCamera() || platform::RunOptions::Current().bench)
        return;
    // A menu's camera that draws nothing (the main menu) says nothing of a level's frames.
    if (render->lastFrameStats().instances == 0) return;
    // The time in seconds becomes milliseconds: a frame of 0.016 s is added as 16. Until the probe
    // has an answer the result is empty and the next frame adds to it.
    const auto pick = probe_.Add(static_cast<double>(platform::Time::unscaledDeltaTime) * 1000.0);
    if (!pick) return;
    Log::Info("DesktopOptions : quality ", platform::RenderQuality::Name(*pick),
              " picked from the frames drawn");
    Change([&](OptionsRecord& o) {
        o.graphics.quality = platform::RenderQuality::Name(*pick);
        // A scale the player already chose stays.
        if (o.graphics.renderScale == 1) o.graphics.renderScale = platform::RenderQuality::ScaleFor(*pick);
    });
}

void DesktopOptions::KeepResizedWindow() {
    const auto* display = platform::DisplayControl::Current();
    if (!display) return;
    const platform::DisplayMode now = display->mode();
    const auto kept = windowSize_.Frame({now.width, now.height}, now.fullscreen || now.maximized,
                                        platform::Time::unscaledDeltaTime);
    // A size equal to the stored one is dropped here, since Change would raise the revision and
    // rewrite the file for nothing.
    if (!kept || (kept->first == options_.display.width && kept->second == options_.display.height)) return;
    Log::Info("DesktopOptions : the window was resized to ", kept->first, "x", kept->second,
              "; kept for next time");
    Change([&](OptionsRecord& o) {
        o.display.width = kept->first;
        o.display.height = kept->second;
    });
}

void DesktopOptions::Change(const std::function<void(OptionsRecord&)>& edit) {
    // The order matters: Repair runs before Apply and Save, so neither the engine nor the file
    // receives a value the edit put out of range.
    edit(options_);
    Repair();
    ++revision;
    Apply(false);
    Save();
}

KeyBindingRules::Result DesktopOptions::BindKey(const std::string& action, const std::string& keyName,
                                                std::string* conflictWith) {
    const auto result = KeyBindingRules::Bind(options_.keys, action, keyName, conflictWith);
    // Bind has already written the key into options_, so the edit is empty and Change is called
    // for its other steps. A refused key causes no revision, apply or save.
    if (result == KeyBindingRules::Result::Bound) Change([](OptionsRecord&) {});
    return result;
}

void DesktopOptions::ResetKeys() {
    Change([](OptionsRecord& o) { o.keys = KeyBindingOptions{}; });
}

// Values a file may hold that the game cannot use: out of range, keys that clash, a language it
// does not have. Each is put right and said once.
void DesktopOptions::Repair() {
    for (const std::string& note : options_.Clamp()) Log::Warn("DesktopOptions : ", note, " (out of range)");
    // One clash resets the whole set, not just the keys involved.
    if (const std::string fault = KeyBindingRules::Fault(options_.keys); !fault.empty()) {
        Log::Warn("DesktopOptions : key ", fault, "; every key is back on its default");
        options_.keys = KeyBindingOptions{};
    }
    // Runs after the fault check, so keys just reset to their defaults are brought to the
    // canonical spelling too.
    for (const auto& a : KeyBindingRules::Actions())
        options_.keys.*(a.key) = KeyBindingRules::Canonical(options_.keys.*(a.key));
    if (!InterfaceLanguages::Get().Has(options_.interface.language)) {
        Log::Warn("DesktopOptions : no interface language '", options_.interface.language,
                  "'; English is used");
        options_.interface.language = InterfaceLanguages::kDefault;
    }
    std::string& quality = options_.graphics.quality;
    if (quality != GraphicsOptions::kAuto && !platform::RenderQuality::Parse(quality)) {
        Log::Warn("DesktopOptions : no quality '", quality, "'; the game picks one");
        quality = GraphicsOptions::kAuto;
    }
}

void DesktopOptions::Save() {
    if (!file_.empty()) OptionsFile::Save(file_, options_);
}

void DesktopOptions::Apply(bool atStart) {
    ApplyAudio();
    ApplyDisplay(atStart);
    ApplyInput();
    platform::CanvasScaler::interfaceScale = options_.interface.scale;
    ApplyGraphics();
}

void DesktopOptions::ApplyGraphics() const {
    platform::RenderQuality::renderScale = options_.graphics.renderScale;
    // "auto" draws high until the measurement picks.
    platform::RenderQuality::level =
        platform::RenderQuality::Parse(options_.graphics.quality).value_or(platform::QualityLevel::High);
}

void DesktopOptions::ApplyAudio() const {
    auto* audio = platform::AudioManager::Current();
    if (!audio) return;
    const AudioOptions& a = options_.audio;
    audio->SetMasterVolume(a.masterVolume);
    audio->SetMixGain("Music", a.musicVolume);
    audio->SetMixGain("SFX", a.effectsVolume);
    audio->SetMixGain("SFX3D", a.effectsVolume);
    // Silence is separate from the volumes, so regaining focus lifts it without having to restore
    // them.
    audio->SetSilenced(a.muteWhenUnfocused && !focused_);
}

void DesktopOptions::ApplyDisplay(bool atStart) {
    auto* display = platform::DisplayControl::Current();
    // Change applies everything, so without this comparison moving a volume slider would also set
    // the window's mode again.
    if (!display || (!atStart && appliedDisplay_ == options_.display)) return;
    // Recorded even when the command line's window is kept, so a later change to some other option
    // does not resize that window.
    appliedDisplay_ = options_.display;
    const DisplayOptions& d = options_.display;
    const auto& run = platform::RunOptions::Current();
    // Starts from the mode in force, so whatever is not assigned below keeps its present value.
    platform::DisplayMode mode = display->mode();
    // A window the command line asked for is kept for the run; its pace still follows the options.
    if (!(atStart && run.windowChosen)) {
        mode.fullscreen = d.fullscreen;
        mode.width = d.width;
        mode.height = d.height;
    }
    mode.vsync = d.vsync && !run.bench;  // a benchmark measures the frame's work, not the display's pace
    mode.frameRateCap = d.frameRateCap;
    display->Apply(mode);
}

void DesktopOptions::ApplyInput() const {
    const KeyBindingOptions& k = options_.keys;
    auto code = [](const std::string& name, int fallback) {
        // An unknown key name falls back to the default of its own direction, leaving the other
        // three as chosen.
        return platform::Keyboard::KeyFromName(name).value_or(fallback);
    };
    const auto defaults = platform::InputState::DefaultMovementKeys();
    platform::InputState::SetMovementKeys({code(k.moveUp, defaults.up), code(k.moveDown, defaults.down),
                                           code(k.moveLeft, defaults.left),
                                           code(k.moveRight, defaults.right)});
    platform::Input::State().gamepads.SetDeadZones(options_.controller.moveDeadZone,
                                                   options_.controller.aimDeadZone);
}
