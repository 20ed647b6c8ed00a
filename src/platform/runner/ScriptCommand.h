#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One parsed script line. Only the fields of its kind are meaningful.
struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitFrames,
        WaitUntil,
        Click,
        Call,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Move,
        Aim,
        Pointer,
        Dump,
        Screenshot,
        Quit
    };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;              // wait; waitUntil's timeout
    std::int64_t frames = 0;         // waitFrames
    std::string path;                // click, call, dump's "object" (empty: no object)
    std::vector<std::string> paths;  // waitUntil: it holds when any of them has the activity
    std::string method;              // call: a registered action ("BaseView.Show")
    std::string file;                // dump, screenshot
    bool active = true;              // waitUntil
    int key = 0;                     // key, keyDown, keyUp (key code)
    std::string keyName;
    std::string text;      // type: what is typed into the focused text box
    Vector2 vector{0, 0};  // move, aim; pointer: the point in canvas units
    // pointer: "down": true presses, false lifts, absent drags the held pointer.
    enum class PointerAction { Press, Drag, Release };
    PointerAction pointerAction = PointerAction::Drag;
    int finger = 0;  // pointer: which of the script's fingers (two sticks at once)
};

}  // namespace platform
