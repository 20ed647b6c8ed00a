/*
 * Skips the first 60 frames, stores the next 90, then answers once with the level for their
 * median; later calls return nothing.
 */
#include "services/QualityProbe.h"

#include <algorithm>

std::optional<platform::QualityLevel> QualityProbe::Add(double frameMs) {
    if (done_) return std::nullopt;
    if (settled_ < kSettleFrames) {
        ++settled_;
        return std::nullopt;
    }
    frames_.push_back(frameMs);
    if (static_cast<int>(frames_.size()) < kMeasuredFrames) return std::nullopt;
    done_ = true;
    // For 90 frames this is index 45, the upper of the two middle values.
    const auto middle = frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() / 2);
    std::nth_element(frames_.begin(), middle, frames_.end());
    return platform::RenderQuality::PickFor(*middle);
}
