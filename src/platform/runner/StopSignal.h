#pragma once

namespace platform {

// SIGINT and SIGTERM as a polite request to stop: the frame loop finishes its frame and the run
// shuts down normally (saves flushed, exit code 0).
class StopSignal {
  public:
    static void Install();
    static void Uninstall();
    static bool Requested();
};

}  // namespace platform
