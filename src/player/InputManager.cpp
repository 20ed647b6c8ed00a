/*
 * Picks the input source that steers the character. Awake publishes the instance and selects a
 * source by type from the list visited in Fields; Player then reads the selection through the
 * instance each frame. The first source of a matching type wins, and a type without a source
 * leaves the selection null.
 */
#include "player/InputManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/World.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptDriver.h"
#include "player/BaseInput.h"

InputManager* InputManager::_instance = nullptr;

void InputManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("inputs", inputs);
}

void InputManager::Awake() {
    platform::ClaimInstance(_instance, this);
    // MOBILE goes in first so that a missing wanted source leaves it selected; calling SetInput
    // with that type would store null instead.
    SetInput(InputType::MOBILE);
    const InputType wanted = StartInputType();
    if (wanted == InputType::MOBILE) return;
    if (GetInput(wanted))
        SetInput(wanted);
    else
        platform::Log::Warn("InputManager : no input source of type ", EnumName(wanted), ", keeping MOBILE");
}

void InputManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

InputType InputManager::StartInputType() const {
    // A scripted run, and the autoplay bot, steer the character with the test vectors.
    platform::World* world = gameObject()->world();
    if (world && world->GetSystem<platform::ScriptDriver>()) return InputType::Test;
    if (platform::RunOptions::Current().autoplay) return InputType::Test;
    return desktopInputType;
}

bool InputManager::IsPcScheme() {
    // Without an instance or a selected source the answer is false, so callers need no check of
    // their own.
    return _instance && _instance->input && _instance->input->type == InputType::PC;
}

BaseInput* InputManager::GetInput(InputType inputType) const {
    for (const auto& source : inputs)
        if (source && source->type == inputType) return source.get();
    return nullptr;
}

void InputManager::SetInput(InputType inputType) {
    input = GetInput(inputType);
}

void InputManager::SetActive(bool isActive) {
    if (input) input->gameObject()->SetActive(isActive);
}
