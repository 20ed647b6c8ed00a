/*
 * Tests the typewriter effect that reveals a label's text letter by letter with a looping sound.
 * The fixture builds a world with an audio manager on a recording back end, one writer manager and
 * one label, and a helper starts writers that count their completions. The tests then advance
 * frames and compare the label, the manager's list of running writers, and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/gameplay/TextWriterManager.h"

using namespace platform;

namespace {

// The game's own audio items on the null back end, which records every play.
class TextWriterManagerTest : public zintra_test::WorldTest {
protected:
    TextWriterManagerTest() {
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before the move, because the audio manager then owns the back
        // end; it stays usable as long as that system does.
        null = backend.get();
        world->AddSystem<AudioManager>(std::move(backend));
        world->CreateGameObject("TextWriter")->AddComponent<TextWriterManager>();
        label = world->CreateGameObject("Label")->AddComponent<Text>();
    }
    // The time scale is static and would carry over into later tests, as the paused suite sets it
    // to 0.
    ~TextWriterManagerTest() override { Time::timeScale = 1; }

    std::shared_ptr<TextWriterSingle> Write(const std::string& s, bool invisible = false,
                                            bool replace = true) {
        return TextWriterManager::AddWriter_Static(label, s, 0.05f, invisible, replace,
                                                   [this] { ++completions; });
    }
    // Counts every looping start ever recorded, while TypingSounds looks only at the voices still
    // present, so together they tell a loop that has ended from one that never began.
    int TypingPlays() const {
        int n = 0;
        for (const auto& p : null->plays()) n += p.name == "TypingSFX" && p.loop;
        return n;
    }
    bool TypingSounds() const {
        for (const auto& [id, v] : null->voices())
            if (v.name == "TypingSFX") return true;
        return false;
    }

    NullAudioBackend* null = nullptr;
    Text* label = nullptr;
    int completions = 0;
};

class TypingTimeScaleTest : public TextWriterManagerTest, public ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(TypingTimeScaleTest, FiveLettersTypeOneEveryTwentiethOfASecondInUnscaledTime) {
    Time::timeScale = GetParam();
    Write("Hello");
    Frames(1);
    EXPECT_EQ(label->text, "H") << "the first letter in the first frame";
    RunFor(0.1);
    // One letter came with the first frame, and 0.1 s at 0.05 s each adds two more, making three.
    EXPECT_EQ(label->text, "Hel");
    RunFor(0.05);
    EXPECT_EQ(label->text, "Hell");
    EXPECT_EQ(completions, 0);
    // The extra frame carries the run past the last letter's moment, so rounding cannot leave the
    // writer one letter short.
    RunFor(0.05 + kFrame);
    EXPECT_EQ(label->text, "Hello");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TextWriterManager::instance->textWriterSingleList.empty());
}

INSTANTIATE_TEST_SUITE_P(Running, TypingTimeScaleTest, ::testing::Values(1.0f));
// With a scale of 0 the same timings must still hold, which proves that the writer does not use
// scaled time.
INSTANTIATE_TEST_SUITE_P(Paused, TypingTimeScaleTest, ::testing::Values(0.0f));

TEST_F(TextWriterManagerTest, InvisibleCharactersKeepTheWholeTextLaidOut) {
    Write("Hello", true);
    Frames(1);
    EXPECT_EQ(label->text, "H<color=#00000000>ello</color>");
    RunFor(0.05);
    EXPECT_EQ(label->text, "He<color=#00000000>llo</color>");
    RunFor(0.2);
    // The three letters left need about 0.15 s, so 0.2 s is enough. The colour tags stay in the
    // finished text, now around nothing.
    EXPECT_EQ(label->text, "Hello<color=#00000000></color>");
}

TEST_F(TextWriterManagerTest, TheTypingLoopPlaysWhileWritingAndStopsAtTheEnd) {
    Write("Hi");
    EXPECT_EQ(TypingPlays(), 1);
    EXPECT_TRUE(TypingSounds());
    RunFor(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(TypingSounds());
}

TEST_F(TextWriterManagerTest, ReplacingAWriterStopsItWhileKeepingLetsBothType) {
    auto first = Write("Aaaaaaaa");
    Frames(1);
    // Replacing removes the first writer from the list at once, so the count stays 1; the next
    // call keeps this one and makes it 2.
    Write("Bbbbbbbb", false, true);
    EXPECT_EQ(TextWriterManager::instance->textWriterSingleList.size(), 1u);
    Write("Cccccccc", false, false);
    EXPECT_EQ(TextWriterManager::instance->textWriterSingleList.size(), 2u);
    Frames(1);
    EXPECT_EQ(label->text, "C") << "both type into the label, the newer one last";
    // It typed one letter in the frame before it was replaced, and the later frame must not move
    // it to 2.
    EXPECT_EQ(first->characterIndex, 1) << "the replaced writer stopped";
}

TEST_F(TextWriterManagerTest, WriteAllShowsTheTextCompletesAndFreesTheLabel) {
    auto writer = Write("Welcome, soldier");
    Frames(2);
    writer->WriteAllAndDestroy();
    EXPECT_EQ(label->text, "Welcome, soldier");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(writer->IsActive());
    EXPECT_TRUE(TextWriterManager::instance->textWriterSingleList.empty());
    EXPECT_FALSE(TypingSounds()) << "no typing loop left sounding";
}

TEST_F(TextWriterManagerTest, ACompletionThatStartsTheNextLineIsSafe) {
    // The callback adds a writer while the manager is still finishing the first one, so the list
    // changes during its own update. Six letters at 0.05 s take about 0.3 s, well within the 0.5 s
    // run.
    TextWriterManager::AddWriter_Static(label, "One", 0.05f, false, true, [this] {
        TextWriterManager::AddWriter_Static(label, "Two", 0.05f, false, true, nullptr);
    });
    RunFor(0.5);
    EXPECT_EQ(label->text, "Two");
    EXPECT_TRUE(TextWriterManager::instance->textWriterSingleList.empty());
}
