/*
 * Puts the share picture into the data folder at start and, on request, copies the invitation to
 * the clipboard. Share needs the file that Start or SaveShareImage wrote, and it does not write
 * one itself. A stored flag remembers that the picture was saved, but Start checks the file as
 * well.
 */
#include "services/ShareApp.h"

#include <system_error>

#include "core/Constants.h"
#include "core/Utility.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/DataPaths.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/services/Clipboard.h"
#include "platform/services/PlayerPrefs.h"

ShareApp* ShareApp::Instance = nullptr;

void ShareApp::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("shareImage", shareImage);
    v("shareImageName", shareImageName);
}

bool ShareApp::IsShareImageSaved() {
    return platform::PlayerPrefs::GetInt(kShareImageSavedKey, 0) == 1;
}

void ShareApp::SetIsShareImageSaved(bool saved) {
    platform::PlayerPrefs::SetInt(kShareImageSavedKey, saved ? 1 : 0);
}

void ShareApp::Awake() {
    platform::ClaimInstance(Instance, this);
}

void ShareApp::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

void ShareApp::Start() {
    // A picture removed from the data folder since is written again, or sharing would stay broken.
    std::error_code error;
    // Either a flag that is not set or a file that is gone leads to a new save. With the error
    // code a failed check does not throw; it counts as a missing file.
    if (!IsShareImageSaved() || !std::filesystem::exists(ShareImagePath(), error)) SaveShareImage();
}

std::filesystem::path ShareApp::ShareImagePath() const {
    return platform::DataPaths::DataDir() / shareImageName;
}

bool ShareApp::SaveShareImage() {
    std::string png;
    try {
        // The string only carries the PNG's bytes; std::string may hold zero bytes, so its size
        // counts and not a terminator.
        png = platform::AssetDatabase::ReadText(shareImage);
    } catch (const std::exception& e) {
        platform::Log::Error("ShareApp : no share picture to save: ", e.what());
        return false;
    }
    try {
        Utility::WriteTextFile(ShareImagePath(), png);
    } catch (const std::exception& e) {
        platform::Log::Error("ShareApp : could not save the share picture: ", e.what());
        return false;
    }
    // Set only after the write succeeded, so a failed save is tried again at the next Start.
    SetIsShareImageSaved(true);
    return true;
}

std::string ShareApp::ShareText() {
    std::string text = kShareText;
    text += Constants::GAME_URL;
    return text;
}

std::string ShareApp::Share() {
    const std::filesystem::path file = ShareImagePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        platform::Log::Error("ShareApp Error : Share image not saved???");
        return {};
    }
    platform::Log::Info("ShareApp : sharing \"", kSubject, "\" with ", file.string());
    // Only the text goes to the clipboard; the picture is given as a path in the message. A
    // clipboard failure returns the same empty string as a missing picture, so callers cannot tell
    // the two apart.
    if (!platform::Clipboard::SetText(ShareText())) return {};
    std::string message = kCopiedMessage;
    message += file.string();
    return message;
}
