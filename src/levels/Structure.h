#pragma once
// Marks a structure that a behaviour-tree level places; it has nothing to set up.
#include "platform/core/Component.h"

class Structure : public platform::Component {
    ZINTRA_COMPONENT(Structure)
public:
    void Init() {}
};
