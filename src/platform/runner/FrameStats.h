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
    // The line that tells how to measure the floor the game is held to (two cores, two rasteriser
    // threads) when this run could use more; empty when it already runs on the floor.
    static std::string CoreHint(int usableCores, int machineCores, const char* rasteriserThreads);

private:
    std::vector<double> frame_, simulation_, render_;
};

}  // namespace platform
