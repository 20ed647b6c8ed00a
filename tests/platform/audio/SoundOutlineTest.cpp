// A back end that plays nothing gets outlines: every item's true length, no samples made.
#include <gtest/gtest.h>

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
