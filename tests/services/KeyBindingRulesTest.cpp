// Putting an action of play on another key: a key on another action, one the menus need or one
// that is no key is refused and nothing changes.
#include <gtest/gtest.h>

#include "services/KeyBindingRules.h"

namespace {

// Through a call the optimiser keeps: g++ 12 warns falsely on a literal assigned in line.
[[gnu::noinline]] void Put(std::string& field, const char* value) {
    field = std::string(value);
}

using Result = KeyBindingRules::Result;

// Each case begins with a fresh default set, so the rows do not depend on each other. Names are
// matched regardless of case: "f" is bound and stored as "F", and "w" counts as the key moveUp
// already has.
TEST(KeyBindingRulesTest, ANewKeyIsTakenOnlyWhenNoOtherActionHasItAndTheMenusDoNotNeedIt) {
    struct Case {
        const char* action;
        const char* key;
        Result result;
        // Stays empty for every result but Conflict, where it names the action that holds the key.
        const char* conflictWith;
    };
    const Case cases[] = {
        {"reload", "T", Result::Bound, ""},
        {"reload", "f", Result::Bound, ""},  // named as SDL names it: "F"
        {"reload", "R", Result::Unchanged, ""},
        {"moveUp", "w", Result::Unchanged, ""},
        {"reload", "G", Result::Conflict, "grenade"},
        {"moveLeft", "D", Result::Conflict, "moveRight"},
        {"pause", "Tab", Result::Conflict, "weaponWheel"},
        {"moveUp", "Escape", Result::Reserved, ""},
        {"moveUp", "Return", Result::Reserved, ""},
        {"moveUp", "Up", Result::Reserved, ""},
        {"grenade", "F1", Result::Reserved, ""},
        {"pause", "NoSuchKey", Result::UnknownKey, ""},
        {"pause", "", Result::UnknownKey, ""},
        {"jump", "J", Result::UnknownAction, ""},
    };
    for (const Case& c : cases) {
        KeyBindingOptions keys;
        std::string other;
        EXPECT_EQ(KeyBindingRules::Bind(keys, c.action, c.key, &other), c.result) << c.action << " " << c.key;
        EXPECT_EQ(other, c.conflictWith) << c.action << " " << c.key;
        // Find gives null for an action that does not exist, such as "jump". The check further
        // down tests for that before it follows the pointer; the Bound branch can do without, as
        // only a known action can be bound.
        const auto* action = KeyBindingRules::Find(c.action);
        if (c.result == Result::Bound)
            EXPECT_EQ(keys.*(action->key), KeyBindingRules::Canonical(c.key));
        else
            EXPECT_EQ(KeyBindingRules::Fault(keys), "") << "a refused key changes nothing";
        if (c.result != Result::Bound && action) {
            // The field is reached through the action's member pointer and compared with the same
            // field of a default set, so a refused key must leave exactly the old one.
            EXPECT_EQ(keys.*(action->key), KeyBindingOptions{}.*(action->key));
        }
    }
}

TEST(KeyBindingRulesTest, ASwapGoesThroughAFreeKey) {
    KeyBindingOptions keys;
    // Reload starts on R and grenade on G, so moving reload straight to G would be a conflict.
    // Parking it on Z frees R for grenade, and that in turn frees G for reload.
    EXPECT_EQ(KeyBindingRules::Bind(keys, "reload", "Z"), Result::Bound);
    EXPECT_EQ(KeyBindingRules::Bind(keys, "grenade", "R"), Result::Bound);
    EXPECT_EQ(KeyBindingRules::Bind(keys, "reload", "G"), Result::Bound);
    EXPECT_EQ(keys.reload, "G");
    EXPECT_EQ(keys.grenade, "R");
}

TEST(KeyBindingRulesTest, AStoredSetIsCheckedWhole) {
    struct Case {
        const char* name;
        void (*edit)(KeyBindingOptions&);
        const char* fault;  // a part of the fault, or empty for none
    };
    // Here the fields are written directly, past the checks in Bind, as a hand-edited file could
    // fill them. The lower-case "q" must still be seen as a clash with the action that has Q by
    // default.
    const Case cases[] = {
        {"defaults", [](KeyBindingOptions&) {}, ""},
        {"every action its own key", [](KeyBindingOptions& k) { Put(k.reload, "Space"); }, ""},
        {"two actions on one key", [](KeyBindingOptions& k) { Put(k.nextGun, "q"); }, "on two actions"},
        {"no key", [](KeyBindingOptions& k) { Put(k.pause, "Pedal"); }, "is no key"},
        {"a menu key", [](KeyBindingOptions& k) { Put(k.moveDown, "Down"); }, "kept for the menus"},
    };
    for (const Case& c : cases) {
        KeyBindingOptions keys;
        c.edit(keys);
        const std::string fault = KeyBindingRules::Fault(keys);
        // A sound set must give an empty text. For the others only a fragment is looked for, so
        // the message may also name actions and keys.
        if (*c.fault == '\0')
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
}

TEST(KeyBindingRulesTest, EveryActionHasADistinctDefaultKey) {
    // An empty fault covers more than distinct keys: each default must also be a real key and not
    // one kept for the menus.
    EXPECT_EQ(KeyBindingRules::Fault(KeyBindingOptions{}), "");
    // The count has to be raised here when an action is added.
    EXPECT_EQ(KeyBindingRules::Actions().size(), 11u);
}

}  // namespace
