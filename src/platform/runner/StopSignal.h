#pragma once

namespace platform {

// SIGINT and SIGTERM as a polite request to stop: the frame loop finishes its frame and the run
// shuts down normally (saves flushed, exit code 0). Installed first thing in main, so a request
// that comes while the game is still starting is kept and honoured by the first frame. The game's
// own quit asks the same way.
class StopSignal {
public:
    // Keeps any request already received.
    static void Install();
    static bool Requested();
    // The game asks to end the run (its quit button), as a signal would.
    static void Request();
    // Forgets a request; for tests that quit and then run on.
    static void Clear();
};

}  // namespace platform
