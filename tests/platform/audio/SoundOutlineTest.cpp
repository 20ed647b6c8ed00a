// A back end that plays nothing gets outlines: every item's true length, no samples made.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"

using namespace platform;

TEST(SoundOutlineTest, EveryShippedItemsOutlineLastsAsLongAsItsSound) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    AudioLibrary library;
    library.Load("audio");
    for (const std::string& name : library.Names()) {
        auto outline = library.Outline(name);
        ASSERT_TRUE(outline) << name;
        EXPECT_TRUE(outline->samples.empty()) << name;
        EXPECT_EQ(outline->name, name);
        EXPECT_DOUBLE_EQ(outline->seconds(), library.Clip(name)->seconds()) << name;
    }
    EXPECT_FALSE(library.Outline("NoSuchItem"));
}

TEST(SoundOutlineTest, SilentMusicEndsWhenItsSoundWould) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend* null = backend.get();
    AudioManager audio(std::move(backend));
    AudioLibrary reference;
    reference.Load("audio");
    const double length = reference.Clip("LevelFailed")->seconds();
    audio.PlayMusic("LevelFailed", 1, static_cast<float>(length) - 0.25f);
    EXPECT_EQ(audio.currentMusic(), "LevelFailed");
    null->Update(0.2);
    EXPECT_EQ(null->music(), "LevelFailed");
    null->Update(0.1);
    EXPECT_TRUE(null->music().empty());
}

// Asking for sounds while the worker makes them, in another order than its own, gives each its
// whole sound once.
TEST(SoundOutlineTest, SoundsAskedForWhileTheWorkerPreparesThemAreWhole) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    AudioLibrary library;
    library.Load("audio");
    library.PrepareInBackground();
    library.Prefer("MainMenu");
    auto names = library.Names();
    std::reverse(names.begin(), names.end());
    for (const std::string& name : names) {
        auto clip = library.Clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->samples.size(), library.Outline(name)->outlineFrames) << name;
        EXPECT_EQ(library.Clip(name), clip) << name << " was made twice";
    }
}
