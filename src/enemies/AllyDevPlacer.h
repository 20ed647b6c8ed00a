#pragma once
// Developer builds only: a key places two allies beside the player in any level, so they can be
// watched fighting where no defence level brings them.
#include <string>

#include "platform/core/Component.h"

class NPCCharacterAI;

class AllyDevPlacer : public platform::Component {
    ZINTRA_COMPONENT(AllyDevPlacer)
public:
    std::string key = "N";
    float sideOffset = 2.5f;  // metres left and right of the player

    void Update() override;
    // The two allies, created from the configured template as a defence level creates them.
    void PlaceAllies();

    void Fields(platform::FieldVisitor& v) override;
};
