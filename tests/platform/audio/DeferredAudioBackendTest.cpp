// The sound device opened on a worker: the game plays on meanwhile, the music moves over where it
// has got to, and a missing device leaves the game silent.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/DeferredAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

using namespace platform;

namespace {

SoundClip Clip(const std::string& name, double seconds) {
    SoundClip clip;
    clip.name = name;
    clip.outlineFrames = static_cast<std::size_t>(seconds * SoundClip::kSampleRate);
    return clip;
}

// A device the test lets open when it wants to; `device` points at it once made.
struct Gate {
    std::promise<bool> open;  // true: a device opens; false: there is none
    NullAudioBackend* device = nullptr;
    DeferredAudioBackend::Opener Opener() {
        return [this, ready = open.get_future().share()]() -> std::unique_ptr<AudioBackend> {
            if (!ready.get()) return nullptr;
            auto made = std::make_unique<NullAudioBackend>();
            device = made.get();
            return made;
        };
    }
};

TEST(DeferredAudioBackendTest, MusicPlayingMeanwhileGoesOnOnTheDeviceWhereItGotTo) {
    struct Case {
        const char* name;
        bool loop;
        double played;  // seconds before the device opens
        bool carriesOver;
        double at;  // where the device picks it up
    };
    const Case cases[] = {
        {"Midway", false, 3.0, true, 4.0},
        {"LoopWrapped", true, 11.0, true, 2.0},
        {"AlreadyOver", false, 12.0, false, 0},
    };
    const SoundClip song = Clip("Song", 10);
    for (const auto& c : cases) {
        Gate gate;
        DeferredAudioBackend backend(gate.Opener());
        EXPECT_FALSE(backend.IsSilent());
        backend.PlayMusic("Song", song, 0.5f, 1.0, c.loop);
        for (int i = 0; i < 10; ++i) backend.Update(c.played / 10);
        gate.open.set_value(true);
        backend.WaitForDevice();
        ASSERT_NE(gate.device, nullptr);
        EXPECT_STREQ(backend.Name(), "null");
        EXPECT_EQ(gate.device->music(), c.carriesOver ? "Song" : "") << c.name;
        if (c.carriesOver) {
            EXPECT_NEAR(gate.device->musicOffset(), c.at, 1e-6) << c.name;
            EXPECT_FLOAT_EQ(gate.device->musicGain(), 0.5f) << c.name;
        }
    }
}

TEST(DeferredAudioBackendTest, VoicesMeanwhileEndAndLaterOnesPlayOnTheDevice) {
    const SoundClip shot = Clip("Shot", 1);
    Gate gate;
    DeferredAudioBackend backend(gate.Opener());
    VoiceStart start{"Shot", "SFX", &shot, 1, 0, true, std::nullopt};
    const int early = backend.StartVoice(start);
    ASSERT_NE(early, 0);
    EXPECT_TRUE(backend.IsVoicePlaying(early));
    gate.open.set_value(true);
    backend.WaitForDevice();
    EXPECT_FALSE(backend.IsVoicePlaying(early));
    const int later = backend.StartVoice(start);
    EXPECT_NE(later, early);
    EXPECT_TRUE(backend.IsVoicePlaying(later));
    EXPECT_EQ(gate.device->PlayCount("Shot"), 1);
    backend.StopVoice(later);
    EXPECT_FALSE(backend.IsVoicePlaying(later));
}

TEST(DeferredAudioBackendTest, WithoutADeviceTheGameGoesOnSilently) {
    const SoundClip song = Clip("Song", 10);
    Gate gate;
    DeferredAudioBackend backend(gate.Opener());
    backend.PlayMusic("Song", song, 1, 0, true);
    gate.open.set_value(false);
    // A frame adopts what the worker found, once it is done.
    for (int i = 0; i < 2000 && !backend.IsSilent(); ++i) {
        backend.Update(0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(backend.IsSilent());
    EXPECT_STREQ(backend.Name(), "deferred");
}

TEST(DeferredAudioBackendTest, EndsCleanlyWhileTheDeviceIsStillOpening) {
    Gate gate;
    auto backend = std::make_unique<DeferredAudioBackend>(gate.Opener());
    std::thread release([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open.set_value(true);
    });
    backend.reset();  // waits for the worker, then lets its device go
    release.join();
    SUCCEED();
}

}  // namespace
