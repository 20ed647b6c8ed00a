#pragma once
// How the local store behaves for a run: how long its initialisation takes, and which failure it
// plays, so the game's answers to a store that is down, a declined payment or a player who backs
// out can be tried on a desktop.
#include <string>

#include "platform/core/FieldVisitor.h"

namespace platform {

struct LocalStoreSettings {
    enum class Failure { None, Initialization, Purchase, Cancel };

    float initializationDelay = 0.5f;  // real seconds from Initialize to its answer
    // "none"; "initialization": the store never comes up; "purchase": a confirmed payment is
    // declined; "cancel": every purchase ends as cancelled by the player, with no checkout shown.
    std::string failure = "none";

    void Fields(FieldVisitor& v) {
        v("initializationDelay", initializationDelay);
        v("failure", failure);
    }

    Failure failureMode() const;

    static constexpr const char* kAssetPath = "config/LocalStoreService.json";
    // Set for a whole run, e.g. ZINTRA_STORE_FAILURE=purchase to see every payment declined.
    static constexpr const char* kFailureVariable = "ZINTRA_STORE_FAILURE";

    // The asset's settings (defaults when it is missing or unreadable), brought into range, with
    // the environment's failure over them.
    static LocalStoreSettings Load();
    // The failure named `text`, or none when it names no failure.
    static bool ParseFailure(const std::string& text, Failure& out);
};

}  // namespace platform
