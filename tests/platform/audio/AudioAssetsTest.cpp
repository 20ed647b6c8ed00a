/*
 * Loads the sound descriptions of an asset folder into an AudioLibrary and checks the clips made
 * from them, the names that must exist and the errors for malformed files. The library reads
 * through AssetDatabase, so each test sets the shared root folder before calling Load; those that
 * leave the source assets set it back afterwards. A last test compares clips made on request with
 * clips prepared in the background.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/audio/AudioLibrary.h"
#include "support/TempDir.h"

using namespace platform;

// Every item the game ships synthesizes and makes sound; looping music runs 20 to 40 seconds.
TEST(AudioAssetsTest, EveryShippedItemSynthesizes) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    AudioLibrary library;
    library.Load("audio");
    // Keeps the loop below from passing just because nothing was loaded.
    ASSERT_GT(library.size(), 20u);
    for (const std::string& name : library.Names()) {
        auto clip = library.Clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->samples.size(), 0u) << name;
        int peak = 0;
        // The peak is the largest distance from zero on either side, so one sample beyond 1000 or
        // -1000 is enough to count as sound.
        for (auto s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000) << name << " is (nearly) silent";
        const AudioItem* item = library.Find(name);
        if (item->category == "Music" && item->loop) {
            EXPECT_GE(clip->seconds(), 20) << name;
            EXPECT_LE(clip->seconds(), 40) << name;
        }
    }
}

TEST(AudioAssetsTest, TheNamesTheGameAsksForExist) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    AudioLibrary library;
    library.Load("audio");
    for (const char* name :
         {"MainMenu", "GamePlay12", "GamePlay3", "GamePlay4", "GamePlay5", "GamePlayEnemy", "GamePlayEnd",
          "WinAnimation1", "WinAnimation5", "LevelFailed", "Button", "TypingSFX", "PlayerFootstep"})
        EXPECT_NE(library.Find(name), nullptr) << name;
    // Find gives a null pointer for a name the library lacks, which is what the loop above tests
    // for.
    EXPECT_EQ(library.Find("MainMenu")->category, "Music");
    EXPECT_TRUE(library.Find("TypingSFX")->loop);
}

namespace {

struct BadCase {
    const char* json;
    // Must equal the error's path exactly, while the problem need only occur in the message. It is
    // empty for text that isn't JSON at all, where there is no element to point at.
    const char* pointer;
    const char* problem;
};

class AudioAssetErrorTest : public ::testing::TestWithParam<BadCase> {
protected:
    AudioAssetErrorTest() {
        std::filesystem::create_directories(dir.path() / "audio");
        AssetDatabase::SetRoot(dir.path());
    }
    // The body runs before the members are destroyed, so the root has left the temporary folder by
    // the time dir goes.
    ~AudioAssetErrorTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }
    zintra_test::TempDir dir;
};

}  // namespace

TEST_P(AudioAssetErrorTest, NamesFilePathAndProblem) {
    std::ofstream(dir.path() / "audio" / "bad.json") << GetParam().json;
    AudioLibrary library;
    try {
        // Errors are expected from loading itself, before any clip is asked for.
        library.Load("audio");
        FAIL() << "no error for " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "audio/bad.json");
        EXPECT_EQ(e.jsonPath(), GetParam().pointer);
        EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
    }
}

// For a wrong choice the expected word is one that would have been accepted: "kazoo" must bring up
// "sine", and "Voice" must bring up "SFX3D". Trouble between two items is reported at one of them:
// the circle of A and B at the first, the repeated name at the second.
INSTANTIATE_TEST_SUITE_P(
    Rows, AudioAssetErrorTest,
    ::testing::Values(BadCase{"{", "", "not valid JSON"},
                      BadCase{R"({"items": [{"layers": []}]})", "/items/0/name", "name"},
                      BadCase{R"({"items": [{"name": "A", "layers": [{"wave": "kazoo"}]}]})",
                              "/items/0/layers/0/wave", "sine"},
                      BadCase{R"({"items": [{"name": "A", "category": "Voice", "layers": [{}]}]})",
                              "/items/0/category", "SFX3D"},
                      BadCase{R"({"items": [{"name": "A"}]})", "/items/0", "layers"},
                      BadCase{R"({"items": [{"name": "A", "tracks": [{"notes": "C4 H4"}]}]})",
                              "/items/0/tracks/0/notes", "H4"},
                      BadCase{R"({"items": [{"name": "A", "tracks": [{"notes": "C4:0"}]}]})",
                              "/items/0/tracks/0/notes", "length"},
                      BadCase{R"({"items": [{"name": "A", "layers": [{"instrument": "nope"}]}]})",
                              "/items/0/layers/0/instrument", "nope"},
                      BadCase{R"({"items": [{"name": "A", "like": "B"}, {"name": "B", "like": "A"}]})",
                              "/items/0/like", "circle"},
                      BadCase{R"({"items": [{"name": "A", "layers": [{"duration": "long"}]}]})",
                              "/items/0/layers/0/duration", "number"},
                      BadCase{R"({"items": [{"name": "A", "layers": [{}]}, {"name": "A", "layers": [{}]}]})",
                              "/items/1/name", "twice"},
                      BadCase{R"({"items": [{"name": "A", "layers": [{"adsr": [1, 2]}]}]})",
                              "/items/0/layers/0/adsr", "attack"}));

TEST(AudioAssetsTest, BackgroundPreparationMakesTheSameSounds) {
    AssetDatabase::SetRoot(std::string(ZINTRA_TEST_ASSETS) + "/audio");
    // Two separate libraries, so that neither can hand out a clip the other has made.
    AudioLibrary eager, background;
    eager.Load("audio");
    background.Load("audio");
    // Nothing waits for the preparation to finish, so Clip has to return complete samples however
    // far it has got.
    background.PrepareInBackground();
    for (const std::string& name : eager.Names())
        EXPECT_EQ(eager.Clip(name)->samples, background.Clip(name)->samples) << name;
    // This test has no fixture to restore the root for it.
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
}
