#pragma once
// The desktop player's options (OptionsRecord), kept in settings.json in the config folder. Every
// change goes through Change or BindKey: it is brought into range, applied at once (sound, window,
// interface scale, render scale and quality, walking keys, controller dead zones) and written to
// the file. Game code that reads an option when it acts (the HUD's keys, the camera's shake, the
// focus pause) asks here.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "services/KeyBindingRules.h"
#include "services/OptionsRecord.h"
#include "services/QualityProbe.h"
#include "services/WindowSizeKeeper.h"

class DesktopOptions : public platform::Component {
    ZINTRA_COMPONENT(DesktopOptions)
public:
    static DesktopOptions* Instance;
    // Goes up with every change, so a component holding copies of options knows to read them again.
    static int revision;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    const OptionsRecord& options() const { return options_; }
    const std::filesystem::path& file() const { return file_; }
    // Edits, clamps, applies and saves.
    void Change(const std::function<void(OptionsRecord&)>& edit);
    KeyBindingRules::Result BindKey(const std::string& action, const std::string& keyName,
                                    std::string* conflictWith = nullptr);
    void ResetKeys();

    // The options now in force, or the defaults when no DesktopOptions runs (tests, tools).
    static const OptionsRecord& Current();

private:
    void Apply(bool atStart);
    void ApplyAudio() const;
    void ApplyDisplay(bool atStart);
    void ApplyInput() const;
    void ApplyGraphics() const;
    void Repair();
    void Save();
    void KeepResizedWindow();

    OptionsRecord options_;
    DisplayOptions appliedDisplay_;  // what the window was last given
    std::filesystem::path file_;
    bool focused_ = true;
    QualityProbe probe_;
    WindowSizeKeeper windowSize_;
};
