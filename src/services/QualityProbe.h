#pragma once
// Picks the quality level at the first start from the frames the machine actually draws: the
// frames of a 3D view are collected after a settling stretch (loading hitches, shader compiles)
// and their median decides. Until it has enough it answers nothing.
#include <optional>
#include <vector>

#include "platform/render/RenderQuality.h"

class QualityProbe {
public:
    static constexpr int kSettleFrames = 60;
    static constexpr int kMeasuredFrames = 90;

    // One drawn frame of a 3D view, in milliseconds. Returns the pick once it has one.
    std::optional<platform::QualityLevel> Add(double frameMs);
    bool done() const { return done_; }

private:
    int settled_ = 0;
    std::vector<double> frames_;
    bool done_ = false;
};
