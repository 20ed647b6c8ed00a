#pragma once
// The scene's choice of input source; every consumer reads `_instance->input` each frame.
#include <vector>

#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseInput;

class InputManager : public platform::Component {
    ZINTRA_COMPONENT(InputManager)
public:
    static InputManager* _instance;

    // The desktop's scheme (--input pc|mobile), set once by the program at start-up. On creation a
    // scripted run picks `Test`, otherwise this type; a missing source falls back to `MOBILE`.
    static inline InputType desktopInputType = InputType::MOBILE;

    platform::Ref<BaseInput> input;
    std::vector<platform::Ref<BaseInput>> inputs;

    BaseInput* GetInput(InputType inputType) const;
    void SetInput(InputType inputType);
    void SetActive(bool isActive);

    // True while the scene's current source is the desktop's keyboard and mouse (PcInput): the mouse
    // then aims, and the on-screen sticks wait for a finger.
    static bool IsPcScheme();

    // The type chosen on creation (see desktopInputType).
    InputType StartInputType() const;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};
