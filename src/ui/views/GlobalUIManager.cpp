#include "ui/views/GlobalUIManager.h"

#include "platform/core/SingletonInstance.h"
#include "platform/ui/EventSystem.h"
#include "ui/views/BackButtonStack.h"

GlobalUIManager* GlobalUIManager::_instance = nullptr;

void GlobalUIManager::Awake() {
    platform::ClaimInstance(_instance, this);
    MapViews();
    // The global views live for the whole run, so this is where the back key is heard.
    if (auto* events = platform::EventSystem::Current())
        cancelListener_ = events->onCancel.AddListener([] { BackButtonStack::Back(); });
}

void GlobalUIManager::OnDestroy() {
    if (auto* events = platform::EventSystem::Current(); events && cancelListener_)
        events->onCancel.RemoveListener(cancelListener_);
    BackButtonStack::Clear();
    platform::ReleaseInstance(_instance, this);
}
