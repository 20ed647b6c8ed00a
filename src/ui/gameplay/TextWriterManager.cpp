/*
 * Keeps the list of running typewriters and advances them each frame until they finish or are
 * removed. Callers add and remove writers through static functions that go to the scene's
 * instance. Writers are shared pointers, so a caller may keep the one it was given after the list
 * has dropped it.
 */
#include "ui/gameplay/TextWriterManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"

TextWriterManager* TextWriterManager::instance = nullptr;

void TextWriterManager::Awake() {
    platform::ClaimInstance(instance, this);
}

void TextWriterManager::OnDestroy() {
    // Callers may still hold these writers, so clearing the list alone need not end them; their
    // sound is stopped explicitly.
    for (auto& writer : textWriterSingleList) writer->StopSound();
    textWriterSingleList.clear();
    platform::ReleaseInstance(instance, this);
}

std::shared_ptr<TextWriterSingle> TextWriterManager::AddWriter_Static(
    platform::Text* uiText, const std::string& textToWrite, float timePerCharacter, bool invisibleCharacters,
    bool removeWriterBeforeAdd, std::function<void()> onComplete) {
    if (!instance) {
        platform::Log::Error("TextWriterManager : no manager in this scene, text not typed");
        return nullptr;
    }
    // With the flag set, earlier writers of this label go first, so two do not overwrite each
    // other's text.
    if (removeWriterBeforeAdd) instance->RemoveWriter(uiText);
    auto writer = std::make_shared<TextWriterSingle>(uiText, textToWrite, timePerCharacter,
                                                     invisibleCharacters, std::move(onComplete));
    // A static function, so the writer looks for the current instance when it removes itself and
    // keeps no pointer to this manager.
    writer->removeWriters = &TextWriterManager::RemoveWriter_Static;
    instance->textWriterSingleList.push_back(writer);
    return writer;
}

void TextWriterManager::RemoveWriter_Static(platform::Text* uiText) {
    if (instance) instance->RemoveWriter(uiText);
}

void TextWriterManager::RemoveWriter(platform::Text* uiText) {
    // A removed writer would otherwise leave its typing loop sounding for good.
    std::erase_if(textWriterSingleList, [uiText](const std::shared_ptr<TextWriterSingle>& w) {
        if (w->GetUIText() != uiText) return false;
        w->StopSound();
        return true;
    });
}

void TextWriterManager::Update() {
    // A completion callback may add or remove writers, so walk a snapshot.
    const auto writers = textWriterSingleList;
    for (const auto& writer : writers) {
        // A writer removed by an earlier callback in this pass is skipped, and one added during
        // the pass first runs on the next frame.
        const bool listed = std::find(textWriterSingleList.begin(), textWriterSingleList.end(), writer) !=
                            textWriterSingleList.end();
        if (!listed || !writer->Update()) continue;
        std::erase(textWriterSingleList, writer);
    }
}
