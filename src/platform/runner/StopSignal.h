#pragma once

namespace platform {

// SIGINT and SIGTERM as a polite request to stop: the frame loop finishes its frame and the run
// shuts down normally (saves flushed, exit code 0). Installed first thing in main, so a request
// that comes while the game is still starting is kept and honoured by the first frame.
class StopSignal {
public:
    // Keeps any request already received.
    static void Install();
    static bool Requested();
};

}  // namespace platform
