/*
 * Runs the share component in a menu test world and checks what it leaves behind: the picture in
 * the data folder, the stored flag, the clipboard text and the popup. The fixture points the data
 * folder into the test's temporary one before a component is made, because the picture is saved on
 * its first frame. The tests then share through the menu button or by a direct call.
 */
#include "services/ShareApp.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Constants.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/DataPaths.h"
#include "platform/core/GameObject.h"
#include "platform/services/Clipboard.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

namespace fs = std::filesystem;

class ShareAppTest : public zintra_test::MainMenuTest {
protected:
    static constexpr const char* kPicture = "textures/share/shareImage.png";

    void SetUp() override {
        MainMenuTest::SetUp();
        platform::DataPaths::Configure(dir.path() / "data");
        // The clipboard is reached through static calls and outlives a test, so text copied by an
        // earlier one is cleared here.
        platform::Clipboard::SetText("");
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        platform::DataPaths::Reset();
    }
    ShareApp* MakeShareApp() {
        platform::GameObject* go = world->CreateGameObject("ShareApp");
        // Kept inactive until shareImage is set, so that the component doesn't start without
        // knowing which picture to save.
        go->SetActive(false);
        auto* share = go->AddComponent<ShareApp>();
        share->shareImage = kPicture;
        go->SetActive(true);
        Frames(1);  // it saves the picture when it first runs
        return share;
    }
    fs::path Saved() const { return dir.path() / "data" / "shareImage.png"; }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// What is in the data folder and under "IsShareImageSaved" when the game starts.
TEST_F(ShareAppTest, ThePictureIsInTheDataFolderOnceTheGameHasStarted) {
    struct Case {
        const char* name;
        int storedFlag;  // -1: never stored
        bool fileThere;
    } cases[] = {
        {"first start", -1, false},
        {"marked saved and there", 1, true},
        {"marked saved but removed since", 1, false},
        {"marked unsaved", 0, false},
    };
    for (const Case& c : cases) {
        // Each row would otherwise inherit the picture and the flag of 1 that the row before left.
        fs::remove_all(dir.path() / "data");
        Prefs::DeleteKey(ShareApp::kShareImageSavedKey);
        if (c.storedFlag >= 0) Prefs::SetInt(ShareApp::kShareImageSavedKey, c.storedFlag);
        if (c.fileThere) {
            fs::create_directories(Saved().parent_path());
            // These four bytes differ from the real picture, so the comparison below shows whether
            // the file was written over.
            std::ofstream(Saved(), std::ios::binary) << "kept";
        }
        ShareApp* share = MakeShareApp();
        EXPECT_EQ(ShareApp::Instance, share) << c.name;
        EXPECT_TRUE(ShareApp::IsShareImageSaved()) << c.name;
        EXPECT_EQ(Prefs::GetInt(ShareApp::kShareImageSavedKey), 1) << c.name;
        // A picture already there is not written over; otherwise it is the configured one, whole.
        EXPECT_EQ(Bytes(Saved()), c.fileThere ? "kept" : platform::AssetDatabase::ReadText(kPicture))
            << c.name;
        EXPECT_FALSE(fs::exists(Saved().string() + ".tmp")) << c.name;
        platform::Destroy(share->gameObject());
        // The frame lets the destruction take effect; Instance must be null before the next row
        // makes its own component.
        Frames(1);
        EXPECT_EQ(ShareApp::Instance, nullptr) << c.name;
    }
}

TEST_F(ShareAppTest, TheShareButtonCopiesTheInvitationAndSaysWhereThePictureIs) {
    MakeShareApp();
    MainView* view = MakeMainView();
    Frames(5);
    Press(view, "ShareButton");
    Frames(1);
    const std::string invitation = std::string("Download and join me in Zintra - ") + Constants::GAME_URL;
    EXPECT_EQ(platform::Clipboard::lastText(), invitation);
    EXPECT_EQ(PopupText(), "Link copied; the picture is in " + Saved().string());
    EXPECT_TRUE(Popup()->IsActive());
}

TEST_F(ShareAppTest, WithoutThePictureNothingIsCopiedAndTheFaultIsLogged) {
    ShareApp* share = MakeShareApp();
    // Removed after the start-up save, so the stored flag still says saved and only the file is
    // gone. Share must notice that and return an empty string.
    fs::remove(Saved());
    EXPECT_EQ(share->Share(), "");
    EXPECT_EQ(platform::Clipboard::lastText(), "");
    EXPECT_TRUE(LoggedSomething("ShareApp Error : Share image not saved???"));
}

}  // namespace
