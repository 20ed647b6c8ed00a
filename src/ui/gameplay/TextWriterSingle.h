#pragma once
#include <functional>
#include <string>

#include "platform/Fwd.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Ref.h"

// One running typewriter: reveals a label's text a character (code point) at a time in unscaled
// time, with the looping "TypingSFX" sounding until it is done.
class TextWriterSingle {
public:
    platform::Ref<platform::Text> uiText;
    std::string textToWrite;
    int characterIndex = 0;
    float timePerCharacter = 0.05f;
    float timer = 0;
    bool invisibleCharacters = false;
    std::function<void()> onComplete;
    platform::AudioHandle audioObject;
    // Given by the manager that runs the writer: takes every writer of a label out of it.
    std::function<void(platform::Text*)> removeWriters;

    TextWriterSingle(platform::Text* uiText, std::string textToWrite, float timePerCharacter,
                     bool invisibleCharacters, std::function<void()> onComplete);

    // One frame of typing; true once the whole text is shown.
    bool Update();
    bool IsActive() const;
    platform::Text* GetUIText() const;
    void WriteAllAndDestroy();
    void StopSound();

private:
    std::string Shown() const;
    int length_ = 0;  // in code points
};
