/*
 * Keeps one table of actions and puts every new key through the same tests before it is written.
 * Bind finds the action, turns the asked key into its canonical name, then tests for a reserved,
 * unchanged and already used key in that order, and writes only when all pass. Fault runs a whole
 * set through the key rules and changes nothing. The caller owns the KeyBindingOptions.
 */
#include "services/KeyBindingRules.h"

#include <algorithm>
#include <array>

#include "platform/input/Keyboard.h"

namespace {
// IsReserved compares whole strings, case included, so these must be spelled as Canonical returns
// them.
constexpr std::array<const char*, 8> kReserved = {"Escape", "Return", "Keypad Enter", "Up",
                                                  "Down",   "Left",   "Right",        "F1"};
}

const std::vector<KeyBindingRules::Action>& KeyBindingRules::Actions() {
    // Built once and never changed, so the pointers Find returns stay valid. The order of the rows
    // decides which conflict or fault is reported first.
    static const std::vector<Action> actions = {
        {"moveUp", "Walk forward", &KeyBindingOptions::moveUp},
        {"moveDown", "Walk back", &KeyBindingOptions::moveDown},
        {"moveLeft", "Walk left", &KeyBindingOptions::moveLeft},
        {"moveRight", "Walk right", &KeyBindingOptions::moveRight},
        {"reload", "Reload", &KeyBindingOptions::reload},
        {"grenade", "Grenade", &KeyBindingOptions::grenade},
        {"healthKit", "Health kit", &KeyBindingOptions::healthKit},
        {"weaponWheel", "Weapon wheel", &KeyBindingOptions::weaponWheel},
        {"pause", "Pause", &KeyBindingOptions::pause},
        {"nextGun", "Next gun", &KeyBindingOptions::nextGun},
        {"previousGun", "Previous gun", &KeyBindingOptions::previousGun},
    };
    return actions;
}

const KeyBindingRules::Action* KeyBindingRules::Find(const std::string& action) {
    for (const Action& a : Actions())
        if (action == a.name) return &a;
    return nullptr;
}

std::string KeyBindingRules::Canonical(const std::string& keyName) {
    if (keyName.empty()) return {};
    const auto key = platform::Keyboard::KeyFromName(keyName);
    return key ? platform::Keyboard::NameOf(*key) : std::string();
}

bool KeyBindingRules::IsReserved(const std::string& canonicalName) {
    return std::find(kReserved.begin(), kReserved.end(), canonicalName) != kReserved.end();
}

KeyBindingRules::Result KeyBindingRules::Bind(KeyBindingOptions& keys, const std::string& action,
                                              const std::string& keyName, std::string* conflictWith) {
    const Action* target = Find(action);
    if (!target) return Result::UnknownAction;
    const std::string name = Canonical(keyName);
    if (name.empty()) return Result::UnknownKey;
    if (IsReserved(name)) return Result::Reserved;
    // The stored key is made canonical too: asking for "W" over a stored "w" gives Unchanged and
    // leaves the stored text as it is. A stored name that is no key gives an empty string, which
    // cannot match here.
    if (Canonical(keys.*(target->key)) == name) return Result::Unchanged;
    for (const Action& other : Actions()) {
        // Comparing addresses works because Find returns a pointer into this same list.
        if (&other == target || Canonical(keys.*(other.key)) != name) continue;
        if (conflictWith) *conflictWith = other.name;
        return Result::Conflict;
    }
    keys.*(target->key) = name;
    return Result::Bound;
}

std::string KeyBindingRules::Fault(const KeyBindingOptions& keys) {
    // Holds the canonical keys of the rows already passed, so the later of two actions is blamed:
    // with "R" on both reload and grenade the answer is "grenade 'R' is on two actions".
    std::vector<std::string> seen;
    for (const Action& a : Actions()) {
        const std::string name = Canonical(keys.*(a.key));
        std::string fault;
        if (name.empty())
            fault = "is no key";
        else if (IsReserved(name))
            fault = "is kept for the menus";
        else if (std::find(seen.begin(), seen.end(), name) != seen.end())
            fault = "is on two actions";
        if (!fault.empty()) {
            std::string text = a.name;
            text += " '";
            text += keys.*(a.key);
            text += "' ";
            text += fault;
            return text;
        }
        seen.push_back(name);
    }
    return {};
}
