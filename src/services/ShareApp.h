#pragma once
// Sharing the game. The desktop has no share sheet: Share() copies the invitation with the store
// address to the clipboard and points the player at the picture saved in the data folder.
#include <filesystem>
#include <string>

#include "platform/core/Component.h"

class ShareApp : public platform::Component {
    ZINTRA_COMPONENT(ShareApp)
public:
    static ShareApp* Instance;
    static constexpr const char* kShareImageSavedKey = "IsShareImageSaved";
    static constexpr const char* kSubject = "Play Zintra now!";
    static constexpr const char* kShareText = "Download and join me in Zintra - ";
    static constexpr const char* kCopiedMessage = "Link copied; the picture is in ";

    std::string shareImage;  // PNG asset of the picture
    std::string shareImageName = "shareImage.png";

    static bool IsShareImageSaved();
    static void SetIsShareImageSaved(bool saved);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::filesystem::path ShareImagePath() const;
    // Writes the picture into the data folder (whole or not at all) and marks it saved.
    bool SaveShareImage();
    // The invitation as it goes to the clipboard.
    static std::string ShareText();
    // Shares; returns what to tell the player, empty when there is nothing to share.
    std::string Share();
};
