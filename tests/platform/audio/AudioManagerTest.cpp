/*
 * Checks how AudioManager turns item names, volumes and distances into what the back end is told
 * to play. The fixture adds an AudioManager on a NullAudioBackend to the test world; the tests act
 * through `audio` and read the outcome from `null`: plays() for the sounds started, voices() for
 * those still sounding, and music() with its gain and offset. Tests that need time to pass step
 * the world with Frames or RunFor. The expected gains rest on the volumes and fade ranges of the
 * items in the test asset folder, so changing an item there changes the numbers here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

// A world with the audio manager on the null back end, over the small items of tests/assets/audio.
class AudioManagerTest : public zintra_test::WorldTest {
protected:
    AudioManagerTest() {
        // The root is static state, so it is set before the manager is created, and the destructor
        // puts the source assets back for later tests.
        AssetDatabase::SetRoot(std::string(ZINTRA_TEST_ASSETS) + "/audio");
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, which hands ownership on and leaves `backend` unusable. The
        // fixture does not own the object behind `null`.
        null = backend.get();
        audio = world->AddSystem<AudioManager>(std::move(backend));
    }
    ~AudioManagerTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }

    // Reads the last entry of the voice map, not the voice of `h`; the handle serves to check that
    // the sound still plays. With two sounds running it would report the newer one whichever
    // handle is passed. There must be at least one voice.
    float VoiceGain(AudioHandle h) const {
        EXPECT_TRUE(audio->IsPlaying(h));
        return null->voices().rbegin()->second.gain;  // the newest voice: tests start one at a time
    }
    Transform* Listener(Vector3 at) {
        GameObject* ears = world->CreateGameObject("Ears");
        ears->AddComponent<AudioListener>();
        ears->transform()->SetPosition(at);
        return ears->transform();
    }

    NullAudioBackend* null = nullptr;
    AudioManager* audio = nullptr;
};

struct VolumeCase {
    const char* item;
    const char* category;
    float categoryVolume, callVolume, expectedGain;
};

class CategoryVolumeTest : public AudioManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

}  // namespace

TEST_P(CategoryVolumeTest, GainIsItemTimesCallTimesCategory) {
    const VolumeCase& c = GetParam();
    // Set before the play, so the gain recorded at the start must already include it. Changes to a
    // sound that is already playing have their own test.
    audio->SetCategoryVolume(c.category, c.categoryVolume);
    AudioHandle h = audio->PlaySound(c.item, c.callVolume);
    ASSERT_TRUE(h);
    // Fatal on failure, because the checks below index the first play.
    ASSERT_EQ(null->plays().size(), 1u);
    EXPECT_EQ(null->plays()[0].category, c.category);
    EXPECT_FLOAT_EQ(null->plays()[0].gain, c.expectedGain);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CategoryVolumeTest,
    ::testing::Values(VolumeCase{"Beep", "SFX", 1, 1, 0.5f},  // the item's own volume
                      VolumeCase{"Beep", "SFX", 0.5f, 1, 0.25f}, VolumeCase{"Beep", "SFX", 1, 0.4f, 0.2f},
                      VolumeCase{"Beep", "SFX", 0, 1, 0},
                      VolumeCase{"Boom", "SFX3D", 0.3f, 1, 0.3f},  // no position: no fade
                      VolumeCase{"Hum", "SFX", 2, 1, 1}));         // clamped to 1

TEST_F(AudioManagerTest, CategoryVolumeChangesReachPlayingSoundsOfThatCategoryOnly) {
    // Hum belongs to SFX, so the SFX3D change must leave its gain at 1, and the SFX change must
    // bring it to 0.25 without a restart.
    AudioHandle hum = audio->PlayLoop("Hum");
    audio->SetCategoryVolume("SFX3D", 0.2f);
    EXPECT_FLOAT_EQ(VoiceGain(hum), 1);
    audio->SetCategoryVolume("SFX", 0.25f);
    EXPECT_FLOAT_EQ(VoiceGain(hum), 0.25f);
    EXPECT_FLOAT_EQ(audio->GetCategoryVolume("SFX"), 0.25f);
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOld) {
    audio->PlayMusic("Theme");
    EXPECT_EQ(null->music(), "Theme");
    EXPECT_FLOAT_EQ(null->musicGain(), 0.8f);
    // The second argument is a volume and the third a start offset. Sting's own 0.5 times 0.5
    // gives the gain of 0.25; the offset of 0.25 is passed on as it is.
    audio->PlayMusic("Sting", 0.5f, 0.25f);
    EXPECT_EQ(null->music(), "Sting");
    EXPECT_EQ(audio->currentMusic(), "Sting");
    EXPECT_FLOAT_EQ(null->musicGain(), 0.25f);
    EXPECT_DOUBLE_EQ(null->musicOffset(), 0.25);
    ASSERT_EQ(null->plays().size(), 2u);
    // Neither call says whether to loop: that comes from the item.
    EXPECT_TRUE(null->plays()[0].loop);
    EXPECT_FALSE(null->plays()[1].loop);
    audio->StopMusic();
    EXPECT_EQ(null->music(), "");
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST_F(AudioManagerTest, MutedMusicPlaysOnSilently) {
    audio->SetCategoryVolume("Music", 0.5f);
    audio->PlayMusic("Theme");
    // Theme's own 0.8 times the category's 0.5.
    EXPECT_FLOAT_EQ(null->musicGain(), 0.4f);
    audio->MuteMusic(true);
    EXPECT_EQ(null->music(), "Theme");
    EXPECT_FLOAT_EQ(null->musicGain(), 0);
    audio->PlayMusic("Sting");  // a new item while muted stays muted
    EXPECT_FLOAT_EQ(null->musicGain(), 0);
    audio->MuteMusic(false);
    // Unmuting must work out the gain for the item started meanwhile: Sting's 0.5 times the
    // category's 0.5, not the 0.4 that Theme had.
    EXPECT_FLOAT_EQ(null->musicGain(), 0.25f);
}

TEST_F(AudioManagerTest, LoopsRunUntilStoppedByTheirHandle) {
    AudioHandle a = audio->PlayLoop("Hum");
    AudioHandle b = audio->PlayLoop("Hum");
    ASSERT_TRUE(a && b);
    // Two loops of the same item get separate handles, so stopping one leaves the other sounding.
    EXPECT_NE(a, b);
    RunFor(1.0);  // five times the clip's length
    EXPECT_TRUE(audio->IsPlaying(a));
    audio->StopLoop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));
    EXPECT_EQ(null->voices().size(), 1u);
    audio->StopLoop(a);  // stopping twice is harmless
    audio->StopLoop(b);
    EXPECT_TRUE(null->voices().empty());
}

TEST_F(AudioManagerTest, OneShotsEndAfterTheirLength) {
    AudioHandle h = audio->PlaySound("Beep");
    // Three frames at 60 a second are 0.05 s, still inside the clip; the 0.2 s that follow take
    // the total to 0.25 s, past its end.
    Frames(3);
    EXPECT_TRUE(audio->IsPlaying(h));
    RunFor(0.2);
    EXPECT_FALSE(audio->IsPlaying(h));
}

namespace {
// `fade` is compared with the whole gain of the voice, so a row needs an item whose own volume and
// category volume are 1.
struct DistanceCase {
    const char* item;
    float distance, fade;
};
class AttenuationTest : public AudioManagerTest, public ::testing::WithParamInterface<DistanceCase> {};
}  // namespace

TEST_P(AttenuationTest, FadesWithDistanceToTheListener) {
    // Listener and sound share x = 10, so the distance between them is the row's value along z. A
    // fade measured from the world's origin would fail: Boom at distance 0 would then count as 10
    // units away.
    Listener({10, 0, 0});
    AudioHandle h = audio->PlayAt(GetParam().item, Vector3(10, 0, GetParam().distance));
    EXPECT_NEAR(VoiceGain(h), GetParam().fade, 1e-5f);
    ASSERT_TRUE(null->plays()[0].position.has_value());
}

// Boom fades in a straight line from 2 to 12 units: at 7 that is 1 - 5/10 = 0.5. Whisper falls off
// as 2 / distance: 2/4 = 0.5 and 2/8 = 0.25, and at 100 it holds at 0.125, the value for 16 units.
INSTANTIATE_TEST_SUITE_P(Rows, AttenuationTest,
                         ::testing::Values(DistanceCase{"Boom", 0, 1}, DistanceCase{"Boom", 2, 1},
                                           DistanceCase{"Boom", 7, 0.5f}, DistanceCase{"Boom", 12, 0},
                                           DistanceCase{"Boom", 50, 0}, DistanceCase{"Whisper", 1, 1},
                                           DistanceCase{"Whisper", 4, 0.5f},
                                           DistanceCase{"Whisper", 8, 0.25f},
                                           DistanceCase{"Whisper", 100, 0.125f}));

TEST_F(AudioManagerTest, PositionalSoundsFollowTheirObjectAndPan) {
    Listener({0, 0, 0});
    GameObject* enemy = world->CreateGameObject("Enemy");
    enemy->transform()->SetPosition({0, 0, 20});
    // Passing the transform, not a position, ties the sound to the object: it moves and ends with
    // it.
    AudioHandle growl = audio->PlayAt("Growl", *enemy->transform());
    const float far = VoiceGain(growl);
    EXPECT_NEAR(far, 1 - 18.0f / 38.0f, 1e-5f);  // 20 units on the default 2..40 linear fade
    enemy->transform()->SetPosition({5, 0, 0});
    // The moved position reaches the voice when the world steps. At 5 units the same fade gives 1
    // - 3/38, about 0.92, against about 0.53 before.
    Frames(1);
    EXPECT_GT(VoiceGain(growl), far);
    EXPECT_GT(null->voices().rbegin()->second.pan, 0);  // to the listener's right
    Destroy(enemy);
    Frames(1);
    EXPECT_FALSE(audio->IsPlaying(growl));  // a loop ends with the object it followed
}

TEST_F(AudioManagerTest, UnknownNamesLogOnceAndPlayNothing) {
    std::vector<std::string> errors;
    auto sink = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // Starts real music first, so that the unknown name has something it could wrongly replace.
    // This is also the one play counted below.
    audio->PlayMusic("Theme");
    EXPECT_FALSE(audio->PlaySound("Nope"));
    EXPECT_FALSE(audio->PlayLoop("Nope"));
    audio->PlayMusic("Nope");
    // The sink refers to the local `errors`, so it is removed before an assertion can leave the
    // test.
    Log::RemoveSink(sink);
    // Three calls of different kinds asked for the same unknown name, and they share one error
    // line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AudioManager : no audio item named 'Nope'"), std::string::npos);
    EXPECT_EQ(null->plays().size(), 1u);
    EXPECT_EQ(null->music(), "Theme");  // an unknown name leaves the music alone
}

TEST_F(AudioManagerTest, ReachableFromTheWorld) {
    EXPECT_EQ(AudioManager::Current(), audio);
    EXPECT_TRUE(audio->HasItem("Beep"));
    EXPECT_FALSE(audio->HasItem("Nope"));
}

// A long headless run keeps a bounded record: the latest plays in order, and a count of all.
TEST_F(AudioManagerTest, TheNullBackEndKeepsTheLatestPlaysAndCountsThemAll) {
    // Two plays a round make 40 times as many as the record holds, so old entries must be dropped
    // again and again while the counts go on.
    const int rounds = static_cast<int>(NullAudioBackend::kKeptPlays) * 20;
    for (int i = 0; i < rounds; ++i) {
        audio->PlaySound("Beep", i % 2 ? 0.5f : 1.0f);
        audio->PlaySound("Boom");
        Frames(1);
    }
    audio->PlayMusic("Theme");
    ASSERT_EQ(null->plays().size(), NullAudioBackend::kKeptPlays);
    EXPECT_EQ(null->plays().back().name, "Theme");
    // The entry before Theme is the last Boom of the loop, which shows that order survives the
    // dropping.
    EXPECT_EQ(null->plays()[null->plays().size() - 2].name, "Boom");
    EXPECT_EQ(null->PlayCount("Beep"), rounds);
    EXPECT_EQ(null->PlayCount("Boom"), rounds);
    EXPECT_EQ(null->PlayCount("Theme"), 1);
    EXPECT_EQ(null->PlayCount("Nope"), 0);
    EXPECT_LE(null->voices().size(), 2u * 60);  // one-shots end; only the last second's still sound
    // Clears the counts along with the record.
    null->ClearPlays();
    EXPECT_TRUE(null->plays().empty());
    EXPECT_EQ(null->PlayCount("Beep"), 0);
}
