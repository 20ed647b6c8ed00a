/*
 * Gathers per-frame times and turns them into the text printed at the end of a bench run. Record
 * appends one sample to each of three parallel lists, and Report sorts copies of them for the
 * percentiles. Report then adds the peak memory read from /proc and, where it applies, the hint on
 * cores and threads.
 */
#include "platform/runner/FrameStats.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/World.h"

namespace platform {

void FrameStats::Record(const World& world, double frameMs) {
    frame_.push_back(frameMs);
    // The world's timing describes its latest step, so Record has to be called after that step and
    // before the next one.
    simulation_.push_back(world.lastFrameTiming().simulationMs);
    render_.push_back(world.lastFrameTiming().renderMs);
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Interpolates between neighbours: for 10, 20, 30, 40 and fraction 0.5 the rank is 1.5, which
    // gives 25.
    const double rank = fraction * static_cast<double>(samples.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(rank));
    const auto hi = static_cast<std::size_t>(std::ceil(rank));
    return samples[lo] + (samples[hi] - samples[lo]) * (rank - static_cast<double>(lo));
}

long FrameStats::PeakResidentKb(const std::string& statusText) {
    std::istringstream lines(statusText);
    std::string line;
    while (std::getline(lines, line)) {
        // rfind from position 0 tests only the start of the line; the label's 6 characters are
        // then cut off and the number read up to its unit.
        if (line.rfind("VmHWM:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        long kb = -1;
        fields >> kb;
        return fields ? kb : -1;
    }
    return -1;
}

std::string FrameStats::CoreHint(int usableCores, int machineCores, const char* rasteriserThreads) {
    constexpr int kFloor = 2;
    // An unset or non-numeric value becomes 0, which counts as not on the floor, so the hint is
    // still given.
    const int threads = rasteriserThreads ? std::atoi(rasteriserThreads) : 0;
    if (usableCores <= kFloor && threads > 0 && threads <= kFloor) return {};
    std::ostringstream out;
    out << "bench: this run may use " << usableCores << " of the machine's " << machineCores
        << " cores; the two-core floor is measured with: taskset -c 0,1 env LP_NUM_THREADS=2 zintra ... "
           "--bench\n";
    return out.str();
}

namespace {
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask reflects a taskset restriction, which the count of online processors would
    // miss; that count is only the fallback.
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&set);
}
}  // namespace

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
    std::ifstream status("/proc/self/status");
    const std::string text((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
    const long peakKb = PeakResidentKb(text);
    if (peakKb >= 0) out << "bench: peak resident " << static_cast<double>(peakKb) / 1024.0 << " MB\n";
    out << CoreHint(UsableCores(), static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
                    std::getenv("LP_NUM_THREADS"));
    return out.str();
}

}  // namespace platform
