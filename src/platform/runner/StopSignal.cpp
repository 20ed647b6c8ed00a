/*
 * Turns SIGINT, SIGTERM and direct calls into one polled flag.
 */
#include "platform/runner/StopSignal.h"

#include <csignal>

namespace platform {
namespace {

// volatile sig_atomic_t is a type the standard lets a signal handler write.
volatile std::sig_atomic_t gRequested = 0;

extern "C" void OnStopSignal(int) {
    gRequested = 1;
}

}  // namespace

void StopSignal::Install() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignal::Requested() {
    return gRequested != 0;
}

void StopSignal::Request() {
    gRequested = 1;
}

void StopSignal::Clear() {
    gRequested = 0;
}

}  // namespace platform
