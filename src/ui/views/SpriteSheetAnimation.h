#pragma once
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Flips an image through a list of atlas sprites at a fixed interval (a tapping hand hint).
class SpriteSheetAnimation : public platform::Component {
    ZINTRA_COMPONENT(SpriteSheetAnimation)
public:
    std::vector<std::string> listSprites;
    platform::Ref<platform::Image> imageHand;
    float spriteChangeTime = 0.2f;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

private:
    float timer_ = 0;
    std::size_t counter_ = 0;
};
