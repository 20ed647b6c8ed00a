#pragma once
#include <string>
#include <vector>

namespace platform {

class World;

// Frame times of a --bench run: the whole frame, and the world's split into simulation and
// rendering. Printed as medians and 99th percentiles when the run ends, with the process's peak
// resident memory.
class FrameStats {
public:
    void Record(const World& world, double frameMs);
    std::string Report() const;
    static double Percentile(std::vector<double> samples, double fraction);
    // The "VmHWM" line of a /proc/<pid>/status text in kB; -1 when it has none.
    static long PeakResidentKb(const std::string& statusText);

private:
    std::vector<double> frame_, simulation_, render_;
};

}  // namespace platform
