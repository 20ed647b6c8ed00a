#pragma once
// The desktop player's options, as kept in settings.json in the config folder: one section per
// screen area, each key documented in the README. Values outside their range are brought into it
// when read (OptionsRecord::Clamp), so a hand-edited file cannot set a silent master volume of 7.
#include <string>

#include "platform/core/FieldVisitor.h"

struct AudioOptions {
    float masterVolume = 1;   // 0..1, over every sound
    float musicVolume = 1;    // 0..1, the music's share (the settings' music switch still mutes it)
    float effectsVolume = 1;  // 0..1, sound effects, flat and positional
    bool muteWhenUnfocused = false;

    void Fields(platform::FieldVisitor& v);
};

struct DisplayOptions {
    bool fullscreen = false;
    int width = 1280;  // the windowed size
    int height = 720;
    bool vsync = true;
    int frameRateCap = 0;  // frames per second, 0 for none

    void Fields(platform::FieldVisitor& v);
    bool operator==(const DisplayOptions&) const = default;
};

// Room for the performance options (render scale, quality): kept and written back, not yet applied.
struct GraphicsOptions {
    float renderScale = 1;
    std::string quality = "high";

    void Fields(platform::FieldVisitor& v);
};

struct InterfaceOptions {
    // 0.75..1, every canvas: the screens are laid out for the full height, so they can only shrink
    float scale = 1;
    std::string language = "en";  // one of assets/config/Languages.json

    void Fields(platform::FieldVisitor& v);
};

struct GameplayOptions {
    float screenShake = 1;  // 0..1, the camera's shake on hits and blasts
    bool pauseWhenUnfocused = true;

    void Fields(platform::FieldVisitor& v);
};

// One key per action of play, by its SDL name; the arrow keys walk as well, whatever is bound.
struct KeyBindingOptions {
    std::string moveUp = "W";
    std::string moveDown = "S";
    std::string moveLeft = "A";
    std::string moveRight = "D";
    std::string reload = "R";
    std::string grenade = "G";
    std::string healthKit = "H";
    std::string weaponWheel = "Tab";
    std::string pause = "P";
    std::string nextGun = "E";
    std::string previousGun = "Q";

    void Fields(platform::FieldVisitor& v);
};

struct ControllerOptions {
    float moveDeadZone = 0.2f;  // 0..0.9 of the stick's travel
    float aimDeadZone = 0.25f;

    void Fields(platform::FieldVisitor& v);
};

struct OptionsRecord {
    static constexpr int kVersion = 1;

    int version = kVersion;
    AudioOptions audio;
    DisplayOptions display;
    GraphicsOptions graphics;
    InterfaceOptions interface;
    GameplayOptions gameplay;
    KeyBindingOptions keys;
    ControllerOptions controller;

    void Fields(platform::FieldVisitor& v);
    // Brings every number into its range; returns a note per value changed ("audio.masterVolume 7 -> 1").
    std::vector<std::string> Clamp();

    bool operator==(const OptionsRecord& other) const;
};
