#pragma once
// Marks its object as persistent when created, so it survives every later scene change.
#include "platform/core/Component.h"
#include "platform/core/World.h"

class DontDestroyOnLoad : public platform::Component {
    ZINTRA_COMPONENT(DontDestroyOnLoad)
public:
    void Awake() override { platform::DontDestroyOnLoad(gameObject()); }
};
