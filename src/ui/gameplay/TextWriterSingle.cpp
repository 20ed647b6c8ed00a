/*
 * Types a text into a label by counting a timer down and rewriting the whole label for each
 * character reached. The sound loop starts in the constructor and ends through StopSound, on
 * completion or when the writer is removed. Update finishes the text over time, WriteAllAndDestroy
 * at once; both stop the sound before they call onComplete.
 */
#include "ui/gameplay/TextWriterSingle.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace {
constexpr const char* kTypingSound = "TypingSFX";
// The unwritten rest is laid out but transparent, so the text does not reflow while it types.
constexpr const char* kHiddenOpen = "<color=#00000000>";
constexpr const char* kHiddenClose = "</color>";
}  // namespace

TextWriterSingle::TextWriterSingle(platform::Text* text, std::string toWrite, float perCharacter,
                                   bool invisible, std::function<void()> complete)
    : uiText(text),
      textToWrite(std::move(toWrite)),
      timePerCharacter(perCharacter),
      invisibleCharacters(invisible),
      onComplete(std::move(complete)),
      length_(static_cast<int>(platform::Utf8::Count(textToWrite))) {
    if (auto* audio = platform::AudioManager::Current())
        audioObject = audio->PlayLoop(kTypingSound);
    else
        platform::Log::Warn("TextWriterSingle : no audio manager, typing without sound");
}

bool TextWriterSingle::IsActive() const {
    return characterIndex < length_;
}
platform::Text* TextWriterSingle::GetUIText() const {
    return uiText.get();
}

// Walks whole code points to find the byte where the text is split, so no character is cut: in
// "héllo" two characters end at byte 3, as "é" takes two bytes.
std::string TextWriterSingle::Shown() const {
    std::size_t split = 0;
    for (int i = 0; i < characterIndex && split < textToWrite.size(); ++i)
        split = platform::Utf8::Next(textToWrite, split);
    std::string shown = textToWrite.substr(0, split);
    if (invisibleCharacters) shown += kHiddenOpen + textToWrite.substr(split) + kHiddenClose;
    return shown;
}

bool TextWriterSingle::Update() {
    timer -= platform::Time::unscaledDeltaTime;
    // A slow frame catches up on several characters. With 0.05 s each and a first frame of 0.12 s,
    // the timer goes from -0.12 to 0.03 and three are shown. An empty text completes on the first
    // pass.
    while (timer <= 0) {
        ++characterIndex;
        timer += timePerCharacter;
        if (uiText) uiText->text = Shown();
        if (characterIndex >= length_) {
            StopSound();
            if (onComplete) onComplete();
            return true;
        }
    }
    return false;
}

void TextWriterSingle::StopSound() {
    // Clearing the handle below makes further calls harmless, so each way of ending may call this.
    if (!audioObject) return;
    if (auto* audio = platform::AudioManager::Current()) audio->Stop(audioObject);
    audioObject = {};
}

void TextWriterSingle::WriteAllAndDestroy() {
    if (uiText) uiText->text = textToWrite;
    characterIndex = length_;
    StopSound();
    const auto complete = onComplete;
    if (complete) complete();
    // Kept last, because removal may drop the final shared pointer to this writer.
    if (removeWriters) removeWriters(uiText.get());
}
