#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "ui/gameplay/TextWriterSingle.h"

// Runs the scene's typewriters, each frame in the order they were added.
class TextWriterManager : public platform::Component {
    ZINTRA_COMPONENT(TextWriterManager)
public:
    static TextWriterManager* instance;

    std::vector<std::shared_ptr<TextWriterSingle>> textWriterSingleList;

    // Null (and logged) when the scene has no manager.
    static std::shared_ptr<TextWriterSingle> AddWriter_Static(
        platform::Text* uiText, const std::string& textToWrite, float timePerCharacter,
        bool invisibleCharacters, bool removeWriterBeforeAdd, std::function<void()> onComplete);
    static void RemoveWriter_Static(platform::Text* uiText);
    void RemoveWriter(platform::Text* uiText);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
