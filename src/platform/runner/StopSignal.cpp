#include "platform/runner/StopSignal.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t gRequested = 0;

extern "C" void OnStopSignal(int) {
    gRequested = 1;
}

}  // namespace

void StopSignal::Install() {
    gRequested = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void StopSignal::Uninstall() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool StopSignal::Requested() {
    return gRequested != 0;
}

}  // namespace platform
