/*
 * Maps option names to the fields of an OptionsRecord and defines how each one moves and reads.
 * Levels and Switches hold accessors that return a reference to the field, while the choices are
 * handled by name in StepChoice and ValueText. Step, ValueText and Fill look a name up in the
 * level table first, then among the switches. Levels stop at the ends of their range, whereas the
 * resolution and frame-rate lists wrap round.
 */
#include "ui/menus/OptionSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "services/InterfaceLanguages.h"

namespace {

// The accessor returns a reference, so the same entry serves for reading and for writing the
// field.
struct Level {
    std::function<float&(OptionsRecord&)> value;
    float low, high, step;
};

struct Resolution {
    int width, height;
};
// Kept in ascending order of pixel count, which the search in ResolutionIndex relies on.
constexpr Resolution kResolutions[] = {{1024, 768}, {1280, 720},  {1366, 768},
                                       {1600, 900}, {1920, 1080}, {2560, 1440}};
// Ascending, as CapIndex needs; 0 means no cap and reads as "Off".
constexpr int kFrameCaps[] = {0, 30, 60, 120, 144, 240};

const std::map<std::string, Level>& Levels() {
    static const std::map<std::string, Level> levels = {
        {"audio.masterVolume", {[](OptionsRecord& o) -> float& { return o.audio.masterVolume; }, 0, 1, 0.1f}},
        {"audio.musicVolume", {[](OptionsRecord& o) -> float& { return o.audio.musicVolume; }, 0, 1, 0.1f}},
        {"audio.effectsVolume",
         {[](OptionsRecord& o) -> float& { return o.audio.effectsVolume; }, 0, 1, 0.1f}},
        {"interface.scale",
         {[](OptionsRecord& o) -> float& { return o.interface.scale; }, 0.75f, 1.0f, 0.05f}},
        {"gameplay.screenShake",
         {[](OptionsRecord& o) -> float& { return o.gameplay.screenShake; }, 0, 1, 0.1f}},
        {"controller.moveDeadZone",
         {[](OptionsRecord& o) -> float& { return o.controller.moveDeadZone; }, 0, 0.9f, 0.05f}},
        {"controller.aimDeadZone",
         {[](OptionsRecord& o) -> float& { return o.controller.aimDeadZone; }, 0, 0.9f, 0.05f}},
    };
    return levels;
}

const std::map<std::string, std::function<bool&(OptionsRecord&)>>& Switches() {
    static const std::map<std::string, std::function<bool&(OptionsRecord&)>> switches = {
        {"audio.muteWhenUnfocused", [](OptionsRecord& o) -> bool& { return o.audio.muteWhenUnfocused; }},
        {"display.fullscreen", [](OptionsRecord& o) -> bool& { return o.display.fullscreen; }},
        {"display.vsync", [](OptionsRecord& o) -> bool& { return o.display.vsync; }},
        {"gameplay.pauseWhenUnfocused",
         [](OptionsRecord& o) -> bool& { return o.gameplay.pauseWhenUnfocused; }},
    };
    return switches;
}

const std::vector<std::string> kChoices = {"display.resolution", "display.frameRateCap",
                                           "interface.language"};

// The second modulo handles negative indexes, because % keeps the sign of its left operand: for -1
// of 6, -1 + 6 = 5, the last entry.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

// An exact match gives its own index. Otherwise the pixel counts are compared: 1500 x 900 is
// 1,350,000 pixels, the first larger entry is 1600 x 900 at index 3, so the result is 2 and a step
// up lands on 1600 x 900. The result can be -1 for a size below the whole list, so it must go
// through Wrap before it is used as an index.
int ResolutionIndex(const DisplayOptions& d) {
    const int n = static_cast<int>(std::size(kResolutions));
    for (int i = 0; i < n; ++i)
        if (kResolutions[i].width == d.width && kResolutions[i].height == d.height) return i;
    // A size set by hand sits before the first larger one in the list.
    for (int i = 0; i < n; ++i)
        if (kResolutions[i].width * kResolutions[i].height > d.width * d.height) return i - 1;
    // Larger than every entry: treated as the last one, so a step up wraps to the first.
    return n - 1;
}

// Finds the highest listed cap that does not exceed the given one. A cap of 100 maps to 60, so a
// step up gives 120; a negative cap falls back to index 0.
int CapIndex(int cap) {
    const int n = static_cast<int>(std::size(kFrameCaps));
    for (int i = n - 1; i >= 0; --i)
        if (kFrameCaps[i] <= cap) return i;
    return 0;
}

std::string Percent(float value) {
    // Rounded rather than cut off, so a float just under a whole percent does not show one less.
    std::string text = std::to_string(static_cast<int>(std::lround(value * 100)));
    text += " %";
    return text;
}

void StepChoice(OptionsRecord& o, const std::string& option, int direction) {
    if (option == "display.resolution") {
        const Resolution& r =
            kResolutions[Wrap(ResolutionIndex(o.display) + direction, std::size(kResolutions))];
        o.display.width = r.width;
        o.display.height = r.height;
    } else if (option == "display.frameRateCap") {
        o.display.frameRateCap =
            kFrameCaps[Wrap(CapIndex(o.display.frameRateCap) + direction, std::size(kFrameCaps))];
    } else {
        // The last branch takes whatever is not matched above, so a new entry in kChoices needs
        // its own branch before this one or it would step the language.
        o.interface.language = InterfaceLanguages::Get().Next(o.interface.language, direction).code;
    }
}

}  // namespace

// Written out separately from the lookup tables: a new option needs its name here as well as an
// entry in Levels, Switches or kChoices.
std::vector<std::string> OptionSteps::Names() {
    return {"audio.masterVolume",      "audio.musicVolume",     "audio.effectsVolume",
            "audio.muteWhenUnfocused", "display.fullscreen",    "display.resolution",
            "display.vsync",           "display.frameRateCap",  "interface.scale",
            "interface.language",      "gameplay.screenShake",  "gameplay.pauseWhenUnfocused",
            "controller.moveDeadZone", "controller.aimDeadZone"};
}

bool OptionSteps::Has(const std::string& option) {
    return Levels().count(option) || Switches().count(option) ||
           std::find(kChoices.begin(), kChoices.end(), option) != kChoices.end();
}

// Choice is also the answer for an unknown name; Has tells the two apart.
OptionSteps::Kind OptionSteps::KindOf(const std::string& option) {
    if (Levels().count(option)) return Kind::Level;
    if (Switches().count(option)) return Kind::Switch;
    return Kind::Choice;
}

bool OptionSteps::Step(OptionsRecord& options, const std::string& option, int direction) {
    if (!Has(option)) return false;
    // Only the sign of the direction counts, and 0 moves up.
    const int dir = direction < 0 ? -1 : 1;
    if (auto it = Levels().find(option); it != Levels().end()) {
        const Level& l = it->second;
        float& value = l.value(options);
        // Snapped to the step grid, so ten steps down from 1 reach 0 exactly.
        const float steps = std::round((value - l.low) / l.step) + static_cast<float>(dir);
        // For a scale of 0.83 the distance from 0.75 is 1.6 steps, rounded to 2; one up makes 3,
        // which gives 0.90. At the top of a volume, step 11 would be 1.1 and is clamped to 1.
        value = std::clamp(l.low + steps * l.step, l.low, l.high);
    } else if (auto sw = Switches().find(option); sw != Switches().end()) {
        bool& on = sw->second(options);
        on = !on;
    } else {
        StepChoice(options, option, dir);
    }
    return true;
}

std::string OptionSteps::ValueText(const OptionsRecord& options, const std::string& option) {
    // The accessors take a non-const record, so a copy is read and the caller's options stay
    // untouched.
    OptionsRecord o = options;
    if (auto it = Levels().find(option); it != Levels().end()) return Percent(it->second.value(o));
    if (auto sw = Switches().find(option); sw != Switches().end()) return sw->second(o) ? "On" : "Off";
    if (option == "display.resolution") {
        std::string text = std::to_string(o.display.width);
        text += " x ";
        text += std::to_string(o.display.height);
        return text;
    }
    if (option == "display.frameRateCap")
        return o.display.frameRateCap == 0 ? std::string("Off")
                                           : std::to_string(o.display.frameRateCap) + " fps";
    if (option == "interface.language") {
        for (const auto& l : InterfaceLanguages::Get().languages)
            if (l.code == o.interface.language) return l.name;
        // A language code that is not in the list is shown as it stands.
        return o.interface.language;
    }
    return {};
}

float OptionSteps::Fill(const OptionsRecord& options, const std::string& option) {
    OptionsRecord o = options;
    if (auto it = Levels().find(option); it != Levels().end()) {
        const Level& l = it->second;
        // Measured along the level's own range: a scale of 0.90 between 0.75 and 1.0 fills 0.6.
        // The clamp covers a stored value outside the range.
        return std::clamp((l.value(o) - l.low) / (l.high - l.low), 0.0f, 1.0f);
    }
    if (auto sw = Switches().find(option); sw != Switches().end()) return sw->second(o) ? 1.0f : 0.0f;
    return 0;
}
