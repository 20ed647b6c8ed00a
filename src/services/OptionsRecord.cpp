/*
 * Describes each section of the options to a FieldVisitor and repairs numbers after a read. The
 * same Fields methods serve reading, writing and comparing, so a member missing from them is
 * neither stored nor compared. Clamp first replaces NaN by a fallback and then limits the values,
 * collecting a note for each one it limits.
 */
#include "services/OptionsRecord.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/RecordJson.h"

namespace {

constexpr float kMinScale = 0.75f;
constexpr float kMaxScale = 1.0f;
constexpr float kMaxDeadZone = 0.9f;
constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;
constexpr int kMaxFrameRate = 1000;

// T is deduced from the value and both limits, so all three must have the same type: 0.0f for a
// float, 0 for an int. A width of 100 is kept as 320 and noted as "display.width 100 -> 320"; a
// value already in range adds no note.
template <class T> void Into(T& value, T low, T high, const char* name, std::vector<std::string>& notes) {
    const T kept = std::clamp(value, low, high);
    if (kept == value) return;
    std::ostringstream note;
    note << name << " " << value << " -> " << kept;
    notes.push_back(note.str());
    value = kept;
}

// NaN compares false with everything, so it would pass std::clamp unchanged.
void Finite(float& value, float fallback) {
    // Only NaN differs from itself, so every other value is left alone.
    if (!(value == value)) value = fallback;
}

}  // namespace

// The strings are the member names in the stored file; renaming one cuts the link to files already
// saved.
void AudioOptions::Fields(platform::FieldVisitor& v) {
    v("masterVolume", masterVolume);
    v("musicVolume", musicVolume);
    v("effectsVolume", effectsVolume);
    v("muteWhenUnfocused", muteWhenUnfocused);
}

void DisplayOptions::Fields(platform::FieldVisitor& v) {
    v("fullscreen", fullscreen);
    v("width", width);
    v("height", height);
    v("vsync", vsync);
    v("frameRateCap", frameRateCap);
}

void GraphicsOptions::Fields(platform::FieldVisitor& v) {
    v("renderScale", renderScale);
    v("quality", quality);
}

void InterfaceOptions::Fields(platform::FieldVisitor& v) {
    v("scale", scale);
    v("language", language);
}

void GameplayOptions::Fields(platform::FieldVisitor& v) {
    v("screenShake", screenShake);
    v("pauseWhenUnfocused", pauseWhenUnfocused);
}

// These names are also the ones in KeyBindingRules::Actions, which Fault uses in its message, so
// the two lists must change together.
void KeyBindingOptions::Fields(platform::FieldVisitor& v) {
    v("moveUp", moveUp);
    v("moveDown", moveDown);
    v("moveLeft", moveLeft);
    v("moveRight", moveRight);
    v("reload", reload);
    v("grenade", grenade);
    v("healthKit", healthKit);
    v("weaponWheel", weaponWheel);
    v("pause", pause);
    v("nextGun", nextGun);
    v("previousGun", previousGun);
}

void ControllerOptions::Fields(platform::FieldVisitor& v) {
    v("moveDeadZone", moveDeadZone);
    v("aimDeadZone", aimDeadZone);
}

// The order here is the order of the sections in the file, because OptionsFile::Text keeps it.
void OptionsRecord::Fields(platform::FieldVisitor& v) {
    v("version", version);
    v("audio", audio);
    v("display", display);
    v("graphics", graphics);
    v("interface", interface);
    v("gameplay", gameplay);
    v("keys", keys);
    v("controller", controller);
}

std::vector<std::string> OptionsRecord::Clamp() {
    std::vector<std::string> notes;
    // This has to come before the calls to Into, which cannot catch NaN. The fallbacks equal the
    // defaults in the header, and a replaced NaN leaves no note.
    for (float* f : {&audio.masterVolume, &audio.musicVolume, &audio.effectsVolume, &gameplay.screenShake})
        Finite(*f, 1);
    Finite(interface.scale, 1);
    Finite(graphics.renderScale, 1);
    Finite(controller.moveDeadZone, 0.2f);
    Finite(controller.aimDeadZone, 0.25f);
    Into(audio.masterVolume, 0.0f, 1.0f, "audio.masterVolume", notes);
    Into(audio.musicVolume, 0.0f, 1.0f, "audio.musicVolume", notes);
    Into(audio.effectsVolume, 0.0f, 1.0f, "audio.effectsVolume", notes);
    Into(display.width, kMinSide, kMaxSide, "display.width", notes);
    Into(display.height, kMinSide, kMaxSide, "display.height", notes);
    // The low limit is 0 because 0 means no cap, so a stored -5 becomes 0 and the frame rate is
    // not capped.
    Into(display.frameRateCap, 0, kMaxFrameRate, "display.frameRateCap", notes);
    Into(interface.scale, kMinScale, kMaxScale, "interface.scale", notes);
    Into(gameplay.screenShake, 0.0f, 1.0f, "gameplay.screenShake", notes);
    Into(controller.moveDeadZone, 0.0f, kMaxDeadZone, "controller.moveDeadZone", notes);
    Into(controller.aimDeadZone, 0.0f, kMaxDeadZone, "controller.aimDeadZone", notes);
    return notes;
}

// A new member counts in the comparison as soon as Fields visits it. Each call builds two JSON
// texts, so it costs more than comparing members.
bool OptionsRecord::operator==(const OptionsRecord& other) const {
    // Compared through their stored form: the same file means the same options.
    auto a = *this;
    auto b = other;
    return platform::ToJsonText(a) == platform::ToJsonText(b);
}
