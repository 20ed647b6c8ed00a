#pragma once
// Tells the player, once, through the message popup that progress cannot be saved and why (a
// read-only data folder, a full disk), so a run that will not be kept is never a surprise.
#include <string>

class SaveProblemNotice {
public:
    static constexpr const char* kMessage = "Progress cannot be saved: ";
    static constexpr float kSeconds = 5;

    // Shows the message when the store has a problem the player was not told about yet; a popup
    // already on screen puts it off to the next call. Returns whether it was shown.
    static bool TellOnce();
    // The text shown for a problem ("the disk is full").
    static std::string Text(const std::string& problem);

private:
    static std::string told_;
};
