#include "platform/runner/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/World.h"

namespace platform {

void FrameStats::Record(const World& world, double frameMs) {
    frame_.push_back(frameMs);
    simulation_.push_back(world.lastFrameTiming().simulationMs);
    render_.push_back(world.lastFrameTiming().renderMs);
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const double rank = fraction * static_cast<double>(samples.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(rank));
    const auto hi = static_cast<std::size_t>(std::ceil(rank));
    return samples[lo] + (samples[hi] - samples[lo]) * (rank - static_cast<double>(lo));
}

std::string FrameStats::Report() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    out << "bench: " << frame_.size() << " frames\n";
    const auto row = [&](const char* label, const std::vector<double>& s) {
        out << "bench: " << label << " median " << Percentile(s, 0.5) << " ms, p99 " << Percentile(s, 0.99)
            << " ms\n";
    };
    row("frame     ", frame_);
    row("simulation", simulation_);
    row("rendering ", render_);
    return out.str();
}

}  // namespace platform
