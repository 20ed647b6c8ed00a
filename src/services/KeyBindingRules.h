#pragma once
// The actions of play a player may put on other keys, and the rules a new key must pass: a key the
// keyboard knows, not one the menus need (Escape, Enter, the arrows, F1), and not already on
// another action (refused, never silently swapped).
#include <string>
#include <vector>

#include "services/OptionsRecord.h"

class KeyBindingRules {
public:
    struct Action {
        const char* name;     // the key in settings.json's "keys" section
        const char* caption;  // as the options screen shows it
        std::string KeyBindingOptions::*key;
    };
    enum class Result { Bound, Unchanged, UnknownAction, UnknownKey, Reserved, Conflict };

    static const std::vector<Action>& Actions();
    static const Action* Find(const std::string& action);
    // Names the key as SDL does ("w" -> "W"); empty for a name that is no key.
    static std::string Canonical(const std::string& keyName);
    static bool IsReserved(const std::string& canonicalName);

    // Puts `keyName` on `action` when the rules allow; `conflictWith` gets the action holding it.
    static Result Bind(KeyBindingOptions& keys, const std::string& action, const std::string& keyName,
                       std::string* conflictWith = nullptr);
    // The first fault of a whole set (a stored file's), or empty when every key passes.
    static std::string Fault(const KeyBindingOptions& keys);
};
