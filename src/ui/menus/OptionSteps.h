#pragma once
// How each option of the options screen moves and reads: a stepped level (volumes, scale, shake,
// dead zones), a switch, or a choice among listed values (resolution, frame-rate cap, language).
// A row names its option ("audio.masterVolume") and this table does the rest.
#include <string>
#include <vector>

#include "services/OptionsRecord.h"

class OptionSteps {
public:
    enum class Kind { Level, Switch, Choice };

    // The names the rows may use, in screen order.
    static std::vector<std::string> Names();
    static bool Has(const std::string& option);
    static Kind KindOf(const std::string& option);
    // One step up (+1) or down (-1); a switch flips either way; a choice goes round its list.
    // False when the option is unknown.
    static bool Step(OptionsRecord& options, const std::string& option, int direction);
    // "80 %", "On", "1920 x 1080", "Off".
    static std::string ValueText(const OptionsRecord& options, const std::string& option);
    // 0..1 along a level's range; 1 or 0 for a switch; the list position for a choice.
    static float Fill(const OptionsRecord& options, const std::string& option);
};
